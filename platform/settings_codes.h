// The settings record's stored whole numbers as the core's types, and the
// codes written back. The record keeps whatever number was stored, so a
// value that names no entry is only read here, the way the program has
// always acted on it, and is saved again unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculation.h"
#include "core/calendar.h"
#include "core/date_format.h"
#include "core/public_holidays.h"
#include "core/weekend_set.h"
#include "platform/settings.h"

namespace tolvane {

// intMode: 0 Interval, any other End Date.
Mode ModeOf(std::int16_t intMode);
// 0 for Interval, 1 for End Date.
std::int16_t IntModeOf(Mode mode);

// iDateFormat: 0 Short, 1 Medium, any other Long.
DateStyle DateStyleOf(std::int16_t iDateFormat);
// 0 for Short, 1 for Medium, 2 for Long.
std::int16_t IDateFormatOf(DateStyle style);

// An index of the unit list, as increment stores it: 0..6 in the order of
// Unit; nullopt for any other index (-1 is no entry chosen).
std::optional<Unit> UnitOfIndex(int listIndex);

// bizWeekend: "" (no key stored) is Saturday and Sunday; the decimal
// digits of 0..126 are the days off as WeekendSet::FromBits reads them, 0
// none at all. nullopt for any other text: 127 (every day off), a sign,
// a larger number, anything but digits.
std::optional<WeekendSet> WeekendOf(std::string_view bizWeekend);
// The code of weekend: "" for Saturday and Sunday, which a store without
// the key also gives, else its decimal bits ("0" for no day off).
std::string BizWeekendOf(WeekendSet weekend);
// The weekend the settings put in force: Saturday and Sunday in place of a
// stored text that names no weekend (start-up says so once).
WeekendSet WeekendInForce(const Settings& settings);

// bizCalendar: "" (no key stored) is no public holidays; a built-in
// calendar's code in any letter case is that calendar. False for any other
// text, which is used as none (start-up says so once).
bool NamesPublicCalendar(std::string_view bizCalendar);
// The public holidays the settings put in force; nullptr for none.
const PublicCalendarInfo* PublicCalendarInForce(const Settings& settings);

// The holiday files named in the settings, in order, without empty slots.
std::vector<std::string> HolidayFilesOf(const Settings& settings);
// True when the settings' calendar is the Monday-to-Friday week without
// public holidays or holiday files, which needs no file and no calendar of its own.
bool IsPlainWeek(const Settings& settings);

}  // namespace tolvane
