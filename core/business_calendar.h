// Business days: a set of weekend days and a list of holidays, a walk over
// the days that are neither, and the count of such days between two dates:
// the one business-day walker, the plain Monday-to-Friday week's included.
// Every operation costs a few divisions and a binary search over the
// holidays, however far it goes.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/calendar.h"
#include "core/weekend_set.h"

namespace tolvane {

// Holidays worked out a span of years at a time (the built-in public
// holidays): a calendar asks for the years its walks and counts reach,
// and only those, when it first needs them.
class YearlyHolidays {
 public:
  virtual ~YearlyHolidays() = default;
  // Appends the holidays dated in the years [first, last], a subrange of
  // [kMinYear, kMaxYear], ascending.
  virtual void AddYears(int first, int last, std::vector<std::int32_t>& out) = 0;
};

class BusinessCalendar {
 public:
  // Saturday and Sunday off, no holidays: the Monday-to-Friday week.
  BusinessCalendar();

  // weekend: the days off; holidays: day numbers in any order, repeats
  // allowed (an ascending list is taken as it is, without sorting). Holidays outside the range or on a weekend
  // day change nothing and are dropped. nullopt when the weekend takes all
  // seven days, which leaves no business day at all.
  // yearly: more holidays, worked out year by year as far as the
  // calendar's questions reach; it must outlive the calendar. Such a
  // calendar keeps what it has worked out in itself, so one thread at a
  // time asks it.
  static std::optional<BusinessCalendar> Make(WeekendSet weekend, std::vector<std::int32_t> holidays,
                                              YearlyHolidays* yearly = nullptr);

  WeekendSet Weekend() const { return weekend_; }
  // The holidays that fall on business weekdays in the range, ascending:
  // every year's, worked out now where they are yearly.
  const std::vector<std::int32_t>& Holidays() const;
  // The next `n` of them on or after the day `from`, ascending; fewer near
  // the range's end.
  std::vector<std::int32_t> HolidaysFrom(std::int64_t from, std::size_t n) const;

  // Neither a weekend day nor a holiday; false outside the range.
  bool IsBusinessDay(std::int32_t dayNumber) const;

  // count business days from start, each step to the next (or, for a
  // negative count, the previous) business day, keeping the time of day.
  // A start on a day off walks like the business day before it (forward)
  // or after it (backward): its first step lands on the nearest business
  // day that way. Zero steps keep the start, business day or not. nullopt
  // for a start outside the range and for a walk that would leave it.
  std::optional<DateTime> Walk(std::int32_t count, DateTime start) const;

  // The signed number of steps from start to end: the business days in
  // (start, end] for a later end, minus those in [end, start) for an
  // earlier one, 0 for the same day. Walking that many steps from start
  // reaches end whenever end is a business day. Both dates in the range.
  std::int32_t BusinessDaysBetween(DateTime start, DateTime end) const;

 private:
  BusinessCalendar(WeekendSet weekend, std::vector<std::int32_t> holidays, YearlyHolidays* yearly);

  // Works out the yearly holidays of the years [first, last] at least,
  // and then the lists below anew.
  void Cover(int first, int last) const;
  void CoverDays(std::int64_t first, std::int64_t last) const;  // the years of those days
  void Index() const;
  std::optional<std::int64_t> WalkKnown(std::int32_t count, std::int64_t start) const;

  bool IsWorkday(std::int64_t dayNumber) const;               // in the range and no weekend day
  std::int64_t WorkdaysBefore(std::int64_t dayNumber) const;  // not weekend, from the range's first day
  std::int64_t WorkdayAt(std::int64_t index) const;           // the inverse: the index-th such day
  std::int64_t BusinessDaysBefore(std::int64_t dayNumber) const;

  WeekendSet weekend_ = kSaturdaySunday;
  // Weeks here start on the weekday of the range's first day: bit k is
  // set when the k-th day of such a week, k [0, 6], is a day off.
  unsigned daysOff_ = 0;
  int perWeek_ = 5;  // [1, 7] workdays in each week
  // The workdays among the first k days of a week, k [0, 7], and the
  // place in the week of its k-th workday, k [0, perWeek_).
  std::array<std::uint8_t, 8> workdaysIn_{};
  std::array<std::uint8_t, 7> offsetOf_{};
  // The days given, and the yearly ones of the years [firstYear_,
  // lastYear_]: the calendar knows every holiday of those years, and of
  // the others those given. A walk or a count that stays inside them
  // needs no more: the holidays before the years worked out shift the
  // index of every day inside by the same number, and those after it
  // change nothing there.
  YearlyHolidays* yearly_ = nullptr;
  std::vector<std::int32_t> given_;  // with yearly_: ascending, each on a workday in the range
  mutable std::vector<std::int32_t> yearlyDays_;  // ascending
  mutable int firstYear_ = 1;
  mutable int lastYear_ = 0;  // none yet
  // The first and last day of those years: a walk inside them is
  // answered by two comparisons.
  mutable std::int64_t firstDay_ = 1;
  mutable std::int64_t lastDay_ = 0;
  mutable std::vector<std::int32_t> holidays_;  // ascending, each on a workday in the range
  // businessBefore_[i]: the business days before holidays_[i], from the
  // range's first day; ascending, so a search finds how many holidays
  // come before a business day given by its index.
  mutable std::vector<std::int64_t> businessBefore_;
  mutable std::int64_t businessDays_ = 0;  // in the whole range
  bool plainWeek_ = true;  // Saturday and Sunday off, no holidays: Walk takes the short path
};

}  // namespace tolvane
