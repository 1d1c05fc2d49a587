// Calendar arithmetic on a date with a time of day, proleptic Gregorian,
// from 1 January 100 00:00:00 to 31 December 9999 23:59:59. No operation
// ever makes a value outside that range: it gives nullopt instead.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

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

// Unit codes "h", "d", "ww", "m", "q", "yyyy". nullopt for any other code
// (the empty one included) and for a result outside the range.
std::optional<DateTime> AddToDate(std::string_view unitCode, std::int32_t count, DateTime d);

std::int32_t DaysBetween(DateTime a, DateTime b);           // b's day number minus a's
std::int32_t WeeksBetween(DateTime a, DateTime b);          // DaysBetween / 7, toward zero
std::int32_t CalendarWeeksBetween(DateTime a, DateTime b);  // Sundays after a up to and including b
int WeekdayOf(DateTime d);                                  // 1 Sunday .. 7 Saturday
int YearOf(DateTime d);                                     // 100 .. 9999
std::optional<DateTime> FirstOfYear(int year);              // nullopt outside 100..9999

}  // namespace tolvane
