#include "platform/recurrence_layout.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "core/civil.h"

namespace tolvane {
namespace {

// The periods of 400 Gregorian years, after which dates and weekdays
// repeat: days, weeks, months and years.
constexpr std::int64_t kCycleDays = 146097;
constexpr std::int64_t kCycleWeeks = 20871;
constexpr std::int64_t kCycleMonths = 4800;
constexpr std::int64_t kCycleYears = 400;
// Periods are looked at no further than this year, so that day numbers
// stay inside the civil conversion's int32: a rule with no day by then
// has ended (only a rule of a huge interval gets there).
constexpr int kFarYear = 1'000'000;

// [0, 6], 0 Monday: the day number 0, 1 January 1970, was a Thursday.
int WeekdayOf(std::int64_t day) { return static_cast<int>(((day + 3) % 7 + 7) % 7); }

bool Has(const std::vector<int>& values, int value) { return std::find(values.begin(), values.end(), value) != values.end(); }

bool InRange(const std::vector<int>& values, int lowest, int highest, bool zero) {
  return std::all_of(values.begin(), values.end(),
                     [&](int v) { return std::abs(v) >= lowest && std::abs(v) <= highest && (zero || v != 0); });
}

// The day of a month a BYMONTHDAY value names, [1, length]; 0 when the
// month has no such day.
int MonthDayOf(int value, int length) {
  const int day = value > 0 ? value : length + value + 1;
  return day >= 1 && day <= length ? day : 0;
}

// Whether `day` of a month that begins on `first` and has `length` days
// is the weekday, and the n-th of it from the start or the end.
bool IsWeekday(const RuleWeekday& w, std::int64_t day, std::int64_t first, int length) {
  if (WeekdayOf(day) != w.weekday) return false;
  if (w.ordinal > 0) return (day - first) / 7 == w.ordinal - 1;
  if (w.ordinal < 0) return (first + length - 1 - day) / 7 == -w.ordinal - 1;
  return true;
}

}  // namespace

bool IsLaidOutHere(const Recurrence& rule) {
  if (rule.interval < 1 || rule.count < 0 || rule.weekStart < 0 || rule.weekStart > 6) return false;
  if (!InRange(rule.months, 1, 12, false) || !InRange(rule.monthDays, 1, 31, false) ||
      !InRange(rule.setPositions, 1, 366, false)) {
    return false;
  }
  bool ordinals = false;
  for (const RuleWeekday& w : rule.weekdays) {
    if (w.weekday < 0 || w.weekday > 6 || std::abs(w.ordinal) > 53) return false;
    ordinals |= w.ordinal != 0;
  }
  switch (rule.frequency) {
    case Frequency::Daily:
      return !ordinals;
    case Frequency::Weekly:
      return !ordinals && rule.monthDays.empty();
    case Frequency::Monthly:
      return true;
    case Frequency::Yearly:
      // BYDAY and BYMONTHDAY without BYMONTH count over the whole year,
      // and an n-th weekday beside month days too: libical's.
      return !rule.months.empty() && !(ordinals && !rule.monthDays.empty());
  }
  return false;
}

RuleWalk::RuleWalk(const Recurrence& rule, std::int64_t start) : rule_(rule), start_(start) {
  const CivilDay c = CivilFromDays(static_cast<std::int32_t>(start));
  startDay_ = static_cast<int>(c.day);
  std::int64_t cycle = kCycleYears;
  farPeriod_ = DaysFromCivil(kFarYear, 1, 1);
  switch (rule_.frequency) {
    case Frequency::Daily:
      firstPeriod_ = start;
      cycle = kCycleDays;
      break;
    case Frequency::Weekly:
      // The week of the start begins on the WKST day on or before it.
      firstPeriod_ = start - (WeekdayOf(start) - rule_.weekStart + 7) % 7;
      cycle = kCycleWeeks;
      if (rule_.weekdays.empty()) rule_.weekdays.push_back({WeekdayOf(start), 0});
      break;
    case Frequency::Monthly:
      firstPeriod_ = MonthCount(c.year, c.month);
      farPeriod_ = MonthCount(kFarYear, 1);
      cycle = kCycleMonths;
      break;
    case Frequency::Yearly:
      firstPeriod_ = c.year;
      farPeriod_ = kFarYear;
      break;
  }
  // Every n-th period from the first meets each place in the cycle once
  // in cycle / gcd(n, cycle) periods; one more covers the first period's
  // days before the start.
  repetition_ = cycle / std::gcd(rule_.interval, cycle) + 1;
}

bool RuleWalk::InMonths(unsigned month) const {
  return rule_.months.empty() || Has(rule_.months, static_cast<int>(month));
}

bool RuleWalk::DayMatches(std::int64_t day) const {
  const CivilDay c = CivilFromDays(static_cast<std::int32_t>(day));
  if (!InMonths(c.month)) return false;
  const int length = static_cast<int>(DaysInMonth(c.year, c.month));
  if (!rule_.monthDays.empty() && std::none_of(rule_.monthDays.begin(), rule_.monthDays.end(), [&](int v) {
        return MonthDayOf(v, length) == static_cast<int>(c.day);
      })) {
    return false;
  }
  const int weekday = WeekdayOf(day);
  return rule_.weekdays.empty() || std::any_of(rule_.weekdays.begin(), rule_.weekdays.end(),
                                               [&](const RuleWeekday& w) { return w.weekday == weekday; });
}

// The days of one month: BYMONTHDAY's (limited by BYDAY), else BYDAY's,
// else the start's day of the month.
void RuleWalk::AddMonth(int year, unsigned month) {
  const int length = static_cast<int>(DaysInMonth(year, month));
  const std::int64_t first = DaysFromCivil(year, month, 1);
  const std::int64_t last = first + length - 1;
  if (!rule_.monthDays.empty()) {
    for (const int value : rule_.monthDays) {
      const int day = MonthDayOf(value, length);
      if (day == 0) continue;
      const std::int64_t at = first + day - 1;
      if (rule_.weekdays.empty() || std::any_of(rule_.weekdays.begin(), rule_.weekdays.end(), [&](const RuleWeekday& w) {
            return IsWeekday(w, at, first, length);
          })) {
        days_.push_back(at);
      }
    }
  } else if (!rule_.weekdays.empty()) {
    for (const RuleWeekday& w : rule_.weekdays) {
      const std::int64_t firstOf = first + (w.weekday - WeekdayOf(first) + 7) % 7;  // [first, first + 6]
      const std::int64_t lastOf = last - (WeekdayOf(last) - w.weekday + 7) % 7;     // [last - 6, last]
      if (w.ordinal == 0) {
        for (std::int64_t at = firstOf; at <= last; at += 7) days_.push_back(at);
      } else if (w.ordinal > 0) {
        if (const std::int64_t at = firstOf + 7 * (w.ordinal - 1); at <= last) days_.push_back(at);
      } else if (const std::int64_t at = lastOf + 7 * (w.ordinal + 1); at >= first) {
        days_.push_back(at);
      }
    }
  } else if (startDay_ <= length) {
    days_.push_back(first + startDay_ - 1);
  }
}

void RuleWalk::PickPositions() {
  if (rule_.setPositions.empty() || days_.empty()) return;
  const auto n = static_cast<std::int64_t>(days_.size());
  picked_.clear();
  for (const int p : rule_.setPositions) {
    const std::int64_t index = p > 0 ? p - 1 : n + p;
    if (index >= 0 && index < n) picked_.push_back(days_[static_cast<std::size_t>(index)]);
  }
  std::sort(picked_.begin(), picked_.end());
  picked_.erase(std::unique(picked_.begin(), picked_.end()), picked_.end());
  days_.swap(picked_);
}

// The days of the next period, ascending, BYSETPOS applied.
void RuleWalk::FillPeriod() {
  days_.clear();
  next_ = 0;
  const std::int64_t at = firstPeriod_ + period_ * rule_.interval * (rule_.frequency == Frequency::Weekly ? 7 : 1);
  ++period_;
  if (at >= farPeriod_) {
    ended_ = true;
    return;
  }
  switch (rule_.frequency) {
    case Frequency::Daily:
      if (DayMatches(at)) days_.push_back(at);
      break;
    case Frequency::Weekly:
      for (const RuleWeekday& w : rule_.weekdays) {
        const std::int64_t day = at + (w.weekday - rule_.weekStart + 7) % 7;
        if (rule_.months.empty() || InMonths(CivilFromDays(static_cast<std::int32_t>(day)).month)) days_.push_back(day);
      }
      break;
    case Frequency::Monthly: {
      const CivilMonth month = MonthOfCount(at);
      if (InMonths(month.month)) AddMonth(month.year, month.month);
      break;
    }
    case Frequency::Yearly:
      for (unsigned month = 1; month <= 12; ++month) {
        if (InMonths(month)) AddMonth(static_cast<int>(at), month);
      }
      break;
  }
  std::sort(days_.begin(), days_.end());
  days_.erase(std::unique(days_.begin(), days_.end()), days_.end());
  PickPositions();
  matched_ |= !days_.empty();
}

std::optional<std::int64_t> RuleWalk::Next(std::int64_t& steps) {
  while (end_ == End::Running) {
    if (next_ < days_.size()) {
      const std::int64_t day = days_[next_++];
      if (day < start_) continue;
      if (day > rule_.until) {
        end_ = End::Ended;
        break;
      }
      if (rule_.count > 0 && ++found_ >= rule_.count) end_ = End::Ended;
      return day;
    }
    if (ended_) end_ = End::Ended;
    else if (!matched_ && period_ >= repetition_) end_ = End::NeverMatches;
    else if (steps < 0) end_ = End::OutOfSteps;
    else {
      FillPeriod();
      steps -= 1 + static_cast<std::int64_t>(days_.size());
    }
  }
  return std::nullopt;
}

}  // namespace tolvane
