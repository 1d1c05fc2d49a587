// The user's regional date settings as a plain value. The default is
// US English; platform/regional_locale.h fills one from a QLocale, and
// tolvane-calc takes one from its generated locale table.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string>

namespace tolvane {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

// Date patterns use the letters d, dd, ddd, dddd, M, MM, MMM, MMMM, yy and
// yyyy; text in single quotes is literal ('' is one quote). A yyyy field
// shows the year in at least four digits, zero-padded, so every formatted
// date reads back as the same date.
struct Regional {
  DateOrder order = DateOrder::MonthDayYear;  // numeric date texts
  std::string shortDatePattern = "M/d/yyyy";  // always a four-digit year
  std::string longDatePattern = "dddd, MMMM d, yyyy";
  std::array<std::string, 12> monthNames{"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
  std::array<std::string, 12> monthAbbrevs{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Indexed by DayNameIndex: Sunday first.
  std::array<std::string, 7> dayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  std::array<std::string, 7> dayAbbrevs{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::string amText = "AM";
  std::string pmText = "PM";
  std::string decimalSeparator = ".";
};

// A weekday's place in Regional::dayNames and dayAbbrevs, Sunday 0 as the
// locale data lists them; a weekday that is not ok() has no place.
constexpr std::size_t DayNameIndex(std::chrono::weekday day) { return day.c_encoding(); }

}  // namespace tolvane
