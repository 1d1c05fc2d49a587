// The Chinese lunisolar calendar and its Korean and Vietnamese forms:
// new years, leap months and festivals as the calendars printed them, the
// years where the meridian makes the forms differ, every day there and
// back, and every month of 1900-2099 and every solar term of 1900-2100
// compared with python3-lunardate and chinese-days.
#include <QTest>

#include <cmath>
#include <map>
#include <set>

#include "core/astronomy.h"
#include "core/chinese_calendar.h"
#include "core/civil.h"
#include "core/calendar.h"
#include "oracle.h"

using namespace tolvane;

Q_DECLARE_METATYPE(tolvane::LunisolarReckoning)

namespace {

// The lunar years whose months differ from python3-lunardate's, and why.
// Each must still differ: the test fails on one that no longer does.
constexpr const char* kBeijing =
    "a new moon a few minutes after midnight at 120 degrees east, before it at Beijing's meridian (116 degrees "
    "25'), which China's calendars followed until 1928 and the package's table keeps; we keep 120 degrees";
constexpr const char* kLateTable =
    "the package's table begins month 11 (1954, 1956) or 8 (1978) a day after the new moon's day at 120 degrees "
    "east (25 November 1954 20:30, 2 December 1956 16:12, 3 September 1978 00:08); chinese-days agrees with us";
const std::map<int, const char*> kMonthsDiffer = {
    {1914, kBeijing},  // 18 November 1914, 00:01
    {1915, "its month 12 ends where 1916 begins"},
    {1916, kBeijing},  // 4 February 1916, 00:05
    {1920, kBeijing},  // 11 November 1920, 00:04
    {1933, "the new moon of 23 July 1933 fell at 00:03 at 120 degrees east; the calendar of the time, reckoned "
           "from the tables of its day, put it before midnight (chinese-days follows it)"},
    {1954, kLateTable},
    {1956, kLateTable},
    {1978, kLateTable},
};

// The solar terms (degrees, Gregorian year) whose day differs from
// chinese-days', and why; each must still differ.
// The package reckons the terms by an approximate formula, a day off in
// the years below: where our instant (Beijing time) lies hours from
// midnight, in the formula's own first and last years and in years its
// authors list as its exceptions, and where the instant falls within the
// hour around midnight, closer than the formula's error.
constexpr const char* kFormulaEdge = "the formula's first or last year; ours falls hours from midnight";
constexpr const char* kFormulaException = "a known exception of the formula; ours falls hours from midnight";
constexpr const char* kNearMidnight = "within the hour around midnight, closer than the formula's error";
const std::map<std::pair<int, int>, const char*> kTermsDiffer = {
    {{285, 1900}, kFormulaEdge},      {{300, 1900}, kFormulaEdge},      {{315, 1900}, kFormulaEdge},
    {{330, 1900}, kFormulaEdge},      {{285, 2100}, kFormulaEdge},      {{300, 2100}, kFormulaEdge},
    {{330, 2100}, kFormulaEdge},      {{15, 2100}, kNearMidnight},      {{120, 2100}, kNearMidnight},
    {{270, 2100}, kFormulaEdge},      {{270, 1918}, kFormulaException}, {{300, 2000}, kFormulaException},
    {{315, 1914}, kNearMidnight},     {{270, 1914}, kNearMidnight},     {{345, 1915}, kNearMidnight},
    {{330, 1923}, kNearMidnight},     {{315, 1947}, kNearMidnight},     {{270, 1947}, kNearMidnight},
    {{345, 1948}, kNearMidnight},     {{270, 1951}, kNearMidnight},     {{255, 1954}, kNearMidnight},
    {{300, 1979}, kNearMidnight},     {{270, 1980}, kNearMidnight},     {{270, 1984}, kNearMidnight},
    {{0, 2084}, kNearMidnight},
};

int Day(int y, unsigned m, unsigned d) { return DaysFromCivil(y, m, d); }

}  // namespace

class TstChineseCalendar : public QObject {
  Q_OBJECT

 private slots:
  void publishedInstants();
  void lunarDates_data();
  void lunarDates();
  void solarTerms_data();
  void solarTerms();
  void yearsHaveTheirShape();
  void everyDayThereAndBack();
  void outsideTheRange();
  void matchesLunardate();
  void matchesChineseDaysTerms();
};

// Meeus' worked examples (new moon 49.a, the Sun 25.b), and the 2024
// solstice and equinox as almanacs give them to the minute (UT).
void TstChineseCalendar::publishedInstants() {
  QVERIFY(std::abs(NewMoonJde(-283) - 2443192.65118) < 0.00001);
  QVERIFY(std::abs(SunApparentLongitude(2448908.5) - 199.90609) < 1.0 / 3600);
  const double minute = 1.0 / 1440;
  const double solstice = UniversalJd(SolarLongitudeJde(270, kJdOfDayZero + Day(2024, 12, 21)));
  QVERIFY(std::abs(solstice - (kJdOfDayZero + Day(2024, 12, 21) + (9 * 60 + 20) * minute)) < 1.5 * minute);
  const double equinox = UniversalJd(SolarLongitudeJde(0, kJdOfDayZero + Day(2024, 3, 20)));
  QVERIFY(std::abs(equinox - (kJdOfDayZero + Day(2024, 3, 20) + (3 * 60 + 6) * minute)) < 1.5 * minute);
  const double newMoon = UniversalJd(NewMoonJde(NewMoonAtOrBefore(kJdOfDayZero + Day(2024, 3, 11))));
  QVERIFY(std::abs(newMoon - (kJdOfDayZero + Day(2024, 3, 10) + 9 * 60 * minute)) < 1.5 * minute);
}

// Each row: a reckoning, a lunar date and its Gregorian day as the
// calendars of that country printed it.
void TstChineseCalendar::lunarDates_data() {
  QTest::addColumn<LunisolarReckoning>("reckoning");
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("month");
  QTest::addColumn<bool>("leap");
  QTest::addColumn<int>("day");
  QTest::addColumn<int>("expected");
  const auto cn = LunisolarReckoning::China, kr = LunisolarReckoning::Korea, vn = LunisolarReckoning::Vietnam;
  QTest::newRow("Spring Festival 2024") << cn << 2024 << 1 << false << 1 << Day(2024, 2, 10);
  QTest::newRow("Spring Festival 2025") << cn << 2025 << 1 << false << 1 << Day(2025, 1, 29);
  QTest::newRow("Spring Festival 2033") << cn << 2033 << 1 << false << 1 << Day(2033, 1, 31);
  QTest::newRow("leap month 2 of 2023") << cn << 2023 << 2 << true << 1 << Day(2023, 3, 22);
  QTest::newRow("leap month 4 of 2020") << cn << 2020 << 4 << true << 1 << Day(2020, 5, 23);
  QTest::newRow("leap month 6 of 2025") << cn << 2025 << 6 << true << 1 << Day(2025, 7, 25);
  QTest::newRow("leap month 11 of 2033") << cn << 2033 << 11 << true << 1 << Day(2033, 12, 22);
  QTest::newRow("Dragon Boat 2025") << cn << 2025 << 5 << false << 5 << Day(2025, 5, 31);
  QTest::newRow("Mid-Autumn 2024") << cn << 2024 << 8 << false << 15 << Day(2024, 9, 17);
  QTest::newRow("Seollal 2024") << kr << 2024 << 1 << false << 1 << Day(2024, 2, 10);
  QTest::newRow("Seollal 1997, a day after China's") << kr << 1997 << 1 << false << 1 << Day(1997, 2, 8);
  QTest::newRow("Spring Festival 1997") << cn << 1997 << 1 << false << 1 << Day(1997, 2, 7);
  QTest::newRow("Chuseok 2025") << kr << 2025 << 8 << false << 15 << Day(2025, 10, 6);
  QTest::newRow("Tet 2007, a day before China's") << vn << 2007 << 1 << false << 1 << Day(2007, 2, 17);
  QTest::newRow("Spring Festival 2007") << cn << 2007 << 1 << false << 1 << Day(2007, 2, 18);
  QTest::newRow("Tet 1985, a month before China's") << vn << 1985 << 1 << false << 1 << Day(1985, 1, 21);
  QTest::newRow("Spring Festival 1985") << cn << 1985 << 1 << false << 1 << Day(1985, 2, 20);
  QTest::newRow("Tet 2025") << vn << 2025 << 1 << false << 1 << Day(2025, 1, 29);
}

void TstChineseCalendar::lunarDates() {
  QFETCH(LunisolarReckoning, reckoning);
  QFETCH(int, year);
  QFETCH(int, month);
  QFETCH(bool, leap);
  QFETCH(int, day);
  QFETCH(int, expected);
  const LunisolarCalendar calendar(reckoning);
  const LunarDate date{year, static_cast<unsigned>(month), leap, static_cast<unsigned>(day)};
  QCOMPARE(calendar.DaysFromLunar(date), std::optional<std::int32_t>(expected));
  QCOMPARE(calendar.LunarFromDays(expected), std::optional<LunarDate>(date));
}

// Each row: a solar term's longitude, a year and its day in China.
void TstChineseCalendar::solarTerms_data() {
  QTest::addColumn<int>("degrees");
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("expected");
  QTest::newRow("Qingming 2024") << 15 << 2024 << Day(2024, 4, 4);
  QTest::newRow("Qingming 2023") << 15 << 2023 << Day(2023, 4, 5);
  QTest::newRow("Qingming 2025") << 15 << 2025 << Day(2025, 4, 4);
  QTest::newRow("winter solstice 2024") << 270 << 2024 << Day(2024, 12, 21);
  QTest::newRow("minor cold 2024") << 285 << 2024 << Day(2024, 1, 6);
  QTest::newRow("spring equinox 2024") << 0 << 2024 << Day(2024, 3, 20);
}

void TstChineseCalendar::solarTerms() {
  QFETCH(int, degrees);
  QFETCH(int, year);
  QFETCH(int, expected);
  QCOMPARE(SolarTermDay(year, degrees, LunisolarReckoning::China), std::optional<std::int32_t>(expected));
}

// Every year of the range in every form: 12 or 13 months of 29 or 30
// days, each beginning where the one before ends, numbered 1 to 12 with
// at most one leap month after its namesake; the year begins from 21
// January to 20 February and ends where the next begins.
void TstChineseCalendar::yearsHaveTheirShape() {
  for (LunisolarReckoning r : {LunisolarReckoning::China, LunisolarReckoning::Korea, LunisolarReckoning::Vietnam}) {
    std::optional<LunarYear> before;
    for (int year = kFirstLunarYear; year <= kLastLunarYear; ++year) {
      const std::optional<LunarYear> y = ReckonLunarYear(year, r);
      QVERIFY(y);
      const QString where = QString("%1 in form %2").arg(year).arg(int(r));
      QVERIFY2(y->monthCount == 12 || y->monthCount == 13, qPrintable(where));
      const CivilDay first = CivilFromDays(y->newYear());
      QVERIFY2((first.month == 1 && first.day >= 21) || (first.month == 2 && first.day <= 20), qPrintable(where));
      if (before) QVERIFY2(before->end() == y->newYear(), qPrintable(where));
      unsigned expected = 1;
      int leaps = 0;
      for (int i = 0; i < y->monthCount; ++i) {
        const LunarMonth& m = y->months[static_cast<std::size_t>(i)];
        QVERIFY2(m.length == 29 || m.length == 30, qPrintable(where));
        if (i > 0) QVERIFY2(m.firstDay == y->months[std::size_t(i - 1)].firstDay + int(y->months[std::size_t(i - 1)].length), qPrintable(where));
        if (m.leap) {
          QVERIFY2(i > 0 && m.number == y->months[std::size_t(i - 1)].number, qPrintable(where));
          ++leaps;
        } else {
          QVERIFY2(m.number == expected++, qPrintable(where));
        }
      }
      QVERIFY2(leaps == y->monthCount - 12, qPrintable(where));
      before = y;
    }
  }
}

// Every day of 1900-2100 in China is one lunar date, which turns back into
// the same day.
void TstChineseCalendar::everyDayThereAndBack() {
  const LunisolarCalendar calendar(LunisolarReckoning::China);
  for (std::int32_t days = Day(1900, 1, 31); days < Day(2101, 1, 1); ++days) {
    const std::optional<LunarDate> date = calendar.LunarFromDays(days);
    if (!date || calendar.DaysFromLunar(*date) != days) QFAIL(qPrintable(QString("day %1 does not come back").arg(days)));
  }
}

void TstChineseCalendar::outsideTheRange() {
  const LunisolarCalendar calendar(LunisolarReckoning::China);
  QCOMPARE(calendar.Year(kFirstLunarYear - 1), std::nullopt);
  QCOMPARE(calendar.Year(kLastLunarYear + 1).has_value(), false);
  QCOMPARE(calendar.DaysFromLunar({2024, 5, true, 1}), std::nullopt);  // 2024 has no leap month
  QCOMPARE(calendar.DaysFromLunar({2024, 13, false, 1}), std::nullopt);
  QCOMPARE(calendar.DaysFromLunar({2024, 1, false, 31}), std::nullopt);
  QCOMPARE(calendar.LunarFromDays(Day(kFirstLunarYear, 1, 1)), std::nullopt);
  QCOMPARE(SolarTermDay(2024, 10, LunisolarReckoning::China), std::nullopt);
  QCOMPARE(SolarTermDay(2024, 360, LunisolarReckoning::China), std::nullopt);
  QCOMPARE(SolarTermDay(kLastLunarYear + 1, 0, LunisolarReckoning::China), std::nullopt);
}

// Every month of 1900-2099: its number, leap flag, first day and length.
void TstChineseCalendar::matchesLunardate() {
  const test::OracleRun run = test::RunPythonOracle("lunar_months.py");
  if (!run.missing.isEmpty()) QSKIP(qPrintable(run.missing));
  QVERIFY(run.lines.size() > 200 * 12);
  std::map<int, QStringList> theirs, ours;
  for (const QString& line : run.lines) theirs[line.section(' ', 0, 0).toInt()] << line;
  const LunisolarCalendar calendar(LunisolarReckoning::China);
  for (int year = 1900; year <= 2099; ++year) {
    const LunarYear y = *calendar.Year(year);
    for (int i = 0; i < y.monthCount; ++i) {
      const LunarMonth& m = y.months[static_cast<std::size_t>(i)];
      ours[year] << QString("%1 %2 %3 %4 %5").arg(year).arg(m.number).arg(int(m.leap)).arg(m.firstDay).arg(m.length);
    }
  }
  QStringList unexpected;
  for (int year = 1900; year <= 2099; ++year) {
    const bool differs = ours[year] != theirs[year];
    const bool listed = kMonthsDiffer.count(year) != 0;
    if (differs && !listed) unexpected << QString("%1: ours %2 / theirs %3").arg(year).arg(ours[year].join(", "), theirs[year].join(", "));
    if (!differs && listed) unexpected << QString("%1 is listed but no longer differs").arg(year);
  }
  QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
}

// Every solar term's first day, 1900-2100.
void TstChineseCalendar::matchesChineseDaysTerms() {
  const test::OracleRun run = test::RunNodeOracle("solar_terms.mjs");
  if (!run.missing.isEmpty()) QSKIP(qPrintable(run.missing));
  QVERIFY(run.lines.size() > 4700);
  QStringList unexpected;
  std::set<std::pair<int, int>> differing;
  for (const QString& line : run.lines) {
    const int degrees = line.section(' ', 0, 0).toInt();
    const std::optional<DateTime> date = ReadIsoDate(line.section(' ', 1, 1).toStdString());
    QVERIFY2(date, qPrintable(line));
    const int year = YearOf(*date);
    const std::optional<std::int32_t> ours = SolarTermDay(year, degrees, LunisolarReckoning::China);
    if (ours != date->days) {
      differing.insert({degrees, year});
      if (kTermsDiffer.count({degrees, year}) == 0) {
        unexpected << QString("%1: ours %2").arg(line).arg(ours.value_or(0) - date->days);
      }
    }
  }
  for (const auto& [key, why] : kTermsDiffer) {
    if (differing.count(key) == 0) unexpected << QString("%1 degrees in %2 is listed but no longer differs").arg(key.first).arg(key.second);
  }
  QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
}

QTEST_GUILESS_MAIN(TstChineseCalendar)
#include "tst_chinese_calendar.moc"
