#include "cli/arguments.h"

#include <array>

#include "core/conversions.h"
#include "core/calculation.h"

namespace tolvane::cli {
namespace {

struct Parser {
  Arguments result;
  std::vector<std::string_view> positional;
  bool help = false;
  bool version = false;
  bool end = false;
  bool batch = false;
  bool formatGiven = false;
};

// "-5", "-.5" and "-1e3" are counts; every other argument starting with '-'
// is an option.
bool IsCount(std::string_view arg) {
  return arg.size() >= 2 && arg[0] == '-' && ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.');
}

bool IsOption(std::string_view arg) { return !arg.empty() && arg[0] == '-' && !IsCount(arg); }

// Spaces at both ends of an argument.
std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The --format values, indexed by DateStyle.
constexpr auto kStyleNames = std::to_array<std::string_view>({"short", "medium", "long"});
static_assert(kStyleNames.size() == kDateStyleCount && kStyleNames[Index(DateStyle::Long)] == "long");

std::optional<DateStyle> DateStyleFor(std::string_view name) {
  for (const DateStyle style : kDateStyles) {
    if (name == kStyleNames[Index(style)]) return style;
  }
  return std::nullopt;
}

// Reads one option, and its value from args[i + 1] when it takes one.
// Returns the reason of a usage error, or an empty text.
std::string ReadOption(Parser& p, std::span<const char* const> args, std::size_t& i) {
  const std::string_view arg = args[i];
  if (arg == "--help") p.help = true;
  else if (arg == "--version") p.version = true;
  else if (arg == "--end") p.end = true;
  else if (arg == "--batch") p.batch = true;
  else if (arg == "--locale" || arg == "--format") {
    if (i + 1 >= args.size()) return "option " + std::string(arg) + " needs a value";
    const std::string_view value = args[++i];
    if (arg == "--locale") {
      p.result.localeName = std::string(value);
      return {};
    }
    const auto style = DateStyleFor(value);
    if (!style) return "unknown format: " + std::string(value) + " (use short, medium or long)";
    p.result.dateStyle = *style;
    p.formatGiven = true;
  } else {
    return "unknown option: " + std::string(arg);
  }
  return {};
}

std::string CheckCalculation(Parser& p) {
  auto& pos = p.positional;
  if (p.end) {
    if (p.formatGiven) return "--format does not apply to --end";
    if (pos.size() != 2) return "--end needs START and END";
    p.result.mode = RunMode::EndDate;
    p.result.start = pos[0];
    p.result.end = pos[1];
    return {};
  }
  if (pos.size() != 3) return "expected START COUNT UNIT";
  const auto unit = UnitFor(pos[2]);
  if (!unit) return "unknown unit: " + std::string(pos[2]);
  p.result.mode = RunMode::Interval;
  p.result.start = pos[0];
  p.result.count = pos[1];
  p.result.unit = *unit;
  return {};
}

std::string CheckCombination(Parser& p) {
  if (p.help || p.version) {
    p.result.mode = p.help ? RunMode::Help : RunMode::Version;
    return {};
  }
  if (p.batch) {
    if (p.end) return "--end and --batch cannot be combined";
    if (!p.positional.empty()) return "--batch reads its calculations from standard input";
    p.result.mode = RunMode::Batch;
    return {};
  }
  return CheckCalculation(p);
}

}  // namespace

ParsedArguments ParseArguments(std::span<const char* const> args) {
  Parser p;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!IsOption(args[i])) {
      p.positional.emplace_back(args[i]);
      continue;
    }
    if (std::string error = ReadOption(p, args, i); !error.empty()) return {std::nullopt, std::move(error)};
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
      "Adds COUNT hours, days, weeks, weekdays, months, quarters or years to the\n"
      "date START and prints the result date, its week and its day within the\n"
      "year, one per line. With --end, prints the days from START to END, then\n"
      "the same distance in weeks and days.\n"
      "\n"
      "  START, END      a date such as 3/15/2024, March 15, 2024, 15-Mar-24 or\n"
      "                  2024-03-15, read in the order of the locale's dates\n"
      "  COUNT           a number strictly between -10000 and 10000, rounded to\n"
      "                  a whole number with halves to even; -5 and -.5 are\n"
      "                  counts, not options\n"
      "  UNIT            Hours, Days, Weeks, Weekdays, Months, Quarters or Years\n"
      "                  in any letter case, or h, d, ww, w, m, q, yyyy\n"
      "  --locale NAME   read and write dates as the locale NAME does (en_US,\n"
      "                  de_DE, ...); default: your regional settings\n"
      "  --format F      the result date as short (default), medium or long\n"
      "  --end           the distance from START to END\n"
      "  --batch         one calculation per line of standard input, fields\n"
      "                  separated by TAB: START<TAB>COUNT<TAB>UNIT or\n"
      "                  START<TAB>END. Each line gives one output line: the\n"
      "                  result lines separated by TAB, or \"error<TAB>\" and the\n"
      "                  message. A blank line gives a blank line; a line with\n"
      "                  another number of fields gives the message\n"
      "                  \"usage: START<TAB>COUNT<TAB>UNIT or START<TAB>END\", an\n"
      "                  unknown unit the message \"unknown unit: ...\".\n"
      "  --help          this text\n"
      "  --version       the program's version\n"
      "\n"
      "Exit status: 0 done (and at the end of --batch input), 2 the date or the\n"
      "count was rejected, 3 the result is out of range, 64 usage error,\n"
      "74 standard input or output failed.\n";
  static const std::string text = std::string(kUsage) + std::string(kHelp);
  return text;
}

}  // namespace tolvane::cli
