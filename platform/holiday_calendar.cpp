#include "platform/holiday_calendar.h"

#include <algorithm>
#include <system_error>

#include "core/conversions.h"

namespace tolvane {

WeekendDays WeekendOfSetting(const std::string& text) {
  const std::optional<std::int16_t> bits = WholeNumber(text);
  if (!bits || *bits <= 0 || *bits >= kAllWeek) return kSaturdaySunday;
  return static_cast<WeekendDays>(*bits);
}

std::string WeekendSetting(WeekendDays weekend) { return DecimalText(weekend & kAllWeek); }

std::vector<std::string> HolidayFilesOf(const Settings& settings) {
  std::vector<std::string> files;
  for (const std::string& file : settings.bizHolidays) {
    if (!file.empty()) files.push_back(file);
  }
  return files;
}

bool IsPlainWeek(const Settings& settings) {
  return WeekendOfSetting(settings.bizWeekend) == kSaturdaySunday && HolidayFilesOf(settings).empty();
}

std::optional<HolidayCalendar::Stamp> HolidayCalendar::StampOf(const std::string& path) {
  std::error_code error;
  const std::filesystem::path p(std::u8string(path.begin(), path.end()));
  const std::uintmax_t size = std::filesystem::file_size(p, error);
  if (error) return std::nullopt;
  const std::filesystem::file_time_type changed = std::filesystem::last_write_time(p, error);
  if (error) return std::nullopt;
  return Stamp{size, changed};
}

HolidayCalendar::Outcome HolidayCalendar::Get(WeekendDays weekend, const std::vector<std::string>& files) {
  // Each file as it stands now: one whose stamp changed (or that cannot
  // be looked at) is read again.
  std::vector<Stamp> stamps;
  for (const std::string& path : files) {
    const std::optional<Stamp> stamp = StampOf(path);
    auto cached = std::find_if(files_.begin(), files_.end(), [&](const File& f) { return f.path == path; });
    if (stamp && cached != files_.end() && cached->stamp == *stamp) {
      stamps.push_back(*stamp);
      continue;
    }
    if (cached != files_.end()) files_.erase(cached);
    HolidayDays days;
    ++reads_;
    if (std::optional<HolidayFileError> error = ReadHolidayFile(path, days)) {
      calendar_.reset();
      return {nullptr, std::move(error)};
    }
    // A file that changed while it was read is read again next time.
    const Stamp read = StampOf(path).value_or(Stamp{});
    files_.push_back({path, read, days.Days()});
    stamps.push_back(read);
  }
  if (calendar_ && weekend == builtWeekend_ && files == builtFiles_ && stamps == builtStamps_) {
    return {&*calendar_, std::nullopt};
  }
  days_.clear();
  for (const std::string& path : files) {
    const auto f = std::find_if(files_.begin(), files_.end(), [&](const File& file) { return file.path == path; });
    days_.insert(days_.end(), f->days.begin(), f->days.end());
  }
  std::sort(days_.begin(), days_.end());
  days_.erase(std::unique(days_.begin(), days_.end()), days_.end());
  // Files no longer chosen are forgotten.
  std::erase_if(files_, [&](const File& f) { return std::find(files.begin(), files.end(), f.path) == files.end(); });
  calendar_ = BusinessCalendar::Make(weekend, days_);
  builtWeekend_ = weekend;
  builtFiles_ = files;
  builtStamps_ = stamps;
  if (!calendar_) return {nullptr, HolidayFileError{HolidayFault::NotHolidays, "a weekend of all seven days"}};
  return {&*calendar_, std::nullopt};
}

}  // namespace tolvane
