// Date values and arithmetic on the proleptic Gregorian calendar of
// civil.h. A DateTime holds a day number (days since 1970-01-01) and the
// seconds since midnight; reading and formatting texts live in
// date_text.cpp and date_format.cpp.
#include "core/calendar.h"

#include "core/civil.h"
#include "core/utf8_letters.h"

#include <cstdint>

namespace tolvane {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kMinDay = kFirstDayNumber;
constexpr std::int64_t kMaxDay = kLastDayNumber;

std::optional<DateTime> AddSeconds(DateTime d, std::int64_t delta) {
  // |delta| <= 2^31 * 3600, far inside int64; floor division keeps the
  // seconds of the day in [0, 86399] for results before midnight.
  const std::int64_t total = std::int64_t{d.days} * kSecondsPerDay + d.seconds + delta;
  std::int64_t dayNumber = total / kSecondsPerDay;
  std::int64_t seconds = total % kSecondsPerDay;
  if (seconds < 0) {
    seconds += kSecondsPerDay;
    --dayNumber;
  }
  return DateFromDays(dayNumber, static_cast<std::int32_t>(seconds));
}

std::optional<DateTime> AddMonths(DateTime d, std::int64_t delta) {
  const CivilDay c = CivilFromDays(d.days);
  // The month count: [1200, 119999] before the addition; |delta| <= 12 *
  // 2^31 keeps it far inside int64.
  const std::int64_t count = MonthCount(c.year, c.month) + delta;
  if (count < MonthCount(kMinYear, 1) || count > MonthCount(kMaxYear, 12)) return std::nullopt;
  const CivilMonth to = MonthOfCount(count);
  // A day past the end of the new month becomes its last day.
  const unsigned last = DaysInMonth(to.year, to.month);
  return DateFromDays(DaysFromCivil(to.year, to.month, c.day > last ? last : c.day), d.seconds);
}

}  // namespace

std::optional<DateTime> MakeDateTime(int y, unsigned m, unsigned d, int hour, int minute, int second) {
  if (y < kMinYear || y > kMaxYear) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (!IsCivilDate(y, m, d)) return std::nullopt;
  return DateTime{DaysFromCivil(y, m, d), hour * 3600 + minute * 60 + second};
}

std::chrono::year_month_day DateOf(DateTime d) { return YearMonthDayOf(d.days); }

std::optional<DateTime> DateFromDays(std::int64_t dayNumber, std::int32_t seconds) {
  if (dayNumber < kMinDay || dayNumber > kMaxDay) return std::nullopt;
  return DateTime{static_cast<std::int32_t>(dayNumber), seconds};
}

bool IsIsoDateShape(std::string_view s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
  for (const std::size_t at : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!letters::IsDigit(s[at])) return false;
  }
  return true;
}

std::optional<DateTime> ReadIsoDate(std::string_view s) {
  if (!IsIsoDateShape(s)) return std::nullopt;
  const auto number = [s](std::size_t at, std::size_t length) {
    int value = 0;
    for (std::size_t k = at; k < at + length; ++k) value = value * 10 + (s[k] - '0');
    return value;
  };
  return MakeDateTime(number(0, 4), static_cast<unsigned>(number(5, 2)), static_cast<unsigned>(number(8, 2)));
}

std::optional<DateTime> AddToDate(Unit unit, std::int32_t count, DateTime d) {
  const std::int64_t n = count;
  switch (unit) {
    case Unit::Hours:
      return AddSeconds(d, n * 3600);
    case Unit::Days:
      return DateFromDays(d.days + n, d.seconds);
    case Unit::Weeks:
      return DateFromDays(d.days + 7 * n, d.seconds);
    case Unit::Months:
      return AddMonths(d, n);
    case Unit::Quarters:
      return AddMonths(d, 3 * n);
    case Unit::Years:
      return AddMonths(d, 12 * n);
    case Unit::Weekdays:
      break;
  }
  return std::nullopt;
}

std::int32_t DaysBetween(DateTime a, DateTime b) { return b.days - a.days; }

std::int32_t WeeksBetween(DateTime a, DateTime b) { return DaysBetween(a, b) / 7; }

std::int32_t CalendarWeeksBetween(DateTime a, DateTime b) {
  // The Sunday on or before each date; their distance is whole weeks.
  const auto sundayA = static_cast<std::int32_t>(a.days - WeekdayOf(a).c_encoding());
  const auto sundayB = static_cast<std::int32_t>(b.days - WeekdayOf(b).c_encoding());
  return (sundayB - sundayA) / 7;
}

std::chrono::weekday WeekdayOf(DateTime d) { return WeekdayOfDay(d.days); }

int YearOf(DateTime d) { return CivilFromDays(d.days).year; }

std::optional<DateTime> FirstOfYear(int y) { return MakeDateTime(y, 1, 1); }

IsoWeek IsoWeekOf(DateTime d) {
  // The Thursday of the date's Monday-to-Sunday week decides its year.
  const unsigned weekday = WeekdayOf(d).iso_encoding();  // [1, 7]
  const CivilDay thursday = CivilFromDays(d.days + 4 - static_cast<std::int32_t>(weekday));  // year [99, 10000]
  return {thursday.year, static_cast<int>(thursday.dayOfYear / 7) + 1};
}

MonthsAndDays MonthsAndDaysBetween(DateTime a, DateTime b) {
  const CivilDay from = CivilFromDays(a.days);
  const CivilDay to = CivilFromDays(b.days);
  // The month of b less the month of a: a moved that far lands in b's
  // month, on b's day or on one side of it; one month less when that
  // side is past b.
  auto months = static_cast<std::int32_t>(MonthCount(to.year, to.month) - MonthCount(from.year, from.month));
  const std::int32_t toward = b.days < a.days ? -1 : 1;
  DateTime moved = *AddMonths(a, months);
  if ((moved.days - b.days) * toward > 0) {
    months -= toward;
    moved = *AddMonths(a, months);
  }
  return {months, b.days - moved.days};
}

}  // namespace tolvane
