// Holidays as day values: a set of days over the whole range, one bit a
// day, that any number of holiday files add to at a bounded cost, and the
// reader of the plain holiday list. The readers take text and give days or
// the line that is wrong; reading files is the platform's (holiday_files).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calendar.h"
#include "core/weekend_set.h"

namespace tolvane {

// The days of the range [kFirstDayNumber, kLastDayNumber], each in or out:
// 3,652,059 bits, about 450 KB, however many holidays a calendar holds. A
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
  std::vector<std::uint64_t> words_;  // bit b of word w: day kFirstDayNumber + 64 w + b
  std::vector<std::uint64_t> full_;   // bit b of word w: words_[64 w + b] is all ones
  std::size_t count_ = 0;
};

// Where and why a holiday text is wrong. line is 1-based, 0 when the fault
// belongs to no line (a calendar that does not parse at all).
struct HolidayTextError {
  std::size_t line = 0;
  std::string reason;
};

// Calls visit(line, number) for each line of a holiday text, numbered from
// 1 as messages name them, the "\n" left off (a "\r" before it is the
// caller's), until visit returns false. A last line without "\n" counts;
// nothing follows a final "\n".
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  std::size_t number = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t feed = std::min(text.find('\n', start), text.size());
    if (!visit(text.substr(start, feed - start), ++number)) return;
    start = feed + 1;
  }
}

// A bad line as a message quotes it: at most its first 80 characters (a
// UTF-8 sequence is never cut), "..." after it when there was more.
std::string QuotedLine(std::string_view line);

// The plain holiday list: one date a line as YYYY-MM-DD from 0100-01-01 to
// 9999-12-31, blanks around it allowed; "#" starts a comment that runs to
// the end of its line, and a blank or comment line holds no date. A byte
// order mark ahead is skipped. Every date goes into days; nullopt when
// every line was read.
std::optional<HolidayTextError> ReadHolidayList(std::string_view text, HolidayDays& days);

// True when the first line that is not blank is BEGIN:VCALENDAR, in any
// case: such a text is read as iCalendar, any other as a list.
bool LooksLikeICalendar(std::string_view text);

}  // namespace tolvane
