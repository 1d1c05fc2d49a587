// The calculation behind "Calculate": validation of the three fields, the
// Interval and End Date computations and the result line texts. A pure
// function of plain values; the window applies the outcome.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/calendar.h"
#include "core/date_format.h"
#include "core/regional.h"

namespace tolvane {

class BusinessCalendar;

inline constexpr std::string_view kDateMessage =
    "Please enter a valid date between January 1, 100 A.D. and December 31, 9999 A.D.";
inline constexpr std::string_view kNumberMessage = "Please enter a number between -9999 and 9999";
inline constexpr std::string_view kRangeMessage =
    "Sorry, the resulting date is out of range.  I can only calculate dates between January 1, 100 A.D. and "
    "December 31, 9999 A.D.";

// A walk of business days that finds no business day at all on its way:
// every day from the start to the range's end (or its beginning) is a day
// off on the calendar in force.
inline constexpr std::string_view kNoBusinessDayMessage =
    "There is no business day from this date within 0100\u20139999 on this calendar.";

enum class Message { None, Date, Number, Range, NoBusinessDay };

// The words the calculation writes, passed in so that the window can show
// them in the user's language; the core writes what it is given. A line
// template holds %1 and %2 where its numbers go, in either order ("Week
// %1 of year %2": %1 the week, %2 the year); a '%' before any other
// character stands for itself. The texts must outlive the calculation.
struct ResultTexts {
  std::string_view weekOfYear = "Week %1 of year %2";      // %1 the week, %2 the year
  std::string_view dayOfYear = "Day %1 of year %2";        // %1 the day of the year, %2 the year
  std::string_view days = "%1 days";                       // %1 the signed days
  std::string_view weeksAndDays = "%1 weeks and %2 days";  // %1 the signed weeks, %2 the days left over
  std::string_view dateMessage = kDateMessage;
  std::string_view numberMessage = kNumberMessage;
  std::string_view rangeMessage = kRangeMessage;
  std::string_view businessDays = "%1 weekdays";  // %1 the signed business days (End Date line 3)
  std::string_view noBusinessDayMessage = kNoBusinessDayMessage;
};
// The texts in English, as tolvane-calc and the window under English and
// the C locale write them.
inline constexpr ResultTexts kEnglishTexts{};

// The message's text from texts; empty for None.
std::string_view MessageText(Message m, const ResultTexts& texts = kEnglishTexts);

// The field that takes the focus after a message: Text1(0), (1) or (2).
enum class Field { None = -1, Start = 0, Count = 1, End = 2 };
inline constexpr std::size_t kFieldCount = 3;
// The fields in index order.
inline constexpr std::array<Field, kFieldCount> kFields{Field::Start, Field::Count, Field::End};
// The index of Text1 that shows the field; Field::None has none.
constexpr std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

// Interval: the start date plus a count of a unit. EndDate: the distance
// from the start date to the end date.
enum class Mode { Interval, EndDate };
inline constexpr std::size_t kModeCount = 2;
constexpr std::size_t Index(Mode mode) { return static_cast<std::size_t>(mode); }

// The unit list's entry texts and the short unit codes, indexed by Unit.
inline constexpr auto kUnitEntries =
    std::to_array<std::string_view>({"Hours", "Days", "Weeks", "Weekdays", "Months", "Quarters", "Years"});
inline constexpr auto kUnitCodes = std::to_array<std::string_view>({"h", "d", "ww", "w", "m", "q", "yyyy"});
static_assert(kUnitEntries.size() == kUnitCount && kUnitCodes.size() == kUnitCount);
static_assert(kUnitEntries[Index(Unit::Weekdays)] == "Weekdays" && kUnitCodes[Index(Unit::Weekdays)] == "w");
static_assert(kUnitEntries[Index(Unit::Years)] == "Years" && kUnitCodes[Index(Unit::Years)] == "yyyy");

struct CalcInput {
  std::string_view startText;  // StartText
  std::string_view countText;  // CountText
  std::optional<Unit> unit;    // nullopt: none chosen yet, which gives the out-of-range message
  std::string_view endDate;    // the endDate setting
  Mode mode = Mode::Interval;
  DateStyle dateStyle = DateStyle::Short;  // of the result date
  bool clipCopy = false;                   // copy the first result line after a calculation
  const Regional* regional = nullptr;      // nullptr: US English
  int currentYear = 2000;                  // for date texts without a year
  const BusinessCalendar* calendar = nullptr;  // Weekdays: nullptr walks Monday to Friday
  bool businessDaysLine = false;  // End Date mode: line 3 counts the business days over the calendar
  const ResultTexts* texts = nullptr;          // the result lines' words; nullptr: kEnglishTexts
};

// Reusable between runs: the strings keep their capacity, so a loop of
// calculations allocates nothing once warmed up.
struct CalcOutcome {
  bool ok = false;                    // result lines written
  int lineCount = 0;                  // 3 in Interval mode, 2 in End Date mode (Label2(2) untouched)
                                      // or 3 with businessDaysLine
  std::array<std::string, 3> lines;   // Label2(0..2)
  DateTime start;                     // when ok: the start date read
  DateTime result;                    // when ok: the result date, or the end date in End Date mode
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

// The start moved by count units as Calculate moves it: Weekdays over the
// calendar (nullptr: Monday to Friday). nullopt when the result leaves the
// range.
std::optional<DateTime> MoveByCount(Unit unit, std::int32_t count, DateTime start, const BusinessCalendar* calendar);

// Interval mode's three result lines in English for callers that write
// many results under one date style (tolvane-calc --batch): the same texts
// Calculate writes, straight into the caller's buffer, the date pattern
// read once.
class IntervalLines {
 public:
  IntervalLines(DateStyle style, const Regional& regional);

  // The most Write can write.
  std::size_t MaxLength() const { return date_.MaxLength() + 2 * kNumberLineLength + 1; }

  // The three lines for the result date, separator between them, at out;
  // returns the end.
  char* Write(char* out, DateTime result, char separator) const;

 private:
  static constexpr std::size_t kNumberLineLength = 25;  // "Week 53 of year 9999", "Day 365 of year 9999"
  // "Week 12 of year " and "Day 88 of year ", written ahead for every week
  // and day of a year: each fits 16 chars.
  struct Lead {
    char text[16];
    std::size_t size;
  };
  DateFormatter date_;
  std::array<Lead, 54> weekLeads_;
  std::array<Lead, 366> dayLeads_;
};

}  // namespace tolvane
