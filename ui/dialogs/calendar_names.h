// The built-in public calendars named in the user's language: the country,
// and for a region the country and the region, as the business days dialog
// lists them and the main window names the calendar in force.
#pragma once

#include <QString>
#include <span>
#include <vector>

#include "core/public_holidays.h"

namespace tolvane {

// "Germany" or "Germany — Bavaria", through the catalogue: the names of
// CalendarDisplayName in the user's language.
QString CalendarName(const PublicCalendarInfo& info);

// A holiday's name through the catalogue, "(observed)" or "(substitute
// day)" after it as its kind has it: EnglishName in the user's language.
QString HolidayName(const PublicHoliday& holiday);

// The names the catalogue holds for the tables, written from them by the
// build (catalogue_names.cmake): countries and regions, and holidays.
std::span<const char* const> CatalogueCalendarNames();
std::span<const char* const> CatalogueHolidayNames();
// The same countries and regions again, as the keys of their readings.
std::span<const char* const> CatalogueCalendarReadings();

// How the name is read in the user's language: the country's reading and,
// for a region, a blank and the region's. A reading is the name itself
// unless the catalogue gives one (日本 is read にほん).
QString CalendarReading(const PublicCalendarInfo& info);

// Every built-in calendar, ordered by the reading of its country's name
// under the rules of the catalogue's language, each country's own calendar
// before its regions, the regions by reading.
std::vector<const PublicCalendarInfo*> CalendarsByName();

}  // namespace tolvane
