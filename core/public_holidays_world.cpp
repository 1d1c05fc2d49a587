// Public holidays of the Americas, Australia, New Zealand and Japan. One
// row a holiday: name, date rule, what a weekend does to it, first and
// last year. Sources: each country's holiday law as named above its table.
#include "core/holiday_rules.h"

namespace tolvane::holiday_rules {
namespace {

constexpr auto kSubstitute = Weekend::NextWeekday;
constexpr auto kObserved = Weekend::FridayOrMonday;

// United States: the federal holidays of 5 U.S.C. 6103, observed on the
// Friday before or the Monday after by executive order 11582; the Uniform
// Monday Holiday Act moved four of them from 1971.
constexpr Row kUnitedStates[] = {
    {"New Year's Day", On(1, 1), kObserved},
    {"Birthday of Martin Luther King, Jr.", Nth(3, Mon, 1), Weekend::Kept, 1986},
    {"Washington's Birthday", On(2, 22), kObserved, 1880, 1970},
    {"Washington's Birthday", Nth(3, Mon, 2), Weekend::Kept, 1971},
    {"Memorial Day", On(5, 30), kObserved, 1888, 1970},
    {"Memorial Day", Last(Mon, 5), Weekend::Kept, 1971},
    {"Juneteenth National Independence Day", On(6, 19), kObserved, 2021},
    {"Independence Day", On(7, 4), kObserved},
    {"Labor Day", Nth(1, Mon, 9), Weekend::Kept, 1894},
    {"Columbus Day", On(10, 12), kObserved, 1937, 1970},
    {"Columbus Day", Nth(2, Mon, 10), Weekend::Kept, 1971},
    {"Veterans Day", On(11, 11), kObserved, 1938, 1970},
    {"Veterans Day", Nth(4, Mon, 10), Weekend::Kept, 1971, 1977},
    {"Veterans Day", On(11, 11), kObserved, 1978},
    {"Thanksgiving Day", Nth(4, Thu, 11), Weekend::Kept, 1942},
    {"Christmas Day", On(12, 25), kObserved},
};

// Canada: the general holidays of the Canada Labour Code, section 166; one
// on a weekend is kept on the next working day (section 195).
constexpr Row kCanada[] = {
    {"New Year's Day", On(1, 1), kSubstitute},
    {"Good Friday", Easter(-2)},
    {"Victoria Day", OnOrBefore(Mon, 5, 24), Weekend::Kept, 1952},
    {"Canada Day", On(7, 1), kSubstitute},
    {"Labour Day", Nth(1, Mon, 9)},
    {"National Day for Truth and Reconciliation", On(9, 30), kSubstitute, 2021},
    {"Thanksgiving", Nth(2, Mon, 10), Weekend::Kept, 1957},
    {"Remembrance Day", On(11, 11), kSubstitute, 1931},
    {"Christmas Day", On(12, 25), kSubstitute},
    {"Boxing Day", On(12, 26), kSubstitute},
};

// Mexico: Ley Federal del Trabajo, article 74, with the Mondays of the 2006
// reform; the transfer of the federal executive every six years.
constexpr Row kMexico[] = {
    {"New Year's Day", On(1, 1)},
    {"Constitution Day", On(2, 5), Weekend::Kept, 1917, 2005},
    {"Constitution Day", Nth(1, Mon, 2), Weekend::Kept, 2006},
    {"Benito Juárez's birthday", On(3, 21), Weekend::Kept, kAlways, 2005},
    {"Benito Juárez's birthday", Nth(3, Mon, 3), Weekend::Kept, 2006},
    {"Labour Day", On(5, 1)},
    {"Independence Day", On(9, 16)},
    {"Revolution Day", On(11, 20), Weekend::Kept, kAlways, 2005},
    {"Revolution Day", Nth(3, Mon, 11), Weekend::Kept, 2006},
    {"Transfer of Federal Executive Power", On(12, 1), Weekend::Kept, 1970, 2018, 6},
    {"Transfer of Federal Executive Power", On(10, 1), Weekend::Kept, 2024, kOngoing, 6},
    {"Christmas Day", On(12, 25)},
};

// Brazil: the national holidays of laws 662/1949, 6.802/1980 (12 October),
// 10.607/2002 and 14.759/2023 (Black Consciousness Day).
constexpr Row kBrazil[] = {
    {"New Year's Day", On(1, 1)},
    {"Good Friday", Easter(-2)},
    {"Tiradentes' Day", On(4, 21)},
    {"Labour Day", On(5, 1)},
    {"Independence Day", On(9, 7)},
    {"Our Lady of Aparecida", On(10, 12), Weekend::Kept, 1980},
    {"All Souls' Day", On(11, 2)},
    {"Republic Proclamation Day", On(11, 15)},
    {"Black Consciousness Day", On(11, 20), Weekend::Kept, 2024},
    {"Christmas Day", On(12, 25)},
};

// Australia: the days every state and territory keeps under its own
// holidays act; the King's Birthday and the rest differ between them.
constexpr Row kAustralia[] = {
    {"New Year's Day", On(1, 1), kSubstitute},
    {"Australia Day", On(1, 26), kSubstitute, 1935},
    {"Good Friday", Easter(-2)},
    {"Easter Monday", Easter(1)},
    {"Anzac Day", On(4, 25)},
    {"Christmas Day", On(12, 25), kSubstitute},
    {"Boxing Day", On(12, 26), kSubstitute},
    {"National Day of Mourning for Queen Elizabeth II", On(9, 22), Weekend::Kept, 2022, 2022},
};

// New Zealand: the Holidays Act 2003, section 44, with Waitangi Day and
// Anzac Day kept on a Monday from 2014 (Holidays (Full Recognition of
// Waitangi Day and ANZAC Day) Amendment Act 2013), and the Te Kāhui o
// Matariki Public Holiday Act 2022, whose schedule dates Matariki to 2052.
constexpr Row kNewZealand[] = {
    {"New Year's Day", On(1, 1), kSubstitute},
    {"Day after New Year's Day", On(1, 2), kSubstitute},
    {"Waitangi Day", On(2, 6), Weekend::Kept, 1974, 2013},
    {"Waitangi Day", On(2, 6), Weekend::NextMonday, 2014},
    {"Good Friday", Easter(-2)},
    {"Easter Monday", Easter(1)},
    {"Anzac Day", On(4, 25), Weekend::Kept, 1921, 2013},
    {"Anzac Day", On(4, 25), Weekend::NextMonday, 2014},
    {"Sovereign's Birthday", Nth(1, Mon, 6), Weekend::Kept, 1952},
    {"Labour Day", Nth(4, Mon, 10), Weekend::Kept, 1910},
    {"Christmas Day", On(12, 25), kSubstitute},
    {"Boxing Day", On(12, 26), kSubstitute},
    {"Queen Elizabeth II Memorial Day", On(9, 26), Weekend::Kept, 2022, 2022},
    {"Matariki", On(6, 24), Weekend::Kept, 2022, 2022},
    {"Matariki", On(7, 14), Weekend::Kept, 2023, 2023},
    {"Matariki", On(6, 28), Weekend::Kept, 2024, 2024},
    {"Matariki", On(6, 20), Weekend::Kept, 2025, 2025},
    {"Matariki", On(7, 10), Weekend::Kept, 2026, 2026},
    {"Matariki", On(6, 25), Weekend::Kept, 2027, 2027},
    {"Matariki", On(7, 14), Weekend::Kept, 2028, 2028},
    {"Matariki", On(7, 6), Weekend::Kept, 2029, 2029},
    {"Matariki", On(6, 21), Weekend::Kept, 2030, 2030},
    {"Matariki", On(7, 11), Weekend::Kept, 2031, 2031},
    {"Matariki", On(7, 2), Weekend::Kept, 2032, 2032},
    {"Matariki", On(6, 24), Weekend::Kept, 2033, 2033},
    {"Matariki", On(7, 7), Weekend::Kept, 2034, 2034},
    {"Matariki", On(6, 29), Weekend::Kept, 2035, 2035},
    {"Matariki", On(7, 18), Weekend::Kept, 2036, 2036},
    {"Matariki", On(7, 10), Weekend::Kept, 2037, 2037},
    {"Matariki", On(6, 25), Weekend::Kept, 2038, 2038},
    {"Matariki", On(7, 15), Weekend::Kept, 2039, 2039},
    {"Matariki", On(7, 6), Weekend::Kept, 2040, 2040},
    {"Matariki", On(7, 19), Weekend::Kept, 2041, 2041},
    {"Matariki", On(7, 11), Weekend::Kept, 2042, 2042},
    {"Matariki", On(7, 3), Weekend::Kept, 2043, 2043},
    {"Matariki", On(6, 24), Weekend::Kept, 2044, 2044},
    {"Matariki", On(7, 7), Weekend::Kept, 2045, 2045},
    {"Matariki", On(6, 29), Weekend::Kept, 2046, 2046},
    {"Matariki", On(7, 19), Weekend::Kept, 2047, 2047},
    {"Matariki", On(7, 3), Weekend::Kept, 2048, 2048},
    {"Matariki", On(6, 25), Weekend::Kept, 2049, 2049},
    {"Matariki", On(7, 15), Weekend::Kept, 2050, 2050},
    {"Matariki", On(6, 30), Weekend::Kept, 2051, 2051},
    {"Matariki", On(6, 21), Weekend::Kept, 2052, 2052},
};

// Japan: the Act on National Holidays (law 178 of 1948) and its
// amendments; the substitute holiday from 12 April 1973 (its first two
// days listed by date), the citizens' holiday between two holidays from
// 1985, and the Olympic moves of 2020 and 2021 (special measures acts).
constexpr Row kJapan[] = {
    {"New Year's Day", On(1, 1), Weekend::Kept, 1949},
    {"Coming of Age Day", On(1, 15), Weekend::Kept, 1949, 1999},
    {"Coming of Age Day", Nth(2, Mon, 1), Weekend::Kept, 2000},
    {"National Foundation Day", On(2, 11), Weekend::Kept, 1967},
    {"Emperor's Birthday", On(2, 23), Weekend::Kept, 2020},
    {"Vernal Equinox Day", VernalEquinox(), Weekend::Kept, 1949},
    {"Emperor's Birthday", On(4, 29), Weekend::Kept, 1949, 1988},
    {"Greenery Day", On(4, 29), Weekend::Kept, 1989, 2006},
    {"Showa Day", On(4, 29), Weekend::Kept, 2007},
    {"Constitution Memorial Day", On(5, 3), Weekend::Kept, 1949},
    {"Greenery Day", On(5, 4), Weekend::Kept, 2007},
    {"Children's Day", On(5, 5), Weekend::Kept, 1949},
    {"Marine Day", On(7, 20), Weekend::Kept, 1996, 2002},
    {"Marine Day", Nth(3, Mon, 7), Weekend::Kept, 2003, 2019},
    {"Marine Day", On(7, 23), Weekend::Kept, 2020, 2020},
    {"Marine Day", On(7, 22), Weekend::Kept, 2021, 2021},
    {"Marine Day", Nth(3, Mon, 7), Weekend::Kept, 2022},
    {"Mountain Day", On(8, 11), Weekend::Kept, 2016, 2019},
    {"Mountain Day", On(8, 10), Weekend::Kept, 2020, 2020},
    {"Mountain Day", On(8, 8), Weekend::Kept, 2021, 2021},
    {"Mountain Day", On(8, 11), Weekend::Kept, 2022},
    {"Respect for the Aged Day", On(9, 15), Weekend::Kept, 1966, 2002},
    {"Respect for the Aged Day", Nth(3, Mon, 9), Weekend::Kept, 2003},
    {"Autumnal Equinox Day", AutumnalEquinox(), Weekend::Kept, 1948},
    {"Health and Sports Day", On(10, 10), Weekend::Kept, 1966, 1999},
    {"Health and Sports Day", Nth(2, Mon, 10), Weekend::Kept, 2000, 2019},
    {"Sports Day", On(7, 24), Weekend::Kept, 2020, 2020},
    {"Sports Day", On(7, 23), Weekend::Kept, 2021, 2021},
    {"Sports Day", Nth(2, Mon, 10), Weekend::Kept, 2022},
    {"Culture Day", On(11, 3), Weekend::Kept, 1948},
    {"Labour Thanksgiving Day", On(11, 23), Weekend::Kept, 1948},
    {"Emperor's Birthday", On(12, 23), Weekend::Kept, 1989, 2018},
    {"Wedding of Crown Prince Akihito", On(4, 10), Weekend::Kept, 1959, 1959},
    {"Substitute holiday", On(4, 30), Weekend::Kept, 1973, 1973},
    {"Substitute holiday", On(9, 24), Weekend::Kept, 1973, 1973},
    {"State Funeral of Emperor Showa", On(2, 24), Weekend::Kept, 1989, 1989},
    {"Enthronement Ceremony of Emperor Akihito", On(11, 12), Weekend::Kept, 1990, 1990},
    {"Wedding of Crown Prince Naruhito", On(6, 9), Weekend::Kept, 1993, 1993},
    {"Enthronement of Emperor Naruhito", On(5, 1), Weekend::Kept, 2019, 2019},
    {"Enthronement Ceremony of Emperor Naruhito", On(10, 22), Weekend::Kept, 2019, 2019},
    {"Substitute holiday", SubstituteAfterSunday(), Weekend::Kept, 1974},
    {"Citizens' Holiday", BetweenHolidays(), Weekend::Kept, 1986},
};

constexpr std::span<const Row> kNone;

constexpr CalendarRows kCalendars[] = {
    {{"US", "United States", ""}, kUnitedStates, kNone},
    {{"CA", "Canada", ""}, kCanada, kNone},
    {{"MX", "Mexico", ""}, kMexico, kNone},
    {{"BR", "Brazil", ""}, kBrazil, kNone},
    {{"AU", "Australia", ""}, kAustralia, kNone},
    {{"NZ", "New Zealand", ""}, kNewZealand, kNone},
    {{"JP", "Japan", ""}, kJapan, kNone},
};

}  // namespace

std::span<const CalendarRows> OtherCalendars() { return kCalendars; }

}  // namespace tolvane::holiday_rules
