// Why a holiday file or text gave no holidays, and where: what the file
// reader and the two text readers say, for each program to word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tolvane {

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
  Utf32,           // UTF-32 text, likewise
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
  RuleNeverMatches,   // a valid RRULE that gives no day at all
  OverrideNoDate,     // RECURRENCE-ID
  OverrideRange,      // a RECURRENCE-ID for this and later occurrences
  TooManySteps,       // the rules' budget
  TooManyEvents,      // more events than a file may hold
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

}  // namespace tolvane
