// The Hebrew calendar, by its fixed arithmetic: the molad (the mean
// conjunction) of Tishrei counted in parts (1/1080 hour) from the epoch,
// the four postponements of the new year, and the 19-year cycle of leap
// years. Dates come in and go out as day numbers of civil.h (days since
// 1970-01-01).
//
// Months are numbered in the order of the year, from Tishrei, in 13 fixed
// places so that each name keeps its number in every year:
//   1 Tishrei, 2 Cheshvan, 3 Kislev, 4 Tevet, 5 Shevat,
//   6 Adar I   (leap years only: the month a leap year adds),
//   7 Adar     (Adar of a common year, Adar II of a leap year),
//   8 Nisan, 9 Iyar, 10 Sivan, 11 Tammuz, 12 Av, 13 Elul.
// Purim is 14 Adar in every year, and a holiday of Adar is one rule. A
// common year has no month 6.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace tolvane {

enum class HebrewMonth : unsigned {
  Tishrei = 1, Cheshvan, Kislev, Tevet, Shevat, AdarI, Adar, Nisan, Iyar, Sivan, Tammuz, Av, Elul
};

struct HebrewDate {
  int year = 0;  // anno mundi; 5785 began on 3 October 2024
  HebrewMonth month = HebrewMonth::Tishrei;
  unsigned day = 0;  // [1, 30]
  friend bool operator==(const HebrewDate&, const HebrewDate&) = default;
};

// The Hebrew years whose every day is a day number of the program's range
// and more: [1, 20000]. The functions below take a year inside it; outside
// it they give nullopt, 0 or false as said.
inline constexpr int kMinHebrewYear = 1;
inline constexpr int kMaxHebrewYear = 20000;

// Years 3, 6, 8, 11, 14, 17 and 19 of each 19-year cycle.
constexpr bool IsHebrewLeapYear(int year) { return (7 * static_cast<long long>(year) + 1) % 19 < 7; }

// The day number of 1 Tishrei (Rosh Hashanah) of a year in the range;
// nullopt outside it.
std::optional<std::int32_t> HebrewNewYear(int year);
// The days of a year: 353, 354 or 355 (deficient, regular, complete),
// 30 more in a leap year; 0 outside the range.
int HebrewYearLength(int year);
// The days of a month, 29 or 30; 0 for Adar I of a common year and for a
// year outside the range.
unsigned HebrewMonthLength(int year, HebrewMonth month);

// The day number of a Hebrew date; nullopt when the year is outside the
// range, the month is not one of that year's, or the day past its end.
std::optional<std::int32_t> DaysFromHebrew(const HebrewDate& date);
// The Hebrew date of a day number from 1 Tishrei 1 to the end of year
// 20000 (every day number of the program's range, 100-9999, is); nullopt
// outside it.
std::optional<HebrewDate> HebrewFromDays(std::int32_t days);

// The days in a Gregorian year that have the given Hebrew month and day, in
// order: none (no such date that year: 30 Cheshvan of a regular year, Adar
// I of a common one), one (most dates), or two (a date of Kislev or Tevet
// can fall both in January and in December). Holidays take it as
// "Yom Kippur of 2025" = the one day of (2025, Tishrei, 10).
struct HebrewDaysInYear {
  int count = 0;
  std::array<std::int32_t, 2> days{};
};
HebrewDaysInYear HebrewDateInGregorianYear(int gregorianYear, HebrewMonth month, unsigned day);

}  // namespace tolvane
