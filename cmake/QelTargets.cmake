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

# qel_link_app(<target>): the target links every library of the main program's
# subsystems (frame, link, texts, settings_screen, monitoring, wizards, settings_files)
# as one group, so that they may call each other. Applied at the end of the top-level
# CMakeLists.txt, when every subsystem library exists.
function(qel_link_app target)
  set_property(GLOBAL APPEND PROPERTY QEL_APP_TARGETS ${target})
endfunction()

# The shared test main also puts QEL_SOURCE_DIR and QEL_BUILD_PROGRAM_DIR (the source
# tree and the build's program folder) into the environment of every test.
# qel_add_gtest(<name> SOURCES <files...> LIBS <targets...> [APP]): APP links the whole
# main program group (see qel_link_app).
# qel_add_gtest(<name> SOURCES <files...> LIBS <targets...>): one test executable
# registered with CTest, run offscreen with the program folder pointing at the build's.
function(qel_add_gtest name)
  cmake_parse_arguments(ARG "APP" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QEL_TEST_OUTPUT_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} qel_testmain GTest::gtest GTest::gmock Threads::Threads)
  qel_warnings(${name})
  if(ARG_APP)
    qel_link_app(${name})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

include(GoogleTest)

# qel_subsystem(<library> <tests> [NO_APP]): a subsystem folder's library from every .cpp
# below the folder (tests/ folders and main.cpp excluded), and one test executable from
# every tests/*_test.cpp below it. The tests link the whole main-program group unless
# NO_APP is given.
function(qel_subsystem lib tests)
  cmake_parse_arguments(ARG "NO_APP" "" "" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  set(cpp ${srcs})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(NOT cpp)
    return()
  endif()
  add_library(${lib} STATIC ${srcs})
  target_link_libraries(${lib} PUBLIC qel_controls qel_platform)
  qel_warnings(${lib})
  file(GLOB_RECURSE test_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  list(FILTER test_srcs INCLUDE REGEX "/tests/")
  if(ARG_NO_APP)
    qel_add_gtest(${tests} SOURCES ${test_srcs} LIBS ${lib})
  else()
    qel_add_gtest(${tests} SOURCES ${test_srcs} LIBS ${lib} APP)
  endif()
endfunction()
