// Calendar arithmetic on a date with a time of day, proleptic Gregorian,
// from 1 January 100 00:00:00 to 31 December 9999 23:59:59. No operation
// ever makes a value outside that range: it gives nullopt instead.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/civil.h"

namespace tolvane {

struct DateTime {
  std::int32_t days = 0;     // days since 1970-01-01 (civil.h)
  std::int32_t seconds = 0;  // [0, 86399] since midnight

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The range's years, and the day numbers of 1 January 100 and 31 December
// 9999, its ends; kPastEnd is the day after the last, where a walk or a
// search that runs off the range's end stops.
inline constexpr int kMinYear = 100;
inline constexpr int kMaxYear = 9999;
inline constexpr std::int32_t kFirstDayNumber = DaysFromCivil(kMinYear, 1, 1);
inline constexpr std::int32_t kLastDayNumber = DaysFromCivil(kMaxYear, 12, 31);
inline constexpr std::int64_t kPastEnd = std::int64_t{kLastDayNumber} + 1;

// The year a two-digit year [0, 99] stands for: the window 1930..2029.
constexpr int YearOfTwoDigits(int twoDigits) { return twoDigits < 30 ? 2000 + twoDigits : 1900 + twoDigits; }

// nullopt for an invalid date or time, or one outside the range.
std::optional<DateTime> MakeDateTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                                     int second = 0);
std::chrono::year_month_day DateOf(DateTime d);
// The date of a day number (days since 1970-01-01) at seconds [0, 86399]
// after midnight; nullopt when the day lies outside the range.
std::optional<DateTime> DateFromDays(std::int64_t dayNumber, std::int32_t seconds = 0);
// The ISO form YYYY-MM-DD exactly (four digits, '-', two, '-', two), a
// real date in the range, at midnight; nullopt for any other text.
// IsIsoDateShape: the digits and dashes alone, whether or not they name a
// day (every reader of a date text reads such a text this way or not at
// all).
std::optional<DateTime> ReadIsoDate(std::string_view text);
bool IsIsoDateShape(std::string_view text);

// The units a count is given in, in the order of the unit list (0..6).
enum class Unit { Hours, Days, Weeks, Weekdays, Months, Quarters, Years };
inline constexpr std::size_t kUnitCount = 7;
constexpr std::size_t Index(Unit unit) { return static_cast<std::size_t>(unit); }
// Every unit in list order: kUnits[Index(u)] == u.
inline constexpr std::array<Unit, kUnitCount> kUnits{Unit::Hours,  Unit::Days,     Unit::Weeks, Unit::Weekdays,
                                                     Unit::Months, Unit::Quarters, Unit::Years};
static_assert(Index(Unit::Years) + 1 == kUnitCount, "Years is the last unit");
static_assert([] {
  for (std::size_t i = 0; i < kUnitCount; ++i) {
    if (Index(kUnits[i]) != i) return false;
  }
  return true;
}());

// count hours, days, weeks (7 days), months, quarters (3 months) or years
// (12 months) added to d. nullopt for a result outside the range, and for
// Weekdays: weekdays are walked by BusinessCalendar (MoveByCount), over
// the weekend and holidays in force; they are no calendar unit.
std::optional<DateTime> AddToDate(Unit unit, std::int32_t count, DateTime d);

std::int32_t DaysBetween(DateTime a, DateTime b);           // b's day number minus a's
std::int32_t WeeksBetween(DateTime a, DateTime b);          // DaysBetween / 7, toward zero
std::int32_t CalendarWeeksBetween(DateTime a, DateTime b);  // Sundays after a up to and including b
std::chrono::weekday WeekdayOf(DateTime d);                 // always ok()
// The same for a day number above -700 000, in a few instructions: the
// walk and the result lines ask it for every line of a batch. 1970-01-01,
// day 0, was a Thursday, and 100 000 weeks lift every such day above 0
// for an unsigned remainder.
constexpr std::chrono::weekday WeekdayOfDay(std::int64_t dayNumber) {
  return std::chrono::weekday{static_cast<unsigned>((dayNumber + 7 * 100000 + 4) % 7)};
}
int YearOf(DateTime d);                                     // 100 .. 9999
std::optional<DateTime> FirstOfYear(int year);              // nullopt outside 100..9999

// The ISO 8601 week of a date: weeks run Monday to Sunday, and week 1 of a
// year is the week of its first Thursday, so the week's year can be the
// one before or after the date's (30 December 2024 is in week 1 of 2025).
struct IsoWeek {
  int year = 0;  // [99, 10000]
  int week = 0;  // [1, 53]
  friend bool operator==(const IsoWeek&, const IsoWeek&) = default;
};
IsoWeek IsoWeekOf(DateTime d);

// The distance from a to b in months and days: a moved by `months` months
// in one step (as AddToDate's Months, a day past the end of the month
// becoming its last day), then by `days` days, gives b's day. `months` is
// the largest such count toward b; for an earlier b both are negative or
// zero. Times of day are ignored.
struct MonthsAndDays {
  std::int32_t months = 0;
  std::int32_t days = 0;
  friend bool operator==(const MonthsAndDays&, const MonthsAndDays&) = default;
};
MonthsAndDays MonthsAndDaysBetween(DateTime a, DateTime b);

}  // namespace tolvane
