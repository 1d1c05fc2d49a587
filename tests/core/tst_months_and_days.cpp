// The distance in months and days: a table of named cases around month
// ends and leap days, and a sweep that checks the definition itself (the
// months reach toward the end without passing it, one month more would
// pass it) for many pairs of dates.
#include <QTest>

#include <random>

#include "core/calendar.h"
#include "tests/core/calendar_fixtures.h"

using namespace tolvane;
using tolvane::test::At;

class TstMonthsAndDays : public QObject {
  Q_OBJECT

 private slots:
  void examples_data();
  void examples();
  void definitionHolds();
};

void TstMonthsAndDays::examples_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("end");
  QTest::addColumn<int>("months");
  QTest::addColumn<int>("days");
  QTest::newRow("same day") << "2024-3-15 0:0:0" << "2024-3-15 0:0:0" << 0 << 0;
  QTest::newRow("times ignored") << "2024-3-15 23:0:0" << "2024-3-15 1:0:0" << 0 << 0;
  QTest::newRow("a year, a month and a day") << "2023-2-14 0:0:0" << "2024-3-15 0:0:0" << 13 << 1;
  QTest::newRow("less than a month") << "2024-3-15 0:0:0" << "2024-4-14 0:0:0" << 0 << 30;
  QTest::newRow("31 January to 29 February") << "2024-1-31 0:0:0" << "2024-2-29 0:0:0" << 1 << 0;
  QTest::newRow("31 January to 28 February, leap year") << "2024-1-31 0:0:0" << "2024-2-28 0:0:0" << 0 << 28;
  QTest::newRow("31 January to 1 March") << "2023-1-31 0:0:0" << "2023-3-1 0:0:0" << 1 << 1;
  QTest::newRow("29 February to 28 February") << "2024-2-29 0:0:0" << "2025-2-28 0:0:0" << 12 << 0;
  QTest::newRow("back a month and a day") << "2024-3-15 0:0:0" << "2024-2-14 0:0:0" << -1 << -1;
  QTest::newRow("back less than a month") << "2024-3-15 0:0:0" << "2024-2-16 0:0:0" << 0 << -28;
  QTest::newRow("back from 31 March to 29 February") << "2024-3-31 0:0:0" << "2024-2-29 0:0:0" << -1 << 0;
  QTest::newRow("back from 31 March to 28 February") << "2024-3-31 0:0:0" << "2024-2-28 0:0:0" << -1 << -1;
  QTest::newRow("back over a year end") << "2025-1-10 0:0:0" << "2023-12-31 0:0:0" << -12 << -10;
  QTest::newRow("whole range") << "100-1-1 0:0:0" << "9999-12-31 0:0:0" << 9900 * 12 - 1 << 30;
  QTest::newRow("whole range back") << "9999-12-31 0:0:0" << "100-1-1 0:0:0" << -(9900 * 12 - 1) << -30;
}

void TstMonthsAndDays::examples() {
  QFETCH(QString, start);
  QFETCH(QString, end);
  QFETCH(int, months);
  QFETCH(int, days);
  const MonthsAndDays distance = MonthsAndDaysBetween(test::ParseFixture(start), test::ParseFixture(end));
  QCOMPARE(distance.months, months);
  QCOMPARE(distance.days, days);
}

void TstMonthsAndDays::definitionHolds() {
  std::mt19937 random(20240229);
  const DateTime first = At(100, 1, 1);
  const DateTime last = At(9999, 12, 31);
  std::uniform_int_distribution<std::int32_t> anyDay(first.days, last.days);
  std::uniform_int_distribution<std::int32_t> near(-800, 800);
  for (int k = 0; k < 20000; ++k) {
    const DateTime a{anyDay(random), 0};
    const DateTime b{k % 2 == 0 ? anyDay(random) : std::clamp(a.days + near(random), first.days, last.days), 0};
    const MonthsAndDays d = MonthsAndDaysBetween(a, b);
    const std::optional<DateTime> moved = AddToDate(Unit::Months, d.months, a);
    QVERIFY(moved);
    QCOMPARE(moved->days + d.days, b.days);
    const int toward = b.days < a.days ? -1 : 1;
    QVERIFY(d.months * toward >= 0 && d.days * toward >= 0);
    const std::optional<DateTime> further = AddToDate(Unit::Months, d.months + toward, a);
    QVERIFY(!further || (further->days - b.days) * toward > 0);
  }
}

QTEST_GUILESS_MAIN(TstMonthsAndDays)
#include "tst_months_and_days.moc"
