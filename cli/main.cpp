// tolvane-calc: the calculator's engine for terminals and scripts. It reads
// and writes no settings; the regional settings come from --locale or the
// user's locale (the compiled-in locale table: no Qt at run time), today's
// date from the C library.
#include <unistd.h>
#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

#include "platform/utf16_win.h"
#endif

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculation.h"
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/calculator.h"
#include "cli/locale_table.h"
#include "core/business_calendar.h"
#include "core/civil.h"
#include "core/conversions.h"
#include "core/date_format.h"
#include "core/public_holidays.h"
#include "core/quoted_line.h"
#include "platform/clock.h"
#include "platform/calendar_maker.h"

namespace tolvane::cli {
namespace {

int UsageError(std::string_view reason) {
  WriteAll(STDERR_FILENO, "tolvane-calc: " + std::string(reason) + "\n" + std::string(kUsage));
  return kExitUsage;
}

int IoError() {
  WriteAll(STDERR_FILENO, "tolvane-calc: cannot read standard input or write standard output\n");
  return kExitIoError;
}

// A file that cannot be read is missing input, one that holds no dates
// (or too much) is bad data.
int HolidayFileFailed(const HolidayFileError& error) {
  WriteAll(STDERR_FILENO, "tolvane-calc: " + error.message + "\n");
  return error.fault == HolidayFault::Unreadable ? kExitNoInput : kExitDataError;
}

// The calendar a code names, or a usage error naming the closest codes.
const PublicCalendarInfo* CalendarOrNull(std::string_view code, int& exitCode) {
  if (const PublicCalendarInfo* info = FindPublicCalendar(code)) return info;
  std::string reason = "unknown calendar: " + QuotedLine(code) + " (closest:";
  for (const std::string_view known : ClosestCalendarCodes(code)) reason.append(" ").append(known);
  exitCode = UsageError(reason + "; --calendar list shows them all)");
  return nullptr;
}

int ListCalendars() {
  std::string text;
  for (const PublicCalendarInfo& info : PublicCalendars()) {
    text.append(info.code).append("\t").append(CalendarDisplayName(info)).append("\n");
  }
  return WriteAll(STDOUT_FILENO, text) ? kExitOk : IoError();
}

// YYYY-MM-DD and the name of each holiday, one a line.
int ListHolidays(const Arguments& args) {
  int exitCode = kExitUsage;
  const PublicCalendarInfo* info = CalendarOrNull(*args.calendar, exitCode);
  if (info == nullptr) return exitCode;
  int year = 0;
  const auto [end, fault] = std::from_chars(args.year.data(), args.year.data() + args.year.size(), year);
  if (fault != std::errc{} || end != args.year.data() + args.year.size() || year < kMinYear || year > kMaxYear) {
    return UsageError("unknown year: " + QuotedLine(args.year) + " (use 100 to 9999)");
  }
  PublicHolidays holidays(*info);
  std::string text;
  for (const PublicHoliday& h : holidays.OfYear(year)) {
    AppendIsoDate(text, DateTime{h.day, 0}, false);
    text.append("\t").append(EnglishName(h)).append("\n");
  }
  return WriteAll(STDOUT_FILENO, text) ? kExitOk : IoError();
}

// Today's date is read only where it can matter: for a date without a
// year and for the words today, yesterday and tomorrow (YYYY-MM-DD names
// its year and is no such word). Reading the time zone costs a single
// call more than its calculation does.
bool NeedsToday(const Arguments& args) {
  switch (args.mode) {
    case RunMode::Interval:
      return !IsIsoDateShape(args.start);
    case RunMode::EndDate:
      return !IsIsoDateShape(args.start) || !IsIsoDateShape(args.end);
    default:
      return true;
  }
}

int RunOne(const Arguments& args, const CalcOptions& options) {
  Calculator calculator(options);
  if (args.mode == RunMode::EndDate) calculator.Measure(args.start, args.end);
  else calculator.Add(args.start, args.count, args.unit);
  if (!calculator.Ok()) {
    WriteAll(STDERR_FILENO, std::string(MessageText(calculator.Rejection())) + "\n");
    const Message m = calculator.Rejection();
    return m == Message::Range || m == Message::NoBusinessDay ? kExitOutOfRange : kExitRejected;
  }
  std::string text;
  for (int i = 0; i < calculator.LineCount(); ++i) text.append(calculator.Line(i)).append("\n");
  return WriteAll(STDOUT_FILENO, text) ? kExitOk : IoError();
}

int Run(std::span<const char* const> argList) {
  const ParsedArguments parsed = ParseArguments(argList);
  if (!parsed.arguments) return UsageError(parsed.error);
  const Arguments& args = *parsed.arguments;
  if (args.mode == RunMode::Help) return WriteAll(STDOUT_FILENO, HelpText()) ? kExitOk : IoError();
  if (args.mode == RunMode::Version) {
    return WriteAll(STDOUT_FILENO, "tolvane-calc " TOLVANE_VERSION "\n") ? kExitOk : IoError();
  }
  if (args.mode == RunMode::ListCalendars) return ListCalendars();
  if (args.mode == RunMode::HolidaysOf) return ListHolidays(args);
  const PublicCalendarInfo* publicCalendar = nullptr;
  if (args.calendar) {
    int exitCode = kExitUsage;
    if ((publicCalendar = CalendarOrNull(*args.calendar, exitCode)) == nullptr) return exitCode;
  }
  const std::optional<Regional> regional = args.localeName ? RegionalForName(*args.localeName) : EnvironmentRegional();
  if (!regional) return UsageError("unknown locale: " + QuotedLine(*args.localeName));
  CalcOptions options;
  options.regional = &*regional;
  options.dateStyle = args.dateStyle;
  options.isoDate = args.isoDate;
  options.weekLine = args.weekLine;
  options.weekdaysLine = args.weekdaysLine;
  options.ymdLine = args.ymdLine;
  options.distancesOnly = args.distancesOnly;
  if (NeedsToday(args)) {
    const std::chrono::year_month_day today = LocalToday();
    options.currentYear = static_cast<int>(today.year());
    options.today = DateFromDays(DaysOf(today));
  }
  // The window's way from a weekend, a public calendar and files to a
  // calendar, so that both programs give the same days. Made only when
  // asked for: its day set would cost every plain call.
  std::optional<CalendarMaker> calendar;
  if (!CalendarMaker::IsPlainWeek(args.weekend, publicCalendar, args.holidayFiles.size())) {
    const std::vector<std::string> files(args.holidayFiles.begin(), args.holidayFiles.end());
    const CalendarMaker::Outcome outcome = calendar.emplace(HolidaySources::PipesToo).Get(args.weekend, publicCalendar, files);
    if (!outcome.calendar) return HolidayFileFailed(*outcome.error);  // the arguments refuse all seven days
    options.calendar = outcome.calendar;
  }
  if (args.mode != RunMode::Batch) return RunOne(args, options);
  return RunBatch(options, STDIN_FILENO, STDOUT_FILENO) ? kExitOk : IoError();
}

}  // namespace
}  // namespace tolvane::cli

#ifdef _WIN32
// Windows hands argv over in the ANSI code page, which cannot hold every
// month name: the arguments are taken as UTF-16 and made UTF-8. Standard
// input and output carry bytes as they are (no CR LF of the C runtime's
// text mode), and a console shows them as UTF-8.
int main() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) {
    std::optional<std::string> arg = tolvane::Utf8FromWide(wide[i]);
    if (!arg) {
      LocalFree(wide);
      return tolvane::cli::UsageError("an argument holds UTF-16 that has no UTF-8 form");
    }
    args.push_back(std::move(*arg));
  }
  LocalFree(wide);
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) _setmode(fd, _O_BINARY);
  SetConsoleOutputCP(CP_UTF8);
  std::vector<const char*> argList;
  for (const std::string& arg : args) argList.push_back(arg.c_str());
  return tolvane::cli::Run(argList);
}
#else
int main(int argc, char** argv) {
  // Under a file-size limit (ulimit -f) a write past it would end the
  // program by SIGXFSZ, with no word said; ignored, the write fails with
  // EFBIG and is reported as any failed write is.
  std::signal(SIGXFSZ, SIG_IGN);
  return tolvane::cli::Run(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
}
#endif
