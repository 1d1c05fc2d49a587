// The command line of tolvane-calc: options, positional arguments, the unit
// names it accepts, and the usage and help texts.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calculator.h"
#include "core/business_calendar.h"
#include "core/calendar.h"
#include "core/date_format.h"
#include "core/input_bounds.h"

namespace tolvane::cli {

// Exit statuses; 64 to 74 follow the BSD sysexits convention.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRejected = 2;    // the date or the number message
inline constexpr int kExitOutOfRange = 3;  // the out-of-range message
inline constexpr int kExitUsage = 64;
inline constexpr int kExitDataError = 65;  // a holiday file holds something that is no date
inline constexpr int kExitNoInput = 66;    // a holiday file cannot be read
inline constexpr int kExitIoError = 74;

inline constexpr std::string_view kUsage =
    "Usage: tolvane-calc [--locale NAME] [--format short|medium|long] START COUNT UNIT\n"
    "       tolvane-calc [--locale NAME] --end [--weekdays] [--calendar CODE] START END\n"
    "       tolvane-calc [--locale NAME] [--format short|medium|long] --batch\n"
    "       tolvane-calc [--locale NAME] --end --batch\n"
    "       tolvane-calc --help | --version\n";

// The message of a batch line that has neither two nor three fields.
inline constexpr std::string_view kBatchFieldsMessage = "usage: START<TAB>COUNT<TAB>UNIT or START<TAB>END";
// The message of an --end --batch line that is no START<TAB>END.
inline constexpr std::string_view kBatchEndFieldsMessage = "usage: START<TAB>END (--end --batch)";
// The message of a batch line whose third field names no unit.
inline constexpr std::string_view kBatchUnitMessage =
    "unknown unit: use Hours, Days, Weeks, Weekdays, Months, Quarters, Years or h, d, ww, w, m, q, yyyy";

// The message of a batch line longer than kMaxLineBytes (core/input_bounds.h).
static_assert(kMaxLineBytes == 65536, "the long line message names the bound");
inline constexpr std::string_view kBatchLongLineMessage = "line too long: a line holds at most 65536 bytes";

// What the command line asks for; core's Mode is the calculation's.
enum class RunMode { Interval, EndDate, Batch, Help, Version, ListCalendars, HolidaysOf };

struct Arguments {
  RunMode mode = RunMode::Interval;
  std::optional<std::string_view> localeName;  // nullopt: the user's regional settings
  DateStyle dateStyle = DateStyle::Short;  // --format short, medium or long
  IsoDate isoDate = IsoDate::Off;          // --format iso or isotime
  WeekendSet weekend = kSaturdaySunday;    // --weekend
  std::vector<std::string_view> holidayFiles;  // --holidays, in the order given
  std::optional<std::string_view> calendar;    // --calendar CODE, or --holidays-of CODE
  std::string_view year;                       // HolidaysOf: the YEAR after --holidays-of CODE
  WeekLine weekLine = WeekLine::Calendar;  // --week
  bool weekdaysLine = false;               // --weekdays
  bool ymdLine = false;                    // --ymd
  bool distancesOnly = false;              // --end --batch: every line START<TAB>END
  std::string_view start;                  // Interval and EndDate
  std::string_view count;                  // Interval
  Unit unit = Unit::Hours;                 // Interval
  std::string_view end;                    // EndDate
};

struct ParsedArguments {
  std::optional<Arguments> arguments;  // nullopt on a usage error
  std::string error;                   // the one-line reason of a usage error
};

// Reads the arguments after the program name, as getopt_long would:
// --name value or --name=value, short forms (-l de_DE, -lde_DE, -eb), and
// "--" ends the options; an argument of '-' and a digit or '.' is a count.
// The views in the result point into args. Any unknown option, a missing
// option value or one given to an option that takes none, an unknown
// format or unit, or a wrong number of positional arguments gives a usage
// error.
ParsedArguments ParseArguments(std::span<const char* const> args);

// The unit a unit list entry or a unit code names, in any letter case,
// blanks at both ends ignored; nullopt for anything else.
std::optional<Unit> UnitFor(std::string_view name);

// The --help text, usage included.
std::string_view HelpText();

}  // namespace tolvane::cli
