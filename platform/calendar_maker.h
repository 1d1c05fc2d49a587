// CalendarMaker makes the BusinessCalendar of a weekend, a built-in
// public calendar and holiday files: the one way to it, for the window
// (the settings' calendar) and tolvane-calc (its options) alike. Files
// are read when a calendar first needs them, and again whenever the file
// differs from when it was read; never before. A public calendar's years
// are worked out as the calendar's walks and counts reach them, each once
// while its code stays chosen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/business_calendar.h"
#include "core/holiday_days.h"
#include "core/public_holidays.h"
#include "platform/holiday_files.h"

namespace tolvane {

class CalendarMaker {
 public:
  // sources: what a path may name; the window takes regular files only,
  // tolvane-calc pipes and standard input too.
  explicit CalendarMaker(HolidaySources sources = HolidaySources::RegularFiles) : sources_(sources) {}
  // The calendar made refers to the public holidays kept here.
  CalendarMaker(const CalendarMaker&) = delete;
  CalendarMaker& operator=(const CalendarMaker&) = delete;

  // The calendar of the weekend, the public holidays (nullptr: none; else
  // one of PublicCalendars()) and the files; the first file that cannot be
  // read (with the message naming it) instead.
  struct Outcome {
    const BusinessCalendar* calendar = nullptr;
    std::optional<HolidayFileError> error;
  };
  Outcome Get(WeekendSet weekend, const PublicCalendarInfo* publicCalendar, const std::vector<std::string>& files);
  Outcome Get(WeekendSet weekend, const std::vector<std::string>& files) { return Get(weekend, nullptr, files); }
  // True for Saturday and Sunday off, no public holidays and no file: the
  // Monday-to-Friday week, which needs no calendar made (the calculation
  // walks it without one). The one test of it, for the window's settings
  // and tolvane-calc's options alike.
  static bool IsPlainWeek(WeekendSet weekend, const PublicCalendarInfo* publicCalendar, std::size_t fileCount) {
    return weekend == kSaturdaySunday && publicCalendar == nullptr && fileCount == 0;
  }
  // Reads one file ahead of Get, as a file about to be chosen is: nullopt
  // when it can be read, and Get then takes it as read. Read again only
  // when it differs from when it was last read.
  std::optional<HolidayFileError> Read(const std::string& path) { return Refresh(path); }
  // How many days the file held when last read; 0 for a file not read.
  std::size_t DaysIn(const std::string& path) const;

  // Reading away from the caller's thread: which of files Get would read
  // (Unread, quick: it only looks at each file's stamp), one file read
  // with no state of the maker touched (ReadFile, safe on any thread),
  // and what was read handed back (Adopt). The next Get takes an adopted
  // reading as it is, even of a file with no stamp, and reads again only
  // a file that changed since.
  struct FileRead;
  std::vector<std::string> Unread(const std::vector<std::string>& files) const;
  static FileRead ReadFile(const std::string& path, HolidaySources sources);
  HolidaySources Sources() const { return sources_; }
  void Adopt(FileRead read);

  // Every day of the files last made into a calendar, weekend days too.
  const HolidayDays& Days() const { return days_; }
  // The public holidays last made into a calendar; nullptr for none.
  PublicHolidays* Public() { return public_ ? &*public_ : nullptr; }

  // How many times a file was read: for tests of when reading happens.
  int Reads() const { return reads_; }

  // What tells one state of a file from another without reading it: its
  // size and time of change, the time its metadata changed (which a copy
  // that keeps size and time still moves) and its number on its volume
  // (a file replaced by renaming). Only regular files have one.
  struct Stamp {
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds, any epoch
    std::int64_t changed = 0;   // nanoseconds, any epoch
    std::uint64_t inode = 0;    // the file index on Windows
    std::uint64_t device = 0;   // the volume's serial number on Windows
    bool operator==(const Stamp&) const = default;
  };
  static std::optional<Stamp> StampOf(const std::string& path);

  // A file as one reading found it: its days, or why it gave none. The
  // stamp is the file's before and after reading when the two agree;
  // nullopt when it changed meanwhile or has none.
  struct FileRead {
    std::string path;
    std::optional<Stamp> stamp;
    std::vector<std::int32_t> days;
    std::optional<HolidayFileError> error;
  };

 private:
  struct File {
    std::string path;
    std::optional<Stamp> stamp;  // nullopt: read again next time
    std::vector<std::int32_t> days;
    std::optional<HolidayFileError> error;  // the file's fault, kept while its stamp holds
    bool adopted = false;  // read elsewhere and not yet taken by Refresh
  };
  std::optional<HolidayFileError> Refresh(const std::string& path);
  bool Unchanged(const std::vector<std::string>& files, WeekendSet weekend, const PublicCalendarInfo* info) const;
  void ChoosePublic(const PublicCalendarInfo* info);
  void Assemble(WeekendSet weekend, const std::vector<std::string>& files);

  HolidaySources sources_;
  std::vector<File> files_;  // the files of the calendar, in the order given
  HolidayDays days_;
  std::optional<PublicHolidays> public_;
  std::optional<BusinessCalendar> calendar_;
  WeekendSet builtWeekend_ = kSaturdaySunday;
  std::vector<std::string> builtFiles_;
  bool rebuild_ = true;  // a file was read since the calendar was made
  int reads_ = 0;
};

}  // namespace tolvane
