// The --batch mode of tolvane-calc: one calculation per input line and one
// output line per input line. Input is read in blocks of whole lines, each
// block is answered into a reused buffer, and the answers are written
// before the next read, so a line costs no allocation and no system call of
// its own, and a program feeding lines one at a time gets each answer at
// once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/calculator.h"

namespace tolvane::cli {

// A batch answers every line under the options of the run.
using BatchOptions = CalcOptions;

// Answers batch lines, reusing one outcome for all of them.
//
// Most batches are lines of an ISO date, a whole count and the unit of the
// line before; RunLines answers such a line on a short path that reads it
// in one pass and writes the answer straight into out (IntervalLines),
// and any other line as RunLine does. fastPath false turns the short path
// off, for the tests that hold it to the general one.
class BatchRunner {
 public:
  explicit BatchRunner(const BatchOptions& options, bool fastPath = true);

  // Lines separated by '\n'; a last line without one is a line too, and
  // the empty text holds none. Appends one answer per line to out.
  void RunLines(std::string_view text, std::string& out);

  // One line without its line feed; a trailing carriage return is dropped.
  // Appends the result lines joined by TAB, or "error", TAB and the
  // message, and a line feed. A line of blanks and TABs gives a blank line;
  // one longer than kMaxLineBytes the message kBatchLongLineMessage.
  void RunLine(std::string_view line, std::string& out);

  class Output;  // where the answers go
  // The same, into an Output (RunBatch's, reused from block to block).
  void RunLines(std::string_view text, Output& out);

 private:
  void RunLine(std::string_view line, Output& out);
  const char* ShortLine(const char* line, const char* end, Output& out) const;
  std::optional<Unit> UnitOf(std::string_view name);
  void AppendAnswer(Output& out) const;

  BatchOptions options_;
  Calculator calculator_;
  std::string lastName_;  // the unit text last looked up, and the unit it names
  std::optional<Unit> lastUnit_;
  std::optional<IntervalLines> intervalLines_;  // the short path's writer; nullopt: no short path
};

// Writes all of text to fd; false when a write fails.
bool WriteAll(int fd, std::string_view text);

// Reads inFd to its end and writes the answers to outFd, in a fixed amount
// of memory: a line longer than kMaxLineBytes is read past, not kept, and
// answered with kBatchLongLineMessage. False when reading or writing
// failed; every line read until then has been answered.
bool RunBatch(const BatchOptions& options, int inFd, int outFd);

}  // namespace tolvane::cli
