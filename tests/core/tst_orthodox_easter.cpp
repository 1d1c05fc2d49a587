// Orthodox Easter and the Julian calendar under it: Sundays published by
// the churches, the Julian calendar's own facts, and every year that
// python3-dateutil reckons compared with it.
#include <QTest>

#include "core/calendar.h"
#include "core/civil.h"
#include "core/orthodox_easter.h"
#include "oracle.h"

using namespace tolvane;

class TstOrthodoxEaster : public QObject {
  Q_OBJECT

 private slots:
  void publishedSundays_data();
  void publishedSundays();
  void julianDates_data();
  void julianDates();
  void julianDaysFollowEachOther();
  void alwaysASundayInItsWindow();
  void matchesDateutil();
};

// Each row: a year and the Gregorian date of its Orthodox Easter, as the
// Orthodox churches' calendars print it.
void TstOrthodoxEaster::publishedSundays_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("expected");
  auto row = [](const char* tag, int year, unsigned month, unsigned day) {
    QTest::newRow(tag) << year << int{DaysFromCivil(year, month, day)};
  };
  row("same Sunday as the West 2010", 2010, 4, 4);
  row("same Sunday as the West 2017", 2017, 4, 16);
  row("five weeks after the West 2013", 2013, 5, 5);
  row("one week after the West 2023", 2023, 4, 16);
  row("latest of the decade 2024", 2024, 5, 5);
  row("2025", 2025, 4, 20);
  row("2021 in May", 2021, 5, 2);
  row("2016 on 1 May", 2016, 5, 1);
  row("2018", 2018, 4, 8);
  row("2000", 2000, 4, 30);
}

void TstOrthodoxEaster::publishedSundays() {
  QFETCH(int, year);
  QFETCH(int, expected);
  QCOMPARE(int{OrthodoxEasterSunday(year)}, expected);
}

// Each row: a Julian date and the Gregorian date of the same day.
void TstOrthodoxEaster::julianDates_data() {
  QTest::addColumn<int>("julian");
  QTest::addColumn<int>("gregorian");
  auto row = [](const char* tag, int y, unsigned m, unsigned d, int gy, unsigned gm, unsigned gd) {
    QTest::newRow(tag) << int{DaysFromJulian(y, m, d)} << int{DaysFromCivil(gy, gm, gd)};
  };
  row("the reform's last Julian day", 1582, 10, 4, 1582, 10, 14);
  row("Julian leap day 1700", 1700, 2, 29, 1700, 3, 11);
  row("13 days apart since 1900", 1900, 3, 1, 1900, 3, 14);
  row("Julian Christmas 2025", 2024, 12, 25, 2025, 1, 7);
  row("13 days apart to Julian 28 February 2100", 2100, 2, 28, 2100, 3, 13);
  row("14 days apart from the Julian leap day 2100", 2100, 2, 29, 2100, 3, 14);
  row("no gap in the third century", 250, 6, 1, 250, 6, 1);
  row("the first century, two days ahead", 50, 1, 1, 49, 12, 30);
}

void TstOrthodoxEaster::julianDates() {
  QFETCH(int, julian);
  QFETCH(int, gregorian);
  QCOMPARE(julian, gregorian);
}

// Over the program's whole range, each Julian date's day number is one
// more than the day before's, and a year ends where the next begins.
void TstOrthodoxEaster::julianDaysFollowEachOther() {
  std::int32_t expected = DaysFromJulian(kMinYear, 1, 1);
  for (int year = kMinYear; year <= kMaxYear; ++year) {
    for (unsigned month = 1; month <= 12; ++month) {
      const unsigned length = month == 2 ? (year % 4 == 0 ? 29 : 28) : DaysInMonth(2001, month);
      for (unsigned day = 1; day <= length; ++day) {
        if (DaysFromJulian(year, month, day) != expected) {
          QFAIL(qPrintable(QString("Julian %1-%2-%3 is not the day after the one before").arg(year).arg(month).arg(day)));
        }
        ++expected;
      }
    }
  }
}

// Every year of the range: a Sunday, from 22 March to 25 April (Julian).
void TstOrthodoxEaster::alwaysASundayInItsWindow() {
  for (int year = kMinYear; year <= kMaxYear; ++year) {
    const std::int32_t sunday = OrthodoxEasterSunday(year);
    QVERIFY2(WeekdayOfDay(sunday) == std::chrono::Sunday, qPrintable(QString::number(year)));
    QVERIFY2(sunday >= DaysFromJulian(year, 3, 22) && sunday <= DaysFromJulian(year, 4, 25),
             qPrintable(QString::number(year)));
  }
}

void TstOrthodoxEaster::matchesDateutil() {
  const test::OracleRun run = test::RunPythonOracle("orthodox_easter.py");
  if (!run.missing.isEmpty()) QSKIP(qPrintable(run.missing));
  QCOMPARE(run.lines.size(), 4099 - 1583 + 1);
  for (const QString& line : run.lines) {
    const QStringList parts = line.split(' ');
    const int year = parts[0].toInt();
    const std::optional<DateTime> theirs = ReadIsoDate(parts[1].toStdString());
    QVERIFY2(theirs, qPrintable(line));
    QVERIFY2(OrthodoxEasterSunday(year) == theirs->days,
             qPrintable(QString("%1: ours is %2 days after dateutil's %3")
                            .arg(year)
                            .arg(OrthodoxEasterSunday(year) - theirs->days)
                            .arg(parts[1])));
  }
}

QTEST_GUILESS_MAIN(TstOrthodoxEaster)
#include "tst_orthodox_easter.moc"
