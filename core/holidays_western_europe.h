// Public holidays of the United Kingdom, Ireland, France, the Benelux
// countries, Spain, Portugal and Italy.
// One row a holiday: name, date rule, observance (what each weekday does
// to it), first and last year; a day off that happened once is a dated
// day of its group. Sources: each country's holiday law as named above
// its table. The words are those of holiday_rules.h.
#pragma once

#include "core/holiday_rules.h"

namespace tolvane::holiday_rules::western_europe {

inline constexpr Observance kSubstitute = kNextFreeWeekday;

// United Kingdom: the Banking and Financial Dealings Act 1971, its
// schedule 1, and the royal proclamations that moved or added days. A
// bank holiday on a weekend gives the next weekday that is none yet.
inline constexpr Row kUnitedKingdom[] = {
    {"New Year's Day", On(1, 1), kSubstitute, 1974},
    {"Good Friday", Easter(-2)},
    {"Early May bank holiday", Nth(Mon[1], 5), kKept, 1978, 1994},
    {"Early May bank holiday (VE Day)", On(5, 8), kKept, 1995, 1995},
    {"Early May bank holiday", Nth(Mon[1], 5), kKept, 1996, 2019},
    {"Early May bank holiday (VE Day)", On(5, 8), kKept, 2020, 2020},
    {"Early May bank holiday", Nth(Mon[1], 5), kKept, 2021},
    {"Spring bank holiday", Nth(Mon[last], 5), kKept, 1971, 2001},
    {"Spring bank holiday", On(6, 4), kKept, 2002, 2002},
    {"Spring bank holiday", Nth(Mon[last], 5), kKept, 2003, 2011},
    {"Spring bank holiday", On(6, 4), kKept, 2012, 2012},
    {"Spring bank holiday", Nth(Mon[last], 5), kKept, 2013, 2021},
    {"Spring bank holiday", On(6, 2), kKept, 2022, 2022},
    {"Spring bank holiday", Nth(Mon[last], 5), kKept, 2023},
    {"Christmas Day", On(12, 25), kSubstitute},
    {"Boxing Day", On(12, 26), kSubstitute},
};
inline constexpr DatedDay kUnitedKingdomDays[] = {
    {"Silver Jubilee of Queen Elizabeth II", Date(1977, 6, 7)},
    {"Wedding of Prince Charles and Lady Diana Spencer", Date(1981, 7, 29)},
    {"Millennium celebrations", Date(1999, 12, 31)},
    {"Golden Jubilee of Queen Elizabeth II", Date(2002, 6, 3)},
    {"Wedding of Prince William and Catherine Middleton", Date(2011, 4, 29)},
    {"Diamond Jubilee of Queen Elizabeth II", Date(2012, 6, 5)},
    {"Platinum Jubilee of Queen Elizabeth II", Date(2022, 6, 3)},
    {"State Funeral of Queen Elizabeth II", Date(2022, 9, 19)},
    {"Coronation of King Charles III", Date(2023, 5, 8)},
};
inline constexpr Row kEnglandAndWales[] = {
    {"Easter Monday", Easter(1)},
    {"Summer bank holiday", Nth(Mon[last], 8), kKept, 1971},
};
inline constexpr Row kScotland[] = {
    {"2nd January", On(1, 2), kSubstitute, 1974},
    {"Summer bank holiday", Nth(Mon[1], 8)},
    {"St Andrew's Day", On(11, 30), kSubstitute, 2007},
};
inline constexpr Row kNorthernIreland[] = {
    {"St Patrick's Day", On(3, 17), kSubstitute, 1971},
    {"Easter Monday", Easter(1)},
    {"Battle of the Boyne (Orangemen's Day)", On(7, 12), kSubstitute, 1971},
    {"Summer bank holiday", Nth(Mon[last], 8), kKept, 1971},
};

// Ireland: the Organisation of Working Time Act 1997, schedule 2, and the
// Holidays (Employees) Act 1973 before it; a holiday on a weekend is kept
// on the next working day, as the banks and the State close then.
inline constexpr Row kIreland[] = {
    {"New Year's Day", On(1, 1), kSubstitute, 1974},
    {"St Brigid's Day", FridayElseFirstMonday(2, 1), kKept, 2023},
    {"St Patrick's Day", On(3, 17), kSubstitute},
    {"Easter Monday", Easter(1)},
    {"May Day", Nth(Mon[1], 5), kKept, 1994},
    {"June bank holiday", Nth(Mon[1], 6), kKept, 1973},
    {"August bank holiday", Nth(Mon[1], 8)},
    {"October bank holiday", Nth(Mon[last], 10), kKept, 1977},
    {"Christmas Day", On(12, 25), kSubstitute},
    {"St Stephen's Day", On(12, 26), kSubstitute},
};
inline constexpr DatedDay kIrelandDays[] = {
    {"Day of remembrance and recognition", Date(2022, 3, 18)},
};

// France: Code du travail, article L3133-1, and for Alsace-Moselle the
// local law kept from 1918 (Good Friday, 26 December).
inline constexpr Row kFrance[] = {
    {"New Year's Day", On(1, 1)},
    {"Easter Monday", Easter(1)},
    {"Labour Day", On(5, 1)},
    {"Victory in Europe Day", On(5, 8), kKept, 1982},
    {"Ascension Day", Easter(39)},
    {"Whit Monday", Easter(50)},
    {"Bastille Day", On(7, 14), kKept, 1880},
    {"Assumption Day", On(8, 15)},
    {"All Saints' Day", On(11, 1)},
    {"Armistice Day", On(11, 11), kKept, 1922},
    {"Christmas Day", On(12, 25)},
};
inline constexpr Row kAlsaceMoselle[] = {
    {"Good Friday", Easter(-2)},
    {"St. Stephen's Day", On(12, 26)},
};

// Belgium: the law of 4 January 1974 on public holidays.
inline constexpr Row kBelgium[] = {
    {"New Year's Day", On(1, 1)},
    {"Easter Monday", Easter(1)},
    {"Labour Day", On(5, 1)},
    {"Ascension Day", Easter(39)},
    {"Whit Monday", Easter(50)},
    {"National Day", On(7, 21)},
    {"Assumption Day", On(8, 15)},
    {"All Saints' Day", On(11, 1)},
    {"Armistice Day", On(11, 11)},
    {"Christmas Day", On(12, 25)},
};

// Netherlands: the Algemene termijnenwet, article 3, and the royal decrees
// on the monarch's birthday; Liberation Day is a national holiday every
// year, though a day off by most agreements only every fifth year.
inline constexpr Row kNetherlands[] = {
    {"New Year's Day", On(1, 1)},
    {"Easter Sunday", Easter(0)},
    {"Easter Monday", Easter(1)},
    {"Queen's Day", On(4, 30), kSundayToMonday, 1949, 1979},
    {"Queen's Day", On(4, 30), kSundayToSaturday, 1980, 2013},
    {"King's Day", On(4, 27), kSundayToSaturday, 2014},
    {"Liberation Day", On(5, 5), kKept, 1990},
    {"Ascension Day", Easter(39)},
    {"Whit Sunday", Easter(49)},
    {"Whit Monday", Easter(50)},
    {"Christmas Day", On(12, 25)},
    {"Second Day of Christmas", On(12, 26)},
};

// Luxembourg: the law of 10 April 1976 on public holidays, and that of 2019
// adding Europe Day.
inline constexpr Row kLuxembourg[] = {
    {"New Year's Day", On(1, 1)},
    {"Easter Monday", Easter(1)},
    {"Labour Day", On(5, 1)},
    {"Europe Day", On(5, 9), kKept, 2019},
    {"Ascension Day", Easter(39)},
    {"Whit Monday", Easter(50)},
    {"National Day", On(6, 23)},
    {"Assumption Day", On(8, 15)},
    {"All Saints' Day", On(11, 1)},
    {"Christmas Day", On(12, 25)},
    {"St. Stephen's Day", On(12, 26)},
};

// Spain: the national days of the Estatuto de los Trabajadores, art. 37.2,
// and Real Decreto 2001/1983; the regions' own days are not included.
inline constexpr Row kSpain[] = {
    {"New Year's Day", On(1, 1)},
    {"Epiphany", On(1, 6)},
    {"Good Friday", Easter(-2)},
    {"Labour Day", On(5, 1)},
    {"Assumption Day", On(8, 15)},
    {"National Day of Spain", On(10, 12)},
    {"All Saints' Day", On(11, 1)},
    {"Constitution Day", On(12, 6), kKept, 1979},
    {"Immaculate Conception", On(12, 8)},
    {"Christmas Day", On(12, 25)},
};

// Portugal: Código do Trabalho, article 234; four days were suspended
// from 2013 to 2015 by law 23/2012 and restored by law 8/2016.
inline constexpr Row kPortugal[] = {
    {"New Year's Day", On(1, 1)},
    {"Good Friday", Easter(-2)},
    {"Easter Sunday", Easter(0)},
    {"Freedom Day", On(4, 25), kKept, 1975},
    {"Labour Day", On(5, 1), kKept, 1974},
    {"Corpus Christi", Easter(60), kKept, kAlways, 2012},
    {"Corpus Christi", Easter(60), kKept, 2016},
    {"Portugal Day", On(6, 10)},
    {"Assumption Day", On(8, 15)},
    {"Republic Day", On(10, 5), kKept, 1910, 2012},
    {"Republic Day", On(10, 5), kKept, 2016},
    {"All Saints' Day", On(11, 1), kKept, kAlways, 2012},
    {"All Saints' Day", On(11, 1), kKept, 2016},
    {"Restoration of Independence", On(12, 1), kKept, kAlways, 2012},
    {"Restoration of Independence", On(12, 1), kKept, 2016},
    {"Immaculate Conception", On(12, 8)},
    {"Christmas Day", On(12, 25)},
};

// Italy: law 260 of 1949 as amended by law 54 of 1977 and DPR 792 of 1985
// (Epiphany back), law 336 of 2000 (Republic Day back on 2 June) and law
// 151 of 8 October 2025 (the national day of St. Francis of Assisi, 4
// October, from 2026).
inline constexpr Row kItaly[] = {
    {"New Year's Day", On(1, 1)},
    {"Epiphany", On(1, 6), kKept, kAlways, 1977},
    {"Epiphany", On(1, 6), kKept, 1986},
    {"Easter Monday", Easter(1)},
    {"Liberation Day", On(4, 25), kKept, 1946},
    {"Labour Day", On(5, 1)},
    {"Republic Day", On(6, 2), kKept, 1947, 1976},
    {"Republic Day", On(6, 2), kKept, 2001},
    {"Assumption Day", On(8, 15)},
    {"St. Francis of Assisi's Day", On(10, 4), kKept, 2026},
    {"All Saints' Day", On(11, 1)},
    {"Immaculate Conception", On(12, 8)},
    {"Christmas Day", On(12, 25)},
    {"St. Stephen's Day", On(12, 26)},
};
// Decree-law 5 of 22 February 2011: 17 March 2011, the 150th anniversary
// of the proclamation of the Kingdom of Italy, a holiday under arts. 2
// and 4 of law 260 of 1949 for that year alone.
inline constexpr DatedDay kItalyDays[] = {
    {"150th Anniversary of the Unification of Italy", Date(2011, 3, 17)},
};

// The group's calendars, in any order (holiday_tables.cpp sorts them).
inline constexpr CalendarTable kWesternEurope[] = {
    {{"GB-EAW", "United Kingdom", "England and Wales"}, {kUnitedKingdom, kUnitedKingdomDays}, {kEnglandAndWales}},
    {{"GB-SCT", "United Kingdom", "Scotland"}, {kUnitedKingdom, kUnitedKingdomDays}, {kScotland}},
    {{"GB-NIR", "United Kingdom", "Northern Ireland"}, {kUnitedKingdom, kUnitedKingdomDays}, {kNorthernIreland}},
    {{"IE", "Ireland", ""}, {kIreland, kIrelandDays}},
    {{"FR", "France", ""}, {kFrance}},
    {{"FR-AM", "France", "Alsace-Moselle"}, {kFrance}, {kAlsaceMoselle}},
    {{"BE", "Belgium", ""}, {kBelgium}},
    {{"NL", "Netherlands", ""}, {kNetherlands}},
    {{"LU", "Luxembourg", ""}, {kLuxembourg}},
    {{"ES", "Spain", ""}, {kSpain}},
    {{"PT", "Portugal", ""}, {kPortugal}},
    {{"IT", "Italy", ""}, {kItaly, kItalyDays}},
};

}  // namespace tolvane::holiday_rules::western_europe
