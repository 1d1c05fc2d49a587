// Holidays as day values: a set of days over the whole range, one bit a
// day, that any number of holiday files add to at a bounded cost. The
// readers (holiday_list, the platform's holidays_ical) fill it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/calendar.h"
#include "core/weekend_set.h"

namespace tolvane {

// The days of the range [kFirstDayNumber, kLastDayNumber], each in or out:
// 3,652,059 bits, about 450 KB once a day is in, however many holidays a
// calendar holds; nothing while it is empty. A
// second level marks the 64-day words that are full, so that finding the
// next day not yet in the set skips a full run 4,096 days at a time.
class HolidayDays {
 public:
  HolidayDays();

  // Adds the days [first, last] that lie in the range; nothing when last <
  // first. Costs a step per 64 days.
  void AddRange(std::int64_t first, std::int64_t last);
  void Add(std::int64_t day) { AddRange(day, day); }
  bool Contains(std::int64_t day) const;
  // The first and the last day in the set; nullopt when it holds none.
  struct Span {
    std::int32_t first = 0;
    std::int32_t last = 0;
  };
  std::optional<Span> Held() const;
  // The next `n` days in the set at or after `from` that fall on no day of
  // `skipped`, ascending: the holidays that change a walk.
  std::vector<std::int32_t> DaysFrom(std::int64_t from, std::size_t n, WeekendSet skipped) const;
  // The first day at or after `from` that is not in the set; a day past
  // kLastDayNumber when every day from `from` to the end is.
  std::int64_t FirstMissingFrom(std::int64_t from) const;
  std::size_t Count() const { return count_; }
  // The days in the set, ascending.
  std::vector<std::int32_t> Days() const;
  // The next `n` days in the set at or after `from`, ascending.
  std::vector<std::int32_t> DaysFrom(std::int64_t from, std::size_t n) const;

 private:
  void Allocate();

  std::vector<std::uint64_t> words_;  // bit b of word w: day kFirstDayNumber + 64 w + b; empty while no day is
  std::vector<std::uint64_t> full_;   // bit b of word w: words_[64 w + b] is all ones
  std::size_t count_ = 0;
};

}  // namespace tolvane
