// Public holidays built in: a calendar per country and region, its
// holidays worked out from its table (holiday_rules.h, holiday_tables.h)
// one year at a time, when a year is first asked for. A BusinessCalendar
// takes the days of the years it needs; the names are for listings and
// summaries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/business_calendar.h"
#include "core/holiday_rules.h"

namespace tolvane {

// A calendar's name: the country alone, or the country and the region
// put into pattern (%1 the country, %2 the region) for a region's. The
// window passes the names and the pattern in the user's language.
inline constexpr std::string_view kCountryAndRegion = "%1 \u2014 %2";
std::string CalendarDisplayName(std::string_view country, std::string_view region,
                                std::string_view pattern = kCountryAndRegion);
// "Germany", "Germany \u2014 Bavaria": the English names.
std::string CalendarDisplayName(const PublicCalendarInfo& info);

// Every built-in calendar, sorted by code.
std::span<const PublicCalendarInfo> PublicCalendars();

// The calendar of a code in any letter case; nullptr for an unknown code.
const PublicCalendarInfo* FindPublicCalendar(std::string_view code);

// Up to `count` known codes closest to an unknown one, the closest first:
// codes of the same country first, then by edit distance.
std::vector<std::string_view> ClosestCalendarCodes(std::string_view code, std::size_t count = 3);

struct PublicHoliday {
  std::int32_t day = 0;   // day number (days since 1970-01-01)
  std::string_view name;  // English, from the table
  HolidayKind kind = HolidayKind::Holiday;
};

// "Christmas Day", "Christmas Day (substitute day)", "Independence Day (observed)".
std::string EnglishName(const PublicHoliday& holiday);

// A calendar's holidays, worked out when asked for. As the YearlyHolidays
// of a BusinessCalendar it gives the years the calendar's walks reach.
class PublicHolidays : public YearlyHolidays {
 public:
  // info: one of PublicCalendars().
  explicit PublicHolidays(const PublicCalendarInfo& info);

  const PublicCalendarInfo& Info() const { return table_->info; }

  // The holidays dated in a year of the range [100, 9999], by day, worked
  // out on the first call for that year; empty for a year outside it.
  const std::vector<PublicHoliday>& OfYear(int year);

  // Every holiday day of the range, ascending, each once.
  std::vector<std::int32_t> Days() const;
  // The same of the years [first, last] alone, appended to out.
  void AddYears(int first, int last, std::vector<std::int32_t>& out) override;

  // The next `count` holidays on or after the day `from`, by day; fewer
  // near the end of the range.
  std::vector<PublicHoliday> Next(std::int32_t from, std::size_t count);

 private:
  const holiday_rules::CalendarTable* table_;
  std::map<int, std::vector<PublicHoliday>> years_;
};

}  // namespace tolvane
