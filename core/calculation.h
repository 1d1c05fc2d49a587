// The calculation behind "Calculate": validation of the three fields, the
// Interval and End Date computations and the result line texts. A pure
// function of plain values; the window applies the outcome.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/calendar.h"
#include "core/regional.h"

namespace tolvane {

inline constexpr std::string_view kDateMessage =
    "Please enter a valid date between January 1, 100 A.D. and December 31, 9999 A.D.";
inline constexpr std::string_view kNumberMessage = "Please enter a number between -9999 and 9999";
inline constexpr std::string_view kRangeMessage =
    "Sorry, the resulting date is out of range.  I can only calculate dates between January 1, 100 A.D. and "
    "December 31, 9999 A.D.";

enum class Message { None, Date, Number, Range };
std::string_view MessageText(Message m);  // empty for None

// The field that takes the focus after a message: Text1(0), (1) or (2).
enum class Field { None = -1, Start = 0, Count = 1, End = 2 };

// The unit list: index 0..6 gives the entry text and the unit code.
inline constexpr std::array<std::string_view, 7> kUnitEntries{"Hours",  "Days",     "Weeks", "Weekdays",
                                                              "Months", "Quarters", "Years"};
inline constexpr std::array<std::string_view, 7> kUnitCodes{"h", "d", "ww", "w", "m", "q", "yyyy"};

struct CalcInput {
  std::string_view startText;  // StartText
  std::string_view countText;  // CountText
  std::string_view unitCode;   // UnitCode, "w" for weekdays, empty when none chosen
  std::string_view endDate;    // the endDate setting
  std::int16_t intMode = 0;
  std::int16_t iDateFormat = 0;
  std::int16_t clipCopy = 0;
  const Regional* regional = nullptr;  // nullptr: US English
  int currentYear = 2000;              // for date texts without a year
};

// Reusable between runs: the strings keep their capacity, so a loop of
// calculations allocates nothing once warmed up.
struct CalcOutcome {
  bool ok = false;                    // result lines written
  int lineCount = 0;                  // 3 in Interval mode, 2 in End Date mode (Label2(2) untouched)
  std::array<std::string, 3> lines;   // Label2(0..2)
  Message message = Message::None;
  Field focus = Field::None;
  bool copyToClipboard = false;       // put lines[0] on the clipboard
  bool initDateWritten = false;       // initDate := initDate below
  std::string initDate;
  bool intervalWritten = false;       // interval := interval below
  std::string interval;
};

void Calculate(const CalcInput& in, CalcOutcome& out);
CalcOutcome Calculate(const CalcInput& in);

// Monday-to-Friday walk of count steps; nullopt when any step leaves the range.
std::optional<DateTime> WeekdayWalk(std::int32_t count, DateTime start);

// "Short Date", "Medium Date" or "Long Date" for an iDateFormat value.
std::string_view FormatNameFor(std::int16_t iDateFormat);

}  // namespace tolvane
