// Public holidays of the Americas, Australia, New Zealand and Japan.
// One row a holiday: name, date rule, observance (what each weekday does
// to it), first and last year; a day off that happened once is a dated
// day of its group. Sources: each country's holiday law as named above
// its table. The words are those of holiday_rules.h.
#pragma once

#include "core/holiday_rules.h"

namespace tolvane::holiday_rules::americas_and_asia_pacific {

inline constexpr Observance kSubstitute = kNextFreeWeekday;
inline constexpr Observance kObserved = kFridayOrMonday;

// United States: the federal holidays of 5 U.S.C. 6103, observed on the
// Friday before or the Monday after by executive order 11582; the Uniform
// Monday Holiday Act moved four of them from 1971.
inline constexpr Row kUnitedStates[] = {
    {"New Year's Day", On(1, 1), kObserved},
    {"Birthday of Martin Luther King, Jr.", Nth(Mon[3], 1), kKept, 1986},
    {"Washington's Birthday", On(2, 22), kObserved, 1880, 1970},
    {"Washington's Birthday", Nth(Mon[3], 2), kKept, 1971},
    {"Memorial Day", On(5, 30), kObserved, 1888, 1970},
    {"Memorial Day", Nth(Mon[last], 5), kKept, 1971},
    {"Juneteenth National Independence Day", On(6, 19), kObserved, 2021},
    {"Independence Day", On(7, 4), kObserved},
    {"Labor Day", Nth(Mon[1], 9), kKept, 1894},
    {"Columbus Day", On(10, 12), kObserved, 1937, 1970},
    {"Columbus Day", Nth(Mon[2], 10), kKept, 1971},
    {"Veterans Day", On(11, 11), kObserved, 1938, 1970},
    {"Veterans Day", Nth(Mon[4], 10), kKept, 1971, 1977},
    {"Veterans Day", On(11, 11), kObserved, 1978},
    {"Thanksgiving Day", Nth(Thu[4], 11), kKept, 1942},
    {"Christmas Day", On(12, 25), kObserved},
};

// Canada: the general holidays of the Canada Labour Code, section 166; one
// on a weekend is kept on the next working day (section 195).
inline constexpr Row kCanada[] = {
    {"New Year's Day", On(1, 1), kSubstitute},
    {"Good Friday", Easter(-2)},
    {"Victoria Day", OnOrBefore(Mon, 5, 24), kKept, 1952},
    {"Canada Day", On(7, 1), kSubstitute},
    {"Labour Day", Nth(Mon[1], 9)},
    {"National Day for Truth and Reconciliation", On(9, 30), kSubstitute, 2021},
    {"Thanksgiving", Nth(Mon[2], 10), kKept, 1957},
    {"Remembrance Day", On(11, 11), kSubstitute, 1931},
    {"Christmas Day", On(12, 25), kSubstitute},
    {"Boxing Day", On(12, 26), kSubstitute},
};

// Mexico: Ley Federal del Trabajo, article 74, with the Mondays of the 2006
// reform; the transfer of the federal executive every six years.
inline constexpr Row kMexico[] = {
    {"New Year's Day", On(1, 1)},
    {"Constitution Day", On(2, 5), kKept, 1917, 2005},
    {"Constitution Day", Nth(Mon[1], 2), kKept, 2006},
    {"Benito Juárez's birthday", On(3, 21), kKept, kAlways, 2005},
    {"Benito Juárez's birthday", Nth(Mon[3], 3), kKept, 2006},
    {"Labour Day", On(5, 1)},
    {"Independence Day", On(9, 16)},
    {"Revolution Day", On(11, 20), kKept, kAlways, 2005},
    {"Revolution Day", Nth(Mon[3], 11), kKept, 2006},
    {"Transfer of Federal Executive Power", On(12, 1), kKept, 1970, 2018, 6},
    {"Transfer of Federal Executive Power", On(10, 1), kKept, 2024, kOngoing, 6},
    {"Christmas Day", On(12, 25)},
};

// Brazil: the national holidays of laws 662/1949, 6.802/1980 (12 October),
// 10.607/2002 and 14.759/2023 (Black Consciousness Day).
inline constexpr Row kBrazil[] = {
    {"New Year's Day", On(1, 1)},
    {"Good Friday", Easter(-2)},
    {"Tiradentes' Day", On(4, 21)},
    {"Labour Day", On(5, 1)},
    {"Independence Day", On(9, 7)},
    {"Our Lady of Aparecida", On(10, 12), kKept, 1980},
    {"All Souls' Day", On(11, 2)},
    {"Republic Proclamation Day", On(11, 15)},
    {"Black Consciousness Day", On(11, 20), kKept, 2024},
    {"Christmas Day", On(12, 25)},
};

// Australia: the days every state and territory keeps under its own
// holidays act; the King's Birthday and the rest differ between them.
inline constexpr Row kAustralia[] = {
    {"New Year's Day", On(1, 1), kSubstitute},
    {"Australia Day", On(1, 26), kSubstitute, 1935},
    {"Good Friday", Easter(-2)},
    {"Easter Monday", Easter(1)},
    {"Anzac Day", On(4, 25)},
    {"Christmas Day", On(12, 25), kSubstitute},
    {"Boxing Day", On(12, 26), kSubstitute},
};
inline constexpr DatedDay kAustraliaDays[] = {
    {"National Day of Mourning for Queen Elizabeth II", Date(2022, 9, 22)},
};

// New Zealand: the Holidays Act 2003, section 44, with Waitangi Day and
// Anzac Day kept on a Monday from 2014 (Holidays (Full Recognition of
// Waitangi Day and ANZAC Day) Amendment Act 2013), and the Te Kāhui o
// Matariki Public Holiday Act 2022, whose schedule dates Matariki to 2052.
inline constexpr Row kNewZealand[] = {
    {"New Year's Day", On(1, 1), kSubstitute},
    {"Day after New Year's Day", On(1, 2), kSubstitute},
    {"Waitangi Day", On(2, 6), kKept, 1974, 2013},
    {"Waitangi Day", On(2, 6), kNextMonday, 2014},
    {"Good Friday", Easter(-2)},
    {"Easter Monday", Easter(1)},
    {"Anzac Day", On(4, 25), kKept, 1921, 2013},
    {"Anzac Day", On(4, 25), kNextMonday, 2014},
    {"Sovereign's Birthday", Nth(Mon[1], 6), kKept, 1952},
    {"Labour Day", Nth(Mon[4], 10), kKept, 1910},
    {"Christmas Day", On(12, 25), kSubstitute},
    {"Boxing Day", On(12, 26), kSubstitute},
};
inline constexpr DatedDay kNewZealandDays[] = {
    {"Queen Elizabeth II Memorial Day", Date(2022, 9, 26)},
    {"Matariki", Date(2022, 6, 24)},
    {"Matariki", Date(2023, 7, 14)},
    {"Matariki", Date(2024, 6, 28)},
    {"Matariki", Date(2025, 6, 20)},
    {"Matariki", Date(2026, 7, 10)},
    {"Matariki", Date(2027, 6, 25)},
    {"Matariki", Date(2028, 7, 14)},
    {"Matariki", Date(2029, 7, 6)},
    {"Matariki", Date(2030, 6, 21)},
    {"Matariki", Date(2031, 7, 11)},
    {"Matariki", Date(2032, 7, 2)},
    {"Matariki", Date(2033, 6, 24)},
    {"Matariki", Date(2034, 7, 7)},
    {"Matariki", Date(2035, 6, 29)},
    {"Matariki", Date(2036, 7, 18)},
    {"Matariki", Date(2037, 7, 10)},
    {"Matariki", Date(2038, 6, 25)},
    {"Matariki", Date(2039, 7, 15)},
    {"Matariki", Date(2040, 7, 6)},
    {"Matariki", Date(2041, 7, 19)},
    {"Matariki", Date(2042, 7, 11)},
    {"Matariki", Date(2043, 7, 3)},
    {"Matariki", Date(2044, 6, 24)},
    {"Matariki", Date(2045, 7, 7)},
    {"Matariki", Date(2046, 6, 29)},
    {"Matariki", Date(2047, 7, 19)},
    {"Matariki", Date(2048, 7, 3)},
    {"Matariki", Date(2049, 6, 25)},
    {"Matariki", Date(2050, 7, 15)},
    {"Matariki", Date(2051, 6, 30)},
    {"Matariki", Date(2052, 6, 21)},
};

// Japan: the Act on National Holidays (law 178 of 1948) and its
// amendments; the substitute holiday from 12 April 1973 (its first two
// days listed by date), the citizens' holiday between two holidays from
// 1985, and the Olympic moves of 2020 and 2021 (special measures acts).
inline constexpr Row kJapan[] = {
    {"New Year's Day", On(1, 1), kKept, 1949},
    {"Coming of Age Day", On(1, 15), kKept, 1949, 1999},
    {"Coming of Age Day", Nth(Mon[2], 1), kKept, 2000},
    {"National Foundation Day", On(2, 11), kKept, 1967},
    {"Emperor's Birthday", On(2, 23), kKept, 2020},
    {"Vernal Equinox Day", VernalEquinox(), kKept, 1949},
    {"Emperor's Birthday", On(4, 29), kKept, 1949, 1988},
    {"Greenery Day", On(4, 29), kKept, 1989, 2006},
    {"Showa Day", On(4, 29), kKept, 2007},
    {"Constitution Memorial Day", On(5, 3), kKept, 1949},
    {"Greenery Day", On(5, 4), kKept, 2007},
    {"Children's Day", On(5, 5), kKept, 1949},
    {"Marine Day", On(7, 20), kKept, 1996, 2002},
    {"Marine Day", Nth(Mon[3], 7), kKept, 2003, 2019},
    {"Marine Day", On(7, 23), kKept, 2020, 2020},
    {"Marine Day", On(7, 22), kKept, 2021, 2021},
    {"Marine Day", Nth(Mon[3], 7), kKept, 2022},
    {"Mountain Day", On(8, 11), kKept, 2016, 2019},
    {"Mountain Day", On(8, 10), kKept, 2020, 2020},
    {"Mountain Day", On(8, 8), kKept, 2021, 2021},
    {"Mountain Day", On(8, 11), kKept, 2022},
    {"Respect for the Aged Day", On(9, 15), kKept, 1966, 2002},
    {"Respect for the Aged Day", Nth(Mon[3], 9), kKept, 2003},
    {"Autumnal Equinox Day", AutumnalEquinox(), kKept, 1948},
    {"Health and Sports Day", On(10, 10), kKept, 1966, 1999},
    {"Health and Sports Day", Nth(Mon[2], 10), kKept, 2000, 2019},
    {"Sports Day", On(7, 24), kKept, 2020, 2020},
    {"Sports Day", On(7, 23), kKept, 2021, 2021},
    {"Sports Day", Nth(Mon[2], 10), kKept, 2022},
    {"Culture Day", On(11, 3), kKept, 1948},
    {"Labour Thanksgiving Day", On(11, 23), kKept, 1948},
    {"Emperor's Birthday", On(12, 23), kKept, 1989, 2018},
};
inline constexpr DatedDay kJapanDays[] = {
    {"Wedding of Crown Prince Akihito", Date(1959, 4, 10)},
    {"Substitute holiday", Date(1973, 4, 30)},
    {"Substitute holiday", Date(1973, 9, 24)},
    {"State Funeral of Emperor Showa", Date(1989, 2, 24)},
    {"Enthronement Ceremony of Emperor Akihito", Date(1990, 11, 12)},
    {"Wedding of Crown Prince Naruhito", Date(1993, 6, 9)},
    {"Enthronement of Emperor Naruhito", Date(2019, 5, 1)},
    {"Enthronement Ceremony of Emperor Naruhito", Date(2019, 10, 22)},
};
// The substitute holiday (article 3.2) and the citizens' holiday (3.3),
// passes over the year once its holidays are dated.
inline constexpr Pass kJapanPasses[] = {
    SubstituteOnNextFreeDay(Sun, 1974),
    DayBetweenHolidays("Citizens' Holiday", Sun, 1986),
};

// The group's calendars, in any order (holiday_tables.cpp sorts them).
inline constexpr CalendarTable kAmericasAndAsiaPacific[] = {
    {{"US", "United States", ""}, {kUnitedStates}},
    {{"CA", "Canada", ""}, {kCanada}},
    {{"MX", "Mexico", ""}, {kMexico}},
    {{"BR", "Brazil", ""}, {kBrazil}},
    {{"AU", "Australia", ""}, {kAustralia, kAustraliaDays}},
    {{"NZ", "New Zealand", ""}, {kNewZealand, kNewZealandDays}},
    {{"JP", "Japan", ""}, {kJapan, kJapanDays}, {}, kJapanPasses},
};

}  // namespace tolvane::holiday_rules::americas_and_asia_pacific
