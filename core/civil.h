// Civil dates and day numbers (days since 1970-01-01), proleptic Gregorian:
// the one conversion of the program, both ways, in whole eras of 400 years
// (146,097 days, in which the calendar repeats), with the leap rule, the
// month lengths and the month count it rests on. Inline, as the batch's
// short path and the result lines take one per line. std::chrono's dates
// come in and go out through YearMonthDayOf and DaysOf only.
#pragma once

#include <chrono>
#include <cstdint>

namespace tolvane {

struct CivilDay {
  int year;            // [100, 9999] in the range
  unsigned month;      // [1, 12]
  unsigned day;        // [1, 31]
  unsigned dayOfYear;  // [0, 365], 0 for 1 January
};

constexpr bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Days in a month [1, 12] of a year: 30 or 31 by the month's place, as
// the months alternate from March to July and again from August on.
constexpr unsigned DaysInMonth(int year, unsigned month) {
  return month == 2 ? 28u + IsLeapYear(year) : 30u + ((month + (month >> 3)) & 1u);
}

// True when the month is [1, 12] and the day one of that month's.
constexpr bool IsCivilDate(int year, unsigned month, unsigned day) {
  return month - 1 < 12 && day - 1 < DaysInMonth(year, month);
}

// The months since January of year 0, and back: the count that moving a
// date by months works in. [1200, 119999] for the range's years.
constexpr std::int64_t MonthCount(int year, unsigned month) { return std::int64_t{year} * 12 + month - 1; }
struct CivilMonth {
  int year;
  unsigned month;  // [1, 12]
};
constexpr CivilMonth MonthOfCount(std::int64_t count) {
  const std::int64_t year = count >= 0 ? count / 12 : (count - 11) / 12;
  return {static_cast<int>(year), static_cast<unsigned>(count - year * 12) + 1};
}

// The day number of a valid date. year [-5879610, 5879611] keeps every
// intermediate inside int32; the range's years [100, 9999] are far inside.
// The days are counted from 1 March of year 0, so January and February
// belong to the year before.
constexpr std::int32_t DaysFromCivil(int year, unsigned month, unsigned day) {
  year -= month <= 2;
  const int era = (year >= 0 ? year : year - 399) / 400;
  const auto yoe = static_cast<unsigned>(year - era * 400);                            // [0, 399]
  const unsigned doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // [0, 365] from 1 March
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                          // [0, 146096]
  return era * 146097 + static_cast<std::int32_t>(doe) - 719468;
}

// The date of a day number, with its day of the year; any int32 day number
// short of the last 719,468 (years up to 5,879,611).
constexpr CivilDay CivilFromDays(std::int32_t days) {
  const std::int32_t z = days + 719468;                                        // days since 0000-03-01
  const std::int32_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);                    // [0, 146096]
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365] from 1 March
  const unsigned mp = (5 * doy + 2) / 153;                                     // [0, 11] from March
  const unsigned day = doy - (153 * mp + 2) / 5 + 1;                           // [1, 31]
  const unsigned month = mp < 10 ? mp + 3 : mp - 9;                            // [1, 12]
  const int year = static_cast<int>(yoe) + era * 400 + (month <= 2);
  // 1 March is day 59 of the year (60 in a leap year: from March on, the
  // year is yoe within its era); 1 January is day 306 from the March before.
  const bool leap = yoe % 4 == 0 && (yoe % 100 != 0 || yoe == 0);
  const unsigned dayOfYear = mp < 10 ? doy + 59 + unsigned{leap} : doy - 306;
  return {year, month, day, dayOfYear};
}

// A std::chrono date and its day number; the one bridge between the two.
constexpr std::chrono::year_month_day YearMonthDayOf(std::int32_t days) {
  const CivilDay c = CivilFromDays(days);
  return {std::chrono::year{c.year}, std::chrono::month{c.month}, std::chrono::day{c.day}};
}
constexpr std::int32_t DaysOf(std::chrono::year_month_day date) {
  return DaysFromCivil(int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

static_assert(DaysFromCivil(1970, 1, 1) == 0 && DaysFromCivil(2000, 3, 1) == 11017);
static_assert(CivilFromDays(11017).year == 2000 && CivilFromDays(11017).month == 3 && CivilFromDays(11016).day == 29);
static_assert(CivilFromDays(DaysFromCivil(100, 1, 1)).dayOfYear == 0 && CivilFromDays(DaysFromCivil(9999, 12, 31)).dayOfYear == 364);
static_assert(CivilFromDays(-1).year == 1969 && DaysFromCivil(-1, 12, 31) == -719529);
static_assert(DaysInMonth(1900, 2) == 28 && DaysInMonth(2000, 2) == 29 && DaysInMonth(2023, 7) == 31 &&
              DaysInMonth(2023, 8) == 31 && DaysInMonth(2023, 9) == 30 && DaysInMonth(2023, 12) == 31);
static_assert(MonthOfCount(MonthCount(2024, 12)).year == 2024 && MonthOfCount(MonthCount(2024, 12)).month == 12);

}  // namespace tolvane
