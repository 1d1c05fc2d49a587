#include "platform/settings_codes.h"

#include <charconv>

#include "platform/calendar_maker.h"

namespace tolvane {

Mode ModeOf(std::int16_t intMode) { return intMode == 0 ? Mode::Interval : Mode::EndDate; }

std::int16_t IntModeOf(Mode mode) { return mode == Mode::Interval ? 0 : 1; }

DateStyle DateStyleOf(std::int16_t iDateFormat) {
  if (iDateFormat == 0) return DateStyle::Short;
  if (iDateFormat == 1) return DateStyle::Medium;
  return DateStyle::Long;
}

std::int16_t IDateFormatOf(DateStyle style) {
  switch (style) {
    case DateStyle::Short:
      return 0;
    case DateStyle::Medium:
      return 1;
    case DateStyle::Long:
      break;
  }
  return 2;
}

std::optional<Unit> UnitOfIndex(int listIndex) {
  if (listIndex < 0 || listIndex >= static_cast<int>(kUnitCount)) return std::nullopt;
  return kUnits[static_cast<std::size_t>(listIndex)];
}

std::optional<WeekendSet> WeekendOf(std::string_view bizWeekend) {
  if (bizWeekend.empty()) return kSaturdaySunday;
  // At most three digits: a longer text is no code, however it reads.
  if (bizWeekend.size() > 3 || bizWeekend.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  int bits = 0;
  std::from_chars(bizWeekend.data(), bizWeekend.data() + bizWeekend.size(), bits);
  const std::optional<WeekendSet> weekend = WeekendSet::FromBits(bits);
  if (!weekend || weekend->IsWholeWeek()) return std::nullopt;
  return weekend;
}

std::string BizWeekendOf(WeekendSet weekend) {
  return weekend == kSaturdaySunday ? std::string() : std::to_string(weekend.Bits());
}

WeekendSet WeekendInForce(const Settings& settings) {
  return WeekendOf(settings.bizWeekend).value_or(kSaturdaySunday);
}

bool NamesPublicCalendar(std::string_view bizCalendar) {
  return bizCalendar.empty() || FindPublicCalendar(bizCalendar) != nullptr;
}

const PublicCalendarInfo* PublicCalendarInForce(const Settings& settings) {
  return settings.bizCalendar.empty() ? nullptr : FindPublicCalendar(settings.bizCalendar);
}

std::vector<std::string> HolidayFilesOf(const Settings& settings) {
  std::vector<std::string> files;
  for (const std::string& file : settings.bizHolidays) {
    if (!file.empty()) files.push_back(file);
  }
  return files;
}

bool IsPlainWeek(const Settings& settings) {
  return CalendarMaker::IsPlainWeek(WeekendInForce(settings), PublicCalendarInForce(settings),
                                    HolidayFilesOf(settings).size());
}

}  // namespace tolvane
