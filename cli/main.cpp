// tolvane-calc: the calculator's engine for terminals and scripts. It reads
// and writes no settings; the regional settings come from --locale or the
// user's locale, the current year from the clock.
#include <unistd.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/regional_locale.h"
#include "core/calculation.h"
#include "cli/arguments.h"
#include "cli/batch.h"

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

int RunOne(const Arguments& args, const Regional& regional, int currentYear) {
  CalcInput in;
  in.regional = &regional;
  in.currentYear = currentYear;
  in.dateStyle = args.dateStyle;
  in.startText = args.start;
  if (args.mode == RunMode::EndDate) {
    in.mode = Mode::EndDate;
    in.endDate = args.end;
  } else {
    in.countText = args.count;
    in.unit = args.unit;
  }
  const CalcOutcome outcome = Calculate(in);
  if (!outcome.ok) {
    WriteAll(STDERR_FILENO, std::string(MessageText(outcome.message)) + "\n");
    return outcome.message == Message::Range ? kExitOutOfRange : kExitRejected;
  }
  std::string text;
  for (int i = 0; i < outcome.lineCount; ++i) text.append(outcome.lines[static_cast<std::size_t>(i)]).append("\n");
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
  const std::optional<Regional> regional = args.localeName ? RegionalForName(*args.localeName) : SystemRegional();
  if (!regional) return UsageError("unknown locale: " + *args.localeName);
  const int currentYear = static_cast<int>(LocalToday().year());
  if (args.mode != RunMode::Batch) return RunOne(args, *regional, currentYear);
  const BatchOptions options{&*regional, args.dateStyle, currentYear};
  return RunBatch(options, STDIN_FILENO, STDOUT_FILENO) ? kExitOk : IoError();
}

}  // namespace
}  // namespace tolvane::cli

int main(int argc, char** argv) {
  return tolvane::cli::Run(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
}
