#include "core/islamic_calendar.h"

#include "core/astronomy.h"
#include "core/civil.h"
#include "core/umm_al_qura_table.h"

namespace tolvane {
namespace {

// Months since the calendar's first month; 1 Shawwal 1420 was the month of
// new moon number 0 (6 January 2000).
constexpr std::int32_t kMonthOfNewMoonZero = 1419 * 12 + 9;

std::int32_t MonthIndex(int year, unsigned month) { return (year - 1) * 12 + static_cast<std::int32_t>(month) - 1; }

// Sunset at Mecca is taken at 18:20 (UTC+3): an instant moved on by 8 h 40
// min falls on the day whose evening it belongs to.
constexpr int kMinutesToMeccaEvening = 3 * 60 + 24 * 60 - (18 * 60 + 20);

std::int32_t EstimatedFirstDay(std::int32_t monthIndex) {
  const double conjunction = UniversalJd(NewMoonJde(monthIndex - kMonthOfNewMoonZero));
  return LocalDayOf(conjunction, kMinutesToMeccaEvening) + 1;
}

unsigned PublishedLength(const UmmAlQuraYear& y, unsigned month) {
  return 28 + ((y.lengths >> (2 * (month - 1))) & 3u);
}

bool Published(int year) { return year >= kFirstUmmAlQuraYear && year <= kLastUmmAlQuraYear; }

// The first day of a month by its index, published or estimated; the
// month after the table's last is the table's end.
std::int32_t FirstDayOf(std::int32_t index) {
  const int year = index / 12 + 1;
  const auto month = static_cast<unsigned>(index % 12) + 1;
  if (year == kLastUmmAlQuraYear + 1 && month == 1) return kUmmAlQuraEnd;
  if (!Published(year)) return EstimatedFirstDay(index);
  const UmmAlQuraYear& y = kUmmAlQuraYears[static_cast<std::size_t>(year - kFirstUmmAlQuraYear)];
  std::int32_t day = y.newYear;
  for (unsigned m = 1; m < month; ++m) day += static_cast<std::int32_t>(PublishedLength(y, m));
  return day;
}

}  // namespace

std::optional<HijriMonth> HijriMonthOf(int year, unsigned month) {
  if (year < kFirstHijriYear || year > kLastHijriYear || month < 1 || month > 12) return std::nullopt;
  const std::int32_t index = MonthIndex(year, month);
  const std::int32_t first = FirstDayOf(index);
  return HijriMonth{first, static_cast<unsigned>(FirstDayOf(index + 1) - first), !Published(year)};
}

std::optional<std::int32_t> EstimatedHijriMonthStart(int year, unsigned month) {
  if (year < kFirstHijriYear || year > kLastHijriYear || month < 1 || month > 12) return std::nullopt;
  return EstimatedFirstDay(MonthIndex(year, month));
}

std::optional<HijriDay> DaysFromHijri(const HijriDate& date) {
  const std::optional<HijriMonth> m = HijriMonthOf(date.year, date.month);
  if (!m || date.day < 1 || date.day > m->length) return std::nullopt;
  return HijriDay{m->firstDay + static_cast<std::int32_t>(date.day) - 1, m->estimated};
}

std::optional<HijriDateOf> HijriFromDays(std::int32_t days) {
  // The mean month, 29.530589 days, from 1 Muharram 1 (16 July 622,
  // Julian); the estimate is within a month and is moved to the month
  // holding the day.
  const double fromEpoch = days - (-492148.0);
  auto index = static_cast<std::int32_t>(fromEpoch / 29.530589);
  if (index < 0 || index > MonthIndex(kLastHijriYear, 12) + 1) return std::nullopt;
  while (index > 0 && FirstDayOf(index) > days) --index;
  while (FirstDayOf(index + 1) <= days) ++index;
  const int year = index / 12 + 1;
  if (index < 0 || FirstDayOf(index) > days || year > kLastHijriYear) return std::nullopt;
  const auto month = static_cast<unsigned>(index % 12) + 1;
  return HijriDateOf{{year, month, static_cast<unsigned>(days - FirstDayOf(index)) + 1}, !Published(year)};
}

HijriDaysInYear HijriDateInGregorianYear(int gregorianYear, unsigned month, unsigned day) {
  HijriDaysInYear found;
  const std::int32_t first = DaysFromCivil(gregorianYear, 1, 1), last = DaysFromCivil(gregorianYear, 12, 31);
  const std::optional<HijriDateOf> start = HijriFromDays(first);
  if (!start) return found;
  // A Gregorian year can touch three Hijri years: the last day of one, the
  // whole of the next and the first days of a third.
  for (int year = start->date.year; year <= start->date.year + 2; ++year) {
    const std::optional<HijriDay> d = DaysFromHijri({year, month, day});
    if (d && d->day >= first && d->day <= last) found.days[static_cast<std::size_t>(found.count++)] = *d;
  }
  return found;
}

}  // namespace tolvane
