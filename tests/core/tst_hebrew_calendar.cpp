// The Hebrew calendar: holidays of published years, the six year lengths,
// dates that a year lacks, a Gregorian year with a date twice or not at
// all, every day of the program's range there and back, and every year's
// new year and months compared with @hebcal/core.
#include <QTest>

#include "core/calendar.h"
#include "core/civil.h"
#include "core/hebrew_calendar.h"
#include "oracle.h"

using namespace tolvane;

Q_DECLARE_METATYPE(tolvane::HebrewMonth)

class TstHebrewCalendar : public QObject {
  Q_OBJECT

 private slots:
  void holidays_data();
  void holidays();
  void yearLengths_data();
  void yearLengths();
  void datesAYearLacks_data();
  void datesAYearLacks();
  void twiceOrNotAtAllInAGregorianYear();
  void everyDayThereAndBack();
  void matchesHebcal();
};

// Each row: a Hebrew date and its Gregorian day, as Jewish calendars print
// it (a holiday begins at sunset the evening before).
void TstHebrewCalendar::holidays_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<HebrewMonth>("month");
  QTest::addColumn<int>("day");
  QTest::addColumn<int>("expected");
  auto row = [](const char* tag, int year, HebrewMonth month, int day, int gy, unsigned gm, unsigned gd) {
    QTest::newRow(tag) << year << month << day << int{DaysFromCivil(gy, gm, gd)};
  };
  row("Rosh Hashanah 5784", 5784, HebrewMonth::Tishrei, 1, 2023, 9, 16);
  row("Rosh Hashanah 5785", 5785, HebrewMonth::Tishrei, 1, 2024, 10, 3);
  row("Yom Kippur 5786", 5786, HebrewMonth::Tishrei, 10, 2025, 10, 2);
  row("Hanukkah 5785", 5785, HebrewMonth::Kislev, 25, 2024, 12, 26);
  row("Purim in Adar II of leap 5784", 5784, HebrewMonth::Adar, 14, 2024, 3, 24);
  row("Purim Katan in Adar I of 5784", 5784, HebrewMonth::AdarI, 14, 2024, 2, 23);
  row("Purim of common 5785", 5785, HebrewMonth::Adar, 14, 2025, 3, 14);
  row("Pesach 5786", 5786, HebrewMonth::Nisan, 15, 2026, 4, 2);
  row("Shavuot 5785", 5785, HebrewMonth::Sivan, 6, 2025, 6, 2);
  row("30 Cheshvan of complete 5785", 5785, HebrewMonth::Cheshvan, 30, 2024, 12, 1);
  row("Rosh Hashanah 5660 on a Tuesday of 1899", 5660, HebrewMonth::Tishrei, 1, 1899, 9, 5);
}

void TstHebrewCalendar::holidays() {
  QFETCH(int, year);
  QFETCH(HebrewMonth, month);
  QFETCH(int, day);
  QFETCH(int, expected);
  const HebrewDate date{year, month, static_cast<unsigned>(day)};
  QCOMPARE(DaysFromHebrew(date), std::optional<std::int32_t>(expected));
  QCOMPARE(HebrewFromDays(expected), std::optional<HebrewDate>(date));
}

// Each row: a year and its length in days, one row for each of the six.
void TstHebrewCalendar::yearLengths_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("length");
  QTest::addColumn<int>("cheshvan");
  QTest::addColumn<int>("kislev");
  QTest::newRow("deficient common 5781") << 5781 << 353 << 29 << 29;
  QTest::newRow("regular common 5786") << 5786 << 354 << 29 << 30;
  QTest::newRow("complete common 5785") << 5785 << 355 << 30 << 30;
  QTest::newRow("deficient leap 5784") << 5784 << 383 << 29 << 29;
  QTest::newRow("regular leap 5782") << 5782 << 384 << 29 << 30;
  QTest::newRow("complete leap 5787") << 5787 << 385 << 30 << 30;
}

void TstHebrewCalendar::yearLengths() {
  QFETCH(int, year);
  QFETCH(int, length);
  QFETCH(int, cheshvan);
  QFETCH(int, kislev);
  QCOMPARE(HebrewYearLength(year), length);
  QCOMPARE(IsHebrewLeapYear(year), length > 355);
  QCOMPARE(int(HebrewMonthLength(year, HebrewMonth::Cheshvan)), cheshvan);
  QCOMPARE(int(HebrewMonthLength(year, HebrewMonth::Kislev)), kislev);
  QCOMPARE(*HebrewNewYear(year) + length, *HebrewNewYear(year + 1));
}

// Each row: a date no year of its kind has, or a year outside the range.
void TstHebrewCalendar::datesAYearLacks_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<HebrewMonth>("month");
  QTest::addColumn<int>("day");
  QTest::newRow("Adar I of common 5785") << 5785 << HebrewMonth::AdarI << 1;
  QTest::newRow("30 Cheshvan of regular 5786") << 5786 << HebrewMonth::Cheshvan << 30;
  QTest::newRow("30 Kislev of deficient 5784") << 5784 << HebrewMonth::Kislev << 30;
  QTest::newRow("30 Adar") << 5784 << HebrewMonth::Adar << 30;
  QTest::newRow("day 0") << 5785 << HebrewMonth::Nisan << 0;
  QTest::newRow("month 0") << 5785 << HebrewMonth{0} << 1;
  QTest::newRow("month 14") << 5785 << HebrewMonth{14} << 1;
  QTest::newRow("year 0") << 0 << HebrewMonth::Tishrei << 1;
  QTest::newRow("year past the range") << kMaxHebrewYear + 1 << HebrewMonth::Tishrei << 1;
}

void TstHebrewCalendar::datesAYearLacks() {
  QFETCH(int, year);
  QFETCH(HebrewMonth, month);
  QFETCH(int, day);
  QCOMPARE(DaysFromHebrew({year, month, static_cast<unsigned>(day)}), std::nullopt);
}

// 10 Tevet fell on 22 December 2023, 10 January 2025 and 30 December 2025:
// 2024 has none, 2025 two. Yom Kippur is once in every year.
void TstHebrewCalendar::twiceOrNotAtAllInAGregorianYear() {
  QCOMPARE(HebrewDateInGregorianYear(2024, HebrewMonth::Tevet, 10).count, 0);
  const HebrewDaysInYear twice = HebrewDateInGregorianYear(2025, HebrewMonth::Tevet, 10);
  QCOMPARE(twice.count, 2);
  QCOMPARE(twice.days[0], DaysFromCivil(2025, 1, 10));
  QCOMPARE(twice.days[1], DaysFromCivil(2025, 12, 30));
  const HebrewDaysInYear kippur = HebrewDateInGregorianYear(2024, HebrewMonth::Tishrei, 10);
  QCOMPARE(kippur.count, 1);
  QCOMPARE(kippur.days[0], DaysFromCivil(2024, 10, 12));
  QCOMPARE(HebrewDateInGregorianYear(2025, HebrewMonth::AdarI, 14).count, 0);
  for (int year = kMinYear; year <= kMaxYear; ++year) {
    QCOMPARE(HebrewDateInGregorianYear(year, HebrewMonth::Tishrei, 10).count, 1);
  }
}

// Every day from 1 January 100 to 31 December 9999 is one Hebrew date,
// the day after the one before, and turns back into the same day.
void TstHebrewCalendar::everyDayThereAndBack() {
  std::optional<HebrewDate> before = HebrewFromDays(kFirstDayNumber - 1);
  QVERIFY(before);
  for (std::int32_t days = kFirstDayNumber; days <= kLastDayNumber; ++days) {
    const std::optional<HebrewDate> date = HebrewFromDays(days);
    if (!date || DaysFromHebrew(*date) != days) QFAIL(qPrintable(QString("day %1 does not come back").arg(days)));
    const bool nextDay = date->year == before->year && date->month == before->month && date->day == before->day + 1;
    const bool newMonth = date->day == 1 && (date->year == before->year || date->month == HebrewMonth::Tishrei);
    if (!nextDay && !newMonth) QFAIL(qPrintable(QString("day %1 does not follow the one before").arg(days)));
    before = date;
  }
  QCOMPARE(HebrewFromDays(*HebrewNewYear(kMinHebrewYear) - 1), std::nullopt);
  QCOMPARE(HebrewFromDays(*HebrewNewYear(kMaxHebrewYear) + HebrewYearLength(kMaxHebrewYear)), std::nullopt);
}

// Every year the oracle reckons (3761-13761): the day of 1 Tishrei and the
// length of each month.
void TstHebrewCalendar::matchesHebcal() {
  const test::OracleRun run = test::RunNodeOracle("hebrew.mjs");
  if (!run.missing.isEmpty()) QSKIP(qPrintable(run.missing));
  QCOMPARE(run.lines.size(), 13761 - 3761 + 1);
  for (const QString& line : run.lines) {
    const QStringList parts = line.split(' ');
    const int year = parts[0].toInt();
    QString ours = QString("%1 %2").arg(year).arg(HebrewNewYear(year).value_or(0));
    for (unsigned m = 1; m <= 13; ++m) {
      const unsigned length = HebrewMonthLength(year, static_cast<HebrewMonth>(m));
      if (length != 0) ours += QString(" %1").arg(length);
    }
    QCOMPARE(ours, line);
  }
}

QTEST_GUILESS_MAIN(TstHebrewCalendar)
#include "tst_hebrew_calendar.moc"
