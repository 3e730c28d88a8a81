# Helpers shared by the subsystem folders.

# Warnings for our own targets.
function(qel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(QEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# qel_glob_sources(<out-var> <dir> [<dir>...]): the .cpp files of the folders, tests and
# program entry points (main.cpp) excluded. New files are picked up at the next build.
function(qel_glob_sources out)
  set(all)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND all ${found})
  endforeach()
  list(FILTER all EXCLUDE REGEX "/main\\.cpp$")
  list(FILTER all EXCLUDE REGEX "_test\\.cpp$")
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# qel_add_gtest(<name> SOURCES <files...> LIBS <targets...>): one test executable
# registered with CTest, run offscreen with the program folder pointing at the build's.
function(qel_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QEL_TEST_OUTPUT_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} qel_testmain GTest::gtest GTest::gmock Threads::Threads)
  qel_warnings(${name})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QEL_SOURCE_DIR=${CMAKE_SOURCE_DIR};QEL_BUILD_PROGRAM_DIR=${QEL_PROGRAM_DIR}")
endfunction()

include(GoogleTest)
