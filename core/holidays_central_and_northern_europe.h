// Public holidays of Germany and its states, Austria, Poland, Czechia and
// the Nordic countries.
// One row a holiday: name, date rule, observance (what each weekday does
// to it), first and last year; a day off that happened once is a dated
// day of its group. Sources: each country's holiday law as named above
// its table. The words are those of holiday_rules.h.
#pragma once

#include "core/holiday_rules.h"

namespace tolvane::holiday_rules::central_and_northern_europe {

// Germany: the federal Unification Treaty (art. 2, 3 October) and the
// states' holiday laws (Feiertagsgesetze), which name the other days; the
// days every state keeps are listed once here.
inline constexpr Row kGermany[] = {
    {"New Year's Day", On(1, 1)},
    {"Good Friday", Easter(-2)},
    {"Easter Monday", Easter(1)},
    {"Labour Day", On(5, 1)},
    {"Ascension Day", Easter(39)},
    {"Whit Monday", Easter(50)},
    {"Day of German Unity", On(6, 17), kKept, 1954, 1990},
    {"Day of German Unity", On(10, 3), kKept, 1990},
    {"Day of Repentance and Prayer", OnOrBefore(Wed, 11, 22), kKept, kAlways, 1994},
    {"Christmas Day", On(12, 25)},
    {"Second Day of Christmas", On(12, 26)},
};
inline constexpr DatedDay kGermanyDays[] = {
    {"Reformation Day", Date(2017, 10, 31)},  // the 500th anniversary, in every state
};
inline constexpr Row kBadenWuerttemberg[] = {
    {"Epiphany", On(1, 6)},
    {"Corpus Christi", Easter(60)},
    {"All Saints' Day", On(11, 1)},
};
// Bavaria: the Assumption (15 August) is a holiday only in its mostly
// Catholic municipalities, and so is left out of the state's calendar.
inline constexpr Row kBavaria[] = {
    {"Epiphany", On(1, 6)},
    {"Corpus Christi", Easter(60)},
    {"All Saints' Day", On(11, 1)},
};
inline constexpr Row kBerlin[] = {
    {"International Women's Day", On(3, 8), kKept, 2019},
};
inline constexpr DatedDay kBerlinDays[] = {
    {"75th anniversary of the end of the Second World War", Date(2020, 5, 8)},
    {"80th anniversary of the end of the Second World War", Date(2025, 5, 8)},
};
inline constexpr Row kBrandenburg[] = {
    {"Easter Sunday", Easter(0), kKept, 1991},
    {"Whit Sunday", Easter(49), kKept, 1991},
    {"Reformation Day", On(10, 31), kKept, 1991},
};
inline constexpr Row kReformationFrom2018[] = {
    {"Reformation Day", On(10, 31), kKept, 2018},
};
inline constexpr Row kHesse[] = {
    {"Corpus Christi", Easter(60)},
};
inline constexpr Row kMecklenburgVorpommern[] = {
    {"International Women's Day", On(3, 8), kKept, 2023},
    {"Reformation Day", On(10, 31), kKept, 1991},
};
inline constexpr Row kCorpusChristiAllSaints[] = {
    {"Corpus Christi", Easter(60)},
    {"All Saints' Day", On(11, 1)},
};
inline constexpr Row kSaarland[] = {
    {"Corpus Christi", Easter(60)},
    {"Assumption Day", On(8, 15)},
    {"All Saints' Day", On(11, 1)},
};
inline constexpr Row kSaxony[] = {
    {"Reformation Day", On(10, 31), kKept, 1991},
    {"Day of Repentance and Prayer", OnOrBefore(Wed, 11, 22), kKept, 1995},
};
inline constexpr Row kSaxonyAnhalt[] = {
    {"Epiphany", On(1, 6), kKept, 1991},
    {"Reformation Day", On(10, 31), kKept, 1991},
};
inline constexpr Row kThuringia[] = {
    {"World Children's Day", On(9, 20), kKept, 2019},
    {"Reformation Day", On(10, 31), kKept, 1991},
};

// Austria: Feiertagsruhegesetz 1957 and Arbeitsruhegesetz § 7.
inline constexpr Row kAustria[] = {
    {"New Year's Day", On(1, 1)},
    {"Epiphany", On(1, 6)},
    {"Easter Monday", Easter(1)},
    {"National Holiday (Labour Day)", On(5, 1)},
    {"Ascension Day", Easter(39)},
    {"Whit Monday", Easter(50)},
    {"Corpus Christi", Easter(60)},
    {"Assumption Day", On(8, 15)},
    {"National Day", On(10, 26), kKept, 1967},
    {"All Saints' Day", On(11, 1)},
    {"Immaculate Conception", On(12, 8)},
    {"Christmas Day", On(12, 25)},
    {"St. Stephen's Day", On(12, 26)},
};

// Poland: the act on days free from work of 18 January 1951, as amended.
inline constexpr Row kPoland[] = {
    {"New Year's Day", On(1, 1)},
    {"Epiphany", On(1, 6), kKept, 2011},
    {"Easter Sunday", Easter(0)},
    {"Easter Monday", Easter(1)},
    {"Labour Day", On(5, 1)},
    {"Constitution Day", On(5, 3), kKept, 1990},
    {"Whit Sunday", Easter(49)},
    {"Corpus Christi", Easter(60)},
    {"Assumption Day", On(8, 15)},
    {"All Saints' Day", On(11, 1)},
    {"Independence Day", On(11, 11), kKept, 1989},
    {"Christmas Eve", On(12, 24), kKept, 2025},
    {"Christmas Day", On(12, 25)},
    {"Second Day of Christmas", On(12, 26)},
};
inline constexpr DatedDay kPolandDays[] = {
    {"National Holiday (centenary of independence)", Date(2018, 11, 12)},
};

// Czechia: act 245/2000 on public holidays and days off.
inline constexpr Row kCzechia[] = {
    {"Restoration Day of the Independent Czech State; New Year's Day", On(1, 1)},
    {"Good Friday", Easter(-2), kKept, 2016},
    {"Easter Monday", Easter(1)},
    {"Labour Day", On(5, 1)},
    {"Liberation Day", On(5, 9), kKept, kAlways, 1991},
    {"Liberation Day", On(5, 8), kKept, 1992},
    {"Saints Cyril and Methodius Day", On(7, 5), kKept, 1990},
    {"Jan Hus Day", On(7, 6), kKept, 1990},
    {"St. Wenceslas Day (Czech Statehood Day)", On(9, 28), kKept, 2000},
    {"Independent Czechoslovak State Day", On(10, 28)},
    {"Struggle for Freedom and Democracy Day", On(11, 17), kKept, 2000},
    {"Christmas Eve", On(12, 24), kKept, 1990},
    {"Christmas Day", On(12, 25)},
    {"St. Stephen's Day", On(12, 26)},
};

// Denmark: the church's holy days (helligdagsloven); Constitution Day is no
// public holiday by law.
inline constexpr Row kDenmark[] = {
    {"New Year's Day", On(1, 1)},
    {"Maundy Thursday", Easter(-3)},
    {"Good Friday", Easter(-2)},
    {"Easter Sunday", Easter(0)},
    {"Easter Monday", Easter(1)},
    {"General Prayer Day", Easter(26), kKept, kAlways, 2023},  // abolished by act 153 of 2023
    {"Ascension Day", Easter(39)},
    {"Whit Sunday", Easter(49)},
    {"Whit Monday", Easter(50)},
    {"Christmas Day", On(12, 25)},
    {"Second Day of Christmas", On(12, 26)},
};

// Sweden: lagen (1989:253) om allmänna helgdagar, and the eves: as for
// Finland, a day off is kept where the law on computing statutory time
// limits (lag (1930:173) om beräkning av lagstadgad tid, 2 §) treats it
// as a holiday, which is also where the banks close: Midsummer Eve,
// Christmas Eve and New Year's Eve. None of the three is a public holiday
// of the 1989 act.
inline constexpr Row kSweden[] = {
    {"New Year's Day", On(1, 1)},
    {"Epiphany", On(1, 6)},
    {"Good Friday", Easter(-2)},
    {"Easter Sunday", Easter(0)},
    {"Easter Monday", Easter(1)},
    {"May Day", On(5, 1)},
    {"Ascension Day", Easter(39)},
    {"Whit Sunday", Easter(49)},
    {"Whit Monday", Easter(50), kKept, kAlways, 2004},
    {"National Day of Sweden", On(6, 6), kKept, 2005},
    {"Midsummer Eve", OnOrAfter(Fri, 6, 19), kKept, 1953},
    {"Midsummer Day", OnOrAfter(Sat, 6, 20), kKept, 1953},
    {"All Saints' Day", OnOrAfter(Sat, 10, 31), kKept, 1953},
    {"Christmas Eve", On(12, 24)},
    {"Christmas Day", On(12, 25)},
    {"Second Day of Christmas", On(12, 26)},
    {"New Year's Eve", On(12, 31)},
};

// Norway: lov om helligdager og helligdagsfred (1995) and the act of 1947
// on 1 and 17 May.
inline constexpr Row kNorway[] = {
    {"New Year's Day", On(1, 1)},
    {"Maundy Thursday", Easter(-3)},
    {"Good Friday", Easter(-2)},
    {"Easter Sunday", Easter(0)},
    {"Easter Monday", Easter(1)},
    {"Labour Day", On(5, 1), kKept, 1947},
    {"Constitution Day", On(5, 17), kKept, 1947},
    {"Ascension Day", Easter(39)},
    {"Whit Sunday", Easter(49)},
    {"Whit Monday", Easter(50)},
    {"Christmas Day", On(12, 25)},
    {"Second Day of Christmas", On(12, 26)},
};

// Finland: the church's holy days (the church law), Independence Day
// (1919) and May Day. The church law as amended from 1973 kept Epiphany
// on the Saturday of 6-12 January and Ascension Day on the Saturday
// before Rogation Sunday, until its amendment that brought both back to
// their own days from 1992 (the last Saturday Epiphany 12 January 1991).
//
// The eves, as for Sweden: a day off is kept where the law on computing
// statutory time limits (150/1930, 5 §) treats it as a holiday, which
// is also where the banks close: Midsummer Eve and Christmas Eve. New
// Year's Eve is no such day in Finland, and banks open.
inline constexpr Row kFinland[] = {
    {"New Year's Day", On(1, 1)},
    {"Epiphany", On(1, 6), kKept, kAlways, 1972},
    {"Epiphany", OnOrAfter(Sat, 1, 6), kKept, 1973, 1991},
    {"Epiphany", On(1, 6), kKept, 1992},
    {"Good Friday", Easter(-2)},
    {"Easter Sunday", Easter(0)},
    {"Easter Monday", Easter(1)},
    {"May Day", On(5, 1)},
    {"Ascension Day", Easter(39), kKept, kAlways, 1972},
    {"Ascension Day", Easter(34), kKept, 1973, 1991},
    {"Ascension Day", Easter(39), kKept, 1992},
    {"Whit Sunday", Easter(49)},
    {"Midsummer Eve", OnOrAfter(Fri, 6, 19), kKept, 1955},
    {"Midsummer Day", OnOrAfter(Sat, 6, 20), kKept, 1955},
    {"All Saints' Day", OnOrAfter(Sat, 10, 31), kKept, 1955},
    {"Independence Day", On(12, 6), kKept, 1919},
    {"Christmas Eve", On(12, 24)},
    {"Christmas Day", On(12, 25)},
    {"Second Day of Christmas", On(12, 26)},
};

// The group's calendars, in any order (holiday_tables.cpp sorts them).
inline constexpr CalendarTable kCentralAndNorthernEurope[] = {
    {{"DE", "Germany", ""}, {kGermany, kGermanyDays}},
    {{"DE-BW", "Germany", "Baden-Württemberg"}, {kGermany, kGermanyDays}, {kBadenWuerttemberg}},
    {{"DE-BY", "Germany", "Bavaria"}, {kGermany, kGermanyDays}, {kBavaria}},
    {{"DE-BE", "Germany", "Berlin"}, {kGermany, kGermanyDays}, {kBerlin, kBerlinDays}},
    {{"DE-BB", "Germany", "Brandenburg"}, {kGermany, kGermanyDays}, {kBrandenburg}},
    {{"DE-HB", "Germany", "Bremen"}, {kGermany, kGermanyDays}, {kReformationFrom2018}},
    {{"DE-HH", "Germany", "Hamburg"}, {kGermany, kGermanyDays}, {kReformationFrom2018}},
    {{"DE-HE", "Germany", "Hesse"}, {kGermany, kGermanyDays}, {kHesse}},
    {{"DE-MV", "Germany", "Mecklenburg-Vorpommern"}, {kGermany, kGermanyDays}, {kMecklenburgVorpommern}},
    {{"DE-NI", "Germany", "Lower Saxony"}, {kGermany, kGermanyDays}, {kReformationFrom2018}},
    {{"DE-NW", "Germany", "North Rhine-Westphalia"}, {kGermany, kGermanyDays}, {kCorpusChristiAllSaints}},
    {{"DE-RP", "Germany", "Rhineland-Palatinate"}, {kGermany, kGermanyDays}, {kCorpusChristiAllSaints}},
    {{"DE-SL", "Germany", "Saarland"}, {kGermany, kGermanyDays}, {kSaarland}},
    {{"DE-SN", "Germany", "Saxony"}, {kGermany, kGermanyDays}, {kSaxony}},
    {{"DE-ST", "Germany", "Saxony-Anhalt"}, {kGermany, kGermanyDays}, {kSaxonyAnhalt}},
    {{"DE-SH", "Germany", "Schleswig-Holstein"}, {kGermany, kGermanyDays}, {kReformationFrom2018}},
    {{"DE-TH", "Germany", "Thuringia"}, {kGermany, kGermanyDays}, {kThuringia}},
    {{"AT", "Austria", ""}, {kAustria}},
    {{"PL", "Poland", ""}, {kPoland, kPolandDays}},
    {{"CZ", "Czechia", ""}, {kCzechia}},
    {{"DK", "Denmark", ""}, {kDenmark}},
    {{"SE", "Sweden", ""}, {kSweden}},
    {{"NO", "Norway", ""}, {kNorway}},
    {{"FI", "Finland", ""}, {kFinland}},
};

}  // namespace tolvane::holiday_rules::central_and_northern_europe
