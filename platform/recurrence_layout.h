// The repeat rules of all-day events that calendar programs write, laid
// out here without libical, exactly as RFC 5545 reads them: DAILY with
// BYMONTH, BYMONTHDAY and BYDAY as limits; WEEKLY on BYDAY's weekdays in
// weeks that begin on WKST, with BYMONTH as a limit; MONTHLY on BYMONTHDAY
// days or BYDAY weekdays (every one, or the n-th from either end), limited
// by BYMONTH; YEARLY the same in each month of BYMONTH; BYSETPOS picking
// from each period's days; any INTERVAL; COUNT over the whole set, UNTIL;
// dates a month lacks skipped. Other forms (BYYEARDAY, BYWEEKNO, times of
// day, other calendar scales, a yearly rule without BYMONTH) are left to
// libical. No libical and no Qt here.
//
// The work is counted: a step for each period looked at and each day it
// gives, so that a file's rules are laid out or refused alike on any
// machine. A rule that gives no day in any period of its whole repetition
// (its periods fall on the same days again after 400 years, or after 400
// times its interval) never matches, and is found so within that count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace tolvane {

enum class Frequency : std::uint8_t { Daily, Weekly, Monthly, Yearly };

// A weekday of BYDAY, 0 Monday to 6 Sunday, with its place in the month:
// 1 the first, -1 the last, 0 every one.
struct RuleWeekday {
  int weekday = 0;
  int ordinal = 0;
};

// A repeat rule with its dates as day numbers.
struct Recurrence {
  Frequency frequency = Frequency::Yearly;
  std::int64_t interval = 1;
  std::int64_t count = 0;  // 0: no COUNT
  std::int64_t until = std::numeric_limits<std::int64_t>::max();  // UNTIL's date; none: max
  int weekStart = 0;                   // WKST, 0 Monday
  std::vector<int> months;             // BYMONTH, [1, 12]
  std::vector<int> monthDays;          // BYMONTHDAY, [-31, -1] and [1, 31]
  std::vector<RuleWeekday> weekdays;   // BYDAY
  std::vector<int> setPositions;       // BYSETPOS, [-366, -1] and [1, 366]
};

// True when the rule is one of the forms laid out here, with every value
// in its range; false leaves it to libical.
bool IsLaidOutHere(const Recurrence& rule);

// The occurrences of a rule from its start (DTSTART's day), in ascending
// order. The start itself is one only when the rule gives it.
class RuleWalk {
 public:
  // rule: one that IsLaidOutHere.
  RuleWalk(const Recurrence& rule, std::int64_t start);

  // Why the walk gave no more: its COUNT or UNTIL (or a year far past
  // the range), no day in any period of its repetition, or the budget.
  enum class End : std::uint8_t { Running, Ended, NeverMatches, OutOfSteps };

  // The next occurrence; nullopt once the walk ended, for the reason
  // WhyEnded gives. Each period looked at and each day it gives is a step
  // counted down from `steps`, what is left of the file's budget; the walk
  // ends once that is below 0.
  std::optional<std::int64_t> Next(std::int64_t& steps);
  End WhyEnded() const { return end_; }

 private:
  void FillPeriod();
  void AddMonth(int year, unsigned month);
  bool DayMatches(std::int64_t day) const;
  bool InMonths(unsigned month) const;
  void PickPositions();

  Recurrence rule_;
  std::int64_t start_;
  int startDay_ = 1;  // the start's day of the month, [1, 31]
  // Periods are counted in days (daily), week starts (weekly), month
  // counts (monthly) or years (yearly).
  std::int64_t firstPeriod_ = 0;  // the period of the start
  std::int64_t farPeriod_ = 0;    // the first period never looked at
  std::int64_t period_ = 0;       // periods looked at, each `interval` apart
  std::int64_t repetition_ = 0;   // periods after which every place in the cycle was met
  std::vector<std::int64_t> days_, picked_;  // the days of the period at hand
  std::size_t next_ = 0;                     // the next of days_ to give
  std::int64_t found_ = 0;                   // occurrences given, for COUNT
  bool matched_ = false;                     // some period had a day
  bool ended_ = false;                       // the far period reached
  End end_ = End::Running;
};

}  // namespace tolvane
