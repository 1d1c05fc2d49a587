// The business calendar the window uses: the weekend and holiday files as
// the settings keep them, turned into a BusinessCalendar. Files are read
// when a calculation first needs them, and again when their size or time
// of change differs from when they were read; never before.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/business_calendar.h"
#include "platform/holiday_files.h"
#include "platform/settings.h"

namespace tolvane {

// The stored weekend (Settings::bizWeekend): "" or any text that is no
// weekend of one to six days gives Saturday and Sunday.
WeekendDays WeekendOfSetting(const std::string& text);
std::string WeekendSetting(WeekendDays weekend);
// The holiday files named in the settings, in order, without empty slots.
std::vector<std::string> HolidayFilesOf(const Settings& settings);
// True when the settings' calendar is the Monday-to-Friday week without
// holidays, which needs no file and no calendar of its own.
bool IsPlainWeek(const Settings& settings);

class HolidayCalendar {
 public:
  // The calendar of the weekend and the files; the first file that cannot
  // be read (with the message naming it) instead.
  struct Outcome {
    const BusinessCalendar* calendar = nullptr;
    std::optional<HolidayFileError> error;
  };
  Outcome Get(WeekendDays weekend, const std::vector<std::string>& files);
  Outcome Get(const Settings& settings) { return Get(WeekendOfSetting(settings.bizWeekend), HolidayFilesOf(settings)); }

  // The holidays of the files last read, as days, ascending and distinct.
  const std::vector<std::int32_t>& Days() const { return days_; }

  // How many times a file was read: for tests of when reading happens.
  int Reads() const { return reads_; }

 private:
  struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed{};
    bool operator==(const Stamp&) const = default;
  };
  struct File {
    std::string path;
    Stamp stamp;
    std::vector<std::int32_t> days;
  };
  static std::optional<Stamp> StampOf(const std::string& path);

  std::vector<File> files_;  // the files read, any order
  std::vector<std::int32_t> days_;
  std::optional<BusinessCalendar> calendar_;
  WeekendDays builtWeekend_ = kSaturdaySunday;
  std::vector<std::string> builtFiles_;
  std::vector<Stamp> builtStamps_;
  int reads_ = 0;
};

}  // namespace tolvane
