# Precompiled headers (with -DQEL_PCH=ON) and the moc, where each is needed.
#
# With QEL_PCH, three precompiled headers hold the Qt and standard headers most files
# parse, each built once by a small target of its own and reused by every target of its
# kind:
#
#   core     the standard headers and Qt Core (the platform layer, the link, the emulator)
#   widgets  core and the Qt Widgets headers the windows use (every floor with windows)
#   tests    widgets and GoogleTest (every test program)
#
# A reused header is only valid where the flags and definitions match those it was made
# with; -Winvalid-pch (with warnings as errors) fails a compile that would quietly parse
# the headers again. Each file includes what it uses either way, so both builds work.
# The headers are off by default (see CMakeLists.txt): a clean build with them took more
# processor time than one without, each compile spending seconds of system time loading
# the 160-240 MB header, about what the parsing it saved had cost.

set(QEL_PCH_STD
  <algorithm> <array> <cerrno> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <exception> <functional> <limits> <map> <memory> <optional> <set> <string> <utility>
  <vector>)
set(QEL_PCH_CORE ${QEL_PCH_STD}
  <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QList> <QObject> <QPointer>
  <QRegularExpression> <QString> <QStringList> <QTimer> <QVariant>)
set(QEL_PCH_WIDGETS ${QEL_PCH_CORE}
  <QAction> <QApplication> <QComboBox> <QFont> <QFontMetrics> <QImage> <QKeyEvent> <QLabel>
  <QLineEdit> <QMainWindow> <QMdiArea> <QMdiSubWindow> <QMenu> <QMouseEvent> <QPainter>
  <QPixmap> <QPushButton> <QToolBar> <QWidget>)
set(QEL_PCH_TESTS ${QEL_PCH_WIDGETS} <QTemporaryDir> <gtest/gtest.h>)

# The target that makes the header of a kind: an object library of one empty file, with
# the flags of the targets that reuse it (linked by nothing, so no floor of the layer
# check holds it).
function(qel_pch_provider kind)
  set(provider qel_pch_${kind})
  if(NOT QEL_PCH OR TARGET ${provider})
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header of the ${kind} targets is made with this file.\n")
  add_library(${provider} OBJECT ${source})
  set_target_properties(${provider} PROPERTIES AUTOMOC OFF)
  if(kind STREQUAL "core")
    target_link_libraries(${provider} PRIVATE Qt6::Core)
    set(headers ${QEL_PCH_CORE})
  elseif(kind STREQUAL "widgets")
    target_link_libraries(${provider} PRIVATE Qt6::Widgets)
    set(headers ${QEL_PCH_WIDGETS})
  else()
    target_link_libraries(${provider} PRIVATE Qt6::Widgets GTest::gtest)
    set(headers ${QEL_PCH_TESTS})
  endif()
  qel_warnings(${provider})
  target_precompile_headers(${provider} PRIVATE ${headers})
endfunction()

# qel_pch(<target> core|widgets|tests): the target reuses the precompiled header of the kind.
function(qel_pch target kind)
  if(NOT QEL_PCH)
    return()
  endif()
  qel_pch_provider(${kind})
  target_precompile_headers(${target} REUSE_FROM qel_pch_${kind})
endfunction()

# The moc runs only for targets with a source or header that declares a Qt meta-object;
# every other target would only pay for an empty moc step and its compile.
function(qel_automoc_where_needed dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(automoc ${target} AUTOMOC)
    if(NOT automoc)
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(needed FALSE)
    foreach(source ${sources})
      if(source MATCHES "\\$<")
        set(needed TRUE)     # a generated list: leave the moc to look
        break()
      endif()
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      # The moc also reads the header of the same name beside a source.
      string(REGEX REPLACE "\\.(cpp|cxx|cc)$" ".h" header ${source})
      foreach(file ${source} ${header})
        if(EXISTS ${file})
          file(STRINGS ${file} found REGEX "Q_(OBJECT|GADGET|NAMESPACE)|\\.moc\"|moc_")
          if(found)
            set(needed TRUE)
            break()
          endif()
        endif()
      endforeach()
      if(needed)
        break()
      endif()
    endforeach()
    if(NOT needed)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    qel_automoc_where_needed(${subdir})
  endforeach()
endfunction()
