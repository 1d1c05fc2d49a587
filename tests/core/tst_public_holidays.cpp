// The built-in public holidays: dates from published calendars (Easter
// tables, the substitute and observed days governments announced, Japan's
// equinox days as gazetted), rules that begin or end in a given year, the
// whole-range list against the years it is made of, the calendar lookup
// and a business-day walk through German and Bavarian holidays.
#include <QTest>

#include <set>

#include "core/business_calendar.h"
#include "core/civil.h"
#include "core/public_holidays.h"

using namespace tolvane;

namespace {

std::int32_t Day(int y, unsigned m, unsigned d) { return DaysFromCivil(y, m, d); }

PublicHolidays For(const char* code) {
  const PublicCalendarInfo* info = FindPublicCalendar(code);
  if (info == nullptr) qFatal("no calendar %s", code);
  return PublicHolidays(*info);
}

// The English names of the holidays on a day, joined by "; ".
QString NamesOn(PublicHolidays& calendar, std::int32_t day) {
  QStringList names;
  for (const PublicHoliday& h : calendar.OfYear(CivilFromDays(day).year)) {
    if (h.day == day) names << QString::fromStdString(EnglishName(h));
  }
  return names.join("; ");
}

}  // namespace

class TstPublicHolidays : public QObject {
  Q_OBJECT

 private slots:
  void holidayOnDay_data();
  void holidayOnDay();
  void noHolidayOnDay_data();
  void noHolidayOnDay();
  void everyCalendarKeepsNewYear();
  void equinoxEstimatesStayAtTheEquinox();
  void wholeRangeIsTheYearsTogether();
  void doneWhenWalk();
  void nextHolidays();
  void lookup_data();
  void lookup();
  void closestCodes_data();
  void closestCodes();
};

// Each row: a calendar, a date and the name that day has there.
void TstPublicHolidays::holidayOnDay_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<int>("day");
  QTest::addColumn<QString>("name");
  auto row = [](const char* tag, const char* code, int y, unsigned m, unsigned d, const char* name) {
    QTest::newRow(tag) << code << Day(y, m, d) << name;
  };
  row("Easter 2000 (late April)", "NL", 2000, 4, 23, "Easter Sunday");
  row("Easter 2008 (early March)", "NL", 2008, 3, 23, "Easter Sunday");
  row("Easter 2038 (latest possible)", "NL", 2038, 4, 25, "Easter Sunday");
  row("Easter 2285 (earliest possible)", "NL", 2285, 3, 22, "Easter Sunday");
  row("Good Friday 2024", "DE", 2024, 3, 29, "Good Friday");
  row("Corpus Christi 2025", "DE-BY", 2025, 6, 19, "Corpus Christi");
  row("Repentance Day Saxony 2024", "DE-SN", 2024, 11, 20, "Day of Repentance and Prayer");
  row("Repentance Day Saxony on the 22nd", "DE-SN", 2023, 11, 22, "Day of Repentance and Prayer");
  row("Reformation 500 in Bavaria", "DE-BY", 2017, 10, 31, "Reformation Day");
  row("US New Year on Saturday: Friday before", "US", 2021, 12, 31, "New Year's Day (observed)");
  row("US Independence Day on Saturday", "US", 2020, 7, 3, "Independence Day (observed)");
  row("US Christmas on Sunday", "US", 2022, 12, 26, "Christmas Day (observed)");
  row("US Thanksgiving 2024", "US", 2024, 11, 28, "Thanksgiving Day");
  row("US Memorial Day before 1971", "US", 1968, 5, 30, "Memorial Day");
  row("UK Christmas Saturday: Monday", "GB-EAW", 2021, 12, 27, "Christmas Day (substitute day)");
  row("UK Boxing Day Sunday: Tuesday", "GB-EAW", 2021, 12, 28, "Boxing Day (substitute day)");
  row("UK Christmas Sunday: Tuesday", "GB-EAW", 2022, 12, 27, "Christmas Day (substitute day)");
  row("UK coronation", "GB-EAW", 2023, 5, 8, "Coronation of King Charles III");
  row("UK early May on VE Day 2020", "GB-NIR", 2020, 5, 8, "Early May bank holiday (VE Day)");
  row("Scotland St Andrew's on Saturday", "GB-SCT", 2024, 12, 2, "St Andrew's Day (substitute day)");
  row("Scotland 2 January on Sunday", "GB-SCT", 2022, 1, 4, "2nd January (substitute day)");
  row("Ireland St Brigid's on a Friday", "IE", 2030, 2, 1, "St Brigid's Day");
  row("Ireland St Brigid's first Monday", "IE", 2025, 2, 3, "St Brigid's Day");
  row("King's Day on Sunday: Saturday", "NL", 2025, 4, 26, "King's Day");
  row("Queen's Day on Sunday under Juliana", "NL", 1972, 5, 1, "Queen's Day");
  row("Sweden Midsummer Day", "SE", 2024, 6, 22, "Midsummer Day");
  row("Finland All Saints' Saturday", "FI", 2024, 11, 2, "All Saints' Day");
  // The church law's holy days as amended for 1973-1991: Epiphany on the
  // Saturday of 6-12 January, Ascension Day on the Saturday before
  // Rogation Sunday; back on their own days from 1992.
  row("Finland Epiphany on a Saturday 1991", "FI", 1991, 1, 12, "Epiphany");
  row("Finland Ascension on the Saturday before 1990", "FI", 1990, 5, 19, "Ascension Day");
  row("Finland Ascension on the Saturday before 1973", "FI", 1973, 5, 26, "Ascension Day");
  row("Finland Epiphany on its day 1972", "FI", 1972, 1, 6, "Epiphany");
  row("Finland Ascension on its Thursday 1992", "FI", 1992, 5, 28, "Ascension Day");
  // Lag (1930:173) om beräkning av lagstadgad tid, 2 §: the three eves
  // count as holidays for every deadline a law sets, and banks close.
  row("Sweden Midsummer Eve", "SE", 2024, 6, 21, "Midsummer Eve");
  row("Sweden Christmas Eve", "SE", 2024, 12, 24, "Christmas Eve");
  row("Sweden New Year's Eve", "SE", 2025, 12, 31, "New Year's Eve");
  row("Canada Victoria Day on the 24th", "CA", 2021, 5, 24, "Victoria Day");
  row("Canada Day on Sunday", "CA", 2018, 7, 2, "Canada Day (substitute day)");
  row("Mexico inauguration 2024", "MX", 2024, 10, 1, "Transfer of Federal Executive Power");
  row("Mexico inauguration 2030", "MX", 2030, 10, 1, "Transfer of Federal Executive Power");
  row("Brazil Black Consciousness", "BR", 2024, 11, 20, "Black Consciousness Day");
  row("New Zealand Matariki 2024", "NZ", 2024, 6, 28, "Matariki");
  row("New Zealand Waitangi on Saturday", "NZ", 2021, 2, 8, "Waitangi Day (substitute day)");
  row("Japan vernal equinox 2024", "JP", 2024, 3, 20, "Vernal Equinox Day");
  row("Japan autumnal equinox 2024", "JP", 2024, 9, 22, "Autumnal Equinox Day");
  row("Japan autumnal equinox 2012", "JP", 2012, 9, 22, "Autumnal Equinox Day");
  row("Japan vernal equinox 1999", "JP", 1999, 3, 21, "Vernal Equinox Day");
  // Act on National Holidays (law 178 of 1948), art. 2: the equinox days
  // as announced, in years whose count from 1983 is negative and no
  // multiple of four.
  row("Japan vernal equinox 1978", "JP", 1978, 3, 21, "Vernal Equinox Day");
  row("Japan autumnal equinox 1976", "JP", 1976, 9, 23, "Autumnal Equinox Day");
  row("Japan vernal equinox 1949, the first", "JP", 1949, 3, 21, "Vernal Equinox Day");
  row("Japan substitute after Sunday", "JP", 2024, 5, 6, "Children's Day (substitute day)");
  row("Japan substitute skips a holiday", "JP", 2015, 5, 6, "Constitution Memorial Day (substitute day)");
  row("Japan citizens' holiday 2009", "JP", 2009, 9, 22, "Citizens' Holiday");
  row("Japan citizens' holiday 2019 before the enthronement", "JP", 2019, 4, 30, "Citizens' Holiday");
  row("Japan Olympic Sports Day 2021", "JP", 2021, 7, 23, "Sports Day");
  row("Japan Olympic Mountain Day 2021 substitute", "JP", 2021, 8, 9, "Mountain Day (substitute day)");
  row("Poland Christmas Eve from 2025", "PL", 2025, 12, 24, "Christmas Eve");
  row("Portugal Corpus Christi restored", "PT", 2016, 5, 26, "Corpus Christi");
  row("Alsace-Moselle Good Friday", "FR-AM", 2024, 3, 29, "Good Friday");
  row("Czech Good Friday since 2016", "CZ", 2016, 3, 25, "Good Friday");
  // Law 151 of 8 October 2025, in force from 2026, adding 4 October to
  // art. 2 of law 260 of 1949.
  row("Italy St Francis from 2026", "IT", 2026, 10, 4, "St. Francis of Assisi's Day");
  row("Italy St Francis on a Monday 2027", "IT", 2027, 10, 4, "St. Francis of Assisi's Day");
  // Decree-law 5 of 22 February 2011: 17 March 2011 a national holiday,
  // once.
  row("Italy 150 years of unity", "IT", 2011, 3, 17, "150th Anniversary of the Unification of Italy");
}

void TstPublicHolidays::holidayOnDay() {
  QFETCH(QString, code);
  QFETCH(int, day);
  QFETCH(QString, name);
  PublicHolidays calendar = For(code.toUtf8().constData());
  QCOMPARE(NamesOn(calendar, day), name);
}

// Days a rule's years, a region or a weekend rule keep free.
void TstPublicHolidays::noHolidayOnDay_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<int>("day");
  auto row = [](const char* tag, const char* code, int y, unsigned m, unsigned d) {
    QTest::newRow(tag) << code << Day(y, m, d);
  };
  row("Christmas Eve in Bavaria", "DE-BY", 2024, 12, 24);
  row("New Year's Eve in Bavaria", "DE-BY", 2024, 12, 31);
  row("Epiphany only in some states", "DE-BE", 2025, 1, 6);
  row("Bavarian Assumption left to the municipalities", "DE-BY", 2025, 8, 15);
  row("Thuringia Children's Day before 2019", "DE-TH", 2018, 9, 20);
  row("Danish Prayer Day abolished 2024", "DK", 2024, 4, 26);
  row("Juneteenth before 2021", "US", 2020, 6, 19);
  row("US no Friday for a Saturday holiday in the range's other year", "US", 2022, 12, 30);
  row("Scotland has no Easter Monday", "GB-SCT", 2024, 4, 1);
  row("England has no St Andrew's Day", "GB-EAW", 2023, 11, 30);
  row("Sweden Whit Monday gone 2005", "SE", 2005, 5, 16);
  row("Japan Emperor's Birthday 2019 (none that year)", "JP", 2019, 12, 23);
  row("Japan no citizens' holiday on a Sunday", "JP", 1997, 5, 4);
  // Act on National Holidays, art. 2: 21 March in 1978, so not the 22nd.
  row("Japan no equinox a day late in 1978", "JP", 1978, 3, 22);
  row("Japan no equinox a day late in 1976", "JP", 1976, 9, 24);
  row("Portugal Corpus Christi suspended", "PT", 2014, 6, 19);
  row("Netherlands King's Day not kept on the Sunday", "NL", 2025, 4, 27);
  row("Mexico no inauguration between terms", "MX", 2025, 10, 1);
  row("New Zealand Waitangi not moved before 2014", "NZ", 2013, 2, 4);
  // Law 151 of 2025 takes effect on 1 January 2026.
  row("Italy no St Francis before 2026", "IT", 2024, 10, 4);
  // Decree-law 5 of 2011 named 17 March 2011 alone.
  row("Italy no unity day in 2012", "IT", 2012, 3, 17);
  // The church law as amended for 1973-1991: Ascension Day moved off its
  // Thursday, Epiphany off a Sunday 6 January.
  row("Finland no Ascension on its Thursday 1990", "FI", 1990, 5, 24);
  row("Finland no Ascension on its Thursday 1973", "FI", 1973, 5, 31);
  // Laki säädettyjen määräaikain laskemisesta (150/1930), 5 §, names
  // Christmas Eve and Midsummer Eve, not New Year's Eve; banks open.
  row("Finland no New Year's Eve", "FI", 2025, 12, 31);
}

void TstPublicHolidays::noHolidayOnDay() {
  QFETCH(QString, code);
  QFETCH(int, day);
  PublicHolidays calendar = For(code.toUtf8().constData());
  QCOMPARE(NamesOn(calendar, day), QString());
}

// 1 January is a public holiday in every one of these countries today.
void TstPublicHolidays::everyCalendarKeepsNewYear() {
  for (const PublicCalendarInfo& info : PublicCalendars()) {
    PublicHolidays calendar(info);
    QVERIFY2(!NamesOn(calendar, Day(2025, 1, 1)).isEmpty(), info.code.data());
  }
}

// Past 2150 Japan's equinox days are estimates; they stay within the
// days the equinoxes fall on while the Gregorian calendar lasts (19-21
// March and 22-24 September now, a day or two earlier by the year 9999),
// however far the published approximation, which takes every fourth year
// for a leap year, would wander.
void TstPublicHolidays::equinoxEstimatesStayAtTheEquinox() {
  PublicHolidays calendar = For("JP");
  for (int y = 2151; y <= 9999; ++y) {
    int vernal = 0, autumnal = 0;
    for (const PublicHoliday& h : calendar.OfYear(y)) {
      if (h.kind != HolidayKind::Holiday) continue;  // a Sunday's substitute day
      const CivilDay date = CivilFromDays(h.day);
      if (h.name == "Vernal Equinox Day") vernal = date.month == 3 ? static_cast<int>(date.day) : -1;
      if (h.name == "Autumnal Equinox Day") autumnal = date.month == 9 ? static_cast<int>(date.day) : -1;
    }
    if (vernal < 17 || vernal > 22 || autumnal < 20 || autumnal > 25) {
      QFAIL(qPrintable(QString("%1: vernal %2 March, autumnal %3 September").arg(y).arg(vernal).arg(autumnal)));
    }
  }
}

// Days() holds exactly the days of OfYear over every year of the range.
void TstPublicHolidays::wholeRangeIsTheYearsTogether() {
  for (const char* code : {"US", "GB-SCT", "JP", "DE-BY"}) {
    PublicHolidays calendar = For(code);
    std::set<std::int32_t> fromYears;
    for (int y = 100; y <= 9999; ++y) {
      for (const PublicHoliday& h : calendar.OfYear(y)) fromYears.insert(h.day);
    }
    const std::vector<std::int32_t> days = calendar.Days();
    QVERIFY2(std::vector<std::int32_t>(fromYears.begin(), fromYears.end()) == days, code);
    QVERIFY(days.front() >= kFirstDayNumber && days.back() <= kLastDayNumber);
  }
}

// 19 December 2024 plus 10 business days in Bavaria: 25 and 26 December,
// 1 and 6 January skipped, 24 and 31 December worked.
void TstPublicHolidays::doneWhenWalk() {
  const auto calendar = BusinessCalendar::Make(kSaturdaySunday, For("DE-BY").Days());
  QVERIFY(calendar);
  const DateTime start{Day(2024, 12, 19), 0};
  const auto end = calendar->Walk(10, start);
  QVERIFY(end);
  QCOMPARE(end->days, Day(2025, 1, 8));
  // Without Bavaria's Epiphany the walk ends a day sooner.
  const auto federal = BusinessCalendar::Make(kSaturdaySunday, For("DE").Days());
  QCOMPARE(federal->Walk(10, start)->days, Day(2025, 1, 7));
}

void TstPublicHolidays::nextHolidays() {
  PublicHolidays calendar = For("DE-BY");
  const std::vector<PublicHoliday> next = calendar.Next(Day(2024, 12, 19), 4);
  QCOMPARE(next.size(), std::size_t{4});
  const std::int32_t expected[] = {Day(2024, 12, 25), Day(2024, 12, 26), Day(2025, 1, 1), Day(2025, 1, 6)};
  for (std::size_t i = 0; i < 4; ++i) QCOMPARE(next[i].day, expected[i]);
  QCOMPARE(QString::fromStdString(EnglishName(next[3])), QString("Epiphany"));
  QVERIFY(calendar.Next(Day(9999, 12, 27), 5).empty());
}

void TstPublicHolidays::lookup_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QString>("found");
  QTest::newRow("country") << "JP" << "JP";
  QTest::newRow("region in lower case") << "de-by" << "DE-BY";
  QTest::newRow("own code for Alsace-Moselle") << "FR-AM" << "FR-AM";
  QTest::newRow("unknown region") << "DE-XX" << "";
  QTest::newRow("country of a region only") << "GB" << "";
  QTest::newRow("left out: China") << "CN" << "";
  QTest::newRow("empty") << "" << "";
}

void TstPublicHolidays::lookup() {
  QFETCH(QString, code);
  QFETCH(QString, found);
  const PublicCalendarInfo* info = FindPublicCalendar(code.toStdString());
  QCOMPARE(info ? QString::fromUtf8(info->code.data(), static_cast<int>(info->code.size())) : QString(), found);
}

void TstPublicHolidays::closestCodes_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QString>("first");
  QTest::newRow("typo in a region") << "DE-BYY" << "DE-BY";
  QTest::newRow("England alone") << "GB-ENG" << "GB-EAW";
  QTest::newRow("Scotland misspelt") << "gb-sco" << "GB-SCT";
  QTest::newRow("country typo") << "JPN" << "JP";
}

void TstPublicHolidays::closestCodes() {
  QFETCH(QString, code);
  QFETCH(QString, first);
  const auto codes = ClosestCalendarCodes(code.toStdString());
  QCOMPARE(codes.size(), std::size_t{3});
  QCOMPARE(QString::fromUtf8(codes[0].data(), static_cast<int>(codes[0].size())), first);
}

QTEST_APPLESS_MAIN(TstPublicHolidays)
#include "tst_public_holidays.moc"
