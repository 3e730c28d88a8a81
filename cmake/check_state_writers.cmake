# Checks that the shared interface counters change only through their helpers:
#   cmake -DROOT=<source tree> -P cmake/check_state_writers.cmake
# The open-dialog counter and the side-window flag are written only by the file that
# defines them (frame/core/interface_state.cpp); every other file calls its helpers, so
# a count cannot go below zero or be left raised by a path that forgot the other half.
# Tests may set them to arrange a case. Fails with the list of offending lines.

if(NOT ROOT)
  message(FATAL_ERROR "check_state_writers: ROOT not given")
endif()

set(owner "frame/core/interface_state.cpp")
set(names "gIntOpenDialogs|gIntSideWindowsRaised")
# An assignment (not a comparison), a compound assignment, or an increment/decrement.
set(write_after "(${names})[ \t]*(=[^=]|\\+=|-=|\\+\\+|--)")
set(write_before "(\\+\\+|--)[ \t]*(${names})")

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.cpp ${ROOT}/*.h)
set(offending "")
foreach(src ${sources})
  if(src STREQUAL owner OR src MATCHES "(^|/)(tests|build[^/]*|fuzz|bench|cmake)/")
    continue()
  endif()
  file(STRINGS ${ROOT}/${src} lines REGEX "${names}")
  foreach(line ${lines})
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "${write_after}" OR code MATCHES "${write_before}")
      string(STRIP "${line}" shown)
      string(APPEND offending "  ${src}: ${shown}\n")
    endif()
  endforeach()
endforeach()

if(offending)
  message(FATAL_ERROR "Interface counters written outside their helpers:\n${offending}")
endif()
message(STATUS "check_state_writers: no file writes the counters directly")
