// A small table for the table check's own tests (tests/core/CMakeLists.txt):
// compiled with one PLANT_* defined it holds that fault, and the build has
// to stop naming it; with none it is sound and compiles.
#include "core/holiday_rules.h"

namespace tolvane::holiday_rules::planted {

inline constexpr Row kCountry[] = {
    {"New Year's Day", On(1, 1), kNextFreeWeekday},
    {"Spring Day", Nth(Mon[last], 5), kKept, 1971, 2001},
    {"Harvest Day", Nth(Thu[4], 11), kKept, 1942},
    {"Inauguration Day", On(10, 1), kKept, 2024, kOngoing, 6},
#if defined(PLANT_NO_SUCH_DAY)
    {"Thirtieth of February", On(2, 30)},
#elif defined(PLANT_ZERO_STEP)
    {"Every no years", On(6, 1), kKept, 2000, kOngoing, 0},
#elif defined(PLANT_FIRST_AFTER_LAST)
    {"Ended before it began", On(6, 1), kKept, 2001, 2000},
#elif defined(PLANT_FIFTH_WEEKDAY)
    {"Fifth Monday", Nth(Mon[5], 6)},
#endif
};
inline constexpr DatedDay kCountryDays[] = {
    {"Jubilee", Date(2002, 6, 3)},
#if defined(PLANT_NO_SUCH_DATED_DAY)
    {"Thirty-first of April", Date(2002, 4, 31)},
#endif
};
inline constexpr Row kRegion[] = {
    {"Region Day", OnOrBefore(Wed, 11, 22)},
};
inline constexpr Row kOtherCountry[] = {
    {"Other Day", Easter(1)},
};

inline constexpr CalendarTable kCalendars[] = {
    {{"XA", "Country A", ""}, {kCountry, kCountryDays}},
    {{"XA-R", "Country A", "Region"}, {kCountry, kCountryDays}, {kRegion}},
    {{"XB", "Country B", ""}, {kOtherCountry}},
#if defined(PLANT_REPEATED_CODE)
    {{"XA-R", "Country A", "Second region"}, {kCountry, kCountryDays}, {kRegion}},
#elif defined(PLANT_REGION_OF_ANOTHER_COUNTRY)
    {{"XB-R", "Country A", "Region"}, {kCountry, kCountryDays}, {kRegion}},
#endif
};
static_assert(CheckCalendars(kCalendars));

}  // namespace tolvane::holiday_rules::planted
