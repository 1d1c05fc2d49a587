#include "cli/arguments.h"

#include <array>
#include <chrono>

#include "core/conversions.h"
#include "core/input_bounds.h"
#include "core/quoted_line.h"
#include "core/utf8_letters.h"
#include "core/calculation.h"

namespace tolvane::cli {
namespace {

// The positional arguments: no calculation takes more than three, so
// they are kept without allocating, and only their number beyond that.
class Positional {
 public:
  void push_back(std::string_view arg) {
    if (size_ < items_.size()) items_[size_] = arg;
    ++size_;
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::string_view operator[](std::size_t i) const { return items_[i]; }

 private:
  std::array<std::string_view, 3> items_;
  std::size_t size_ = 0;
};

struct Parser {
  Arguments result;
  Positional positional;
  bool help = false;
  bool version = false;
  bool end = false;
  bool batch = false;
  bool formatGiven = false;
  bool holidaysOf = false;
};

// "-5", "-.5" and "-1e3" are counts; every other argument starting with '-'
// is an option.
bool IsCount(std::string_view arg) {
  return arg.size() >= 2 && arg[0] == '-' && (letters::IsDigit(arg[1]) || arg[1] == '.');
}

bool IsOption(std::string_view arg) { return !arg.empty() && arg[0] == '-' && !IsCount(arg); }

// The --format values, indexed by DateStyle, and the ISO forms after them.
constexpr auto kStyleNames = std::to_array<std::string_view>({"short", "medium", "long"});
static_assert(kStyleNames.size() == kDateStyleCount && kStyleNames[Index(DateStyle::Long)] == "long");

std::string ReadFormat(Parser& p, std::string_view name) {
  p.formatGiven = true;
  p.result.isoDate = name == "iso" ? IsoDate::Date : name == "isotime" ? IsoDate::DateTime : IsoDate::Off;
  if (p.result.isoDate != IsoDate::Off) return {};
  for (const DateStyle style : kDateStyles) {
    if (name == kStyleNames[Index(style)]) {
      p.result.dateStyle = style;
      return {};
    }
  }
  return "unknown format: " + QuotedLine(name) + " (use short, medium or long)";
}

// The weekday names of --weekend in the order of kWeekMondayFirst; the
// first three letters of each are its abbreviation.
constexpr auto kWeekdayNames =
    std::to_array<std::string_view>({"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"});

std::optional<std::chrono::weekday> WeekdayNamed(std::string_view name) {
  for (std::size_t i = 0; i < kWeekdayNames.size(); ++i) {
    if (EqualsNoCase(name, kWeekdayNames[i]) || EqualsNoCase(name, kWeekdayNames[i].substr(0, 3))) {
      return kWeekMondayFirst[i];
    }
  }
  return std::nullopt;
}

// A comma-separated list of weekdays, or "none".
std::string ReadWeekend(Parser& p, std::string_view list) {
  if (EqualsNoCase(TrimSpaces(list), "none")) {
    p.result.weekend = kNoWeekend;
    return {};
  }
  WeekendSet days = kNoWeekend;
  for (;;) {
    const std::size_t comma = list.find(',');
    const std::string_view name = TrimSpaces(list.substr(0, comma));
    const std::optional<std::chrono::weekday> day = WeekdayNamed(name);
    if (!day) return "unknown weekday: " + QuotedLine(name) + " (use mon, tue, wed, thu, fri, sat, sun or none)";
    days = days.With(*day);
    if (comma == list.npos) break;
    list.remove_prefix(comma + 1);
  }
  if (days.IsWholeWeek()) return "--weekend cannot take all seven days: none would be left for business";
  p.result.weekend = days;
  return {};
}

enum class OptionId {
  Locale, Format, End, Batch, Help, Version, Weekend, Holidays, Calendar, HolidaysOf, Week, Weekdays, Ymd
};

struct OptionSpec {
  std::string_view name;  // the long form, without "--"
  char letter;            // the short form, '\0' for none
  bool takesValue;
  OptionId id;
};

constexpr auto kOptions = std::to_array<OptionSpec>({
    {"locale", 'l', true, OptionId::Locale},
    {"format", 'f', true, OptionId::Format},
    {"end", 'e', false, OptionId::End},
    {"batch", 'b', false, OptionId::Batch},
    {"help", 'h', false, OptionId::Help},
    {"version", 'V', false, OptionId::Version},
    {"weekend", '\0', true, OptionId::Weekend},
    {"holidays", '\0', true, OptionId::Holidays},
    {"calendar", '\0', true, OptionId::Calendar},
    {"holidays-of", '\0', true, OptionId::HolidaysOf},
    {"week", '\0', true, OptionId::Week},
    {"weekdays", '\0', false, OptionId::Weekdays},
    {"ymd", '\0', false, OptionId::Ymd},
});

const OptionSpec* OptionNamed(std::string_view name) {
  for (const OptionSpec& spec : kOptions) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

const OptionSpec* OptionLettered(char letter) {
  for (const OptionSpec& spec : kOptions) {
    if (spec.letter == letter) return &spec;
  }
  return nullptr;
}

// Applies one option and its value (empty for an option without one).
// Returns the reason of a usage error, or an empty text.
std::string Apply(Parser& p, OptionId id, std::string_view value) {
  switch (id) {
    case OptionId::Locale:
      p.result.localeName = value;
      break;
    case OptionId::Format:
      return ReadFormat(p, value);
    case OptionId::End:
      p.end = true;
      break;
    case OptionId::Batch:
      p.batch = true;
      break;
    case OptionId::Help:
      p.help = true;
      break;
    case OptionId::Version:
      p.version = true;
      break;
    case OptionId::Weekend:
      return ReadWeekend(p, value);
    case OptionId::Holidays:
      p.result.holidayFiles.push_back(value);
      break;
    case OptionId::Calendar:
      if (p.result.calendar) return "--calendar and --holidays-of name one calendar";
      p.result.calendar = value;
      break;
    case OptionId::HolidaysOf:
      if (p.result.calendar) return "--calendar and --holidays-of name one calendar";
      p.result.calendar = value;
      p.holidaysOf = true;
      break;
    case OptionId::Week:
      if (value != "iso") return "unknown week numbering: " + QuotedLine(value) + " (use iso)";
      p.result.weekLine = WeekLine::Iso;
      break;
    case OptionId::Weekdays:
      p.result.weekdaysLine = true;
      break;
    case OptionId::Ymd:
      p.result.ymdLine = true;
      break;
  }
  return {};
}

// The value of an option that takes one and was given none attached:
// the next argument, whatever it looks like.
std::optional<std::string_view> NextValue(std::span<const char* const> args, std::size_t& i) {
  if (i + 1 >= args.size()) return std::nullopt;
  return std::string_view(args[++i]);
}

// --name, --name=value or --name value.
std::string ReadLongOption(Parser& p, std::span<const char* const> args, std::size_t& i) {
  const std::string_view arg = args[i];
  const std::size_t equals = arg.find('=');
  const std::string_view shown = arg.substr(0, equals);
  const OptionSpec* spec = OptionNamed(shown.substr(2));
  if (spec == nullptr) return "unknown option: " + QuotedLine(shown);
  if (!spec->takesValue) {
    if (equals != arg.npos) return "option " + QuotedLine(shown) + " takes no value";
    return Apply(p, spec->id, {});
  }
  std::optional<std::string_view> value;
  if (equals != arg.npos) value = arg.substr(equals + 1);
  else value = NextValue(args, i);
  if (!value) return "option " + QuotedLine(shown) + " needs a value";
  return Apply(p, spec->id, *value);
}

// -x, a cluster of them (-eb), and a value attached (-lde_DE) or next.
std::string ReadShortOptions(Parser& p, std::span<const char* const> args, std::size_t& i) {
  const std::string_view arg = args[i];
  if (arg.size() == 1) return "unknown option: -";
  for (std::size_t k = 1; k < arg.size(); ++k) {
    const std::string shown = QuotedLine(std::string("-") + arg[k]);
    const OptionSpec* spec = OptionLettered(arg[k]);
    if (spec == nullptr) return "unknown option: " + shown;
    if (!spec->takesValue) {
      if (std::string error = Apply(p, spec->id, {}); !error.empty()) return error;
      continue;
    }
    std::optional<std::string_view> value;
    if (k + 1 < arg.size()) value = arg.substr(k + 1);
    else value = NextValue(args, i);
    if (!value) return "option " + shown + " needs a value";
    return Apply(p, spec->id, *value);
  }
  return {};
}

std::string CheckCalculation(Parser& p) {
  auto& pos = p.positional;
  if (p.end) {
    if (p.formatGiven) return "--format does not apply to --end";
    if (p.result.weekLine != WeekLine::Calendar) return "--week does not apply to --end";
    if (pos.size() != 2) return "--end needs START and END";
    p.result.mode = RunMode::EndDate;
    p.result.start = pos[0];
    p.result.end = pos[1];
    return {};
  }
  if (p.result.weekdaysLine) return "--weekdays applies to --end";
  if (p.result.ymdLine) return "--ymd applies to --end";
  if (pos.size() != 3) return "expected START COUNT UNIT";
  const auto unit = UnitFor(pos[2]);
  if (!unit) return "unknown unit: " + QuotedLine(pos[2]);
  p.result.mode = RunMode::Interval;
  p.result.start = pos[0];
  p.result.count = pos[1];
  p.result.unit = *unit;
  return {};
}

// --calendar list and --holidays-of CODE YEAR print calendars, not dates.
std::string CheckListing(Parser& p) {
  if (p.end || p.batch || p.formatGiven) return "--calendar list and --holidays-of take no other calculation";
  if (p.holidaysOf) {
    if (p.positional.size() != 1) return "--holidays-of needs CODE and YEAR";
    p.result.mode = RunMode::HolidaysOf;
    p.result.year = p.positional[0];
    return {};
  }
  if (!p.positional.empty()) return "--calendar list takes no other argument";
  p.result.mode = RunMode::ListCalendars;
  return {};
}

std::string CheckCombination(Parser& p) {
  if (p.help || p.version) {
    p.result.mode = p.help ? RunMode::Help : RunMode::Version;
    return {};
  }
  if (p.holidaysOf || (p.result.calendar && EqualsNoCase(*p.result.calendar, "list"))) return CheckListing(p);
  if (p.batch) {
    if (!p.positional.empty()) return "--batch reads its calculations from standard input";
    if (p.end) {
      // Distances only: every line START<TAB>END.
      if (p.formatGiven) return "--format does not apply to --end";
      if (p.result.weekLine != WeekLine::Calendar) return "--week does not apply to --end";
      p.result.distancesOnly = true;
    }
    p.result.mode = RunMode::Batch;
    return {};
  }
  return CheckCalculation(p);
}

}  // namespace

ParsedArguments ParseArguments(std::span<const char* const> args) {
  Parser p;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (optionsEnded || !IsOption(arg)) {
      p.positional.push_back(arg);
      continue;
    }
    std::string error = arg.starts_with("--") ? ReadLongOption(p, args, i) : ReadShortOptions(p, args, i);
    if (!error.empty()) return {std::nullopt, std::move(error)};
  }
  if (std::string error = CheckCombination(p); !error.empty()) return {std::nullopt, std::move(error)};
  return {std::move(p.result), {}};
}

std::optional<Unit> UnitFor(std::string_view name) {
  name = TrimSpaces(name);
  for (const Unit unit : kUnits) {
    if (EqualsNoCase(name, kUnitEntries[Index(unit)]) || EqualsNoCase(name, kUnitCodes[Index(unit)])) return unit;
  }
  return std::nullopt;
}

std::string_view HelpText() {
  static constexpr std::string_view kHelp =
      "\n"
      "The options below come with an example each; besides those above, they\n"
      "are --format iso and isotime, --week, --weekend, --holidays, --calendar,\n"
      "--holidays-of, --weekdays and --ymd. --name=value works as well as\n"
      "--name value, short forms go with a value attached (-lde_DE) or\n"
      "following, and -- ends the options.\n"
      "\n"
      "Adds COUNT hours, days, weeks, weekdays, months, quarters or years to the\n"
      "date START and prints the result date, its week and its day within the\n"
      "year, one per line. With --end, prints the days from START to END, then\n"
      "the same distance in weeks and days.\n"
      "\n"
      "  START, END      a date such as 3/15/2024, March 15, 2024, 15-Mar-24 or\n"
      "                  2024-03-15, read in the order of the locale's dates, or\n"
      "                  today, yesterday or tomorrow in any letter case\n"
      "  COUNT           a number strictly between -10000 and 10000, rounded to\n"
      "                  a whole number with halves to even; -5 and -.5 are\n"
      "                  counts, not options\n"
      "  UNIT            Hours, Days, Weeks, Weekdays, Months, Quarters or Years\n"
      "                  in any letter case, or h, d, ww, w, m, q, yyyy.\n"
      "                  Weekdays are business days: Monday to Friday unless\n"
      "                  --weekend, --holidays or --calendar say otherwise\n"
      "\n"
      "Options:\n"
      "  -l, --locale NAME\n"
      "                  read and write dates as the locale NAME does (en_US,\n"
      "                  de_DE, ...); default: your regional settings\n"
      "                    tolvane-calc -l de_DE 15.03.2024 1 w\n"
      "  -f, --format F  the result date as short (default), medium or long, in\n"
      "                  the locale's forms, or as iso (2024-03-18) or isotime\n"
      "                  (2024-03-18T09:30:00), the same in every locale\n"
      "                    tolvane-calc --format=iso 2024-03-15 1 Weekdays\n"
      "  -e, --end       the distance from START to END\n"
      "                    tolvane-calc --end 2024-01-01 2024-12-25\n"
      "  --weekdays      with --end, a third line: the business days from START\n"
      "                  to END (\"N weekdays\") on the calendar of --weekend,\n"
      "                  --holidays and --calendar; START plus that many\n"
      "                  weekdays is END when END is a business day\n"
      "                    tolvane-calc --end --weekdays 2024-03-15 2024-03-28\n"
      "  --ymd           with --end, a last line: the distance in years, months\n"
      "                  and days, as the Months unit steps (\"Y years, M months\n"
      "                  and D days\"), each part negative for an earlier END\n"
      "                    tolvane-calc --end --ymd 1969-07-20 2024-03-15\n"
      "  --week iso      the week line as the ISO 8601 week and its year (\"Week 1\n"
      "                  of year 2025\" for 2024-12-30)\n"
      "                    tolvane-calc --week iso 2024-12-30 0 d\n"
      "  --weekend DAYS  the days off of every week for Weekdays and --weekdays:\n"
      "                  weekday names or their first three letters, separated\n"
      "                  by commas, or none; default sat,sun\n"
      "                    tolvane-calc --weekend fri,sat 2024-03-14 1 w\n"
      "  --holidays FILE more days off, as often as needed: a text file of dates\n"
      "                  as YYYY-MM-DD, one a line, # starting a comment; or an\n"
      "                  iCalendar file (its first line BEGIN:VCALENDAR), whose\n"
      "                  all-day events are holidays, yearly and other repeating\n"
      "                  ones included; a file of at most 64 MiB (67108864\n"
      "                  bytes), a larger or endless one is refused (65)\n"
      "                    tolvane-calc --holidays 2024.txt 2024-03-15 10 w\n"
      "  --calendar CODE the public holidays of a country or region, by its\n"
      "                  ISO 3166 code (US, GB-SCT, DE-BY, JP, ...), as more\n"
      "                  days off, for Weekdays and --end --weekdays; with\n"
      "                  --weekend and --holidays as well\n"
      "                    tolvane-calc --calendar DE-BY 2024-12-19 10 w\n"
      "  --calendar list the built-in calendars, one a line: the code, TAB, the\n"
      "                  country and, for a region, a blank, a dash, a blank\n"
      "                  and the region (\"DE-BY<TAB>Germany — Bavaria\")\n"
      "  --holidays-of CODE YEAR\n"
      "                  the public holidays of calendar CODE in YEAR (100 to\n"
      "                  9999), one a line: the ISO date, TAB, the name\n"
      "                    tolvane-calc --holidays-of GB-SCT 2025\n"
      "  -b, --batch     one calculation per line of standard input, fields\n"
      "                  separated by TAB: START<TAB>COUNT<TAB>UNIT or\n"
      "                  START<TAB>END; every option above applies to each line.\n"
      "                  Each line gives one output line: the result lines\n"
      "                  separated by TAB, or \"error<TAB>\" and the message. A\n"
      "                  blank line gives a blank line; a line with another\n"
      "                  number of fields gives the message\n"
      "                  \"usage: START<TAB>COUNT<TAB>UNIT or START<TAB>END\", an\n"
      "                  unknown unit the message \"unknown unit: ...\". A line\n"
      "                  holds at most 64 KiB (65536 bytes); a longer one gives\n"
      "                  the message \"line too long: ...\", and the lines after\n"
      "                  it are answered as ever.\n"
      "                    printf '2024-03-15\\t1\\tw\\n' | tolvane-calc -b -f iso\n"
      "                  With --end, every line is START<TAB>END and gives the\n"
      "                  distance lines (and --weekdays, --ymd), separated by TAB;\n"
      "                  another line gives \"usage: START<TAB>END (--end --batch)\".\n"
      "                    printf '2024-03-01\\t2024-03-31\\n' | tolvane-calc -e -b --weekdays\n"
      "  -h, --help      this text\n"
      "  -V, --version   the program's version\n"
      "\n"
      "Exit status: 0 done (and at the end of --batch input), 2 the date or the\n"
      "count was rejected, 3 the result is out of range, 64 usage error (an\n"
      "unknown calendar code among them, with the closest known codes), 65 a\n"
      "holiday file holds something that is no date (its name and line are\n"
      "given) or is larger than 64 MiB, 66 a holiday file cannot be read, 74\n"
      "standard input or output failed.\n";
  static_assert(kMaxHolidayFileMiB == 64 && kMaxHolidayFileBytes == 67108864, "the help names the bound");
  static const std::string text = std::string(kUsage) + std::string(kHelp);
  return text;
}

}  // namespace tolvane::cli
