#include "core/holiday_tables.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/holidays_americas_and_asia_pacific.h"
#include "core/holidays_central_and_northern_europe.h"
#include "core/holidays_western_europe.h"

namespace tolvane::holiday_rules {
namespace {

constexpr std::size_t kCount = std::size(western_europe::kWesternEurope) +
                               std::size(central_and_northern_europe::kCentralAndNorthernEurope) +
                               std::size(americas_and_asia_pacific::kAmericasAndAsiaPacific);

// Sorted while compiling: nothing is done at start-up.
constexpr std::array<CalendarTable, kCount> kAll = [] {
  std::array<CalendarTable, kCount> all{};
  auto at = all.begin();
  for (const std::span<const CalendarTable> group :
       {std::span<const CalendarTable>(western_europe::kWesternEurope),
        std::span<const CalendarTable>(central_and_northern_europe::kCentralAndNorthernEurope),
        std::span<const CalendarTable>(americas_and_asia_pacific::kAmericasAndAsiaPacific)}) {
    at = std::copy(group.begin(), group.end(), at);
  }
  std::sort(all.begin(), all.end(), [](const CalendarTable& a, const CalendarTable& b) { return a.info.code < b.info.code; });
  return all;
}();
static_assert(CheckCalendars(kAll));

constexpr std::array<PublicCalendarInfo, kCount> kInfos = [] {
  std::array<PublicCalendarInfo, kCount> infos{};
  for (std::size_t i = 0; i < kCount; ++i) infos[i] = kAll[i].info;
  return infos;
}();

}  // namespace

std::span<const CalendarTable> Calendars() { return kAll; }
std::span<const PublicCalendarInfo> CalendarInfos() { return kInfos; }

}  // namespace tolvane::holiday_rules
