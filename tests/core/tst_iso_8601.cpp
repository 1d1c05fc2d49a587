// The ISO 8601 forms the command-line calculator writes: the date (and
// time) text and the week with its week-numbering year. Expected weeks come
// from calendar facts: 4 January is always in week 1, weeks change on
// Mondays only, and 71 years of every 400 have 53 weeks.
#include <QTest>

#include <string>

#include "core/calendar.h"
#include "core/date_format.h"
#include "core/date_text.h"
#include "tests/core/calendar_fixtures.h"

using namespace tolvane;
using tolvane::test::At;

class TstIso8601 : public QObject {
  Q_OBJECT

 private slots:
  void isoDate_data();
  void isoDate();
  void isoDateAppends();
  void isoDateReadsBackUnderEveryOrder();
  void isoWeek_data();
  void isoWeek();
  void isoWeeksOverFourHundredYears();
};

void TstIso8601::isoDate_data() {
  QTest::addColumn<QString>("date");
  QTest::addColumn<bool>("withTime");
  QTest::addColumn<QByteArray>("text");
  QTest::newRow("date") << "2024-3-5 13:7:9" << false << QByteArray("2024-03-05");
  QTest::newRow("date and time") << "2024-3-5 13:7:9" << true << QByteArray("2024-03-05T13:07:09");
  QTest::newRow("year 100 padded") << "100-1-1 0:0:0" << false << QByteArray("0100-01-01");
  QTest::newRow("midnight") << "100-1-1 0:0:0" << true << QByteArray("0100-01-01T00:00:00");
  QTest::newRow("last second") << "9999-12-31 23:59:59" << true << QByteArray("9999-12-31T23:59:59");
  QTest::newRow("year 1900 in full") << "1900-1-1 0:0:0" << false << QByteArray("1900-01-01");
}

void TstIso8601::isoDate() {
  QFETCH(QString, date);
  QFETCH(bool, withTime);
  QFETCH(QByteArray, text);
  std::string out;
  AppendIsoDate(out, test::ParseFixture(date), withTime);
  QCOMPARE(QByteArray::fromStdString(out), text);
}

void TstIso8601::isoDateAppends() {
  std::string out = "start\t";
  AppendIsoDate(out, At(2024, 12, 30), false);
  out += '\t';
  AppendIsoDate(out, At(2024, 12, 31, 6), true);
  QCOMPARE(QByteArray::fromStdString(out), QByteArray("start\t2024-12-30\t2024-12-31T06:00:00"));
}

// Every day of a 400-year cycle and of both ends of the range reads back
// as itself under each order of numeric dates.
void TstIso8601::isoDateReadsBackUnderEveryOrder() {
  const Regional orders[] = {Regional{}, test::German(), test::YearFirst()};
  std::string text;
  int checked = 0;
  for (const auto& [from, to] : {std::pair{At(1800, 1, 1), At(2199, 12, 31)}, std::pair{At(100, 1, 1), At(110, 1, 1)},
                                 std::pair{At(9990, 1, 1), At(9999, 12, 31)}}) {
    for (std::int32_t day = from.days; day <= to.days; ++day) {
      const DateTime date{day, 0};
      text.clear();
      AppendIsoDate(text, date, false);
      for (const Regional& regional : orders) {
        if (ReadDateText(text, regional, test::kCurrentYear) != date) QFAIL(text.c_str());
      }
      ++checked;
    }
  }
  QVERIFY(checked > 146000);
}

void TstIso8601::isoWeek_data() {
  QTest::addColumn<QString>("date");
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("week");
  QTest::newRow("Monday 30 December 2024 opens 2025") << "2024-12-30 0:0:0" << 2025 << 1;
  QTest::newRow("Sunday 29 December 2024 closes 2024") << "2024-12-29 0:0:0" << 2024 << 52;
  QTest::newRow("Friday 1 January 2021 in 2020's week 53") << "2021-1-1 0:0:0" << 2020 << 53;
  QTest::newRow("Sunday 3 January 2021 in 2020's week 53") << "2021-1-3 0:0:0" << 2020 << 53;
  QTest::newRow("Monday 4 January 2021 opens 2021") << "2021-1-4 0:0:0" << 2021 << 1;
  QTest::newRow("Thursday 1 January 2026 opens 2026") << "2026-1-1 0:0:0" << 2026 << 1;
  QTest::newRow("Friday 15 March 2024") << "2024-3-15 23:59:59" << 2024 << 11;
  QTest::newRow("Friday 1 January 100 in year 99") << "100-1-1 0:0:0" << 99 << 53;
  QTest::newRow("Friday 31 December 9999") << "9999-12-31 0:0:0" << 9999 << 52;
}

void TstIso8601::isoWeek() {
  QFETCH(QString, date);
  QFETCH(int, year);
  QFETCH(int, week);
  const IsoWeek iso = IsoWeekOf(test::ParseFixture(date));
  QCOMPARE(iso.year, year);
  QCOMPARE(iso.week, week);
}

void TstIso8601::isoWeeksOverFourHundredYears() {
  const DateTime from = At(2000, 1, 3);  // a Monday, week 1 of 2000
  const DateTime to = At(2400, 1, 2);    // the Sunday 400 years of weeks later
  IsoWeek previous = IsoWeekOf(DateTime{from.days - 1, 0});
  QCOMPARE(previous, (IsoWeek{1999, 52}));
  int longYears = 0;
  for (std::int32_t day = from.days; day <= to.days; ++day) {
    const DateTime date{day, 0};
    const IsoWeek iso = IsoWeekOf(date);
    const bool monday = WeekdayOf(date) == std::chrono::Monday;
    if (!monday) {
      QCOMPARE(iso, previous);
    } else if (iso.year == previous.year) {
      QCOMPARE(iso.week, previous.week + 1);
    } else {
      QCOMPARE(iso, (IsoWeek{previous.year + 1, 1}));
      QVERIFY(previous.week == 52 || previous.week == 53);
      longYears += previous.week == 53 ? 1 : 0;
    }
    const auto ymd = DateOf(date);
    if (ymd.month() == std::chrono::January && ymd.day() == std::chrono::day{4}) {
      QCOMPARE(iso, (IsoWeek{int(ymd.year()), 1}));
    }
    previous = iso;
  }
  QCOMPARE(longYears, 71);
}

QTEST_GUILESS_MAIN(TstIso8601)
#include "tst_iso_8601.moc"
