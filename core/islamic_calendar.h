// The Islamic (Hijri) calendar as Saudi Arabia reckons it: the Umm
// al-Qura calendar for the years it was published (umm_al_qura_table.h,
// 1356-1500 AH, 14 March 1937 to 16 November 2077), and outside them an
// estimate by the same calendar's rule, reckoned from the new moons of
// astronomy.h: a month begins on the day after the day (at Mecca, UTC+3) on
// whose evening the conjunction has passed by sunset, taken as 18:20. The
// estimate has agreed with the published months since 1420 AH most of the
// time, but a month can begin a day apart from it, and where the start is
// fixed by sighting (as for Ramadan and the Eids in many countries) the day
// is announced only the evening before: each answer says whether it is
// estimated, and whoever shows it says so.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace tolvane {

// Months: 1 Muharram, 2 Safar, 3 Rabi' al-Awwal, 4 Rabi' al-Thani,
// 5 Jumada al-Ula, 6 Jumada al-Akhirah, 7 Rajab, 8 Sha'ban, 9 Ramadan,
// 10 Shawwal, 11 Dhu al-Qa'dah, 12 Dhu al-Hijjah.
struct HijriDate {
  int year = 0;
  unsigned month = 0;  // [1, 12]
  unsigned day = 0;    // [1, 30]
  friend bool operator==(const HijriDate&, const HijriDate&) = default;
};

// The years answered: the published ones and the estimate around them,
// 1 AH (622) to 2000 AH (2562).
inline constexpr int kFirstHijriYear = 1;
inline constexpr int kLastHijriYear = 2000;

struct HijriMonth {
  std::int32_t firstDay = 0;  // day number (civil.h)
  unsigned length = 0;        // 29 or 30 (28 once in the first published years)
  bool estimated = false;     // outside the published years
};

// A month of a year; nullopt for a month outside [1, 12] or a year
// outside the range.
std::optional<HijriMonth> HijriMonthOf(int year, unsigned month);

// The estimate's first day of a month, for any year of the range,
// published or not; nullopt outside it.
std::optional<std::int32_t> EstimatedHijriMonthStart(int year, unsigned month);

struct HijriDay {
  std::int32_t day = 0;
  bool estimated = false;
};
// The day number of a date; nullopt when the month or the year is outside
// its range or the day past the month's end.
std::optional<HijriDay> DaysFromHijri(const HijriDate& date);

struct HijriDateOf {
  HijriDate date;
  bool estimated = false;
};
// The date of a day number; nullopt outside the range's years.
std::optional<HijriDateOf> HijriFromDays(std::int32_t days);

// The days in a Gregorian year with the given Hijri month and day, in
// order: a Hijri year is 11 days shorter, so a date falls once in most
// Gregorian years and twice in some (Eid al-Fitr: 8 January and 27
// December 2000). count is 0 for a date outside the range.
// (Three would need a month of 33 days.)
struct HijriDaysInYear {
  int count = 0;
  std::array<HijriDay, 2> days{};
};
HijriDaysInYear HijriDateInGregorianYear(int gregorianYear, unsigned month, unsigned day);

}  // namespace tolvane
