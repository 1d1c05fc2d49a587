// The built-in calendars together: the three groups' tables (holidays_*.h)
// joined, sorted by code and checked when the program is compiled.
#pragma once

#include <span>

#include "core/holiday_rules.h"

namespace tolvane::holiday_rules {

// Every calendar, sorted by code.
std::span<const CalendarTable> Calendars();
// Their names in the same order: CalendarInfos()[i] is Calendars()[i].info.
std::span<const PublicCalendarInfo> CalendarInfos();

}  // namespace tolvane::holiday_rules
