# Refuses a message id defined as a local constant in a product file: the code names a
# text of the language tables by the generated header (lang/message_ids.h) only.
#   cmake -DROOT=<source tree> -P cmake/check_message_ids.cmake
if(NOT ROOT)
  message(FATAL_ERROR "check_message_ids: ROOT not given")
endif()

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.cpp ${ROOT}/*.h)
set(problems "")
foreach(source ${sources})
  if(source MATCHES "(^|/)tests/|^(build|cmake|tools|bench|fuzz|test_support)/")
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} lines
       REGEX "constexpr[ \t]+(long|int)[ \t]+k(Msg[A-Za-z0-9]*|Text[A-Za-z0-9]*|[A-Za-z0-9]*Text)[ \t]*=[ \t]*[0-9]+")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    string(APPEND problems "  ${source}: ${line}\n")
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Message ids defined outside lang/message_ids.h:\n${problems}")
endif()
message(STATUS "check_message_ids: every message id comes from lang/message_ids.h")
