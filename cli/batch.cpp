#include "cli/batch.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include "cli/arguments.h"

namespace tolvane::cli {
namespace {

// Hands out blocks of whole lines as views into one buffer, which grows
// only for a line longer than itself. 256 KiB of input and its answers stay
// in the processor's caches; larger blocks measured slower.
class BlockReader {
 public:
  explicit BlockReader(int fd) : fd_(fd), buffer_(std::size_t{256} << 10) {}

  // The lines read so far, up to and including the last line feed; at the
  // end of the input a last line without a line feed. False at the end of
  // the input or after a read error. Blocks on at most one read.
  bool Next(std::string_view& block) {
    for (;;) {
      const char* start = buffer_.data() + begin_;
      const std::size_t from = std::max(begin_, scanned_);
      if (const void* feed = memrchr(buffer_.data() + from, '\n', end_ - from)) {
        const auto length = static_cast<std::size_t>(static_cast<const char*>(feed) - start) + 1;
        block = {start, length};
        begin_ += length;
        return true;
      }
      scanned_ = end_;
      if (atEnd_) {
        block = {start, end_ - begin_};
        begin_ = end_;
        return !block.empty();
      }
      Fill();
    }
  }

  bool Failed() const { return failed_; }

 private:
  // Keeps the unfinished line, then reads once, and goes on reading while
  // more input is waiting and there is room, so that a fast writer fills
  // whole blocks while a line-by-line partner is answered line by line.
  void Fill() {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    scanned_ = end_;  // Next() found no line feed in what is kept
    begin_ = 0;
    if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
    do {
      ReadOnce();
    } while (!atEnd_ && end_ < buffer_.size() && MoreWaiting());
  }

  void ReadOnce() {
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

  bool MoreWaiting() const {
    pollfd request{fd_, POLLIN, 0};
    return ::poll(&request, 1, 0) > 0 && (request.revents & POLLIN) != 0;
  }

  int fd_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;    // first byte not handed out
  std::size_t end_ = 0;      // one past the last byte read
  std::size_t scanned_ = 0;  // [begin_, scanned_) holds no line feed
  bool atEnd_ = false;
  bool failed_ = false;
};

// A plain loop: find_first_not_of calls memchr for every character, and
// this runs for every line of a batch, mostly stopping at the first.
bool IsBlank(std::string_view line) {
  for (const char c : line) {
    if (c != ' ' && c != '\t') return false;
  }
  return true;
}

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

void AppendError(std::string& out, std::string_view message) {
  out.append("error\t");
  out.append(message);
  out.push_back('\n');
}

}  // namespace

BatchRunner::BatchRunner(const BatchOptions& options) : calculator_(options) {}

void BatchRunner::RunLines(std::string_view text, std::string& out) {
  while (!text.empty()) {
    const std::size_t feed = text.find('\n');
    RunLine(text.substr(0, feed), out);
    if (feed == text.npos) return;
    text.remove_prefix(feed + 1);
  }
}

void BatchRunner::RunLine(std::string_view line, std::string& out) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (IsBlank(line)) return out.push_back('\n');
  std::array<std::string_view, 3> fields;
  const std::size_t fieldCount = SplitFields(line, fields);
  if (fieldCount == 2) {
    calculator_.Measure(fields[0], fields[1]);
  } else if (fieldCount == 3) {
    const std::optional<Unit> unit = UnitOf(fields[2]);
    if (!unit) return AppendError(out, kBatchUnitMessage);
    calculator_.Add(fields[0], fields[1], unit);
  } else {
    return AppendError(out, kBatchFieldsMessage);
  }
  AppendAnswer(out);
}

// A batch mostly repeats one unit: compare with the last one first.
std::optional<Unit> BatchRunner::UnitOf(std::string_view name) {
  if (lastUnit_ && name == lastName_) return lastUnit_;
  const std::optional<Unit> unit = UnitFor(name);
  if (unit) {
    lastName_.assign(name);
    lastUnit_ = unit;
  }
  return unit;
}

void BatchRunner::AppendAnswer(std::string& out) const {
  if (!calculator_.Ok()) return AppendError(out, MessageText(calculator_.Rejection()));
  const int count = calculator_.LineCount();  // [2, 4]
  std::size_t length = static_cast<std::size_t>(count);  // the TABs and the line feed
  for (int i = 0; i < count; ++i) length += calculator_.Line(i).size();
  // One resize and plain copies: this runs for every line of a batch.
  std::size_t at = out.size();
  out.resize(at + length);
  for (int i = 0; i < count; ++i) {
    const std::string& line = calculator_.Line(i);
    std::memcpy(out.data() + at, line.data(), line.size());
    at += line.size();
    out[at++] = i + 1 < count ? '\t' : '\n';
  }
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool RunBatch(const BatchOptions& options, int inFd, int outFd) {
  BlockReader reader(inFd);
  BatchRunner runner(options);
  std::string answers;  // reused: keeps its capacity from block to block
  std::string_view block;
  while (reader.Next(block)) {
    answers.clear();
    runner.RunLines(block, answers);
    if (!WriteAll(outFd, answers)) return false;
  }
  return !reader.Failed();
}

}  // namespace tolvane::cli
