#include "cli/batch.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include "cli/arguments.h"

namespace tolvane::cli {
namespace {

// Hands out the lines of a file descriptor as views into one buffer, which
// grows only for a line longer than itself.
class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd), buffer_(std::size_t{1} << 20) {}

  // The next line without its line feed; false at the end of the input or
  // after a read error. A last line without a line feed is still a line.
  bool Next(std::string_view& line) {
    for (;;) {
      const char* start = buffer_.data() + begin_;
      const std::size_t available = end_ - begin_;
      if (const void* feed = std::memchr(start, '\n', available)) {
        const auto length = static_cast<std::size_t>(static_cast<const char*>(feed) - start);
        line = {start, length};
        begin_ += length + 1;
        return true;
      }
      if (atEnd_) {
        if (available == 0) return false;
        line = {start, available};
        begin_ = end_;
        return true;
      }
      Fill();
    }
  }

  bool Failed() const { return failed_; }

 private:
  void Fill() {
    if (begin_ > 0) {
      std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
      end_ -= begin_;
      begin_ = 0;
    }
    if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
    ssize_t n = 0;
    do {
      n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
      atEnd_ = true;
      failed_ = n < 0;
      return;
    }
    end_ += static_cast<std::size_t>(n);
  }

  int fd_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // first unread byte
  std::size_t end_ = 0;    // one past the last byte read
  bool atEnd_ = false;
  bool failed_ = false;
};

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Splits at TABs into at most three fields; returns the number of fields,
// or 4 for more than three.
std::size_t SplitFields(std::string_view line, std::array<std::string_view, 3>& fields) {
  std::size_t count = 0;
  for (;;) {
    const std::size_t tab = line.find('\t');
    if (count == fields.size()) return count + 1;
    fields[count++] = line.substr(0, tab);
    if (tab == std::string_view::npos) return count;
    line.remove_prefix(tab + 1);
  }
}

}  // namespace

FdWriter::FdWriter(int fd, std::size_t blockSize) : fd_(fd), blockSize_(blockSize) {
  buffer_.reserve(blockSize + 4096);
}

FdWriter::~FdWriter() { Flush(); }

bool FdWriter::Flush() {
  std::size_t done = 0;
  while (ok_ && done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok_ = false;
    else done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
  return ok_;
}

BatchRunner::BatchRunner(const BatchOptions& options, FdWriter& out) : options_(options), out_(out) {}

void BatchRunner::RunLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (IsBlank(line)) {
    out_.Append('\n');
    return;
  }
  std::array<std::string_view, 3> fields;
  const std::size_t fieldCount = SplitFields(line, fields);
  CalcInput in;
  in.regional = options_.regional;
  in.iDateFormat = options_.iDateFormat;
  in.currentYear = options_.currentYear;
  in.startText = fields[0];
  if (fieldCount == 2) {
    in.intMode = 1;
    in.endDate = fields[1];
  } else if (fieldCount == 3) {
    const auto code = UnitCodeFor(fields[2]);
    if (!code) return AppendError(kBatchUnitMessage);
    in.countText = fields[1];
    in.unitCode = *code;
  } else {
    return AppendError(kBatchFieldsMessage);
  }
  Calculate(in, outcome_);
  AppendOutcome();
}

void BatchRunner::AppendError(std::string_view message) {
  out_.Append("error\t");
  out_.Append(message);
  out_.Append('\n');
}

void BatchRunner::AppendOutcome() {
  if (!outcome_.ok) return AppendError(MessageText(outcome_.message));
  for (int i = 0; i < outcome_.lineCount; ++i) {
    if (i > 0) out_.Append('\t');
    out_.Append(outcome_.lines[static_cast<std::size_t>(i)]);
  }
  out_.Append('\n');
}

bool RunBatch(const BatchOptions& options, int inFd, int outFd) {
  FdWriter out(outFd);
  BatchRunner runner(options, out);
  LineReader reader(inFd);
  std::string_view line;
  while (reader.Next(line)) runner.RunLine(line);
  return out.Flush() && !reader.Failed();
}

}  // namespace tolvane::cli
