// Business days counted, not stepped through. Days are numbered from the
// first day of the range: the workdays (the days that are no weekend day)
// before a day follow from whole weeks and a table for the rest of a week,
// and the business days before it are those less the holidays before it,
// found by a binary search. The walk turns that count around: the n-th
// business day is the (n + j)-th workday, j the holidays before it, found
// among the business days before each holiday by a search that starts at
// the holidays before the start, so a short walk looks at one or two.
#include "core/business_calendar.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "core/civil.h"

namespace tolvane {
namespace {

constexpr std::int64_t kOrigin = kFirstDayNumber;

// The day's place in its week counted from the range's first day's
// weekday, [0, 6]; dayNumber >= kOrigin.
unsigned OffsetFromOrigin(std::int64_t dayNumber) { return static_cast<unsigned>((dayNumber - kOrigin) % 7); }

// The weekend as bits of those places: bit k for the days k after a
// weekday of the range's first day.
unsigned DaysOffByOffset(WeekendSet weekend) {
  unsigned bits = 0;
  for (unsigned offset = 0; offset < 7; ++offset) {
    if (weekend.Contains(WeekdayOfDay(kOrigin + offset))) bits |= 1u << offset;
  }
  return bits;
}

// The entries of a sorted list below key. Branch-free: the comparisons
// of a search over holidays far from each other are a coin toss to the
// processor, and a mispredicted branch per step costs more than the step.
template <typename T>
std::size_t CountBelow(const std::vector<T>& sorted, std::int64_t key) {
  if (sorted.empty()) return 0;
  const T* base = sorted.data();
  std::size_t n = sorted.size();
  while (n > 1) {
    const std::size_t half = n / 2;
    base = base[half] < key ? base + half : base;
    n -= half;
  }
  return static_cast<std::size_t>(base - sorted.data()) + (*base < key ? 1 : 0);
}

// The entries of a sorted list at most key, given that the first `from`
// are and the rest are likely to be few: a search that doubles its step
// from `from` on, so a walk that passes no holiday looks at one entry.
std::size_t CountUpToFrom(const std::vector<std::int64_t>& sorted, std::size_t from, std::int64_t key) {
  std::size_t step = 1;
  while (from + step <= sorted.size() && sorted[from + step - 1] <= key) {
    from += step;
    step *= 2;
  }
  const auto last = sorted.begin() + static_cast<std::ptrdiff_t>(std::min(from + step - 1, sorted.size()));
  return static_cast<std::size_t>(std::upper_bound(sorted.begin() + static_cast<std::ptrdiff_t>(from), last, key) -
                                  sorted.begin());
}

// The same, given that all entries from `to` on are above key.
std::size_t CountUpToBefore(const std::vector<std::int64_t>& sorted, std::size_t to, std::int64_t key) {
  std::size_t step = 1;
  while (to >= step && sorted[to - step] > key) {
    to -= step;
    step *= 2;
  }
  const auto first = sorted.begin() + static_cast<std::ptrdiff_t>(to >= step - 1 ? to - (step - 1) : 0);
  return static_cast<std::size_t>(std::upper_bound(first, sorted.begin() + static_cast<std::ptrdiff_t>(to), key) -
                                  sorted.begin());
}

// The Monday-to-Friday walk without holidays, in a few divisions by
// constants: the path of every plain walk. Days are counted from Monday,
// 0 Monday .. 6 Sunday.
unsigned DaysFromMonday(std::int64_t day) { return WeekdayOfDay(day).iso_encoding() - 1; }

// Forward walk of n >= 1 weekdays from `day`. A Saturday or Sunday start
// walks like the Friday before it: the first step from any of the three
// lands on Monday.
std::int64_t WeekdaysForward(std::int64_t day, std::int64_t n) {
  unsigned weekday = DaysFromMonday(day);  // [0, 6]
  if (weekday > 4) {
    day -= weekday - 4;
    weekday = 4;
  }
  const auto steps = static_cast<std::uint64_t>(n);  // n >= 1
  const unsigned rest = static_cast<unsigned>(steps % 5);  // [0, 4]
  const auto moved = static_cast<std::int64_t>(7 * (steps / 5) + rest + (weekday + rest > 4 ? 2 : 0));
  return day + moved;
}

// Backward walk of n >= 1 weekdays: the mirror image, a weekend start walks
// like the Monday after it.
std::int64_t WeekdaysBackward(std::int64_t day, std::int64_t n) {
  unsigned weekday = DaysFromMonday(day);  // [0, 6]
  if (weekday > 4) {
    day += 7 - weekday;
    weekday = 0;
  }
  const unsigned fromFriday = 4 - weekday;  // [0, 4]
  const std::int64_t rest = n % 5;          // [0, 4]
  const std::int64_t moved = 7 * (n / 5) + rest + (fromFriday + rest > 4 ? 2 : 0);
  return day - moved;
}

}  // namespace

BusinessCalendar::BusinessCalendar() : BusinessCalendar(kSaturdaySunday, {}, nullptr) {}

BusinessCalendar::BusinessCalendar(WeekendSet weekend, std::vector<std::int32_t> holidays, YearlyHolidays* yearly)
    : weekend_(weekend), daysOff_(DaysOffByOffset(weekend_)), yearly_(yearly) {
  perWeek_ = 7 - std::popcount(daysOff_);
  int workdays = 0;
  for (unsigned offset = 0; offset < 7; ++offset) {
    workdaysIn_[offset] = static_cast<std::uint8_t>(workdays);
    if (((daysOff_ >> offset) & 1u) == 0) {
      offsetOf_[static_cast<std::size_t>(workdays++)] = static_cast<std::uint8_t>(offset);
    }
  }
  workdaysIn_[7] = static_cast<std::uint8_t>(workdays);

  // The calendar of the settings hands its days over ascending already.
  if (!std::is_sorted(holidays.begin(), holidays.end())) std::sort(holidays.begin(), holidays.end());
  holidays.erase(std::unique(holidays.begin(), holidays.end()), holidays.end());
  std::erase_if(holidays, [this](std::int32_t day) { return !IsWorkday(day); });
  if (yearly_ != nullptr) given_ = holidays;
  holidays_ = std::move(holidays);
  Index();
  plainWeek_ = weekend_ == kSaturdaySunday && holidays_.empty() && yearly_ == nullptr;
}

std::optional<BusinessCalendar> BusinessCalendar::Make(WeekendSet weekend, std::vector<std::int32_t> holidays,
                                                       YearlyHolidays* yearly) {
  if (weekend.IsWholeWeek()) return std::nullopt;
  return BusinessCalendar(weekend, std::move(holidays), yearly);
}

void BusinessCalendar::Index() const {
  businessBefore_.clear();
  businessBefore_.reserve(holidays_.size());
  for (std::size_t i = 0; i < holidays_.size(); ++i) {
    businessBefore_.push_back(WorkdaysBefore(holidays_[i]) - static_cast<std::int64_t>(i));
  }
  businessDays_ = BusinessDaysBefore(kPastEnd);
}

// The years worked out grow at least twofold each time, so that a batch
// whose dates wander over the centuries works out each year once and
// makes its lists anew only a few times.
void BusinessCalendar::Cover(int first, int last) const {
  if (yearly_ == nullptr || (first >= firstYear_ && last <= lastYear_)) return;
  if (firstYear_ <= lastYear_) {
    const int span = lastYear_ - firstYear_ + 1;
    first = first < firstYear_ ? std::min(first, firstYear_ - span) : firstYear_;
    last = last > lastYear_ ? std::max(last, lastYear_ + span) : lastYear_;
  }
  first = std::max(first, kMinYear);
  last = std::min(last, kMaxYear);
  std::vector<std::int32_t> days;
  if (firstYear_ > lastYear_) {
    yearly_->AddYears(first, last, days);
  } else {
    if (first < firstYear_) yearly_->AddYears(first, firstYear_ - 1, days);
    days.insert(days.end(), yearlyDays_.begin(), yearlyDays_.end());
    if (last > lastYear_) yearly_->AddYears(lastYear_ + 1, last, days);
  }
  yearlyDays_ = std::move(days);
  firstYear_ = first;
  lastYear_ = last;
  firstDay_ = DaysFromCivil(first, 1, 1);
  lastDay_ = DaysFromCivil(last, 12, 31);
  holidays_.clear();
  holidays_.reserve(given_.size() + yearlyDays_.size());
  std::set_union(given_.begin(), given_.end(), yearlyDays_.begin(), yearlyDays_.end(), std::back_inserter(holidays_));
  holidays_.erase(std::unique(holidays_.begin(), holidays_.end()), holidays_.end());
  std::erase_if(holidays_, [this](std::int32_t day) { return !IsWorkday(day); });
  Index();
}

// Out of line, so that a walk inside the years worked out, every walk of
// a batch but a few, does not work out the years of its days ahead.
[[gnu::noinline]] void BusinessCalendar::CoverDays(std::int64_t first, std::int64_t last) const {
  Cover(CivilFromDays(static_cast<std::int32_t>(first)).year, CivilFromDays(static_cast<std::int32_t>(last)).year);
}

const std::vector<std::int32_t>& BusinessCalendar::Holidays() const {
  Cover(kMinYear, kMaxYear);
  return holidays_;
}

std::vector<std::int32_t> BusinessCalendar::HolidaysFrom(std::int64_t from, std::size_t n) const {
  from = std::max<std::int64_t>(from, kFirstDayNumber);
  std::vector<std::int32_t> days;
  if (from > kLastDayNumber || n == 0) return days;
  const int year = CivilFromDays(static_cast<std::int32_t>(from)).year;
  Cover(year, year);
  for (;;) {
    // Only the days of the years worked out are known for certain.
    const std::int64_t known = yearly_ != nullptr ? lastDay_ : std::int64_t{kLastDayNumber};
    days.clear();
    for (auto it = std::lower_bound(holidays_.begin(), holidays_.end(), from);
         it != holidays_.end() && *it <= known && days.size() < n; ++it) {
      days.push_back(*it);
    }
    if (days.size() == n || yearly_ == nullptr || lastYear_ == kMaxYear) return days;
    Cover(year, lastYear_ + 1);
  }
}

// dayNumber in [kOrigin, kPastEnd]; the result is [0, 3615900].
std::int64_t BusinessCalendar::WorkdaysBefore(std::int64_t dayNumber) const {
  const std::int64_t offset = dayNumber - kOrigin;
  return offset / 7 * perWeek_ + workdaysIn_[static_cast<std::size_t>(offset % 7)];
}

// index >= 0; the day may lie past the range.
std::int64_t BusinessCalendar::WorkdayAt(std::int64_t index) const {
  return kOrigin + index / perWeek_ * 7 + offsetOf_[static_cast<std::size_t>(index % perWeek_)];
}

std::int64_t BusinessCalendar::BusinessDaysBefore(std::int64_t dayNumber) const {
  return WorkdaysBefore(dayNumber) - static_cast<std::int64_t>(CountBelow(holidays_, dayNumber));
}

bool BusinessCalendar::IsWorkday(std::int64_t dayNumber) const {
  return dayNumber >= kOrigin && dayNumber < kPastEnd && ((daysOff_ >> OffsetFromOrigin(dayNumber)) & 1u) == 0;
}

bool BusinessCalendar::IsBusinessDay(std::int32_t dayNumber) const {
  if (yearly_ != nullptr && IsWorkday(dayNumber)) {
    const int year = CivilFromDays(dayNumber).year;
    Cover(year, year);
  }
  return IsWorkday(dayNumber) && !std::binary_search(holidays_.begin(), holidays_.end(), dayNumber);
}

std::optional<DateTime> BusinessCalendar::Walk(std::int32_t count, DateTime start) const {
  if (!DateFromDays(start.days)) return std::nullopt;
  if (count == 0) return start;
  if (plainWeek_) {
    // Every step moves the date the same way, so the walk leaves the
    // range exactly when its end lies outside.
    const std::int64_t end =
        count > 0 ? WeekdaysForward(start.days, count) : WeekdaysBackward(start.days, -std::int64_t{count});
    return DateFromDays(end, start.seconds);
  }
  if (yearly_ == nullptr) {
    const std::optional<std::int64_t> end = WalkKnown(count, start.days);
    return end ? DateFromDays(*end, start.seconds) : std::nullopt;
  }
  // Over the holidays known, then again once the years from the start to
  // where that walk ended are worked out: the end is right once every
  // year from the start to it is, and a walk off the range once every
  // year from the start to that end of it is.
  const bool forward = count > 0;
  for (;;) {
    const std::optional<std::int64_t> end = WalkKnown(count, start.days);
    if (end) {
      const std::int64_t first = std::min<std::int64_t>(start.days, *end);
      const std::int64_t last = std::max<std::int64_t>(start.days, *end);
      if (first >= firstDay_ && last <= lastDay_) return DateFromDays(*end, start.seconds);
      CoverDays(first, last);
    } else {
      const bool startKnown = start.days >= firstDay_ && start.days <= lastDay_;
      if (startKnown && (forward ? lastYear_ == kMaxYear : firstYear_ == kMinYear)) return std::nullopt;
      forward ? CoverDays(start.days, kLastDayNumber) : CoverDays(kFirstDayNumber, start.days);
    }
  }
}

// The walk over the holidays known; nullopt when it leaves the range.
std::optional<std::int64_t> BusinessCalendar::WalkKnown(std::int32_t count, std::int64_t start) const {
  // The business day reached has the index `target`: the first one after
  // the start has the index of the business days up to and including the
  // start. Holiday i lies before it exactly when at most `target` business
  // days come before the holiday; those before the start's side of the
  // walk do, and the search goes on from there.
  const std::int64_t from = count > 0 ? start + 1 : start;
  const std::size_t holidaysBefore = CountBelow(holidays_, from);
  const std::int64_t target = WorkdaysBefore(from) - static_cast<std::int64_t>(holidaysBefore) + count -
                              (count > 0 ? 1 : 0);
  if (target < 0 || target >= businessDays_) return std::nullopt;
  const std::size_t passed = count > 0 ? CountUpToFrom(businessBefore_, holidaysBefore, target)
                                       : CountUpToBefore(businessBefore_, holidaysBefore, target);
  return WorkdayAt(target + static_cast<std::int64_t>(passed));
}

std::int32_t BusinessCalendar::BusinessDaysBetween(DateTime start, DateTime end) const {
  if (yearly_ != nullptr) {
    const int a = CivilFromDays(start.days).year, b = CivilFromDays(end.days).year;
    Cover(std::min(a, b), std::max(a, b));
  }
  if (end.days > start.days) {
    return static_cast<std::int32_t>(BusinessDaysBefore(std::int64_t{end.days} + 1) -
                                     BusinessDaysBefore(std::int64_t{start.days} + 1));
  }
  return static_cast<std::int32_t>(BusinessDaysBefore(end.days) - BusinessDaysBefore(start.days));
}

}  // namespace tolvane
