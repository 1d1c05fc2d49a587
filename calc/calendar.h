// Calendar arithmetic on a date with a time of day, proleptic Gregorian,
// from 1 January 100 00:00:00 to 31 December 9999 23:59:59. No operation
// ever makes a value outside that range: it gives nullopt instead.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/regional.h"

namespace tolvane {

struct DateTime {
  std::int32_t days = 0;     // days since 1970-01-01, as std::chrono::sys_days counts them
  std::int32_t seconds = 0;  // [0, 86399] since midnight

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// nullopt for an invalid date or time, or one outside the range.
std::optional<DateTime> MakeDateTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                                     int second = 0);
std::chrono::year_month_day DateOf(DateTime d);
// The date of a day number (days since 1970-01-01) at seconds [0, 86399]
// after midnight; nullopt when the day lies outside the range.
std::optional<DateTime> DateFromDays(std::int64_t dayNumber, std::int32_t seconds = 0);

// Reads a date text under the regional settings: numeric dates in the
// regional order or ISO year-first order, month names full or three
// letters in any letter case, an optional time of day. Two-digit years
// fall in 1930..2029; a text without a year takes currentYear.
// nullopt for anything that is not a date in the range; never throws.
std::optional<DateTime> ReadDateText(std::string_view text, const Regional& regional, int currentYear);
std::optional<DateTime> ReadDateText(std::string_view text, const Regional& regional);  // year from the clock
bool IsDateText(std::string_view text, const Regional& regional, int currentYear);

// Unit codes "h", "d", "ww", "m", "q", "yyyy". nullopt for any other code
// (the empty one included) and for a result outside the range.
std::optional<DateTime> AddToDate(std::string_view unitCode, std::int32_t count, DateTime d);

std::int32_t DaysBetween(DateTime a, DateTime b);           // b's day number minus a's
std::int32_t WeeksBetween(DateTime a, DateTime b);          // DaysBetween / 7, toward zero
std::int32_t CalendarWeeksBetween(DateTime a, DateTime b);  // Sundays after a up to and including b
int WeekdayOf(DateTime d);                                  // 1 Sunday .. 7 Saturday
int YearOf(DateTime d);                                     // 100 .. 9999
std::optional<DateTime> FirstOfYear(int year);              // nullopt outside 100..9999

// "Short Date", "Medium Date" or "Long Date"; date only, never a time.
// Any other name gives the short date.
std::string FormatDate(DateTime d, std::string_view formatName, const Regional& regional);
// The same, appended to out (no allocation once out has the capacity).
void AppendFormattedDate(std::string& out, DateTime d, std::string_view formatName, const Regional& regional);

}  // namespace tolvane
