# Fails when a source file includes from a layer above its own, when the
# core includes any Qt header, when the platform layer includes a Qt Gui or
# Qt Widgets header, or when tolvane-calc includes the platform layer
# beyond the clock, the holiday files and their calendar and Windows'
# UTF-16 conversion, or Qt (it links no Qt: its locale data is a generated
# table of its own, and the clock reads the C library). Inside the core it
# fails when a file includes a core file that stands on its own floor or
# one above (its own header excepted), or stands on no floor. Run by CTest:
#   cmake -DSOURCE_DIR=<top of the tree> -P check_layers.cmake

# Project folders each layer may include from.
set(allowed_core core)
set(allowed_platform core platform)
set(allowed_ui core platform ui res)
set(allowed_cli core cli)
set(allowed_bench core)

# The core's inner order, ground floor first: the small helpers at the
# bottom, then the calendar, then the readers and writers of dates, the
# day sets and the words of the holiday tables, then what puts them
# together and the tables themselves, and last what reads the tables.
set(core_floor_0 civil.h conversions.h holiday_problem.h input_bounds.h line_walk.h quoted_line.h regional.h
                 utf8_letters.h weekend_set.h)
set(core_floor_1 calendar.cpp calendar.h conversions.cpp quoted_line.cpp today_text.h)
set(core_floor_2 business_calendar.cpp business_calendar.h date_format.cpp date_format.h date_pattern.h
                 date_text.h holiday_days.cpp holiday_days.h holiday_rules.h)
set(core_floor_3 calculation.cpp calculation.h date_pattern.cpp date_text.cpp holiday_list.cpp holiday_list.h
                 holiday_tables.h holidays_americas_and_asia_pacific.h holidays_central_and_northern_europe.h
                 holidays_western_europe.h public_holidays.h today_text.cpp)
set(core_floor_4 holiday_tables.cpp public_holidays.cpp)
# The date kinds other calendars give: Julian, Hebrew, lunisolar, Islamic.
list(APPEND core_floor_1 orthodox_easter.h hebrew_calendar.h hebrew_calendar.cpp astronomy.h astronomy.cpp)
list(APPEND core_floor_0 umm_al_qura_table.h)
list(APPEND core_floor_1 umm_al_qura_table.cpp)
list(APPEND core_floor_2 chinese_calendar.h chinese_calendar.cpp islamic_calendar.h islamic_calendar.cpp)

# Sets `out` to the floor of a core file's name, or -1 when it has none.
function(core_floor name out)
  foreach(floor 0 1 2 3 4)
    list(FIND core_floor_${floor} "${name}" at)
    if(NOT at EQUAL -1)
      set(${out} ${floor} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

set(qt_gui_headers "QWidget|QApplication|QGuiApplication|QDialog|QPainter|QPixmap|QImage|QIcon|QScreen|QColor|QFont|QMenu|QLabel|QLineEdit|QPushButton|QMessageBox|QClipboard|QDesktopServices|QtWidgets/|QtGui/")

set(faults "")
foreach(layer core platform ui cli bench)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    if(layer STREQUAL "core")
      get_filename_component(name ${source} NAME)
      get_filename_component(stem ${source} NAME_WE)
      core_floor(${name} floor)
      if(floor EQUAL -1)
        list(APPEND faults "${source}: stands on no floor of the core's order")
      endif()
    endif()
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
                                      OR header STREQUAL "platform/calendar_maker.h"
                                      OR header STREQUAL "platform/utf16_win.h"))
          set(ok TRUE)
        endif()
        if(NOT ok)
          list(APPEND faults "${source}: includes ${header} from outside its layer")
        elseif(layer STREQUAL "core" AND header MATCHES "^core/" AND NOT floor EQUAL -1)
          get_filename_component(included ${header} NAME)
          core_floor(${included} includedFloor)
          if(NOT included STREQUAL "${stem}.h" AND NOT includedFloor LESS floor)
            list(APPEND faults "${source}: includes ${header} from its own floor of the core or one above")
          endif()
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
