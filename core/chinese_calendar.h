// The Chinese lunisolar calendar and its Korean and Vietnamese forms,
// reckoned from the astronomy of astronomy.h by the rules of the Chinese
// standard (GB/T 33661-2017, as the calendar has been reckoned since 1645):
// - a month begins on the day of a new moon, the day taken at the
//   reckoning's meridian;
// - the month holding the winter solstice (270 degrees) is month 11;
// - a span from one month 11 to the next with 13 new moons has a leap
//   month: the first of them holding no major solar term (a multiple of 30
//   degrees), numbered as the month before it;
// - the year begins with month 1, the second month after month 11 (or the
//   third, when month 11 or 12 has a leap month after it).
// The forms differ only in the meridian of their day:
// - China: 120 degrees east (UTC+8);
// - Korea: the standard time in force: 127.5 degrees east (UTC+8:30)
//   until 1911 and from 21 March 1954, 135 degrees east (UTC+9) from 1912
//   and again from 10 August 1961 under the Standard Time Act of 1961;
// - Vietnam: UTC+8 until 1967, 105 degrees east (UTC+7) from 1968, as the
//   calendar reform of 1967 set it.
// Each year takes a few hundred microseconds to reckon; LunisolarCalendar
// keeps the years it was asked for.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace tolvane {

enum class LunisolarReckoning { China, Korea, Vietnam };

// The years reckoned, named by the Gregorian year in which their month 1
// begins. Over 1900-2100 the new moons and terms are checked against
// published calendars (a day a new moon or term falls within a minute or
// two of midnight can still differ from them; the tests list those);
// outside it Delta T, and so the day of such an instant, is extrapolated.
inline constexpr int kFirstLunarYear = 1700;
inline constexpr int kLastLunarYear = 2300;
inline constexpr int kFirstCheckedLunarYear = 1900;
inline constexpr int kLastCheckedLunarYear = 2100;

// Minutes east of Greenwich of a reckoning's day at a day number.
int ReckoningMinutesEast(LunisolarReckoning reckoning, std::int32_t dayNumber);

struct LunarMonth {
  std::int32_t firstDay = 0;  // day number (civil.h) of its first day
  unsigned number = 0;        // [1, 12]
  bool leap = false;          // the leap month after month `number`
  unsigned length = 0;        // 29 or 30
};

struct LunarYear {
  int year = 0;
  int monthCount = 0;                // 12, or 13 with a leap month
  std::array<LunarMonth, 13> months; // in order; months[0] is month 1
  std::int32_t newYear() const { return months[0].firstDay; }
  std::int32_t end() const { return months[monthCount - 1].firstDay + months[monthCount - 1].length; }
};

struct LunarDate {
  int year = 0;
  unsigned month = 0;  // [1, 12]
  bool leap = false;
  unsigned day = 0;  // [1, 30]
  friend bool operator==(const LunarDate&, const LunarDate&) = default;
};

// One lunar year, reckoned afresh; nullopt outside kFirstLunarYear..
// kLastLunarYear.
std::optional<LunarYear> ReckonLunarYear(int year, LunisolarReckoning reckoning);

// The day number on which the Sun's apparent longitude reaches `degrees`
// (a multiple of 15 in [0, 345]: one of the 24 solar terms, e.g. 15 for
// Qingming, 270 for the winter solstice) in a Gregorian year, the day
// taken at the reckoning's meridian; nullopt for other degrees or a year
// outside kFirstLunarYear..kLastLunarYear.
std::optional<std::int32_t> SolarTermDay(int gregorianYear, int degrees, LunisolarReckoning reckoning);

// The lunar years of one reckoning, each reckoned when first asked for and
// kept. Safe to share between threads.
class LunisolarCalendar {
 public:
  explicit LunisolarCalendar(LunisolarReckoning reckoning) : reckoning_(reckoning) {}

  LunisolarReckoning reckoning() const { return reckoning_; }
  // The year; nullopt outside the range.
  std::optional<LunarYear> Year(int year) const;
  // The day number of a lunar date; nullopt when the year is outside the
  // range, the month has no leap month of that number that year, or the
  // day is past the month's end.
  std::optional<std::int32_t> DaysFromLunar(const LunarDate& date) const;
  // The lunar date of a day number; nullopt outside the range's years.
  std::optional<LunarDate> LunarFromDays(std::int32_t days) const;

 private:
  LunisolarReckoning reckoning_;
  mutable std::mutex mutex_;
  mutable std::map<int, LunarYear> years_;
};

}  // namespace tolvane
