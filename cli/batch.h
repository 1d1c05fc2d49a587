// The --batch loop of tolvane-calc: one calculation per input line, one
// output line per input line, through large buffers so that a line costs
// no allocation and no system call of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calculation.h"
#include "calc/regional.h"

namespace tolvane::cli {

// Collects output and writes it to a file descriptor in large blocks.
// After a failed write every later write is skipped and Ok() stays false.
class FdWriter {
 public:
  explicit FdWriter(int fd, std::size_t blockSize = std::size_t{1} << 20);
  ~FdWriter();  // flushes, ignoring a failure: call Flush() to see it
  FdWriter(const FdWriter&) = delete;
  FdWriter& operator=(const FdWriter&) = delete;

  void Append(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= blockSize_) Flush();
  }
  void Append(char c) {
    buffer_.push_back(c);
    if (buffer_.size() >= blockSize_) Flush();
  }
  bool Flush();  // false when this or an earlier write failed
  bool Ok() const { return ok_; }

 private:
  int fd_;
  std::size_t blockSize_;
  std::string buffer_;
  bool ok_ = true;
};

struct BatchOptions {
  const Regional* regional = nullptr;  // nullptr: US English
  std::int16_t iDateFormat = 0;
  int currentYear = 2000;  // for date texts without a year
};

// Runs one input line (without its line feed; a trailing carriage return is
// dropped) and appends exactly one output line, line feed included.
class BatchRunner {
 public:
  BatchRunner(const BatchOptions& options, FdWriter& out);
  void RunLine(std::string_view line);

 private:
  void AppendError(std::string_view message);
  void AppendOutcome();

  BatchOptions options_;
  FdWriter& out_;
  CalcOutcome outcome_;  // reused, so its strings keep their capacity
};

// Reads inFd to its end and writes the results to outFd. Returns false when
// reading or writing failed; the lines read until then have been answered.
bool RunBatch(const BatchOptions& options, int inFd, int outFd);

}  // namespace tolvane::cli
