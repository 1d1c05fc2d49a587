// The calendar: day numbers over a whole 400-year cycle, adding units,
// the three differences, weekdays and the first day of a year.
#include <QtTest>

#include <climits>
#include <cstdint>

#include "core/calendar.h"

#include "calendar_fixtures.h"

using namespace tolvane;
using namespace tolvane::test;

// Registering Unit as a metatype lets it be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(tolvane::Unit)

namespace {

// Leap-year rule kept apart from the calendar under test: every fourth year, except centuries not
// divisible by 400, so 1900 is common and 2000 is leap.
bool IsLeap(int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

// Takes a month numbered 1..12 and returns its length in year y; February gives 29 in a leap year.
unsigned MonthLength(int y, unsigned m) {
  static const unsigned kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kLengths[m - 1];
}

}  // namespace

class TstCalendar : public QObject {
  Q_OBJECT

 private slots:
  void dayNumbersOverFourHundredYears();
  void rangeLimits_data();
  void rangeLimits();
  void addToDate_data();
  void addToDate();
  void addToDateEveryUnit_data();
  void addToDateEveryUnit();
  void differences_data();
  void differences();
  void weekdayOf_data();
  void weekdayOf();
  void firstOfYear();
};

// Every day of 2000..2399 against an independent leap-year rule: the
// day numbers count up by one, y/m/d round-trips, weekdays cycle.
void TstCalendar::dayNumbersOverFourHundredYears() {
  const DateTime first = At(2000, 1, 1);
  // 10957 is 30 years of 365 days plus the 7 leap days from 1972 to 1996.
  QCOMPARE(first.days, 10957);  // days from 1970-01-01
  QVERIFY(WeekdayOf(first) == std::chrono::Saturday);
  int y = 2000;
  unsigned m = 1;
  unsigned d = 1;
  std::chrono::weekday weekday = std::chrono::Saturday;
  // 146097 is 400 × 365 plus 97 leap days: 100 fourth years, less 2100, 2200 and 2300. The loop
  // walks each day number in that span at midnight.
  for (std::int32_t n = first.days; n < first.days + 146097; ++n) {
    const DateTime dt{n, 0};
    const auto ymd = DateOf(dt);
    // The calendar's date and both weekday functions must match the hand-kept y/m/d and weekday.
    // QFAIL stops the test at the first day that differs, so only that day is reported.
    if (int(ymd.year()) != y || unsigned(ymd.month()) != m || unsigned(ymd.day()) != d || WeekdayOf(dt) != weekday ||
        WeekdayOfDay(n) != weekday)
      QFAIL(qPrintable(QString("day %1 is not %2-%3-%4").arg(n).arg(y).arg(m).arg(d)));
    if (MakeDateTime(y, m, d) != dt || YearOf(dt) != y) QFAIL(qPrintable(QString("day %1 does not round-trip").arg(n)));
    // std::chrono::weekday arithmetic wraps modulo 7, so Saturday plus one day is Sunday.
    weekday += std::chrono::days{1};
    // Rolls the counters by MonthLength: the day past the month's end becomes 1 of the next month,
    // and month 13 becomes January of the next year.
    if (++d > MonthLength(y, m)) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
  }
  QCOMPARE(y, 2400);  // 146097 days are exactly 400 years
  QVERIFY(weekday == std::chrono::Saturday);  // and exactly 20871 weeks
}

// Each limit is tried just inside and just outside. The range runs from 100-01-01 00:00:00 to
// 9999-12-31 23:59:59, and each time field is bounded too.
void TstCalendar::rangeLimits_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("month");
  QTest::addColumn<int>("day");
  QTest::addColumn<int>("hour");
  QTest::addColumn<int>("minute");
  QTest::addColumn<int>("second");
  QTest::addColumn<bool>("valid");
  QTest::newRow("first day") << 100 << 1 << 1 << 0 << 0 << 0 << true;
  QTest::newRow("day before range") << 99 << 12 << 31 << 23 << 59 << 59 << false;
  QTest::newRow("last second") << 9999 << 12 << 31 << 23 << 59 << 59 << true;
  QTest::newRow("year 10000") << 10000 << 1 << 1 << 0 << 0 << 0 << false;
  QTest::newRow("29 Feb leap") << 2024 << 2 << 29 << 0 << 0 << 0 << true;
  QTest::newRow("29 Feb century") << 1900 << 2 << 29 << 0 << 0 << 0 << false;
  QTest::newRow("29 Feb 400") << 2000 << 2 << 29 << 0 << 0 << 0 << true;
  QTest::newRow("month 13") << 2024 << 13 << 1 << 0 << 0 << 0 << false;
  QTest::newRow("day 0") << 2024 << 1 << 0 << 0 << 0 << 0 << false;
  QTest::newRow("hour 24") << 2024 << 1 << 1 << 24 << 0 << 0 << false;
  QTest::newRow("minute 60") << 2024 << 1 << 1 << 0 << 60 << 0 << false;
  QTest::newRow("negative second") << 2024 << 1 << 1 << 0 << 0 << -1 << false;
}

void TstCalendar::rangeLimits() {
  QFETCH(int, year);
  QFETCH(int, month);
  QFETCH(int, day);
  QFETCH(int, hour);
  QFETCH(int, minute);
  QFETCH(int, second);
  QFETCH(bool, valid);
  const auto dt = MakeDateTime(year, unsigned(month), unsigned(day), hour, minute, second);
  QCOMPARE(dt.has_value(), valid);
  // seconds holds the time of day in seconds, so 23:59:59 gives 86399.
  if (valid) QCOMPARE(dt->seconds, hour * 3600 + minute * 60 + second);
}

// An empty expected string means AddToDate must return no value.
void TstCalendar::addToDate_data() {
  QTest::addColumn<Unit>("unit");
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("expected");
  const QString jan31 = "2024-1-31 0:0:0";
  // Month-based units clamp to the last day of the target month: 31 January plus a month is 29
  // February in 2024 but 28 February in 2023.
  QTest::newRow("month into leap February") << Unit::Months << 1 << jan31 << "2024-2-29 0:0:0";
  QTest::newRow("month into common February") << Unit::Months << 1 << "2023-1-31 0:0:0" << "2023-2-28 0:0:0";
  QTest::newRow("year from 29 Feb") << Unit::Years << 1 << "2024-2-29 0:0:0" << "2025-2-28 0:0:0";
  // Three months back from 31 May lands on a nonexistent 31 February, which clamps to the 29th.
  QTest::newRow("quarter back to 29 Feb") << Unit::Quarters << -1 << "2024-5-31 0:0:0" << "2024-2-29 0:0:0";
  // Fourteen months back from March 2024 is January 2023, and the time of day is kept.
  QTest::newRow("months across years back") << Unit::Months << -14 << "2024-3-15 8:30:0" << "2023-1-15 8:30:0";
  QTest::newRow("25 hours past midnight") << Unit::Hours << 25 << "2024-3-1 0:0:0" << "2024-3-2 1:0:0";
  QTest::newRow("hour back over midnight") << Unit::Hours << -1 << "2024-3-1 0:0:0" << "2024-2-29 23:0:0";
  QTest::newRow("day keeps time") << Unit::Days << 1 << "2024-12-31 13:14:15" << "2025-1-1 13:14:15";
  QTest::newRow("weeks back") << Unit::Weeks << -2 << "2024-3-1 0:0:0" << "2024-2-16 0:0:0";
  QTest::newRow("zero days") << Unit::Days << 0 << "2024-3-15 10:0:0" << "2024-3-15 10:0:0";
  QTest::newRow("whole range in years") << Unit::Years << 9899 << "100-1-1 0:0:0" << "9999-1-1 0:0:0";
  QTest::newRow("whole range in days") << Unit::Days << 3615899 << "100-1-1 0:0:0" << "9999-12-31 0:0:0";
  // 0:59:59 plus 23 hours is 23:59:59 on the last day, the last second the range allows.
  QTest::newRow("last second by hours") << Unit::Hours << 23 << "9999-12-31 0:59:59" << "9999-12-31 23:59:59";
  QTest::newRow("day before first") << Unit::Days << -1 << "100-1-1 0:0:0" << "";
  QTest::newRow("week past last") << Unit::Weeks << 1 << "9999-12-31 0:0:0" << "";
  QTest::newRow("hour past last") << Unit::Hours << 1 << "9999-12-31 23:0:0" << "";
  QTest::newRow("hour before first") << Unit::Hours << -1 << "100-1-1 0:30:0" << "";
  QTest::newRow("month past last") << Unit::Months << 1 << "9999-12-1 0:0:0" << "";
  QTest::newRow("year before first") << Unit::Years << -1 << "100-6-15 0:0:0" << "";
  // Extreme counts must give no value rather than a wrapped date, even in units where the count is
  // multiplied, such as hours or weeks.
  QTest::newRow("max count hours") << Unit::Hours << INT_MAX << jan31 << "";
  QTest::newRow("max count weeks") << Unit::Weeks << INT_MAX << jan31 << "";
  QTest::newRow("min count days") << Unit::Days << INT_MIN << jan31 << "";
  QTest::newRow("max count years") << Unit::Years << INT_MAX << jan31 << "";
  QTest::newRow("min count quarters") << Unit::Quarters << INT_MIN << jan31 << "";
  // Unit::Weekdays gives no value from AddToDate.
  QTest::newRow("weekdays are the calculation's walk") << Unit::Weekdays << 1 << jan31 << "";
}

void TstCalendar::addToDate() {
  QFETCH(Unit, unit);
  QFETCH(int, count);
  QFETCH(QString, start);
  QFETCH(QString, expected);
  const auto result = AddToDate(unit, count, ParseFixture(start));
  // A result must be present exactly when the row expects one.
  QCOMPARE(result.has_value(), !expected.isEmpty());
  if (result) QCOMPARE(*result, ParseFixture(expected));
}

// One step forward and one back in every unit, from the end of a month
// and the middle of a day: each unit's own size, and the month units'
// last-day rule both ways.
void TstCalendar::addToDateEveryUnit_data() {
  QTest::addColumn<Unit>("unit");
  QTest::addColumn<QString>("later");
  QTest::addColumn<QString>("earlier");
  QTest::newRow("Hours") << Unit::Hours << "2024-1-31 13:0:0" << "2024-1-31 11:0:0";
  QTest::newRow("Days") << Unit::Days << "2024-2-1 12:0:0" << "2024-1-30 12:0:0";
  QTest::newRow("Weeks") << Unit::Weeks << "2024-2-7 12:0:0" << "2024-1-24 12:0:0";
  QTest::newRow("Weekdays") << Unit::Weekdays << "" << "";
  // Forward clamps 31 January to 29 February, while backward lands on 31 December unchanged.
  QTest::newRow("Months") << Unit::Months << "2024-2-29 12:0:0" << "2023-12-31 12:0:0";
  QTest::newRow("Quarters") << Unit::Quarters << "2024-4-30 12:0:0" << "2023-10-31 12:0:0";
  QTest::newRow("Years") << Unit::Years << "2025-1-31 12:0:0" << "2023-1-31 12:0:0";
}

// Starts from 12:00 on 31 January 2024, so hour steps stay inside the day and month steps hit the
// clamp.
void TstCalendar::addToDateEveryUnit() {
  QFETCH(Unit, unit);
  QFETCH(QString, later);
  QFETCH(QString, earlier);
  const DateTime start = At(2024, 1, 31, 12);
  const auto forward = AddToDate(unit, 1, start);
  const auto back = AddToDate(unit, -1, start);
  const auto still = AddToDate(unit, 0, start);
  QCOMPARE(forward.has_value(), !later.isEmpty());
  QCOMPARE(back.has_value(), !earlier.isEmpty());
  // A zero count must return the start unchanged, and Weekdays must give no value even then.
  QCOMPARE(still.has_value(), !later.isEmpty());
  if (forward) QCOMPARE(*forward, ParseFixture(later));
  if (back) QCOMPARE(*back, ParseFixture(earlier));
  if (still) QCOMPARE(*still, start);
}

// The days column counts day numbers, not elapsed time: 23:00 to 01:00 the next day is 1 day.
// Weeks truncate days toward zero, so -9 days is -1 week. Calendar weeks count the Sundays
// crossed. For example, Friday 1 March to 14 March 2024 passes the 3rd and the 10th, giving 2.
void TstCalendar::differences_data() {
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("to");
  QTest::addColumn<int>("days");
  QTest::addColumn<int>("weeks");
  QTest::addColumn<int>("calendarWeeks");
  QTest::newRow("late to early next day") << "2024-1-1 23:0:0" << "2024-1-2 1:0:0" << 1 << 0 << 0;
  QTest::newRow("same date") << "2024-1-1 0:0:0" << "2024-1-1 0:0:0" << 0 << 0 << 0;
  QTest::newRow("backwards nine days") << "2024-1-10 0:0:0" << "2024-1-1 0:0:0" << -9 << -1 << -1;
  QTest::newRow("January 2024") << "2024-1-1 0:0:0" << "2024-1-31 0:0:0" << 30 << 4 << 4;
  QTest::newRow("Monday to Saturday") << "2024-1-1 0:0:0" << "2024-1-6 0:0:0" << 5 << 0 << 0;
  QTest::newRow("Monday to Sunday") << "2024-1-1 0:0:0" << "2024-1-7 0:0:0" << 6 << 0 << 1;
  QTest::newRow("Sunday to itself") << "2023-1-1 0:0:0" << "2023-1-1 0:0:0" << 0 << 0 << 0;
  QTest::newRow("Sunday to Sunday") << "2023-1-1 0:0:0" << "2023-1-8 0:0:0" << 7 << 1 << 1;
  // 2000-01-01 is a Saturday, so each Sunday from 2 January to 31 December is crossed. That is
  // (365 - 1) / 7 + 1 = 53 calendar weeks, but only 365 / 7 = 52 whole weeks.
  QTest::newRow("year 2000") << "2000-1-1 0:0:0" << "2000-12-31 0:0:0" << 365 << 52 << 53;
  QTest::newRow("thirteen days") << "2024-3-1 0:0:0" << "2024-3-14 0:0:0" << 13 << 1 << 2;
  QTest::newRow("Sunday back to Saturday") << "2024-1-7 0:0:0" << "2024-1-6 0:0:0" << -1 << 0 << -1;
  // 3615899 is exactly 7 × 516557, and both ends are Fridays. So whole weeks and calendar weeks
  // agree over the full range.
  QTest::newRow("whole range") << "100-1-1 0:0:0" << "9999-12-31 23:59:59" << 3615899 << 516557 << 516557;
}

void TstCalendar::differences() {
  QFETCH(QString, from);
  QFETCH(QString, to);
  QFETCH(int, days);
  QFETCH(int, weeks);
  QFETCH(int, calendarWeeks);
  const DateTime a = ParseFixture(from);
  const DateTime b = ParseFixture(to);
  QCOMPARE(DaysBetween(a, b), days);
  QCOMPARE(WeeksBetween(a, b), weeks);
  QCOMPARE(CalendarWeeksBetween(a, b), calendarWeeks);
}

void TstCalendar::weekdayOf_data() {
  QTest::addColumn<QString>("date");
  // ISO encoding numbers Monday as 1 and Sunday as 7.
  QTest::addColumn<unsigned>("isoWeekday");  // 1 Monday .. 7 Sunday
  QTest::newRow("Friday 15 March 2024") << "2024-3-15 23:59:59" << 5u;
  QTest::newRow("Monday 1 January 1900") << "1900-1-1 0:0:0" << 1u;
  QTest::newRow("Thursday 4 July 1776") << "1776-7-4 0:0:0" << 4u;
  // The leap rule runs unchanged down to year 100. Both range ends fall on a Friday, which matches
  // the whole-range day count being a multiple of 7.
  QTest::newRow("Friday 1 January 100") << "100-1-1 0:0:0" << 5u;
  QTest::newRow("Friday 31 December 9999") << "9999-12-31 0:0:0" << 5u;
  QTest::newRow("Sunday 7 January 2024") << "2024-1-7 0:0:0" << 7u;
}

void TstCalendar::weekdayOf() {
  QFETCH(QString, date);
  QFETCH(unsigned, isoWeekday);
  const DateTime d = ParseFixture(date);
  QCOMPARE(WeekdayOf(d).iso_encoding(), isoWeekday);
  // WeekdayOfDay works from the bare day number and must agree with WeekdayOf on the full
  // DateTime.
  QCOMPARE(WeekdayOfDay(d.days).iso_encoding(), isoWeekday);
}

void TstCalendar::firstOfYear() {
  // FirstOfYear gives no value for years outside 100..9999.
  QVERIFY(!FirstOfYear(99));
  QVERIFY(!FirstOfYear(10000));
  QCOMPARE(FirstOfYear(100), At(100, 1, 1));
  QCOMPARE(FirstOfYear(9999), At(9999, 1, 1));
  QCOMPARE(YearOf(At(2024, 12, 31, 23, 59, 59)), 2024);
  // 2024 has 366 days, so 1 January to 31 December is 365 days apart.
  QCOMPARE(DaysBetween(*FirstOfYear(2024), At(2024, 12, 31)), 365);
}

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(TstCalendar)
#include "tst_calendar.moc"
