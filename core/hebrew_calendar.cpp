#include "core/hebrew_calendar.h"

#include "core/civil.h"

namespace tolvane {
namespace {

// 1 Tishrei of year 1 fell on Monday 7 October 3761 BC (Julian): the day
// the counts of days below start from.
constexpr std::int64_t kEpoch = -2092590;

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

constexpr std::int64_t kPartsPerDay = 24 * 1080;
// A lunation: 29 days, 12 hours and 793 parts.
constexpr std::int64_t kLunationParts = 29 * kPartsPerDay + 12 * 1080 + 793;

bool InRange(int year) { return year >= kMinHebrewYear && year <= kMaxHebrewYear; }

// Days from the epoch to the day of the molad of Tishrei of a year, moved
// by the first postponements: a molad at or after noon (molad zaken) is
// counted from the next day, which the 6 hours added to the molad of year 1
// (Monday 5 h 204 parts after 6 pm) do; and the new year is never on a
// Sunday, Wednesday or Friday (lo ADU Rosh).
std::int64_t ElapsedDays(std::int64_t year) {
  const std::int64_t months = FloorDiv(235 * year - 234, 19);  // lunations since the first molad
  const std::int64_t parts = 12084 + months * (kLunationParts - 29 * kPartsPerDay);
  const std::int64_t days = 29 * months + FloorDiv(parts, kPartsPerDay);
  const std::int64_t weekday = (3 * (days + 1) % 7 + 7) % 7;  // [0, 6]; 0, 1, 2 for Sunday, Wednesday, Friday
  return weekday < 3 ? days + 1 : days;
}

// The last two postponements, which keep a year's length among the six
// allowed: a common year would be 356 days long (GaTaRaD), or the year
// before would be 382 (BeTUTaKPaT).
std::int64_t NewYearFromEpoch(std::int64_t year) {
  const std::int64_t before = ElapsedDays(year - 1), now = ElapsedDays(year), after = ElapsedDays(year + 1);
  if (after - now == 356) return now + 2;
  if (now - before == 382) return now + 1;
  return now;
}

unsigned LengthOf(int year, int yearLength, HebrewMonth month) {
  switch (month) {
    case HebrewMonth::Cheshvan:
      return yearLength % 10 == 5 ? 30 : 29;  // a complete year lengthens Cheshvan
    case HebrewMonth::Kislev:
      return yearLength % 10 == 3 ? 29 : 30;  // a deficient year shortens Kislev
    case HebrewMonth::AdarI:
      return IsHebrewLeapYear(year) ? 30 : 0;
    default:
      // From Tishrei (30) on the months alternate, Adar (29) after Shevat (30).
      return static_cast<unsigned>(month) % 2 == 1 ? (month < HebrewMonth::AdarI ? 30 : 29)
                                                   : (month < HebrewMonth::AdarI ? 29 : 30);
  }
}

}  // namespace

std::optional<std::int32_t> HebrewNewYear(int year) {
  if (!InRange(year)) return std::nullopt;
  return static_cast<std::int32_t>(kEpoch + NewYearFromEpoch(year));
}

int HebrewYearLength(int year) {
  if (!InRange(year)) return 0;
  return static_cast<int>(NewYearFromEpoch(year + 1) - NewYearFromEpoch(year));
}

unsigned HebrewMonthLength(int year, HebrewMonth month) {
  if (!InRange(year)) return 0;
  return LengthOf(year, HebrewYearLength(year), month);
}

std::optional<std::int32_t> DaysFromHebrew(const HebrewDate& date) {
  if (!InRange(date.year) || date.month < HebrewMonth::Tishrei || date.month > HebrewMonth::Elul) return std::nullopt;
  const int length = HebrewYearLength(date.year);
  if (date.day < 1 || date.day > LengthOf(date.year, length, date.month)) return std::nullopt;
  std::int64_t day = kEpoch + NewYearFromEpoch(date.year);
  for (unsigned m = 1; m < static_cast<unsigned>(date.month); ++m) {
    day += LengthOf(date.year, length, static_cast<HebrewMonth>(m));
  }
  return static_cast<std::int32_t>(day + date.day - 1);
}

std::optional<HebrewDate> HebrewFromDays(std::int32_t days) {
  const std::int64_t fromEpoch = std::int64_t{days} - kEpoch;  // 0 on 1 Tishrei 1
  if (fromEpoch < 0) return std::nullopt;
  // The mean year is 365.2468 days: the estimate is at most one year late
  // (the new year is postponed by at most 2 days, a year is never shorter
  // than 353).
  auto year = static_cast<int>(fromEpoch * 10000 / 3652468) + 1;
  if (year > kMaxHebrewYear + 1) return std::nullopt;
  while (year > kMinHebrewYear && NewYearFromEpoch(year) > fromEpoch) --year;
  while (NewYearFromEpoch(year + 1) <= fromEpoch) ++year;
  if (year > kMaxHebrewYear) return std::nullopt;
  const int length = HebrewYearLength(year);
  auto dayOfYear = static_cast<unsigned>(fromEpoch - NewYearFromEpoch(year));  // [0, 384]
  unsigned m = 1;
  for (; dayOfYear >= LengthOf(year, length, static_cast<HebrewMonth>(m)); ++m) {
    dayOfYear -= LengthOf(year, length, static_cast<HebrewMonth>(m));
  }
  return HebrewDate{year, static_cast<HebrewMonth>(m), dayOfYear + 1};
}

HebrewDaysInYear HebrewDateInGregorianYear(int gregorianYear, HebrewMonth month, unsigned day) {
  // A Gregorian year holds the end of Hebrew year y + 3760 and the start
  // of y + 3761 (from September or October on).
  HebrewDaysInYear found;
  const std::int32_t first = DaysFromCivil(gregorianYear, 1, 1), last = DaysFromCivil(gregorianYear, 12, 31);
  for (int year = gregorianYear + 3760; year <= gregorianYear + 3761; ++year) {
    const std::optional<std::int32_t> d = DaysFromHebrew({year, month, day});
    if (d && *d >= first && *d <= last) found.days[static_cast<std::size_t>(found.count++)] = *d;
  }
  return found;
}

}  // namespace tolvane
