// One calculation of tolvane-calc: the core's Calculate under the options
// of the run, which the command line adds on top of the window's: dates in
// ISO 8601, the words today, yesterday and tomorrow for dates, and the
// results written in other forms. Without those options the lines are the
// core's own, untouched.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/business_calendar.h"
#include "core/calculation.h"
#include "core/regional.h"

namespace tolvane::cli {

// The result date in ISO 8601 instead of a regional form: --format iso
// (the date) and --format isotime (the date and its time of day).
enum class IsoDate { Off, Date, DateTime };

// The week line of a result date: the calendar week as the window counts
// it (weeks from Sunday, week 0 before the year's first Sunday), or the
// ISO 8601 week and its week-numbering year (--week iso).
enum class WeekLine { Calendar, Iso };

// The options every calculation of a run shares.
struct CalcOptions {
  const Regional* regional = nullptr;  // nullptr: US English
  DateStyle dateStyle = DateStyle::Short;
  int currentYear = 2000;  // for date texts without a year
  IsoDate isoDate = IsoDate::Off;
  WeekLine weekLine = WeekLine::Calendar;
  // The business days of the Weekdays unit and of the weekdays line;
  // nullptr: Monday to Friday.
  const BusinessCalendar* calendar = nullptr;
  // Lines added after a distance's two: the business days (--weekdays),
  // then the years, months and days (--ymd).
  bool weekdaysLine = false;
  bool ymdLine = false;
  // --end --batch: a batch line is START<TAB>END and nothing else.
  bool distancesOnly = false;
  // The date "today" names, "yesterday" the day before it and "tomorrow"
  // the day after; nullopt: the three words are no dates.
  std::optional<DateTime> today;
};

// Calculates and keeps the answer until the next calculation; one
// calculator serves any number of them without allocating once warm.
class Calculator {
 public:
  explicit Calculator(const CalcOptions& options);
  Calculator(const Calculator&) = delete;  // lines_ points into the calculator
  Calculator& operator=(const Calculator&) = delete;

  // START COUNT UNIT. A unit of nullopt gives the out-of-range message,
  // as in the window when no unit is chosen.
  void Add(std::string_view start, std::string_view count, std::optional<Unit> unit) {
    CalcInput in = Input();
    in.startText = DateField(start);
    in.countText = count;
    in.unit = unit;
    Calculate(in, outcome_);
    lineCount_ = outcome_.lineCount;
    if (rewritesInterval_ && outcome_.ok) RewriteIntervalLines();
  }

  // START END: the distance.
  void Measure(std::string_view start, std::string_view end) {
    CalcInput in = Input();
    in.mode = Mode::EndDate;
    in.startText = DateField(start);
    in.endDate = DateField(end);
    Calculate(in, outcome_);
    lineCount_ = outcome_.lineCount;
    if (extendsDistance_ && outcome_.ok) AddDistanceLines();
  }

  bool Ok() const { return outcome_.ok; }
  Message Rejection() const { return outcome_.message; }  // when not Ok()
  int LineCount() const { return lineCount_; }             // when Ok(): [2, 4]
  const std::string& Line(int index) const { return *lines_[static_cast<std::size_t>(index)]; }

 private:
  // Add and Measure run for every line of a batch: they and the look at a
  // date field are inline, so that a plain calculation costs no more
  // calls than the core's own.
  CalcInput Input() const {
    CalcInput in;
    in.regional = options_.regional;
    in.dateStyle = options_.dateStyle;
    in.currentYear = options_.currentYear;
    in.calendar = options_.calendar;
    return in;
  }

  // A date field as the core reads it: the words for days stand for the
  // ISO text of their date. Dates mostly start with a digit, so one look
  // at the first character settles it.
  std::string_view DateField(std::string_view text) const {
    if (text.empty() || !options_.today) return text;
    const char first = static_cast<char>(text.front() | 0x20);
    if (first != 't' && first != 'y' && first != ' ') return text;
    return DayWord(text);
  }

  std::string_view DayWord(std::string_view text) const;
  void RewriteIntervalLines();
  void AddDistanceLines();
  std::string& NextLine();

  CalcOptions options_;
  bool rewritesInterval_ = false;  // an option changes the lines of an Add
  bool extendsDistance_ = false;   // an option adds lines to a Measure
  BusinessCalendar mondayToFriday_;  // the weekdays line's without a calendar
  CalcOutcome outcome_;  // reused, so its strings keep their capacity
  int lineCount_ = 0;
  std::string fourthLine_;  // after the outcome's three
  // The outcome's lines and the fourth: one load finds any of them.
  const std::array<std::string*, 4> lines_{&outcome_.lines[0], &outcome_.lines[1], &outcome_.lines[2],
                                                 &fourthLine_};
  // The ISO texts of yesterday, today and tomorrow; empty without today.
  std::array<std::string, 3> dayWords_;
};

}  // namespace tolvane::cli
