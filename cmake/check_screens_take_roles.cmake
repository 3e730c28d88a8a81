# Checks that the screen folders below see the amplifier only through its roles:
#   cmake -DROOT=<source tree> -P cmake/check_screens_take_roles.cmake
# A screen is handed the role it uses (lnk::SettingsAccess for the settings, lnk::LiveReads
# where it measures), and what it needs of the link beyond them is a member of a role.
# A program's composition (composition_files) makes the amplifier, and the folders' tests
# may make one of their own. Fails with the files that still name the whole amplifier.

cmake_policy(SET CMP0057 NEW)

set(screen_folders
  settings_screen
  settings_files
  wizards
  monitoring/logging
  monitoring/channel_header
  monitoring/digital
  monitoring/graph
  monitoring/wave
  updater
)
# The files that make a program's amplifier and hand it on (a program's composition).
set(composition_files
  updater/main.cpp
)

if(NOT ROOT)
  message(FATAL_ERROR "check_screens_take_roles: ROOT not given")
endif()

set(offending "")
set(files_seen 0)
foreach(folder ${screen_folders})
  if(NOT IS_DIRECTORY ${ROOT}/${folder})
    string(APPEND offending "  ${folder}: no such folder\n")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  foreach(src ${sources})
    if(src MATCHES "(^|/)tests/")
      continue()
    endif()
    if(src IN_LIST composition_files)
      continue()
    endif()
    math(EXPR files_seen "${files_seen} + 1")
    file(STRINGS ${ROOT}/${src} lines REGEX "lnk::Amplifier")
    foreach(line ${lines})
      if(line MATCHES "lnk::Amplifier([^A-Za-z0-9_]|$)")
        string(STRIP "${line}" shown)
        string(APPEND offending "  ${src}: ${shown}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(offending)
  message(FATAL_ERROR "Screen files that take the whole amplifier instead of a role:\n${offending}")
endif()
message(STATUS "check_screens_take_roles: ${files_seen} files, none names the whole amplifier")
