# Runs the call check over the planted libraries and asserts what it reports:
#   cmake -DCASE=refuses|allowed_list -DCHECK=<script> -DMANIFEST=<file> -DNM=<nm>
#         -DHERE=<this folder> -P expect.cmake

# Lines the report must hold, and symbols it must not name as a refused call.
if(CASE STREQUAL "refuses")
  set(allowed ${HERE}/none.txt)
  set(expected
    "layer_calls_low (low.cpp.o) calls plantedHighOnly(), defined in layer_calls_high"
    "layer_calls_low (low.cpp.o) calls gPlantedHighFlag, defined in layer_calls_high"
    "layer_calls_low (low.cpp.o) calls plantedHighWeak(), defined in layer_calls_high"
    "layer_calls_screen_a (screen_a.cpp.o) calls plantedScreenBOnly(), defined in layer_calls_screen_b"
    "layer_calls_screen_b (screen_b.cpp.o) calls plantedIslandOnly(), defined in layer_calls_island"
    "layer_calls_island (island.cpp.o) calls plantedHighOnly(), defined in layer_calls_high"
    "no floor or island of the check places:\n  layer_calls_stray\n"
    "  plantedLowHelper(), defined in layer_calls_low layer_calls_screen_b\n")
  set(absent "calls plantedLowHelper()" "layer_calls_screen_a (screen_a.cpp.o) calls plantedHighOnly()"
             "match no call")
elseif(CASE STREQUAL "allowed_list")
  set(allowed ${HERE}/allowed.txt)
  set(expected
    "layer_calls_low (low.cpp.o) calls gPlantedHighFlag, defined in layer_calls_high"
    "match no call any more"
    "  layer_calls_high plantedLowHelper()")
  set(absent "layer_calls_low (low.cpp.o) calls plantedHighOnly()" "calls plantedScreenBOnly()")
else()
  message(FATAL_ERROR "expect.cmake: unknown CASE ${CASE}")
endif()

execute_process(COMMAND bash ${CHECK} ${MANIFEST} ${allowed} ${NM}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
set(problems "")
if(NOT result EQUAL 1)
  string(APPEND problems "  the check ended with ${result}, not 1\n")
endif()
foreach(line ${expected})
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    string(APPEND problems "  missing: ${line}\n")
  endif()
endforeach()
foreach(text ${absent})
  string(FIND "${output}" "${text}" at)
  if(NOT at EQUAL -1)
    string(APPEND problems "  reported although it must not be: ${text}\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "The call check over the planted libraries:\n${problems}Its output:\n${output}${errors}")
endif()
message(STATUS "The call check reports the planted calls as expected (${CASE})")
