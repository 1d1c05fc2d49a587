// Business calendars: the walk and the count of business days against a
// literal walk that steps one day at a time, on fixed and random weekends
// and holiday lists, near the middle and both ends of the range. Weekdays
// of the dates in the tables come from the calendar: 15 March 2024 is a
// Friday, 1 January 100 and 31 December 9999 are Fridays.
#include <QTest>

#include <algorithm>
#include <bit>
#include <random>
#include <set>
#include <string>

#include "core/business_calendar.h"
#include "core/calculation.h"
#include "core/civil.h"
#include "core/public_holidays.h"
#include "tests/core/calendar_fixtures.h"

using namespace tolvane;
using tolvane::test::At;

namespace {

using std::chrono::Friday;
using std::chrono::Monday;
using std::chrono::Saturday;
using std::chrono::Sunday;
using std::chrono::Thursday;
using std::chrono::Tuesday;
using std::chrono::Wednesday;

const DateTime kFirst = At(100, 1, 1);
const DateTime kLast = At(9999, 12, 31);

QString Describe(std::optional<DateTime> d) {
  if (!d) return QStringLiteral("out of range");
  const auto ymd = DateOf(*d);
  return QString::asprintf("%04d-%02u-%02u %d s", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()),
                           d->seconds);
}

// The definition, one day at a time: a step goes to the next day (or the
// one before) until it is neither a weekend day nor a holiday, and fails
// once it leaves the range.
struct LiteralCalendar {
  WeekendSet weekend = kSaturdaySunday;
  std::set<std::int32_t> holidays;
  std::vector<bool> isHoliday;  // by day from the range's first one; Seal() fills it

  void Seal() {
    isHoliday.assign(static_cast<std::size_t>(kLast.days - kFirst.days + 1), false);
    for (const std::int32_t day : holidays) isHoliday[static_cast<std::size_t>(day - kFirst.days)] = true;
  }

  bool IsBusinessDay(std::int64_t day) const {
    const std::chrono::weekday wd{std::chrono::sys_days{std::chrono::days{day}}};
    return !weekend.Contains(wd) && !isHoliday[static_cast<std::size_t>(day - kFirst.days)];
  }

  std::optional<DateTime> Walk(int count, DateTime start) const {
    std::int64_t day = start.days;
    const int step = count < 0 ? -1 : 1;
    for (int n = 0; n != count; n += step) {
      do {
        day += step;
        if (day < kFirst.days || day > kLast.days) return std::nullopt;
      } while (!IsBusinessDay(day));
    }
    return DateTime{static_cast<std::int32_t>(day), start.seconds};
  }

  int Between(DateTime start, DateTime end) const {
    int n = 0;
    for (std::int64_t d = start.days + 1; d <= end.days; ++d) n += IsBusinessDay(d) ? 1 : 0;
    for (std::int64_t d = end.days; d < start.days; ++d) n -= IsBusinessDay(d) ? 1 : 0;
    return n;
  }

  BusinessCalendar Fast() const {
    return *BusinessCalendar::Make(weekend, std::vector<std::int32_t>(holidays.begin(), holidays.end()));
  }
};

// Counts the walks compared and keeps the first that differs.
struct Comparison {
  int compared = 0;
  int mismatches = 0;
  int outOfRange = 0;
  QString first;

  void Check(const LiteralCalendar& literal, const BusinessCalendar& fast, DateTime start, int count) {
    ++compared;
    const QString expected = Describe(literal.Walk(count, start));
    const QString actual = Describe(fast.Walk(count, start));
    if (expected == QStringLiteral("out of range")) ++outOfRange;
    if (expected != actual && mismatches++ == 0) {
      first = QStringLiteral("weekend %1, %2 holidays, %3 %4: walked %5, expected %6")
                  .arg(literal.weekend.Bits())
                  .arg(literal.holidays.size())
                  .arg(Describe(start))
                  .arg(count)
                  .arg(actual, expected);
    }
  }
};

// Every day off: no calendar. Its code is the highest a weekend has.
constexpr WeekendSet kAllWeek = *WeekendSet::FromBits(0x7f);

// A weekend from its code, as the tables give it.
WeekendSet Weekend(int bits) { return WeekendSet::FromBits(bits).value(); }

// A random calendar: any weekend but all seven days; holidays scattered
// over the range, in runs of consecutive days, and at both of its ends.
LiteralCalendar RandomCalendar(std::mt19937& random) {
  LiteralCalendar c;
  c.weekend = Weekend(std::uniform_int_distribution<int>(0, 126)(random));
  std::uniform_int_distribution<std::int32_t> anyDay(kFirst.days, kLast.days);
  const int scattered = std::uniform_int_distribution<int>(0, 2000)(random);
  for (int i = 0; i < scattered; ++i) c.holidays.insert(anyDay(random));
  for (int run = 0; run < 20; ++run) {
    const std::int32_t from = anyDay(random);
    const int length = std::uniform_int_distribution<int>(1, 40)(random);
    for (int d = 0; d < length && from + d <= kLast.days; ++d) c.holidays.insert(from + d);
  }
  const int atEnds = std::uniform_int_distribution<int>(0, 12)(random);
  for (int d = 0; d < atEnds; ++d) {
    c.holidays.insert(kFirst.days + d);
    c.holidays.insert(kLast.days - d);
  }
  c.Seal();
  return c;
}

// A literal calendar's holidays handed over a span of years at a time, as
// the built-in calendars hand theirs; counts the years asked for.
struct LiteralYears : YearlyHolidays {
  const std::set<std::int32_t>* holidays = nullptr;
  int yearsAsked = 0;
  std::set<int> asked;

  void AddYears(int first, int last, std::vector<std::int32_t>& out) override {
    for (int y = first; y <= last; ++y) {
      if (!asked.insert(y).second) qFatal("year %d asked for twice", y);
    }
    yearsAsked += last - first + 1;
    const auto from = holidays->lower_bound(DaysFromCivil(first, 1, 1));
    const auto to = holidays->upper_bound(DaysFromCivil(last, 12, 31));
    out.insert(out.end(), from, to);
  }
};

}  // namespace

class TstBusinessCalendar : public QObject {
  Q_OBJECT

 private slots:
  void defaultIsMondayToFriday();
  void allSevenDaysRefused();
  void weekendSetTakesAndGivesEachDay();
  void holidaysKept_data();
  void holidaysKept();
  void isBusinessDay();
  void walkExamples_data();
  void walkExamples();
  void walkKeepsTimeOfDay();
  void walkMatchesLiteralNearRangeEnds();
  void walkMatchesLiteralRandom();
  void yearlyHolidaysWalkAsTheWholeList();
  void yearlyHolidaysAreWorkedOutAsFarAsAsked();
  void publicCalendarByYearsIsItsWholeList_data();
  void publicCalendarByYearsIsItsWholeList();
  void holidaysFrom();
  void walkPastAllBusinessDays();
  void betweenExamples_data();
  void betweenExamples();
  void betweenMatchesLiteralAndWalksBack();
};

// The default calendar, whose walk is the short Monday-to-Friday path,
// walks as the literal Monday-to-Friday week for every start of two weeks
// and counts on both sides, and at both ends.
void TstBusinessCalendar::defaultIsMondayToFriday() {
  const BusinessCalendar calendar;
  QCOMPARE(calendar.Weekend(), kSaturdaySunday);
  LiteralCalendar literal;
  literal.Seal();
  int compared = 0;
  for (const DateTime base : {At(2024, 3, 11), kFirst, DateTime{kLast.days - 13, 0}}) {
    for (int offset = 0; offset < 14; ++offset) {
      const DateTime start{base.days + offset, 3600};
      for (int count = -40; count <= 40; ++count) {
        QCOMPARE(Describe(calendar.Walk(count, start)), Describe(literal.Walk(count, start)));
        ++compared;
      }
      for (const int count : {-9999, -5001, 5001, 9999}) {
        QCOMPARE(Describe(calendar.Walk(count, start)), Describe(literal.Walk(count, start)));
        ++compared;
      }
    }
  }
  QCOMPARE(compared, 3 * 14 * 85);
}

// Every weekend with every day put in and taken out: only that day
// changes, and the count follows. A weekday that is not ok() changes
// nothing and is in no weekend.
void TstBusinessCalendar::weekendSetTakesAndGivesEachDay() {
  for (int bits = 0; bits <= 0x7f; ++bits) {
    const WeekendSet weekend = Weekend(bits);
    for (const std::chrono::weekday day : kWeekMondayFirst) {
      const WeekendSet with = weekend.With(day);
      const WeekendSet without = weekend.With(day, false);
      QVERIFY(with.Contains(day));
      QVERIFY(!without.Contains(day));
      QCOMPARE(with.Size(), without.Size() + 1);
      for (const std::chrono::weekday other : kWeekMondayFirst) {
        if (other == day) continue;
        QCOMPARE(with.Contains(other), weekend.Contains(other));
        QCOMPARE(without.Contains(other), weekend.Contains(other));
      }
    }
    QVERIFY(weekend.With(std::chrono::weekday{9}) == weekend);
    QVERIFY(!weekend.Contains(std::chrono::weekday{9}));
    QCOMPARE(weekend.IsWholeWeek(), bits == 0x7f);
  }
  QVERIFY(!WeekendSet::FromBits(-1));
  QVERIFY(!WeekendSet::FromBits(0x80));
}

void TstBusinessCalendar::allSevenDaysRefused() {
  QVERIFY(!BusinessCalendar::Make(kAllWeek, {}));
  QVERIFY(!WeekendSet::FromBits(0xff));
  const auto sixDays = BusinessCalendar::Make(kAllWeek.With(Wednesday, false), {});
  QVERIFY(sixDays);
  // Friday 15 March 2024 plus one: the next Wednesday.
  QCOMPARE(Describe(sixDays->Walk(1, At(2024, 3, 15))), Describe(At(2024, 3, 20)));
}

void TstBusinessCalendar::holidaysKept_data() {
  QTest::addColumn<int>("weekend");
  QTest::addColumn<QList<int>>("given");
  QTest::addColumn<QList<int>>("kept");
  const int fri = At(2024, 3, 15).days;  // Friday; fri + 1 Saturday, fri + 2 Sunday
  QTest::newRow("sorted, repeats once") << int(kSaturdaySunday.Bits()) << QList<int>{fri + 3, fri, fri + 3, fri - 1}
                                        << QList<int>{fri - 1, fri, fri + 3};
  QTest::newRow("holiday on a weekend dropped")
      << int(kSaturdaySunday.Bits()) << QList<int>{fri, fri + 1, fri + 2} << QList<int>{fri};
  QTest::newRow("Friday-Saturday weekend keeps Sunday")
      << int(WeekendSet{Friday, Saturday}.Bits()) << QList<int>{fri, fri + 1, fri + 2} << QList<int>{fri + 2};
  QTest::newRow("outside the range dropped")
      << int(kNoWeekend.Bits()) << QList<int>{kFirst.days - 1, kFirst.days, kLast.days, kLast.days + 1}
      << QList<int>{kFirst.days, kLast.days};
}

void TstBusinessCalendar::holidaysKept() {
  QFETCH(int, weekend);
  QFETCH(QList<int>, given);
  QFETCH(QList<int>, kept);
  const auto calendar = BusinessCalendar::Make(Weekend(weekend), {given.begin(), given.end()});
  QVERIFY(calendar);
  QCOMPARE(QList<int>(calendar->Holidays().begin(), calendar->Holidays().end()), kept);
}

void TstBusinessCalendar::isBusinessDay() {
  const int fri = At(2024, 3, 15).days;
  const auto calendar = BusinessCalendar::Make(WeekendSet{Sunday}, {fri});
  QVERIFY(!calendar->IsBusinessDay(fri));
  QVERIFY(calendar->IsBusinessDay(fri + 1));   // Saturday
  QVERIFY(!calendar->IsBusinessDay(fri + 2));  // Sunday
  QVERIFY(calendar->IsBusinessDay(fri + 3));
  QVERIFY(calendar->IsBusinessDay(kFirst.days));
  QVERIFY(!calendar->IsBusinessDay(kFirst.days - 1));
  QVERIFY(!calendar->IsBusinessDay(kLast.days + 1));
}

void TstBusinessCalendar::walkExamples_data() {
  QTest::addColumn<int>("weekend");
  QTest::addColumn<QStringList>("holidays");
  QTest::addColumn<QString>("start");
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("end");  // empty: out of range
  const int satSun = int(kSaturdaySunday.Bits());
  const QString fri = "2024-3-15 0:0:0";
  QTest::newRow("holiday skipped") << satSun << QStringList{"2024-3-18 0:0:0"} << fri << 1 << "2024-3-19 0:0:0";
  QTest::newRow("run of holidays skipped")
      << satSun << QStringList{"2024-3-18 0:0:0", "2024-3-19 0:0:0", "2024-3-20 0:0:0"} << fri << 2
      << "2024-3-22 0:0:0";
  QTest::newRow("holiday behind skipped") << satSun << QStringList{"2024-3-14 0:0:0"} << fri << -1
                                          << "2024-3-13 0:0:0";
  QTest::newRow("holiday on a Saturday changes nothing")
      << satSun << QStringList{"2024-3-16 0:0:0"} << fri << 1 << "2024-3-18 0:0:0";
  QTest::newRow("start on a holiday walks like the day before")
      << satSun << QStringList{"2024-3-15 0:0:0"} << fri << 1 << "2024-3-18 0:0:0";
  QTest::newRow("start on a holiday walks back like the day after")
      << satSun << QStringList{"2024-3-15 0:0:0"} << fri << -1 << "2024-3-14 0:0:0";
  QTest::newRow("zero steps keep a holiday") << satSun << QStringList{"2024-3-15 0:0:0"} << fri << 0 << fri;
  QTest::newRow("Friday-Saturday weekend") << int(WeekendSet{Friday, Saturday}.Bits()) << QStringList{} << "2024-3-14 0:0:0"
                                           << 1 << "2024-3-17 0:0:0";
  QTest::newRow("Sunday only") << int(WeekendSet{Sunday}.Bits()) << QStringList{} << fri << 2 << "2024-3-18 0:0:0";
  QTest::newRow("no weekend") << int(kNoWeekend.Bits()) << QStringList{} << fri << 3 << "2024-3-18 0:0:0";
  QTest::newRow("a week without a business day")
      << int(kAllWeek.With(Wednesday, false).Bits()) << QStringList{"2024-3-20 0:0:0"} << fri << 1 << "2024-3-27 0:0:0";
  QTest::newRow("ten weekdays over two holidays")
      << satSun << QStringList{"2024-3-29 0:0:0", "2024-4-1 0:0:0"} << "2024-3-27 0:0:0" << 10
      << "2024-4-12 0:0:0";
  QTest::newRow("last day of the range")
      << satSun << QStringList{} << "9999-12-30 0:0:0" << 1 << "9999-12-31 0:0:0";
  QTest::newRow("holiday on the last day") << satSun << QStringList{"9999-12-31 0:0:0"} << "9999-12-30 0:0:0" << 1
                                           << QString();
  QTest::newRow("first day of the range") << satSun << QStringList{} << "100-1-4 0:0:0" << -1 << "100-1-1 0:0:0";
  QTest::newRow("holiday on the first day") << satSun << QStringList{"100-1-1 0:0:0"} << "100-1-4 0:0:0" << -1
                                            << QString();
  QTest::newRow("Friday weekend at the last day")
      << int(WeekendSet{Friday}.Bits()) << QStringList{} << "9999-12-30 0:0:0" << 1 << QString();
}

void TstBusinessCalendar::walkExamples() {
  QFETCH(int, weekend);
  QFETCH(QStringList, holidays);
  QFETCH(QString, start);
  QFETCH(int, count);
  QFETCH(QString, end);
  std::vector<std::int32_t> days;
  for (const QString& h : holidays) days.push_back(test::ParseFixture(h).days);
  const auto calendar = BusinessCalendar::Make(Weekend(weekend), days);
  QVERIFY(calendar);
  const auto expected = end.isEmpty() ? std::nullopt : std::optional<DateTime>(test::ParseFixture(end));
  QCOMPARE(Describe(calendar->Walk(count, test::ParseFixture(start))), Describe(expected));
}

void TstBusinessCalendar::walkKeepsTimeOfDay() {
  const auto calendar = BusinessCalendar::Make(WeekendSet{Sunday}, {At(2024, 3, 18).days});
  QCOMPARE(Describe(calendar->Walk(2, At(2024, 3, 15, 13, 45, 10))), Describe(At(2024, 3, 19, 13, 45, 10)));
  QVERIFY(!calendar->Walk(0, DateTime{kLast.days + 1, 0}));
  QVERIFY(!calendar->Walk(1, DateTime{kFirst.days - 1, 0}));
}

// Every weekend of up to two days, with holidays crowding both ends:
// walks that end on, pass or just miss the first or the last day.
void TstBusinessCalendar::walkMatchesLiteralNearRangeEnds() {
  Comparison cmp;
  for (int weekend = 0; weekend < 128; ++weekend) {
    if (std::popcount(static_cast<unsigned>(weekend)) > 2) continue;
    LiteralCalendar literal;
    literal.weekend = Weekend(weekend);
    literal.holidays = {kFirst.days + 1, kFirst.days + 3, kFirst.days + 4, kLast.days, kLast.days - 2};
    literal.Seal();
    const BusinessCalendar fast = literal.Fast();
    for (int offset = 0; offset < 12; ++offset) {
      for (const DateTime start : {DateTime{kFirst.days + offset, 0}, DateTime{kLast.days - offset, 0}}) {
        for (int count = -12; count <= 12; ++count) cmp.Check(literal, fast, start, count);
      }
    }
  }
  QVERIFY2(cmp.mismatches == 0, qPrintable(cmp.first));
  QCOMPARE(cmp.compared, 29 * 12 * 2 * 25);
  QVERIFY(cmp.outOfRange > 0);
}

// Random calendars, starts anywhere or near an end, counts up to 9999.
void TstBusinessCalendar::walkMatchesLiteralRandom() {
  Comparison cmp;
  std::mt19937 random(20240315);
  std::uniform_int_distribution<int> count(-9999, 9999);
  std::uniform_int_distribution<int> small(-30, 30);
  std::uniform_int_distribution<std::int32_t> anyDay(kFirst.days, kLast.days);
  std::uniform_int_distribution<std::int32_t> nearEnd(0, 20000);
  for (int c = 0; c < 30; ++c) {
    const LiteralCalendar literal = RandomCalendar(random);
    const BusinessCalendar fast = literal.Fast();
    for (int k = 0; k < 30; ++k) {
      cmp.Check(literal, fast, DateTime{anyDay(random), 0}, count(random));
      cmp.Check(literal, fast, DateTime{kFirst.days + nearEnd(random), 0}, -std::abs(count(random)));
      cmp.Check(literal, fast, DateTime{kLast.days - nearEnd(random), 0}, std::abs(count(random)));
      // Inside a run of holidays, or just beside one.
      auto holiday = literal.holidays.lower_bound(anyDay(random) - 40);
      if (holiday == literal.holidays.end()) holiday = literal.holidays.begin();
      const std::int32_t nearHoliday = std::clamp(*holiday + small(random) / 10, kFirst.days, kLast.days);
      cmp.Check(literal, fast, DateTime{nearHoliday, 0}, small(random));
    }
  }
  QVERIFY2(cmp.mismatches == 0, qPrintable(cmp.first));
  QCOMPARE(cmp.compared, 30 * 30 * 4);
  QVERIFY(cmp.outOfRange > 0);
}

// Holidays handed over year by year, some of them given as a list too,
// walk and count as the literal calendar: each calendar takes its
// questions in a random order, so its years grow from anywhere, both ways
// and up to both ends of the range.
void TstBusinessCalendar::yearlyHolidaysWalkAsTheWholeList() {
  Comparison cmp;
  int counted = 0;
  std::mt19937 random(20251225);
  std::uniform_int_distribution<int> count(-9999, 9999);
  std::uniform_int_distribution<std::int32_t> anyDay(kFirst.days, kLast.days);
  std::uniform_int_distribution<std::int32_t> nearEnd(0, 20000);
  for (int c = 0; c < 30; ++c) {
    const LiteralCalendar literal = RandomCalendar(random);
    LiteralYears years;
    years.holidays = &literal.holidays;
    std::vector<std::int32_t> given;
    for (const std::int32_t day : literal.holidays) {
      if (day % 3 == 0) given.push_back(day);
    }
    const BusinessCalendar lazy = *BusinessCalendar::Make(literal.weekend, given, &years);
    for (int k = 0; k < 20; ++k) {
      cmp.Check(literal, lazy, DateTime{anyDay(random), 0}, count(random));
      cmp.Check(literal, lazy, DateTime{kFirst.days + nearEnd(random), 0}, -std::abs(count(random)));
      cmp.Check(literal, lazy, DateTime{kLast.days - nearEnd(random), 0}, std::abs(count(random)));
      const DateTime a{anyDay(random), 0};
      const DateTime b{std::clamp(a.days + count(random), kFirst.days, kLast.days), 0};
      QCOMPARE(lazy.BusinessDaysBetween(a, b), literal.Between(a, b));
      QCOMPARE(lazy.IsBusinessDay(b.days), literal.IsBusinessDay(b.days));
      ++counted;
    }
  }
  QVERIFY2(cmp.mismatches == 0, qPrintable(cmp.first));
  QCOMPARE(cmp.compared, 30 * 20 * 3);
  QCOMPARE(counted, 30 * 20);
  QVERIFY(cmp.outOfRange > 0);
}

// A short walk works out a year or two, not the range: the start's year,
// and the next once the walk runs into it.
void TstBusinessCalendar::yearlyHolidaysAreWorkedOutAsFarAsAsked() {
  LiteralCalendar literal;
  literal.holidays = {DaysFromCivil(2024, 12, 25), DaysFromCivil(2024, 12, 26), DaysFromCivil(2025, 1, 1)};
  literal.Seal();
  LiteralYears years;
  years.holidays = &literal.holidays;
  const BusinessCalendar lazy = *BusinessCalendar::Make(kSaturdaySunday, {}, &years);
  QCOMPARE(Describe(lazy.Walk(3, At(2024, 12, 19))), Describe(At(2024, 12, 24)));
  QCOMPARE(years.asked, (std::set<int>{2024}));
  QCOMPARE(Describe(lazy.Walk(10, At(2024, 12, 19))), Describe(literal.Walk(10, At(2024, 12, 19))));
  QCOMPARE(years.asked, (std::set<int>{2024, 2025}));
  // Walking off the range's end needs every year up to it.
  QVERIFY(!lazy.Walk(9999, At(9990, 1, 1)));
  QCOMPARE(*years.asked.rbegin(), 9999);
  QVERIFY(years.yearsAsked < 8000);
  // The whole list asks for the rest, each year once.
  QCOMPARE(lazy.Holidays().size(), std::size_t{3});
  QCOMPARE(years.yearsAsked, 9900);
}

void TstBusinessCalendar::publicCalendarByYearsIsItsWholeList_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<int>("weekendBits");
  for (const char* code : {"JP", "DE-BY", "US", "GB-SCT", "NZ"}) {
    QTest::newRow(code) << code << int(kSaturdaySunday.Bits());
  }
  QTest::newRow("JP, Friday and Saturday off") << "JP" << int(WeekendSet{Friday, Saturday}.Bits());
}

// A built-in calendar worked out year by year walks, counts and lists its
// holidays as the calendar of its whole range does.
void TstBusinessCalendar::publicCalendarByYearsIsItsWholeList() {
  QFETCH(QString, code);
  QFETCH(int, weekendBits);
  const WeekendSet weekend = Weekend(weekendBits);
  PublicHolidays holidays(*FindPublicCalendar(code.toStdString()));
  const BusinessCalendar whole = *BusinessCalendar::Make(weekend, holidays.Days());
  std::mt19937 random(20241219);
  std::uniform_int_distribution<int> count(-9999, 9999);
  std::uniform_int_distribution<std::int32_t> anyDay(kFirst.days, kLast.days);
  std::uniform_int_distribution<std::int32_t> modern(DaysFromCivil(1900, 1, 1), DaysFromCivil(2100, 1, 1));
  for (int c = 0; c < 5; ++c) {
    const BusinessCalendar lazy = *BusinessCalendar::Make(weekend, {}, &holidays);
    for (int k = 0; k < 100; ++k) {
      const DateTime start{k % 2 == 0 ? modern(random) : anyDay(random), 0};
      const int n = k % 4 == 0 ? count(random) : count(random) / 100;
      QCOMPARE(Describe(lazy.Walk(n, start)), Describe(whole.Walk(n, start)));
      const DateTime end{std::clamp(start.days + count(random), kFirst.days, kLast.days), 0};
      QCOMPARE(lazy.BusinessDaysBetween(start, end), whole.BusinessDaysBetween(start, end));
      QCOMPARE(lazy.HolidaysFrom(start.days, 3), whole.HolidaysFrom(start.days, 3));
    }
    QVERIFY(lazy.Holidays() == whole.Holidays());
  }
}

// The next holidays on business days: weekend days are none, a holiday
// on the day itself counts, and the range's end leaves fewer.
void TstBusinessCalendar::holidaysFrom() {
  const std::int32_t friday = At(2024, 3, 15).days;
  const auto calendar =
      BusinessCalendar::Make(kSaturdaySunday, {friday, friday + 1, friday + 3, friday + 10, kLast.days});
  QCOMPARE(calendar->HolidaysFrom(friday, 2), (std::vector<std::int32_t>{friday, friday + 3}));
  QCOMPARE(calendar->HolidaysFrom(friday + 1, 3), (std::vector<std::int32_t>{friday + 3, friday + 10, kLast.days}));
  QCOMPARE(calendar->HolidaysFrom(friday + 11, 5), (std::vector<std::int32_t>{kLast.days}));
  QVERIFY(calendar->HolidaysFrom(kLast.days + 1, 5).empty());
  QVERIFY(calendar->HolidaysFrom(friday, 0).empty());
}

// Six days off a week and every Wednesday of the range a holiday: no
// business day is left, and every walk but a standstill fails.
void TstBusinessCalendar::walkPastAllBusinessDays() {
  std::vector<std::int32_t> wednesdays;
  const std::int32_t firstWednesday = kFirst.days + 5;  // Friday + 5
  for (std::int32_t d = firstWednesday; d <= kLast.days; d += 7) wednesdays.push_back(d);
  const auto calendar = BusinessCalendar::Make(kAllWeek.With(Wednesday, false), wednesdays);
  QVERIFY(calendar);
  QCOMPARE(calendar->Holidays().size(), wednesdays.size());
  const DateTime mid = At(2024, 3, 15);
  QVERIFY(!calendar->Walk(1, mid));
  QVERIFY(!calendar->Walk(-1, mid));
  QCOMPARE(Describe(calendar->Walk(0, mid)), Describe(mid));
  QCOMPARE(calendar->BusinessDaysBetween(kFirst, kLast), 0);
}

void TstBusinessCalendar::betweenExamples_data() {
  QTest::addColumn<int>("weekend");
  QTest::addColumn<QStringList>("holidays");
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("end");
  QTest::addColumn<int>("between");
  const int satSun = int(kSaturdaySunday.Bits());
  const QString fri = "2024-3-15 0:0:0";
  QTest::newRow("same day") << satSun << QStringList{} << fri << fri << 0;
  QTest::newRow("same day, a Saturday") << satSun << QStringList{} << "2024-3-16 0:0:0" << "2024-3-16 0:0:0" << 0;
  QTest::newRow("Friday to Monday") << satSun << QStringList{} << fri << "2024-3-18 0:0:0" << 1;
  QTest::newRow("Monday back to Friday") << satSun << QStringList{} << "2024-3-18 0:0:0" << fri << -1;
  QTest::newRow("Friday to Saturday") << satSun << QStringList{} << fri << "2024-3-16 0:0:0" << 0;
  QTest::newRow("Saturday to Monday") << satSun << QStringList{} << "2024-3-16 0:0:0" << "2024-3-18 0:0:0" << 1;
  QTest::newRow("Sunday back to Friday") << satSun << QStringList{} << "2024-3-17 0:0:0" << fri << -1;
  QTest::newRow("over a holiday") << satSun << QStringList{"2024-3-18 0:0:0"} << fri << "2024-3-19 0:0:0" << 1;
  QTest::newRow("to a holiday") << satSun << QStringList{"2024-3-18 0:0:0"} << fri << "2024-3-18 0:0:0" << 0;
  QTest::newRow("holiday on a Sunday") << satSun << QStringList{"2024-3-17 0:0:0"} << fri << "2024-3-18 0:0:0"
                                       << 1;
  QTest::newRow("no weekend") << int(kNoWeekend.Bits()) << QStringList{} << fri << "2024-4-15 0:0:0" << 31;
  QTest::newRow("whole range") << satSun << QStringList{} << "100-1-1 0:0:0" << "9999-12-31 0:0:0"
                               << 516557 * 5;
}

void TstBusinessCalendar::betweenExamples() {
  QFETCH(int, weekend);
  QFETCH(QStringList, holidays);
  QFETCH(QString, start);
  QFETCH(QString, end);
  QFETCH(int, between);
  std::vector<std::int32_t> days;
  for (const QString& h : holidays) days.push_back(test::ParseFixture(h).days);
  const auto calendar = BusinessCalendar::Make(Weekend(weekend), days);
  QCOMPARE(calendar->BusinessDaysBetween(test::ParseFixture(start), test::ParseFixture(end)), between);
}

// The count agrees with counting day by day, and walking it from the
// start lands on the end whenever the end is a business day.
void TstBusinessCalendar::betweenMatchesLiteralAndWalksBack() {
  std::mt19937 random(20250101);
  std::uniform_int_distribution<std::int32_t> anyDay(kFirst.days, kLast.days);
  std::uniform_int_distribution<std::int32_t> distance(-20000, 20000);
  int walked = 0;
  for (int c = 0; c < 30; ++c) {
    const LiteralCalendar literal = RandomCalendar(random);
    const BusinessCalendar fast = literal.Fast();
    for (int k = 0; k < 30; ++k) {
      const DateTime start{anyDay(random), 0};
      const DateTime end{std::clamp(start.days + distance(random), kFirst.days, kLast.days), 0};
      const int between = fast.BusinessDaysBetween(start, end);
      QCOMPARE(between, literal.Between(start, end));
      if (!literal.IsBusinessDay(end.days)) continue;
      QCOMPARE(Describe(fast.Walk(between, start)), Describe(end));
      ++walked;
    }
  }
  QVERIFY(walked > 100);
}

QTEST_GUILESS_MAIN(TstBusinessCalendar)
#include "tst_business_calendar.moc"
