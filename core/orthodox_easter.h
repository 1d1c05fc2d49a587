// Easter Sunday of the Eastern churches, reckoned by the Julian computus:
// the 19-year cycle of paschal full moons laid on the Julian calendar, as
// the Orthodox churches (and the Oriental ones but Finland's) still keep
// it. The Sunday comes out as a Julian date and is turned into a day
// number of civil.h (days since 1970-01-01), so a holiday a fixed number of
// days from it (Orthodox Good Friday -2, Easter Monday +1, Pentecost +49)
// is that day number plus its offset.
#pragma once

#include <cstdint>

#include "core/civil.h"

namespace tolvane {

// The day number of a date of the Julian calendar, year [-5879000,
// 5879000], month [1, 12], day valid for that month (not checked). The
// Julian calendar repeats every 4 years (1461 days); as in civil.h the
// count starts on 1 March so that the leap day ends its year.
// Julian 0000-03-01 was Gregorian 0000-02-28: day -719470.
constexpr std::int32_t DaysFromJulian(int year, unsigned month, unsigned day) {
  year -= month <= 2;
  const int era = (year >= 0 ? year : year - 3) / 4;
  const auto yoe = static_cast<unsigned>(year - era * 4);                              // [0, 3]
  const unsigned doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // [0, 365] from 1 March
  return era * 1461 + static_cast<std::int32_t>(yoe * 365 + doy) - 719470;
}

// The day number of Easter Sunday by the Julian computus in a year
// [1, 5879000] of our era (the computus was settled in the fourth century;
// earlier years get the day the same rule gives). In the Gregorian years
// 1900-2099 the Sunday falls between 4 April and 8 May.
constexpr std::int32_t OrthodoxEasterSunday(int year) {
  const int golden = year % 19;                           // [0, 18] place in the lunar cycle
  const int moon = (19 * golden + 15) % 30;               // [0, 29] days from 21 March to the full moon
  const int sunday = (2 * (year % 4) + 4 * (year % 7) + 6 * moon + 6) % 7;  // [0, 6] days on to Sunday
  const int fromMarch22 = moon + sunday;                  // [0, 35] days after 22 March (Julian)
  return DaysFromJulian(year, 3, 22) + fromMarch22;
}

// Thursday 4 October 1582 (Julian) was followed by Friday 15 October 1582
// (Gregorian); 1 January of year 1 (Julian) was 30 December of year 0.
static_assert(DaysFromJulian(1969, 12, 19) == 0 && DaysFromJulian(1582, 10, 5) == DaysFromCivil(1582, 10, 15));
static_assert(DaysFromJulian(1, 1, 1) == DaysFromCivil(0, 12, 30) && DaysFromJulian(2000, 2, 29) + 1 == DaysFromJulian(2000, 3, 1));

}  // namespace tolvane
