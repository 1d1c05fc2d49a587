#include "platform/holiday_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tolvane {
namespace {

// Windows opens files in the C runtime's text mode unless told otherwise,
// and has no exec to close them for.
#ifdef _WIN32
constexpr int kReadFlags = O_RDONLY | O_BINARY;
#else
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC;
#endif

enum class ReadOutcome { Read, Failed, TooLarge };

// The whole file, at most kMaxHolidayFileBytes of it: one byte more ends
// the reading, so a pipe or a device that never ends costs that much. The
// reason, as the system gives it, when it cannot be read.
ReadOutcome ReadBoundedFile(const std::string& path, std::string& text, std::string& reason) {
  const int fd = ::open(path.c_str(), kReadFlags);
  if (fd < 0) {
    reason = std::strerror(errno);
    return ReadOutcome::Failed;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      reason = std::strerror(errno);
      ::close(fd);
      return ReadOutcome::Failed;
    }
    if (n == 0) break;
    if (text.size() + static_cast<std::size_t>(n) > kMaxHolidayFileBytes) {
      ::close(fd);
      return ReadOutcome::TooLarge;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return ReadOutcome::Read;
}

}  // namespace

std::optional<HolidayFileError> ReadHolidayContents(std::string_view text, std::string_view name,
                                                    HolidayDays& days) {
  const auto located = [name](const HolidayTextError& error) {
    const std::string where = error.line != 0 ? ":" + std::to_string(error.line) : std::string();
    return HolidayFileError{HolidayFault::NotHolidays, std::string(name) + where + ": " + error.reason};
  };
  if (!LooksLikeICalendar(text)) {
    if (const std::optional<HolidayTextError> error = ReadHolidayList(text, days)) return located(*error);
    return std::nullopt;
  }
  if (const std::optional<std::string> failure = LoadICalendarLibrary()) {
    return HolidayFileError{HolidayFault::Unreadable, std::string(name) + ": cannot read iCalendar files: " + *failure};
  }
  if (const std::optional<HolidayTextError> error = ReadICalendar(text, days)) return located(*error);
  return std::nullopt;
}

std::optional<HolidayFileError> ReadHolidayFile(const std::string& path, HolidayDays& days) {
  std::string text, reason;
  switch (ReadBoundedFile(path, text, reason)) {
    case ReadOutcome::Failed:
      return HolidayFileError{HolidayFault::Unreadable, "cannot read holiday file " + path + ": " + reason};
    case ReadOutcome::TooLarge:
      return HolidayFileError{HolidayFault::NotHolidays,
                              "holiday file " + path + " is larger than 64 MiB, the most a holiday file may hold"};
    case ReadOutcome::Read:
      break;
  }
  return ReadHolidayContents(text, path, days);
}

}  // namespace tolvane
