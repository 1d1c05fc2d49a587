// Public holidays of Germany and its states, Austria, Poland, Czechia and
// the Nordic countries. One row a holiday: name, date rule, what a weekend
// does to it, first and last year. Sources: each country's holiday law as
// named above its table.
#include "core/holiday_rules.h"

namespace tolvane::holiday_rules {
namespace {

// Germany: the federal Unification Treaty (art. 2, 3 October) and the
// states' holiday laws (Feiertagsgesetze), which name the other days; the
// days every state keeps are listed once here.
constexpr Row kGermany[] = {
    {"New Year's Day", On(1, 1)},
    {"Good Friday", Easter(-2)},
    {"Easter Monday", Easter(1)},
    {"Labour Day", On(5, 1)},
    {"Ascension Day", Easter(39)},
    {"Whit Monday", Easter(50)},
    {"Day of German Unity", On(6, 17), Weekend::Kept, 1954, 1990},
    {"Day of German Unity", On(10, 3), Weekend::Kept, 1990},
    {"Reformation Day", On(10, 31), Weekend::Kept, 2017, 2017},  // the 500th anniversary, in every state
    {"Day of Repentance and Prayer", OnOrBefore(Wed, 11, 22), Weekend::Kept, kAlways, 1994},
    {"Christmas Day", On(12, 25)},
    {"Second Day of Christmas", On(12, 26)},
};
constexpr Row kBadenWuerttemberg[] = {
    {"Epiphany", On(1, 6)},
    {"Corpus Christi", Easter(60)},
    {"All Saints' Day", On(11, 1)},
};
// Bavaria: the Assumption (15 August) is a holiday only in its mostly
// Catholic municipalities, and so is left out of the state's calendar.
constexpr Row kBavaria[] = {
    {"Epiphany", On(1, 6)},
    {"Corpus Christi", Easter(60)},
    {"All Saints' Day", On(11, 1)},
};
constexpr Row kBerlin[] = {
    {"International Women's Day", On(3, 8), Weekend::Kept, 2019},
    {"75th anniversary of the end of the Second World War", On(5, 8), Weekend::Kept, 2020, 2020},
    {"80th anniversary of the end of the Second World War", On(5, 8), Weekend::Kept, 2025, 2025},
};
constexpr Row kBrandenburg[] = {
    {"Easter Sunday", Easter(0), Weekend::Kept, 1991},
    {"Whit Sunday", Easter(49), Weekend::Kept, 1991},
    {"Reformation Day", On(10, 31), Weekend::Kept, 1991},
};
constexpr Row kReformationFrom2018[] = {
    {"Reformation Day", On(10, 31), Weekend::Kept, 2018},
};
constexpr Row kHesse[] = {
    {"Corpus Christi", Easter(60)},
};
constexpr Row kMecklenburgVorpommern[] = {
    {"International Women's Day", On(3, 8), Weekend::Kept, 2023},
    {"Reformation Day", On(10, 31), Weekend::Kept, 1991},
};
constexpr Row kCorpusChristiAllSaints[] = {
    {"Corpus Christi", Easter(60)},
    {"All Saints' Day", On(11, 1)},
};
constexpr Row kSaarland[] = {
    {"Corpus Christi", Easter(60)},
    {"Assumption Day", On(8, 15)},
    {"All Saints' Day", On(11, 1)},
};
constexpr Row kSaxony[] = {
    {"Reformation Day", On(10, 31), Weekend::Kept, 1991},
    {"Day of Repentance and Prayer", OnOrBefore(Wed, 11, 22), Weekend::Kept, 1995},
};
constexpr Row kSaxonyAnhalt[] = {
    {"Epiphany", On(1, 6), Weekend::Kept, 1991},
    {"Reformation Day", On(10, 31), Weekend::Kept, 1991},
};
constexpr Row kThuringia[] = {
    {"World Children's Day", On(9, 20), Weekend::Kept, 2019},
    {"Reformation Day", On(10, 31), Weekend::Kept, 1991},
};

// Austria: Feiertagsruhegesetz 1957 and Arbeitsruhegesetz § 7.
constexpr Row kAustria[] = {
    {"New Year's Day", On(1, 1)},
    {"Epiphany", On(1, 6)},
    {"Easter Monday", Easter(1)},
    {"National Holiday (Labour Day)", On(5, 1)},
    {"Ascension Day", Easter(39)},
    {"Whit Monday", Easter(50)},
    {"Corpus Christi", Easter(60)},
    {"Assumption Day", On(8, 15)},
    {"National Day", On(10, 26), Weekend::Kept, 1967},
    {"All Saints' Day", On(11, 1)},
    {"Immaculate Conception", On(12, 8)},
    {"Christmas Day", On(12, 25)},
    {"St. Stephen's Day", On(12, 26)},
};

// Poland: the act on days free from work of 18 January 1951, as amended.
constexpr Row kPoland[] = {
    {"New Year's Day", On(1, 1)},
    {"Epiphany", On(1, 6), Weekend::Kept, 2011},
    {"Easter Sunday", Easter(0)},
    {"Easter Monday", Easter(1)},
    {"Labour Day", On(5, 1)},
    {"Constitution Day", On(5, 3), Weekend::Kept, 1990},
    {"Whit Sunday", Easter(49)},
    {"Corpus Christi", Easter(60)},
    {"Assumption Day", On(8, 15)},
    {"All Saints' Day", On(11, 1)},
    {"Independence Day", On(11, 11), Weekend::Kept, 1989},
    {"National Holiday (centenary of independence)", On(11, 12), Weekend::Kept, 2018, 2018},
    {"Christmas Eve", On(12, 24), Weekend::Kept, 2025},
    {"Christmas Day", On(12, 25)},
    {"Second Day of Christmas", On(12, 26)},
};

// Czechia: act 245/2000 on public holidays and days off.
constexpr Row kCzechia[] = {
    {"Restoration Day of the Independent Czech State; New Year's Day", On(1, 1)},
    {"Good Friday", Easter(-2), Weekend::Kept, 2016},
    {"Easter Monday", Easter(1)},
    {"Labour Day", On(5, 1)},
    {"Liberation Day", On(5, 9), Weekend::Kept, kAlways, 1991},
    {"Liberation Day", On(5, 8), Weekend::Kept, 1992},
    {"Saints Cyril and Methodius Day", On(7, 5), Weekend::Kept, 1990},
    {"Jan Hus Day", On(7, 6), Weekend::Kept, 1990},
    {"St. Wenceslas Day (Czech Statehood Day)", On(9, 28), Weekend::Kept, 2000},
    {"Independent Czechoslovak State Day", On(10, 28)},
    {"Struggle for Freedom and Democracy Day", On(11, 17), Weekend::Kept, 2000},
    {"Christmas Eve", On(12, 24), Weekend::Kept, 1990},
    {"Christmas Day", On(12, 25)},
    {"St. Stephen's Day", On(12, 26)},
};

// Denmark: the church's holy days (helligdagsloven); Constitution Day is no
// public holiday by law.
constexpr Row kDenmark[] = {
    {"New Year's Day", On(1, 1)},
    {"Maundy Thursday", Easter(-3)},
    {"Good Friday", Easter(-2)},
    {"Easter Sunday", Easter(0)},
    {"Easter Monday", Easter(1)},
    {"General Prayer Day", Easter(26), Weekend::Kept, kAlways, 2023},  // abolished by act 153 of 2023
    {"Ascension Day", Easter(39)},
    {"Whit Sunday", Easter(49)},
    {"Whit Monday", Easter(50)},
    {"Christmas Day", On(12, 25)},
    {"Second Day of Christmas", On(12, 26)},
};

// Sweden: lagen (1989:253) om allmänna helgdagar.
constexpr Row kSweden[] = {
    {"New Year's Day", On(1, 1)},
    {"Epiphany", On(1, 6)},
    {"Good Friday", Easter(-2)},
    {"Easter Sunday", Easter(0)},
    {"Easter Monday", Easter(1)},
    {"May Day", On(5, 1)},
    {"Ascension Day", Easter(39)},
    {"Whit Sunday", Easter(49)},
    {"Whit Monday", Easter(50), Weekend::Kept, kAlways, 2004},
    {"National Day of Sweden", On(6, 6), Weekend::Kept, 2005},
    {"Midsummer Day", OnOrAfter(Sat, 6, 20), Weekend::Kept, 1953},
    {"All Saints' Day", OnOrAfter(Sat, 10, 31), Weekend::Kept, 1953},
    {"Christmas Day", On(12, 25)},
    {"Second Day of Christmas", On(12, 26)},
};

// Norway: lov om helligdager og helligdagsfred (1995) and the act of 1947
// on 1 and 17 May.
constexpr Row kNorway[] = {
    {"New Year's Day", On(1, 1)},
    {"Maundy Thursday", Easter(-3)},
    {"Good Friday", Easter(-2)},
    {"Easter Sunday", Easter(0)},
    {"Easter Monday", Easter(1)},
    {"Labour Day", On(5, 1), Weekend::Kept, 1947},
    {"Constitution Day", On(5, 17), Weekend::Kept, 1947},
    {"Ascension Day", Easter(39)},
    {"Whit Sunday", Easter(49)},
    {"Whit Monday", Easter(50)},
    {"Christmas Day", On(12, 25)},
    {"Second Day of Christmas", On(12, 26)},
};

// Finland: the church's holy days, Independence Day (1919) and May Day;
// Midsummer Eve and Christmas Eve are days off by the working hours act.
constexpr Row kFinland[] = {
    {"New Year's Day", On(1, 1)},
    {"Epiphany", On(1, 6)},
    {"Good Friday", Easter(-2)},
    {"Easter Sunday", Easter(0)},
    {"Easter Monday", Easter(1)},
    {"May Day", On(5, 1)},
    {"Ascension Day", Easter(39)},
    {"Whit Sunday", Easter(49)},
    {"Midsummer Eve", OnOrAfter(Fri, 6, 19), Weekend::Kept, 1955},
    {"Midsummer Day", OnOrAfter(Sat, 6, 20), Weekend::Kept, 1955},
    {"All Saints' Day", OnOrAfter(Sat, 10, 31), Weekend::Kept, 1955},
    {"Independence Day", On(12, 6), Weekend::Kept, 1919},
    {"Christmas Eve", On(12, 24)},
    {"Christmas Day", On(12, 25)},
    {"Second Day of Christmas", On(12, 26)},
};

constexpr std::span<const Row> kNone;

constexpr CalendarRows kCalendars[] = {
    {{"DE", "Germany", ""}, kGermany, kNone},
    {{"DE-BW", "Germany", "Baden-Württemberg"}, kGermany, kBadenWuerttemberg},
    {{"DE-BY", "Germany", "Bavaria"}, kGermany, kBavaria},
    {{"DE-BE", "Germany", "Berlin"}, kGermany, kBerlin},
    {{"DE-BB", "Germany", "Brandenburg"}, kGermany, kBrandenburg},
    {{"DE-HB", "Germany", "Bremen"}, kGermany, kReformationFrom2018},
    {{"DE-HH", "Germany", "Hamburg"}, kGermany, kReformationFrom2018},
    {{"DE-HE", "Germany", "Hesse"}, kGermany, kHesse},
    {{"DE-MV", "Germany", "Mecklenburg-Vorpommern"}, kGermany, kMecklenburgVorpommern},
    {{"DE-NI", "Germany", "Lower Saxony"}, kGermany, kReformationFrom2018},
    {{"DE-NW", "Germany", "North Rhine-Westphalia"}, kGermany, kCorpusChristiAllSaints},
    {{"DE-RP", "Germany", "Rhineland-Palatinate"}, kGermany, kCorpusChristiAllSaints},
    {{"DE-SL", "Germany", "Saarland"}, kGermany, kSaarland},
    {{"DE-SN", "Germany", "Saxony"}, kGermany, kSaxony},
    {{"DE-ST", "Germany", "Saxony-Anhalt"}, kGermany, kSaxonyAnhalt},
    {{"DE-SH", "Germany", "Schleswig-Holstein"}, kGermany, kReformationFrom2018},
    {{"DE-TH", "Germany", "Thuringia"}, kGermany, kThuringia},
    {{"AT", "Austria", ""}, kAustria, kNone},
    {{"PL", "Poland", ""}, kPoland, kNone},
    {{"CZ", "Czechia", ""}, kCzechia, kNone},
    {{"DK", "Denmark", ""}, kDenmark, kNone},
    {{"SE", "Sweden", ""}, kSweden, kNone},
    {{"NO", "Norway", ""}, kNorway, kNone},
    {{"FI", "Finland", ""}, kFinland, kNone},
};

}  // namespace

std::span<const CalendarRows> GermanicNordicCalendars() { return kCalendars; }

}  // namespace tolvane::holiday_rules
