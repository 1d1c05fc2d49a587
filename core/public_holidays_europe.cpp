// Public holidays of the United Kingdom, Ireland, France, the Benelux
// countries, Spain, Portugal and Italy. One row a holiday: name, date
// rule, what a weekend does to it, first and last year. Sources: each
// country's holiday law as named above its table.
#include "core/holiday_rules.h"

namespace tolvane::holiday_rules {
namespace {

constexpr auto kSubstitute = Weekend::NextWeekday;

// United Kingdom: the Banking and Financial Dealings Act 1971, its
// schedule 1, and the royal proclamations that moved or added days. A
// bank holiday on a weekend gives the next weekday that is none yet.
constexpr Row kUnitedKingdom[] = {
    {"New Year's Day", On(1, 1), kSubstitute, 1974},
    {"Good Friday", Easter(-2)},
    {"Early May bank holiday", Nth(1, Mon, 5), Weekend::Kept, 1978, 1994},
    {"Early May bank holiday (VE Day)", On(5, 8), Weekend::Kept, 1995, 1995},
    {"Early May bank holiday", Nth(1, Mon, 5), Weekend::Kept, 1996, 2019},
    {"Early May bank holiday (VE Day)", On(5, 8), Weekend::Kept, 2020, 2020},
    {"Early May bank holiday", Nth(1, Mon, 5), Weekend::Kept, 2021},
    {"Spring bank holiday", Last(Mon, 5), Weekend::Kept, 1971, 2001},
    {"Spring bank holiday", On(6, 4), Weekend::Kept, 2002, 2002},
    {"Spring bank holiday", Last(Mon, 5), Weekend::Kept, 2003, 2011},
    {"Spring bank holiday", On(6, 4), Weekend::Kept, 2012, 2012},
    {"Spring bank holiday", Last(Mon, 5), Weekend::Kept, 2013, 2021},
    {"Spring bank holiday", On(6, 2), Weekend::Kept, 2022, 2022},
    {"Spring bank holiday", Last(Mon, 5), Weekend::Kept, 2023},
    {"Christmas Day", On(12, 25), kSubstitute},
    {"Boxing Day", On(12, 26), kSubstitute},
    {"Silver Jubilee of Queen Elizabeth II", On(6, 7), Weekend::Kept, 1977, 1977},
    {"Wedding of Prince Charles and Lady Diana Spencer", On(7, 29), Weekend::Kept, 1981, 1981},
    {"Millennium celebrations", On(12, 31), Weekend::Kept, 1999, 1999},
    {"Golden Jubilee of Queen Elizabeth II", On(6, 3), Weekend::Kept, 2002, 2002},
    {"Wedding of Prince William and Catherine Middleton", On(4, 29), Weekend::Kept, 2011, 2011},
    {"Diamond Jubilee of Queen Elizabeth II", On(6, 5), Weekend::Kept, 2012, 2012},
    {"Platinum Jubilee of Queen Elizabeth II", On(6, 3), Weekend::Kept, 2022, 2022},
    {"State Funeral of Queen Elizabeth II", On(9, 19), Weekend::Kept, 2022, 2022},
    {"Coronation of King Charles III", On(5, 8), Weekend::Kept, 2023, 2023},
};
constexpr Row kEnglandAndWales[] = {
    {"Easter Monday", Easter(1)},
    {"Summer bank holiday", Last(Mon, 8), Weekend::Kept, 1971},
};
constexpr Row kScotland[] = {
    {"2nd January", On(1, 2), kSubstitute, 1974},
    {"Summer bank holiday", Nth(1, Mon, 8)},
    {"St Andrew's Day", On(11, 30), kSubstitute, 2007},
};
constexpr Row kNorthernIreland[] = {
    {"St Patrick's Day", On(3, 17), kSubstitute, 1971},
    {"Easter Monday", Easter(1)},
    {"Battle of the Boyne (Orangemen's Day)", On(7, 12), kSubstitute, 1971},
    {"Summer bank holiday", Last(Mon, 8), Weekend::Kept, 1971},
};

// Ireland: the Organisation of Working Time Act 1997, schedule 2, and the
// Holidays (Employees) Act 1973 before it; a holiday on a weekend is kept
// on the next working day, as the banks and the State close then.
constexpr Row kIreland[] = {
    {"New Year's Day", On(1, 1), kSubstitute, 1974},
    {"St Brigid's Day", FridayElseFirstMonday(2, 1), Weekend::Kept, 2023},
    {"St Patrick's Day", On(3, 17), kSubstitute},
    {"Day of remembrance and recognition", On(3, 18), Weekend::Kept, 2022, 2022},
    {"Easter Monday", Easter(1)},
    {"May Day", Nth(1, Mon, 5), Weekend::Kept, 1994},
    {"June bank holiday", Nth(1, Mon, 6), Weekend::Kept, 1973},
    {"August bank holiday", Nth(1, Mon, 8)},
    {"October bank holiday", Last(Mon, 10), Weekend::Kept, 1977},
    {"Christmas Day", On(12, 25), kSubstitute},
    {"St Stephen's Day", On(12, 26), kSubstitute},
};

// France: Code du travail, article L3133-1, and for Alsace-Moselle the
// local law kept from 1918 (Good Friday, 26 December).
constexpr Row kFrance[] = {
    {"New Year's Day", On(1, 1)},
    {"Easter Monday", Easter(1)},
    {"Labour Day", On(5, 1)},
    {"Victory in Europe Day", On(5, 8), Weekend::Kept, 1982},
    {"Ascension Day", Easter(39)},
    {"Whit Monday", Easter(50)},
    {"Bastille Day", On(7, 14), Weekend::Kept, 1880},
    {"Assumption Day", On(8, 15)},
    {"All Saints' Day", On(11, 1)},
    {"Armistice Day", On(11, 11), Weekend::Kept, 1922},
    {"Christmas Day", On(12, 25)},
};
constexpr Row kAlsaceMoselle[] = {
    {"Good Friday", Easter(-2)},
    {"St. Stephen's Day", On(12, 26)},
};

// Belgium: the law of 4 January 1974 on public holidays.
constexpr Row kBelgium[] = {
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
constexpr Row kNetherlands[] = {
    {"New Year's Day", On(1, 1)},
    {"Easter Sunday", Easter(0)},
    {"Easter Monday", Easter(1)},
    {"Queen's Day", On(4, 30), Weekend::SundayToMonday, 1949, 1979},
    {"Queen's Day", On(4, 30), Weekend::SundayToSaturday, 1980, 2013},
    {"King's Day", On(4, 27), Weekend::SundayToSaturday, 2014},
    {"Liberation Day", On(5, 5), Weekend::Kept, 1990},
    {"Ascension Day", Easter(39)},
    {"Whit Sunday", Easter(49)},
    {"Whit Monday", Easter(50)},
    {"Christmas Day", On(12, 25)},
    {"Second Day of Christmas", On(12, 26)},
};

// Luxembourg: the law of 10 April 1976 on public holidays, and that of 2019
// adding Europe Day.
constexpr Row kLuxembourg[] = {
    {"New Year's Day", On(1, 1)},
    {"Easter Monday", Easter(1)},
    {"Labour Day", On(5, 1)},
    {"Europe Day", On(5, 9), Weekend::Kept, 2019},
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
constexpr Row kSpain[] = {
    {"New Year's Day", On(1, 1)},
    {"Epiphany", On(1, 6)},
    {"Good Friday", Easter(-2)},
    {"Labour Day", On(5, 1)},
    {"Assumption Day", On(8, 15)},
    {"National Day of Spain", On(10, 12)},
    {"All Saints' Day", On(11, 1)},
    {"Constitution Day", On(12, 6), Weekend::Kept, 1979},
    {"Immaculate Conception", On(12, 8)},
    {"Christmas Day", On(12, 25)},
};

// Portugal: Código do Trabalho, article 234; four days were suspended
// from 2013 to 2015 by law 23/2012 and restored by law 8/2016.
constexpr Row kPortugal[] = {
    {"New Year's Day", On(1, 1)},
    {"Good Friday", Easter(-2)},
    {"Easter Sunday", Easter(0)},
    {"Freedom Day", On(4, 25), Weekend::Kept, 1975},
    {"Labour Day", On(5, 1), Weekend::Kept, 1974},
    {"Corpus Christi", Easter(60), Weekend::Kept, kAlways, 2012},
    {"Corpus Christi", Easter(60), Weekend::Kept, 2016},
    {"Portugal Day", On(6, 10)},
    {"Assumption Day", On(8, 15)},
    {"Republic Day", On(10, 5), Weekend::Kept, 1910, 2012},
    {"Republic Day", On(10, 5), Weekend::Kept, 2016},
    {"All Saints' Day", On(11, 1), Weekend::Kept, kAlways, 2012},
    {"All Saints' Day", On(11, 1), Weekend::Kept, 2016},
    {"Restoration of Independence", On(12, 1), Weekend::Kept, kAlways, 2012},
    {"Restoration of Independence", On(12, 1), Weekend::Kept, 2016},
    {"Immaculate Conception", On(12, 8)},
    {"Christmas Day", On(12, 25)},
};

// Italy: law 260 of 1949 as amended by law 54 of 1977 and DPR 792 of 1985
// (Epiphany back), and law 336 of 2000 (Republic Day back on 2 June).
constexpr Row kItaly[] = {
    {"New Year's Day", On(1, 1)},
    {"Epiphany", On(1, 6), Weekend::Kept, kAlways, 1977},
    {"Epiphany", On(1, 6), Weekend::Kept, 1986},
    {"Easter Monday", Easter(1)},
    {"Liberation Day", On(4, 25), Weekend::Kept, 1946},
    {"Labour Day", On(5, 1)},
    {"Republic Day", On(6, 2), Weekend::Kept, 1947, 1976},
    {"Republic Day", On(6, 2), Weekend::Kept, 2001},
    {"Assumption Day", On(8, 15)},
    {"All Saints' Day", On(11, 1)},
    {"Immaculate Conception", On(12, 8)},
    {"Christmas Day", On(12, 25)},
    {"St. Stephen's Day", On(12, 26)},
};

constexpr std::span<const Row> kNone;

constexpr CalendarRows kCalendars[] = {
    {{"GB-EAW", "United Kingdom", "England and Wales"}, kUnitedKingdom, kEnglandAndWales},
    {{"GB-SCT", "United Kingdom", "Scotland"}, kUnitedKingdom, kScotland},
    {{"GB-NIR", "United Kingdom", "Northern Ireland"}, kUnitedKingdom, kNorthernIreland},
    {{"IE", "Ireland", ""}, kIreland, kNone},
    {{"FR", "France", ""}, kFrance, kNone},
    {{"FR-AM", "France", "Alsace-Moselle"}, kFrance, kAlsaceMoselle},
    {{"BE", "Belgium", ""}, kBelgium, kNone},
    {{"NL", "Netherlands", ""}, kNetherlands, kNone},
    {{"LU", "Luxembourg", ""}, kLuxembourg, kNone},
    {{"ES", "Spain", ""}, kSpain, kNone},
    {{"PT", "Portugal", ""}, kPortugal, kNone},
    {{"IT", "Italy", ""}, kItaly, kNone},
};

}  // namespace

std::span<const CalendarRows> EuropeanCalendars() { return kCalendars; }

}  // namespace tolvane::holiday_rules
