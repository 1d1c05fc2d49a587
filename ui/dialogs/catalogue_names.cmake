# Writes the catalogue's list of the built-in calendars' and holidays'
# names, taken from the tables themselves (core/holidays_*.h), so that no
# list kept by hand can fall behind them: lupdate finds the names in the
# file written here, and tst_calendar_names checks it against the tables
# as the program holds them. Run when configuring, and again whenever a
# table changes.
#   include(catalogue_names.cmake); tolvane_write_catalogue_names(<tables> <output>)

function(tolvane_write_catalogue_names output)
  set(countries "")
  set(holidays "")
  foreach(table IN LISTS ARGN)
    file(READ ${table} text)
    # A name may hold ';', which a CMake list would split at.
    string(REPLACE ";" "<semicolon>" text "${text}")
    # {{"DE-BY", "Germany", "Bavaria"}, ...: a calendar's country and region.
    string(REGEX MATCHALL "\n *{{\"[^\"]*\", \"[^\"]*\", \"[^\"]*\"}" calendars "${text}")
    foreach(calendar IN LISTS calendars)
      string(REGEX REPLACE "^\n *{{\"[^\"]*\", \"([^\"]*)\", \"([^\"]*)\"}$" "\\1;\\2" parts "${calendar}")
      list(APPEND countries ${parts})
    endforeach()
    # {"Christmas Day", ...: a row's or a dated day's name; a day between
    # holidays is kept under the name its pass gives.
    string(REGEX MATCHALL "\n *{\"[^\"]*\"|DayBetweenHolidays\\(\"[^\"]*\"" names "${text}")
    foreach(name IN LISTS names)
      string(REGEX REPLACE "^(\n *{|DayBetweenHolidays\\()\"([^\"]*)\"$" "\\2" name "${name}")
      list(APPEND holidays "${name}")
    endforeach()
  endforeach()
  list(REMOVE_ITEM countries "")
  foreach(list IN ITEMS countries holidays)
    list(REMOVE_DUPLICATES ${list})
    list(SORT ${list})
  endforeach()
  set(body "// Written by ui/dialogs/catalogue_names.cmake from core/holidays_*.h.\n")
  string(APPEND body "#include \"ui/dialogs/calendar_names.h\"\n\nnamespace tolvane {\n")
  set(lists countries holidays countries)
  set(contexts CalendarNames HolidayNames CalendarReadings)
  set(functions CatalogueCalendarNames CatalogueHolidayNames CatalogueCalendarReadings)
  foreach(list context function IN ZIP_LISTS lists contexts functions)
    string(APPEND body "\nstd::span<const char* const> ${function}() {\n")
    string(APPEND body "  static constexpr const char* kNames[] = {\n")
    if(context STREQUAL "CalendarReadings")
      string(APPEND body "      //: how the name is read, for sorting: kana for a name in kanji (日本: にほん); empty where the name itself sorts right\n")
    endif()
    foreach(name IN LISTS ${list})
      string(REPLACE "<semicolon>" ";" name "${name}")
      string(APPEND body "      QT_TRANSLATE_NOOP(\"${context}\", \"${name}\"),\n")
    endforeach()
    string(APPEND body "  };\n  return kNames;\n}\n")
  endforeach()
  string(APPEND body "\n}  // namespace tolvane\n")
  file(CONFIGURE OUTPUT ${output} CONTENT "${body}" @ONLY)
endfunction()
