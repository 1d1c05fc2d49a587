# Fails when a source file includes from a layer above its own, when the
# core includes any Qt header, when the platform layer includes a Qt Gui or
# Qt Widgets header, or when tolvane-calc includes the platform layer
# beyond the clock, the holiday files and their calendar, or Qt (it links no Qt: its locale data is a generated
# table of its own, and the clock reads the C library). Run by CTest:
#   cmake -DSOURCE_DIR=<top of the tree> -P check_layers.cmake

# Project folders each layer may include from.
set(allowed_core core)
set(allowed_platform core platform)
set(allowed_ui core platform ui res)
set(allowed_cli core cli)
set(allowed_bench core)

set(qt_gui_headers "QWidget|QApplication|QGuiApplication|QDialog|QPainter|QPixmap|QImage|QIcon|QScreen|QColor|QFont|QMenu|QLabel|QLineEdit|QPushButton|QMessageBox|QClipboard|QDesktopServices|QtWidgets/|QtGui/")

set(faults "")
foreach(layer core platform ui cli bench)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
      if(line MATCHES "\"")
        set(ok FALSE)
        foreach(prefix IN LISTS allowed_${layer})
          if(header MATCHES "^${prefix}(/|$)" OR header STREQUAL prefix)
            set(ok TRUE)
          endif()
        endforeach()
        # A test's moc output and the file's own neighbours are included
        # by their bare names.
        if(NOT header MATCHES "/")
          set(ok TRUE)
        endif()
        if(layer STREQUAL "cli" AND (header STREQUAL "platform/clock.h" OR header STREQUAL "platform/holiday_files.h"
                                      OR header STREQUAL "platform/holiday_calendar.h"))
          set(ok TRUE)
        endif()
        if(NOT ok)
          list(APPEND faults "${source}: includes ${header} from outside its layer")
        endif()
      elseif(layer STREQUAL "core" AND header MATCHES "^(Q|qt)")
        list(APPEND faults "${source}: the core includes the Qt header ${header}")
      elseif(layer STREQUAL "platform" AND header MATCHES "^(${qt_gui_headers})")
        list(APPEND faults "${source}: the platform layer includes the Qt Gui header ${header}")
      elseif(layer STREQUAL "cli" AND header MATCHES "^(Q|qt)")
        list(APPEND faults "${source}: tolvane-calc includes the Qt header ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Layering faults:\n  ${text}")
endif()
message(STATUS "Layers: every include runs one way")
