#include "platform/calendar_maker.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>

#include "platform/utf16_win.h"
#else
#include <sys/stat.h>
#endif

namespace tolvane {

#ifdef _WIN32
// From the file's own handle, at the file system's full resolution: the C
// library's stat on Windows gives whole seconds, too coarse to see a
// rewrite of the same size within one second. The change time (which a
// writer that puts the old write time back still moves) and the file's
// index on its volume (a file replaced by renaming) are kept as on POSIX.
std::optional<CalendarMaker::Stamp> CalendarMaker::StampOf(const std::string& path) {
  // A device or pipe (\\.\pipe\…) has no stamp; opening it here would
  // take a pipe's instance before the reader opens it.
  if (path.starts_with("\\\\.\\") || path.starts_with("//./")) return std::nullopt;
  const std::optional<std::wstring> wide = WideFromUtf8(path);
  if (!wide) return std::nullopt;
  const HANDLE file = CreateFileW(wide->c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  FILE_BASIC_INFO basic{};
  const bool known = GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
                     (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
                     GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic);
  CloseHandle(file);
  if (!known) return std::nullopt;
  const auto join = [](DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; };
  // FILETIME counts 100 ns steps.
  const auto nanoseconds = [&](const FILETIME& t) {
    return static_cast<std::int64_t>(join(t.dwHighDateTime, t.dwLowDateTime)) * 100;
  };
  return Stamp{join(info.nFileSizeHigh, info.nFileSizeLow), nanoseconds(info.ftLastWriteTime),
               basic.ChangeTime.QuadPart * 100, join(info.nFileIndexHigh, info.nFileIndexLow),
               info.dwVolumeSerialNumber};
}
#else
std::optional<CalendarMaker::Stamp> CalendarMaker::StampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const auto nanoseconds = [](const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
  return Stamp{static_cast<std::uint64_t>(info.st_size), nanoseconds(info.st_mtim), nanoseconds(info.st_ctim),
               static_cast<std::uint64_t>(info.st_ino), static_cast<std::uint64_t>(info.st_dev)};
}
#endif

// One reading of the file. The stamp is taken before and after reading:
// a writer between the two makes them differ, and the reading is kept
// under no stamp, so that the next calendar reads the file again rather
// than keep a half-written list under the finished file's stamp. Read
// once per change, never again at once: a file that keeps changing is
// read again by the next calendar that needs it.
CalendarMaker::FileRead CalendarMaker::ReadFile(const std::string& path, HolidaySources sources) {
  FileRead read{path, StampOf(path), {}, std::nullopt};
  HolidayDays days;
  read.error = ReadHolidayFile(path, days, sources);
  if (!read.error) read.days = days.Days();
  if (read.stamp && read.stamp != StampOf(path)) read.stamp.reset();
  return read;
}

void CalendarMaker::Adopt(FileRead read) {
  ++reads_;
  rebuild_ = true;
  auto cached = std::find_if(files_.begin(), files_.end(), [&](const File& f) { return f.path == read.path; });
  if (cached == files_.end()) cached = files_.insert(files_.end(), File{read.path, std::nullopt, {}, std::nullopt});
  cached->stamp = read.stamp;
  cached->days = std::move(read.days);
  cached->error = std::move(read.error);
  cached->adopted = true;
}

std::vector<std::string> CalendarMaker::Unread(const std::vector<std::string>& files) const {
  std::vector<std::string> unread;
  for (const std::string& path : files) {
    const auto cached = std::find_if(files_.begin(), files_.end(), [&](const File& f) { return f.path == path; });
    if (cached != files_.end() && cached->adopted) continue;
    if (cached != files_.end() && cached->stamp && cached->stamp == StampOf(path)) continue;
    if (std::find(unread.begin(), unread.end(), path) == unread.end()) unread.push_back(path);
  }
  return unread;
}

// Reads the file unless it is as it was when last read, or was just read
// elsewhere (Adopt). A fault is kept with the file's stamp: an unchanged
// file gives the same fault without a reading.
std::optional<HolidayFileError> CalendarMaker::Refresh(const std::string& path) {
  auto cached = std::find_if(files_.begin(), files_.end(), [&](const File& f) { return f.path == path; });
  const bool current = cached != files_.end() && (cached->adopted || (cached->stamp && cached->stamp == StampOf(path)));
  if (!current) {
    Adopt(ReadFile(path, sources_));
    cached = std::find_if(files_.begin(), files_.end(), [&](const File& f) { return f.path == path; });
  }
  cached->adopted = false;
  if (!cached->error) return std::nullopt;
  std::optional<HolidayFileError> error = cached->error;
  // A fault of a file with no stamp (a pipe, a file gone) is not kept.
  if (!cached->stamp) files_.erase(cached);
  return error;
}

std::size_t CalendarMaker::DaysIn(const std::string& path) const {
  const auto file = std::find_if(files_.begin(), files_.end(), [&](const File& f) { return f.path == path; });
  return file == files_.end() ? 0 : file->days.size();
}

bool CalendarMaker::Unchanged(const std::vector<std::string>& files, WeekendSet weekend,
                                const PublicCalendarInfo* info) const {
  const PublicCalendarInfo* built = public_ ? &public_->Info() : nullptr;
  return calendar_ && !rebuild_ && weekend == builtWeekend_ && files == builtFiles_ && info == built;
}

// A newly chosen public calendar starts with no year worked out; the
// calendar made over it works out the years its walks reach, and keeps
// them while the same code stays chosen.
void CalendarMaker::ChoosePublic(const PublicCalendarInfo* info) {
  if (info == (public_ ? &public_->Info() : nullptr)) return;
  public_.reset();
  if (info != nullptr) public_.emplace(*info);
}

// The files' days in one set, whose list comes out ascending and distinct
// with no sorting, and the calendar over it and the public holidays.
void CalendarMaker::Assemble(WeekendSet weekend, const std::vector<std::string>& files) {
  days_ = HolidayDays();
  for (const File& file : files_) {
    for (const std::int32_t day : file.days) days_.Add(day);
  }
  calendar_ = BusinessCalendar::Make(weekend, days_.Days(), public_ ? &*public_ : nullptr);
  builtWeekend_ = weekend;
  builtFiles_ = files;
  rebuild_ = false;
}

CalendarMaker::Outcome CalendarMaker::Get(WeekendSet weekend, const PublicCalendarInfo* publicCalendar,
                                              const std::vector<std::string>& files) {
  // Files no longer chosen are forgotten.
  std::erase_if(files_, [&](const File& f) { return std::find(files.begin(), files.end(), f.path) == files.end(); });
  for (const std::string& path : files) {
    if (std::optional<HolidayFileError> error = Refresh(path)) {
      calendar_.reset();
      return {nullptr, std::move(error)};
    }
  }
  if (!Unchanged(files, weekend, publicCalendar)) {
    ChoosePublic(publicCalendar);
    Assemble(weekend, files);
  }
  if (!calendar_) return {nullptr, HolidayFileError{HolidayFault::NotHolidays, "a weekend of all seven days"}};
  return {&*calendar_, std::nullopt};
}

}  // namespace tolvane
