#include "cli/batch.h"

#ifndef _WIN32
#include <poll.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "cli/arguments.h"
#include "core/civil.h"
#include "core/calculation.h"
#include "core/calendar.h"
#include "core/input_bounds.h"

namespace tolvane::cli {
namespace {

#ifdef _WIN32
// The C library of Windows has no memrchr.
const void* memrchr(const void* bytes, int c, std::size_t size) {
  const auto* first = static_cast<const unsigned char*>(bytes);
  for (const unsigned char* p = first + size; p != first;) {
    if (*--p == static_cast<unsigned char>(c)) return p;
  }
  return nullptr;
}
#endif

// Hands out blocks of whole lines as views into one buffer of a fixed
// size. 256 KiB of input and its answers stay in the processor's caches;
// larger blocks measured slower. A line longer than kMaxLineBytes is
// not kept: it is read past to its line feed and handed out as a long
// line, so no input, not even one without a line feed, makes the buffer
// grow.
class BlockReader {
 public:
  static constexpr std::size_t kBlockSize = std::size_t{256} << 10;
  // The most an unfinished line can hold before it is known to be too
  // long: the bound and a carriage return ahead of its line feed.
  static constexpr std::size_t kLongestKept = kMaxLineBytes + 1;
  static_assert(kLongestKept < kBlockSize, "a kept line must leave room to read");

  enum class Piece { Lines, LongLine, End };

  explicit BlockReader(int fd) : fd_(fd), buffer_(kBlockSize) {}

  // Lines: the lines read so far, up to and including the last line
  // feed, or at the end of the input a last line without a line feed.
  // LongLine: the line being read is longer than kLongestKept; it is
  // answered at once (its end may never come) and read past. End: the end
  // of the input, or a read error. Blocks on at most one read.
  Piece Next(std::string_view& block) {
    for (;;) {
      if (skipping_) {
        if (const void* feed = std::memchr(buffer_.data() + begin_, '\n', end_ - begin_)) {
          begin_ = static_cast<std::size_t>(static_cast<const char*>(feed) - buffer_.data()) + 1;
          skipping_ = false;
          continue;
        }
        begin_ = end_;
        if (atEnd_) return Piece::End;
        Fill();
        continue;
      }
      const char* start = buffer_.data() + begin_;
      const std::size_t from = std::max(begin_, scanned_);
      if (const void* feed = memrchr(buffer_.data() + from, '\n', end_ - from)) {
        const auto length = static_cast<std::size_t>(static_cast<const char*>(feed) - start) + 1;
        block = {start, length};
        begin_ += length;
        return Piece::Lines;
      }
      scanned_ = end_;
      if (end_ - begin_ > kLongestKept) {
        skipping_ = true;
        begin_ = end_;
        return Piece::LongLine;
      }
      if (atEnd_) {
        block = {start, end_ - begin_};
        begin_ = end_;
        return block.empty() ? Piece::End : Piece::Lines;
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

  // Windows has no poll() for pipes and files: one read for each refill.
  bool MoreWaiting() const {
#ifdef _WIN32
    return false;
#else
    pollfd request{fd_, POLLIN, 0};
    return ::poll(&request, 1, 0) > 0 && (request.revents & POLLIN) != 0;
#endif
  }

  int fd_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;    // first byte not handed out
  std::size_t end_ = 0;      // one past the last byte read
  std::size_t scanned_ = 0;  // [begin_, scanned_) holds no line feed
  bool atEnd_ = false;
  bool skipping_ = false;  // reading past a line too long to keep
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

// A plain ISO date, YYYY-MM-DD with a year from 100, that exists; the
// reader of date texts reads such a text as this date under every
// regional setting. nullopt for anything else.
std::optional<DateTime> PlainIsoDate(const char* p) {
  const auto digit = [p](int i) { return static_cast<unsigned>(static_cast<unsigned char>(p[i]) - '0'); };
  const unsigned y0 = digit(0), y1 = digit(1), y2 = digit(2), y3 = digit(3);
  const unsigned m0 = digit(5), m1 = digit(6), d0 = digit(8), d1 = digit(9);
  // One test for all eight: a byte below '0' wraps to a large number.
  if (((y0 > 9) | (y1 > 9) | (y2 > 9) | (y3 > 9) | (m0 > 9) | (m1 > 9) | (d0 > 9) | (d1 > 9)) != 0) return std::nullopt;
  if (p[4] != '-' || p[7] != '-') return std::nullopt;
  const int year = static_cast<int>(y0 * 1000 + y1 * 100 + y2 * 10 + y3);
  const unsigned month = m0 * 10 + m1;
  const unsigned day = d0 * 10 + d1;
  if (year < kMinYear || !IsCivilDate(year, month, day)) return std::nullopt;
  return DateTime{DaysFromCivil(year, month, day), 0};
}

// A unit's name is short: eight bytes at a time, and no call.
bool SameBytes(const char* a, const char* b, std::size_t n) {
  for (; n >= 8; a += 8, b += 8, n -= 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    if (x != y) return false;
  }
  for (; n > 0; --n) {
    if (*a++ != *b++) return false;
  }
  return true;
}

}  // namespace

// A buffer that grows by doubling and leaves its new room uninitialised,
// so that the short path writes an answer in place and no byte is written
// twice.
class BatchRunner::Output {
 public:
  // Room for n chars at the end; write there, then call Advance.
  char* Room(std::size_t n) {
    if (capacity_ - size_ < n) Grow(n);
    return data_.get() + size_;
  }
  void Advance(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }

  void Append(std::string_view s) {
    char* p = Room(s.size());
    std::memcpy(p, s.data(), s.size());
    Advance(p + s.size());
  }

  std::string_view Text() const { return {data_.get(), size_}; }
  void Clear() { size_ = 0; }
  // Room for n chars in all, taken at once: each step of growing would
  // touch fresh memory again.
  void Reserve(std::size_t n) {
    if (capacity_ < n) Grow(n - size_);
  }

 private:
  void Grow(std::size_t n) {
    const std::size_t capacity = std::max(2 * capacity_, size_ + n);
    std::unique_ptr<char[]> data(new char[capacity]);
    if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> data_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
};

namespace {

void AppendError(BatchRunner::Output& out, std::string_view message) {
  char* p = out.Room(message.size() + 7);
  std::memcpy(p, "error\t", 6);
  std::memcpy(p + 6, message.data(), message.size());
  p[6 + message.size()] = '\n';
  out.Advance(p + message.size() + 7);
}

}  // namespace

BatchRunner::BatchRunner(const BatchOptions& options, bool fastPath) : options_(options), calculator_(options) {
  // The short path writes the core's own lines: none of the options that
  // rewrite an interval's lines may be on.
  if (fastPath && options.isoDate == IsoDate::Off && options.weekLine == WeekLine::Calendar &&
      !options.distancesOnly) {
    intervalLines_.emplace(options.dateStyle, options.regional != nullptr ? *options.regional : Regional{});
  }
}

void BatchRunner::RunLines(std::string_view text, std::string& out) {
  Output output;
  RunLines(text, output);
  out.append(output.Text());
}

void BatchRunner::RunLines(std::string_view text, Output& output) {
  const char* line = text.data();
  const char* const end = line + text.size();
  while (line != end) {
    if (intervalLines_) {
      if (const char* next = ShortLine(line, end, output)) {
        line = next;
        continue;
      }
    }
    const auto* feed = static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
    RunLine(std::string_view(line, static_cast<std::size_t>((feed != nullptr ? feed : end) - line)), output);
    if (feed == nullptr) return;
    line = feed + 1;
  }
}

// YYYY-MM-DD<TAB>COUNT<TAB>UNIT<LF> with a COUNT of an optional '-' and one
// to four digits and the UNIT text of the line before, answered as
// Calculate answers it; the start of the next line, or nullptr (and
// nothing written) for any other line, which RunLine answers.
const char* BatchRunner::ShortLine(const char* line, const char* end, Output& out) const {
  const std::size_t unitSize = lastName_.size();
  if (!lastUnit_ || end - line < static_cast<std::ptrdiff_t>(14 + unitSize) || line[10] != '\t') return nullptr;
  const std::optional<DateTime> start = PlainIsoDate(line);
  if (!start) return nullptr;
  const char* p = line + 11;
  const bool negative = *p == '-';
  p += negative;
  const char* const digits = p;
  const char* const digitsEnd = std::min(end, digits + 4);
  int count = 0;
  for (; p < digitsEnd && static_cast<unsigned char>(*p - '0') <= 9; ++p) count = count * 10 + (*p - '0');
  // A fifth digit stops here, at no TAB.
  if (p == digits || end - p < static_cast<std::ptrdiff_t>(unitSize + 2) || *p != '\t' || p[1 + unitSize] != '\n') {
    return nullptr;
  }
  if (!SameBytes(p + 1, lastName_.data(), unitSize)) return nullptr;
  const std::optional<DateTime> result = MoveByCount(*lastUnit_, negative ? -count : count, *start, options_.calendar);
  if (!result) return nullptr;
  char* answer = out.Room(intervalLines_->MaxLength() + 1);
  answer = intervalLines_->Write(answer, *result, '\t');
  *answer++ = '\n';
  out.Advance(answer);
  return p + unitSize + 2;
}

void BatchRunner::RunLine(std::string_view line, std::string& out) {
  Output output;
  RunLine(line, output);
  out.append(output.Text());
}

void BatchRunner::RunLine(std::string_view line, Output& out) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() > kMaxLineBytes) return AppendError(out, kBatchLongLineMessage);
  if (IsBlank(line)) return out.Append("\n");
  std::array<std::string_view, 3> fields;
  const std::size_t fieldCount = SplitFields(line, fields);
  if (fieldCount == 2) {
    calculator_.Measure(fields[0], fields[1]);
  } else if (options_.distancesOnly) {
    return AppendError(out, kBatchEndFieldsMessage);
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

void BatchRunner::AppendAnswer(Output& out) const {
  if (!calculator_.Ok()) return AppendError(out, MessageText(calculator_.Rejection()));
  const int count = calculator_.LineCount();  // [2, 4]
  std::size_t length = static_cast<std::size_t>(count);  // the TABs and the line feed
  for (int i = 0; i < count; ++i) length += calculator_.Line(i).size();
  char* p = out.Room(length);
  for (int i = 0; i < count; ++i) {
    const std::string& line = calculator_.Line(i);
    std::memcpy(p, line.data(), line.size());
    p += line.size();
    *p++ = i + 1 < count ? '\t' : '\n';
  }
  out.Advance(p);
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
  BatchRunner::Output answers;  // reused: keeps its room from block to block
  answers.Reserve(4 * BlockReader::kBlockSize);  // a block's answers are about 2.5 times its size
  std::string_view block;
  for (BlockReader::Piece piece; (piece = reader.Next(block)) != BlockReader::Piece::End;) {
    answers.Clear();
    if (piece == BlockReader::Piece::LongLine) {
      AppendError(answers, kBatchLongLineMessage);
    } else {
      runner.RunLines(block, answers);
    }
    if (!WriteAll(outFd, answers.Text())) return false;
  }
  return !reader.Failed();
}

}  // namespace tolvane::cli
