#include "platform/holiday_files.h"

#include "core/conversions.h"
#include "core/holiday_list.h"
#include "core/quoted_line.h"
#include "platform/ical_events.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/utf16_win.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>

namespace tolvane {
namespace {

// What kept a file from being read: the kind, and the system's words for
// it where the kind alone does not say it.
struct ReadFailure {
  HolidayProblem problem = HolidayProblem::ReadFailed;
  std::string detail;
};

// The English a message gives for each way a file cannot be read; the
// system's own reason for the rest.
std::string FailureText(const ReadFailure& failure) {
  switch (failure.problem) {
    case HolidayProblem::Missing:
      return "No such file or directory";
    case HolidayProblem::NoAccess:
      return "Permission denied";
    case HolidayProblem::NotRegularFile:
      return failure.detail.empty() ? "not a regular file (a pipe, device or socket)" : failure.detail;
    default:
      return failure.detail;
  }
}

#ifdef _WIN32
ReadFailure FailureOfError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return {HolidayProblem::Missing, {}};
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return {HolidayProblem::NoAccess, {}};
    default:
      return {HolidayProblem::ReadFailed, "Windows error " + std::to_string(error)};
  }
}

// Through the wide-character functions, so that any path opens whatever
// the code page; a folder is refused by its attributes, a pipe, console
// or device by its type unless pipes are allowed.
std::optional<ReadFailure> ReadBoundedFile(const std::string& path, HolidaySources sources, std::string& text) {
  const std::optional<std::wstring> wide = WideFromUtf8(path);
  if (!wide) return ReadFailure{HolidayProblem::Missing, {}};
  const DWORD attributes = GetFileAttributesW(wide->c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return ReadFailure{HolidayProblem::NotRegularFile, "Is a directory"};
  }
  const HANDLE file = CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FailureOfError(GetLastError());
  std::optional<ReadFailure> failure;
  if (sources == HolidaySources::RegularFiles && GetFileType(file) != FILE_TYPE_DISK) {
    failure = ReadFailure{HolidayProblem::NotRegularFile, {}};
  }
  char buffer[65536];
  while (!failure) {
    DWORD n = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &n, nullptr)) {
      if (GetLastError() != ERROR_BROKEN_PIPE) failure = FailureOfError(GetLastError());
      break;
    }
    if (n == 0) break;
    if (text.size() + n > kMaxHolidayFileBytes) failure = ReadFailure{HolidayProblem::TooLarge, {}};
    else text.append(buffer, n);
  }
  CloseHandle(file);
  return failure;
}
#else
ReadFailure FailureOfErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return {HolidayProblem::Missing, {}};
    case EACCES:
    case EPERM:
      return {HolidayProblem::NoAccess, {}};
    case EISDIR:
      return {HolidayProblem::NotRegularFile, std::strerror(error)};
    case ENXIO:  // a socket
      return {HolidayProblem::NotRegularFile, {}};
    default:
      return {HolidayProblem::ReadFailed, std::strerror(error)};
  }
}

// What the open file is: a folder never holds holidays, and where only
// regular files are read, anything else is refused before a read could
// wait on it. A regular file's size is known ahead.
std::optional<ReadFailure> CheckKind(int fd, HolidaySources sources) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return FailureOfErrno(errno);
  if (S_ISDIR(st.st_mode)) return FailureOfErrno(EISDIR);
  if (S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > kMaxHolidayFileBytes) {
    return ReadFailure{HolidayProblem::TooLarge, {}};
  }
  if (!S_ISREG(st.st_mode) && sources == HolidaySources::RegularFiles) return FailureOfErrno(ENXIO);
  return std::nullopt;
}

// At most kMaxHolidayFileBytes: one byte more ends the reading, so a pipe
// or a device that never ends costs that much. Without pipes, the open
// does not wait (a FIFO without a writer would wait for one).
std::optional<ReadFailure> ReadBoundedFile(const std::string& path, HolidaySources sources, std::string& text) {
  const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | (sources == HolidaySources::RegularFiles ? O_NONBLOCK : 0);
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) return FailureOfErrno(errno);
  std::optional<ReadFailure> failure = CheckKind(fd, sources);
  char buffer[65536];
  while (!failure) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failure = FailureOfErrno(errno);
    if (n <= 0) break;
    if (text.size() + static_cast<std::size_t>(n) > kMaxHolidayFileBytes) failure = ReadFailure{HolidayProblem::TooLarge, {}};
    else text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return failure;
}
#endif

HolidayFault FaultOf(HolidayProblem problem) {
  switch (problem) {
    case HolidayProblem::Missing:
    case HolidayProblem::NoAccess:
    case HolidayProblem::NotRegularFile:
    case HolidayProblem::ReadFailed:
    case HolidayProblem::NoLibrary:
      return HolidayFault::Unreadable;
    default:
      return HolidayFault::NotHolidays;
  }
}

// "name:line: reason", or "name: reason" for a fault of no line, the name
// quoted safe to print; built by appending.
HolidayFileError Located(std::string_view name, HolidayTextError error) {
  HolidayFileError located;
  located.fault = FaultOf(error.problem);
  located.problem = error.problem;
  located.file.assign(name);
  located.line = error.line;
  located.quote = std::move(error.quote);
  located.message = QuotedName(name);
  if (error.line != 0) located.message.append(":").append(std::to_string(error.line));
  located.message.append(": ").append(error.reason);
  return located;
}

HolidayFileError FileFailed(const std::string& path, const ReadFailure& failure) {
  HolidayFileError error;
  error.fault = FaultOf(failure.problem);
  error.problem = failure.problem;
  error.file = path;
  error.detail = failure.detail;
  if (failure.problem == HolidayProblem::TooLarge) {
    error.message.append("holiday file ")
        .append(QuotedName(path))
        .append(" is larger than ")
        .append(DecimalText(kMaxHolidayFileMiB))
        .append(" MiB, the most a holiday file may hold");
  } else {
    error.message.append("cannot read holiday file ")
        .append(QuotedName(path))
        .append(": ")
        .append(QuotedName(FailureText(failure)));
  }
  return error;
}

}  // namespace

std::optional<HolidayFileError> ReadHolidayContents(std::string_view text, std::string_view name,
                                                    HolidayDays& days) {
  if (LooksLikeUtf32(text)) {
    return Located(name, {0, "UTF-32 text: save it as UTF-8", HolidayProblem::Utf32, {}});
  }
  if (LooksLikeUtf16(text)) {
    return Located(name, {0, "UTF-16 text: save it as UTF-8", HolidayProblem::Utf16, {}});
  }
  if (!LooksLikeICalendar(text)) {
    if (std::optional<HolidayTextError> error = ReadHolidayList(text, days)) return Located(name, std::move(*error));
    return std::nullopt;
  }
  if (const std::optional<std::string> failure = LoadICalendarLibrary()) {
    HolidayFileError error = Located(name, {0, "cannot read iCalendar files: " + QuotedName(*failure), HolidayProblem::NoLibrary, {}});
    error.detail = *failure;
    return error;
  }
  if (std::optional<HolidayTextError> error = ReadICalendar(text, days)) return Located(name, std::move(*error));
  return std::nullopt;
}

std::optional<HolidayFileError> ReadHolidayFile(const std::string& path, HolidayDays& days, HolidaySources sources) {
  std::string text;
  if (const std::optional<ReadFailure> failure = ReadBoundedFile(path, sources, text)) return FileFailed(path, *failure);
  return ReadHolidayContents(text, path, days);
}

}  // namespace tolvane
