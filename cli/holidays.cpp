/*
 * Reads holiday files into day numbers. ReadHolidayFile reads the whole file through the system's
 * open and read and passes it through WithoutBom. If its first non-blank line is BEGIN:VCALENDAR,
 * the text goes to ReadICalendar, and otherwise to ReadHolidayText. The text reader walks the
 * lines, cuts comments and blanks, and accepts only exact YYYY-MM-DD dates. Days are appended as
 * they are read, so a failure at a bad line leaves the days before it in the vector.
 */
#include "cli/holidays.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/arguments.h"
#include "core/calendar.h"
#include "core/conversions.h"

namespace tolvane::cli {
namespace {

// Windows opens files in the C runtime's text mode unless told otherwise,
// and has no exec to close them for.
#ifdef _WIN32
constexpr int kReadFlags = O_RDONLY | O_BINARY;
#else
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC;
#endif

// The whole file, or the reason it cannot be read (open and read as the
// system says it).
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& text) {
  const int fd = ::open(path.c_str(), kReadFlags);
  // errno is read at once, before any other call can change it.
  if (fd < 0) return std::string(std::strerror(errno));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A read interrupted by a signal is retried rather than reported as a failure.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The reason is taken before close, which may itself change errno.
      std::string reason = std::strerror(errno);
      ::close(fd);
      return reason;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return std::nullopt;
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool IsDigits(std::string_view s) {
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return !s.empty();
}

unsigned Number(std::string_view digits) {
  unsigned n = 0;
  // Callers pass at most four digits, so the result stays far below the unsigned range.
  for (const char c : digits) n = n * 10 + static_cast<unsigned>(c - '0');
  return n;
}

// YYYY-MM-DD exactly, a real date in the range.
std::optional<DateTime> ReadIsoDate(std::string_view s) {
  // For "2024-03-15" this gives y 2024, m 3 and d 15; whether the date exists and lies in the
  // range is left to MakeDateTime.
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
  const std::string_view y = s.substr(0, 4), m = s.substr(5, 2), d = s.substr(8, 2);
  if (!IsDigits(y) || !IsDigits(m) || !IsDigits(d)) return std::nullopt;
  return MakeDateTime(static_cast<int>(Number(y)), Number(m), Number(d));
}

bool LooksLikeICalendar(std::string_view text) {
  for (std::size_t start = 0; start < text.size();) {
    // On a last line with no feed, find gives npos and min clamps it to the size, so start becomes
    // size + 1 and the loop ends.
    const std::size_t feed = std::min(text.find('\n', start), text.size());
    const std::string_view line = TrimBlanks(text.substr(start, feed - start));
    // Only the first non-blank line decides; anything else there makes the file text.
    if (!line.empty()) return line.size() == 15 && EqualsNoCase(line, "BEGIN:VCALENDAR");
    start = feed + 1;
  }
  return false;
}

}  // namespace

std::optional<HolidayError> ReadHolidayText(std::string_view text, std::string_view name,
                                            std::vector<std::int32_t>& days) {
  text = WithoutBom(text);
  // Blank and comment lines are counted too, so a message's line number matches the file's.
  std::size_t lineNumber = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t feed = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, feed - start);
    start = feed + 1;
    ++lineNumber;
    // The line is cut at '#' before trimming, so "2024-12-25  # note" leaves "2024-12-25".
    line = TrimBlanks(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const std::optional<DateTime> date = ReadIsoDate(line);
    if (!date) {
      return HolidayError{kExitDataError, std::string(name) + ":" + std::to_string(lineNumber) +
                                              ": not a date from 0100-01-01 to 9999-12-31 as YYYY-MM-DD: " +
                                              std::string(line)};
    }
    // Days are neither sorted nor deduplicated here.
    days.push_back(date->days);
  }
  return std::nullopt;
}

std::optional<HolidayError> ReadHolidayFile(const std::string& path, std::vector<std::int32_t>& days) {
  std::string text;
  if (const std::optional<std::string> reason = ReadWholeFile(path, text)) {
    return HolidayError{kExitNoInput, "cannot read holiday file " + path + ": " + *reason};
  }
  const std::string_view contents = WithoutBom(text);
  if (LooksLikeICalendar(contents)) return ReadICalendar(contents, path, days);
  return ReadHolidayText(contents, path, days);
}

}  // namespace tolvane::cli
