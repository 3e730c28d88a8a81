# The call rule of the floors, checked over the built static libraries (the include rule
# is cmake/check_layers.cmake). A static library links nothing itself, so a call up a
# floor only fails to link where a test happens to pull the calling object in; this
# check reads every library's undefined symbols instead and refuses those that only a
# library it may not use defines.
#
# qel_layer_calls_manifest(<name> <out-var>
#                          FLOOR <libraries...> [FLOOR <libraries...>]...
#                          [ISLAND <library> USES <libraries...>]...
#                          [COVERS <folders...>])
#
# FLOORs are given from the bottom. A library may call the libraries of the floors below
# its own; the libraries of one floor never call each other. An ISLAND stands beside the
# floors: it may call the libraries it names, and no floor library may call it. Names
# that are not targets of this build are left out. A static library built from one of
# the COVERS folders (relative to the source tree) that no FLOOR or ISLAND places fails
# the check, so that a new library cannot escape it. Writes the manifest that
# cmake/check_layer_calls.sh reads and sets <out-var> to its path (a generator
# expression, for add_test). The libraries' tests are
#   add_test(NAME ... COMMAND bash ${QEL_LAYER_CALLS_CHECK} <manifest> <allowed list> ${QEL_NM})

set(QEL_LAYER_CALLS_CHECK ${CMAKE_CURRENT_LIST_DIR}/check_layer_calls.sh)
set(QEL_NM ${CMAKE_NM})
if(NOT QEL_NM)
  set(QEL_NM nm)
endif()

# The static libraries of a folder of the build and of every folder below it.
function(qel_static_libraries_below dir out)
  set(found)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    qel_static_libraries_below(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(qel_layer_calls_manifest name out)
  set(floors 0)
  set(covers)
  set(islands)
  set(everyone)
  set(mode "")
  set(current_island "")
  foreach(arg ${ARGN})
    if(arg STREQUAL "FLOOR")
      math(EXPR floors "${floors} + 1")
      set(floor_${floors})
      set(mode floor)
    elseif(arg STREQUAL "ISLAND")
      set(mode island)
    elseif(arg STREQUAL "USES")
      set(mode uses)
    elseif(arg STREQUAL "COVERS")
      set(mode covers)
    elseif(mode STREQUAL "floor")
      if(TARGET ${arg})
        list(APPEND floor_${floors} ${arg})
        list(APPEND everyone ${arg})
      endif()
    elseif(mode STREQUAL "island")
      set(current_island ${arg})
      if(TARGET ${arg})
        list(APPEND islands ${arg})
        list(APPEND everyone ${arg})
        set(uses_${arg})
      endif()
    elseif(mode STREQUAL "uses")
      list(APPEND uses_${current_island} ${arg})
    elseif(mode STREQUAL "covers")
      list(APPEND covers ${arg})
    else()
      message(FATAL_ERROR "qel_layer_calls_manifest: unexpected argument ${arg}")
    endif()
  endforeach()

  # One manifest line per library: name, archive, the libraries it may not call.
  set(manifest "")
  if(floors EQUAL 0)
    message(FATAL_ERROR "qel_layer_calls_manifest: no FLOOR given")
  endif()
  foreach(index RANGE 1 ${floors})
    foreach(lib ${floor_${index}})
      set(may_use)
      if(index GREATER 1)
        math(EXPR last "${index} - 1")
        foreach(below RANGE 1 ${last})
          list(APPEND may_use ${floor_${below}})
        endforeach()
      endif()
      set(forbidden ${everyone})
      list(REMOVE_ITEM forbidden ${lib} ${may_use})
      list(JOIN forbidden " " forbidden)
      string(APPEND manifest "${lib}\t$<TARGET_FILE:${lib}>\t${forbidden}\n")
    endforeach()
  endforeach()
  foreach(lib ${islands})
    set(forbidden ${everyone})
    list(REMOVE_ITEM forbidden ${lib} ${uses_${lib}})
    list(JOIN forbidden " " forbidden)
    string(APPEND manifest "${lib}\t$<TARGET_FILE:${lib}>\t${forbidden}\n")
  endforeach()

  # The libraries of the covered folders that no floor places.
  set(unplaced)
  if(covers)
    qel_static_libraries_below(${CMAKE_SOURCE_DIR} built)
    foreach(lib ${built})
      get_target_property(dir ${lib} SOURCE_DIR)
      file(RELATIVE_PATH dir ${CMAKE_SOURCE_DIR} ${dir})
      foreach(folder ${covers})
        if((dir STREQUAL folder OR dir MATCHES "^${folder}/") AND NOT lib IN_LIST everyone)
          list(APPEND unplaced ${lib})
        endif()
      endforeach()
    endforeach()
  endif()
  if(unplaced)
    list(REMOVE_DUPLICATES unplaced)
    list(JOIN unplaced " " unplaced)
    string(APPEND manifest "#unplaced\t-\t${unplaced}\n")
  endif()

  set(path ${CMAKE_BINARY_DIR}/layer_calls/${name}-$<CONFIG>.txt)
  file(GENERATE OUTPUT ${path} CONTENT "${manifest}")
  set(${out} ${path} PARENT_SCOPE)
endfunction()
