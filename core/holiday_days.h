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

// What is wrong with a holiday file, one kind per reason a message gives,
// so that each program words it its own way: tolvane-calc in English for
// scripts, the window in the user's language.
enum class HolidayProblem : std::uint8_t {
  None,
  // The file itself.
  Missing,         // no such file or folder
  NoAccess,        // permission denied
  NotRegularFile,  // a folder, pipe, device or socket where a file must be
  ReadFailed,      // any other reason the system gives
  TooLarge,        // more than kMaxHolidayFileBytes
  Utf16,           // UTF-16 text, which must be saved as UTF-8
  NoLibrary,       // libical cannot be loaded
  // A plain list.
  NotADate,
  // An iCalendar text.
  NotCalendar,        // no complete calendar: a BEGIN without its END
  BadPropertyName,    // a line libical cannot read, by what it cannot read
  BadParameter,
  BadValue,
  BadLine,
  StartNoDate,        // DTSTART
  ExcludedNoDate,     // EXDATE
  ExtraNoDate,        // RDATE
  ExtraEndsEarly,     // an RDATE period that ends before it starts
  RuleUnreadable,     // RRULE
  RuleTooFrequent,
  RuleOutsideYears,
  CountPastYears,
  TooManySteps,       // the rules' budget
  TooSlow,            // the time budget of the whole read
  EventTooLarge,      // one event past kMaxEventBytes
};

// Where and why a holiday text is wrong. line is 1-based, 0 when the fault
// belongs to no line (a calendar that does not parse at all). reason is
// the English wording tolvane-calc prints, quote the offending text as
// QuotedLine gives it ("" when there is none).
struct HolidayTextError {
  std::size_t line = 0;
  std::string reason;
  HolidayProblem problem = HolidayProblem::None;
  std::string quote;
};

// A bad line as a message quotes it, safe to print on a terminal or in a
// window: at most its first 80 characters, "..." after it when there was
// more. Control characters, bidirectional overrides and bytes that are no
// UTF-8 are written as escapes (\x1B, \u202E), a backslash as \\; each
// counts as the one character it stands for.
std::string QuotedLine(std::string_view line);

// True when the text is UTF-16 (a byte order mark, or a zero byte beside
// each of its first ASCII characters): read as UTF-8 it would be no dates.
bool LooksLikeUtf16(std::string_view text);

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
