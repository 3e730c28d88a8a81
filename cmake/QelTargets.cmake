# Helpers shared by the subsystem folders.
#
# The main program is built in floors, each a static library that links only the
# floors below it, so that a call up a floor fails to link:
#
#   qel_platform (+ qel_controls, qel_com)        platform/
#   qel_link                                      link/
#   qel_frame_core                                frame/core/
#   qel_frame_config                              frame/config/
#   qel_texts                                     texts/
#   qel_frame_shell                               frame/shell/
#   qel_frame_startup                             frame/startup/ (the start-up window,
#                                                 its dialog, detection)
#   qel_monitoring_shared                         monitoring/shared/ (what the
#                                                 monitoring screens share)
#   qel_settings_screen, qel_monitoring_<screen>, the screen folders, which never
#   qel_wizards, qel_settings_files               call each other
#   qel_app + QelMonitor                          app/ (the composition root, on top)
#
# A screen folder declares its library and its tests with one call naming the floors it
# uses (each brings the floors below it along):
#
#   qel_screen_folder(qel_monitoring_graph monitoring_graph_tests USES qel_monitoring_shared)
#
# Every .cpp below the folder (tests/ and main.cpp excluded) goes into the library;
# every tests/*_test.cpp below it into the test executable, which links the library
# and nothing above it. The composition root links every screen folder so declared.
# cmake/check_layers.cmake (run as a test) refuses an #include of a higher floor and
# one screen folder including another; the layer_calls test (cmake/QelLayerCalls.cmake)
# refuses the same over the built libraries' symbols, so a screen library declared here
# is checked at once.

# Warnings for our own targets.
function(qel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(QEL_PCH)
    target_compile_options(${target} PRIVATE -Winvalid-pch)
  endif()
  if(QEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# qel_unity(<target>): the target compiles its files in batches of QEL_UNITY_BATCH_SIZE
# (with QEL_UNITY). A file that cannot share a batch carries SKIP_UNITY_BUILD_INCLUSION
# with a comment saying why.
# GCC's -Wsubobject-linkage is meant for headers: a class with a base or member of an
# anonymous namespace, defined in a header, differs between the files that include it. A
# batch includes the sources themselves, so every test fixture of a file's anonymous
# namespace would be taken for such a header class; the warning is off for these targets.
function(qel_unity target)
  if(QEL_UNITY)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${QEL_UNITY_BATCH_SIZE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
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

include(GoogleTest)

# The shared test main also puts QEL_SOURCE_DIR and QEL_BUILD_PROGRAM_DIR (the source
# tree and the build's program folder) into the environment of every test.
# qel_add_gtest(<name> SOURCES <files...> LIBS <targets...>): one test executable
# registered with CTest, run offscreen with the program folder pointing at the build's.
# Each case runs in a process of its own (<suite>.<case>), and the executable also runs
# once whole (<name>.whole), so that state one case leaves behind for the next fails a
# test too.
function(qel_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QEL_TEST_OUTPUT_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} qel_testmain GTest::gtest GTest::gmock Threads::Threads)
  qel_warnings(${name})
  qel_pch(${name} tests)
  qel_unity(${name})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  add_test(NAME ${name}.whole COMMAND ${name})
  set_tests_properties(${name}.whole PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 1200)
endfunction()

# qel_floor(<library> <tests> USES <targets...> [TEST_LIBS <targets...>] [PCH core]): the
# library of the current folder from every .cpp below it (tests/ folders and main.cpp
# excluded), linking the floors it uses, and one test executable from every
# tests/*_test.cpp below the folder, linking the library (and TEST_LIBS, test equipment
# only). The library reuses the precompiled header of the windows' floors (widgets), or
# of Qt Core alone with PCH core (see cmake/QelPrecompiled.cmake).
function(qel_floor lib tests)
  cmake_parse_arguments(ARG "" "PCH" "USES;TEST_LIBS" ${ARGN})
  if(NOT ARG_PCH)
    set(ARG_PCH widgets)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  set(cpp ${srcs})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(NOT cpp)
    return()
  endif()
  add_library(${lib} STATIC ${srcs})
  target_link_libraries(${lib} PUBLIC ${ARG_USES})
  qel_warnings(${lib})
  qel_pch(${lib} ${ARG_PCH})
  qel_unity(${lib})
  file(GLOB_RECURSE test_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*_test_support.cpp)
  list(FILTER test_srcs INCLUDE REGEX "/tests/")
  qel_add_gtest(${tests} SOURCES ${test_srcs} LIBS ${lib} ${ARG_TEST_LIBS})
endfunction()

# qel_screen_folder(<library> <tests> USES <floors...>): a screen folder's library and
# tests (see qel_floor), recorded for the composition root, which links every screen.
function(qel_screen_folder lib tests)
  qel_floor(${lib} ${tests} ${ARGN})
  if(TARGET ${lib})
    set_property(GLOBAL APPEND PROPERTY QEL_SCREEN_LIBS ${lib})
  endif()
endfunction()
