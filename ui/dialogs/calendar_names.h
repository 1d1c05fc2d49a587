// The built-in public calendars named in the user's language: the country,
// and for a region the country and the region, as the business days dialog
// lists them and the main window names the calendar in force.
#pragma once

#include <QString>
#include <vector>

#include "core/public_holidays.h"

namespace tolvane {

// "Germany" or "Germany — Bavaria", through the catalogue.
QString CalendarName(const PublicCalendarInfo& info);

// Every built-in calendar, ordered by the user's name of its country, each
// country's own calendar before its regions, the regions by name.
std::vector<const PublicCalendarInfo*> CalendarsByName();

}  // namespace tolvane
