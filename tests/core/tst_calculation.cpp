#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>
#include <random>
#include <string>

#include "core/business_calendar.h"
#include "core/calculation.h"

using namespace tolvane;

Q_DECLARE_METATYPE(tolvane::Mode)
Q_DECLARE_METATYPE(tolvane::DateStyle)
Q_DECLARE_METATYPE(tolvane::Unit)

// Counts heap allocations while gCounting is set, to show that a warmed-up
// loop of calculations allocates nothing.
namespace {
std::atomic<long> gAllocations{0};
std::atomic<bool> gCounting{false};
}  // namespace

void* operator new(std::size_t size) {
  if (gCounting) ++gAllocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

DateTime Date(int y, unsigned m, unsigned d, int seconds = 0) {
  DateTime date = MakeDateTime(y, m, d).value();
  date.seconds = seconds;
  return date;
}

// The weekday walk exactly as its steps are written: one day at a time,
// every step through AddToDate, stopping at the first step that fails.
std::optional<DateTime> StepByStepWalk(int count, DateTime d) {
  const int step = count < 1 ? -1 : 1;
  const std::chrono::weekday firstTested = count < 1 ? std::chrono::Saturday : std::chrono::Sunday;
  const std::chrono::weekday secondTested = count < 1 ? std::chrono::Sunday : std::chrono::Saturday;
  for (int pass = 0; pass < std::abs(count); ++pass) {
    std::optional<DateTime> next = AddToDate(Unit::Days, step, d);
    if (!next) return std::nullopt;
    if (WeekdayOf(*next) == firstTested) {
      next = AddToDate(Unit::Days, step, *next);
    } else if (WeekdayOf(*next) == secondTested) {
      next = AddToDate(Unit::Days, 2 * step, *next);
    }
    if (!next) return std::nullopt;
    d = *next;
  }
  return d;
}

QString Describe(const std::optional<DateTime>& d) {
  if (!d) return QStringLiteral("out of range");
  auto ymd = DateOf(*d);
  return QStringLiteral("%1-%2-%3 +%4s")
      .arg(int(ymd.year()))
      .arg(unsigned(ymd.month()))
      .arg(unsigned(ymd.day()))
      .arg(d->seconds);
}

// The calculation's walk of weekdays without a calendar.
std::optional<DateTime> WeekdayWalk(std::int32_t count, DateTime start) {
  return MoveByCount(Unit::Weekdays, count, start, nullptr);
}

// Compares the walk with the step-by-step one; counts mismatches and keeps
// the first for the failure message.
struct WalkComparison {
  int compared = 0;
  int mismatches = 0;
  QString first;
  void Check(DateTime start, int count) {
    ++compared;
    std::optional<DateTime> expected = StepByStepWalk(count, start);
    std::optional<DateTime> actual = WeekdayWalk(count, start);
    if (expected == actual) return;
    if (mismatches++ == 0) {
      first = QStringLiteral("start %1 count %2: walk gives %3, step by step %4")
                  .arg(Describe(start))
                  .arg(count)
                  .arg(Describe(actual), Describe(expected));
    }
  }
};

const int kBigCounts[] = {9999, -9999, 10000, -10000, 5003, -5003, 1234, -1234, 32767, -32768};

// The unit a code of the tables names; the empty code is no unit chosen.
std::optional<Unit> UnitOfCode(const QString& code) {
  if (code.isEmpty()) return std::nullopt;
  for (Unit unit : kUnits) {
    if (kUnitCodes[Index(unit)] == code.toStdString()) return unit;
  }
  qFatal("fixture unit code %s is unknown", qPrintable(code));
}

CalcInput Interval(std::string_view start, std::string_view count, std::optional<Unit> unit) {
  CalcInput in;
  in.startText = start;
  in.countText = count;
  in.unit = unit;
  return in;
}

CalcInput EndDate(std::string_view start, std::string_view end) {
  CalcInput in;
  in.startText = start;
  in.endDate = end;
  in.mode = Mode::EndDate;
  return in;
}

QString Line(const CalcOutcome& out, int k) { return QString::fromStdString(out.lines[std::size_t(k)]); }

}  // namespace

class TstCalculation : public QObject {
  Q_OBJECT

 private slots:
  void weekdayWalkExamples_data();
  void weekdayWalkExamples();
  void weekdayWalkMatchesStepByStepMidRange();
  void weekdayWalkMatchesStepByStepNearRangeEnds();
  void weekdayWalkMatchesStepByStepRandom();
  void weekdayWalkKeepsTimeOfDay();

  void intervalResults_data();
  void intervalResults();
  void resultFormatAndClipboard_data();
  void resultFormatAndClipboard();

  void startRejectedFirst_data();
  void startRejectedFirst();
  void countRejected_data();
  void countRejected();
  void countUsesRegionalDecimalSeparator_data();
  void countUsesRegionalDecimalSeparator();
  void countsAsTyped_data();
  void countsAsTyped();
  void outOfRange_data();
  void outOfRange();
  void noBusinessDayLeft_data();
  void noBusinessDayLeft();

  void endDateResults_data();
  void endDateResults();
  void endDateRejectedIgnoresCount();
  void endDateModeIgnoresCountAndUnit();
  void endDateClipboardHoldsFirstLine();

  void messageTexts();
  void textsPassedIn_data();
  void textsPassedIn();
  void messagesPassedIn();
  void englishShortPathMatchesTheTemplates();
  void warmLoopAllocatesNothing_data();
  void warmLoopAllocatesNothing();
};

void TstCalculation::weekdayWalkExamples_data() {
  QTest::addColumn<int>("startDay");  // days from Friday 15 March 2024
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("endDay");
  QTest::newRow("Friday plus 1 is Monday") << 0 << 1 << 3;
  QTest::newRow("Saturday plus 1 is Monday") << 1 << 1 << 3;
  QTest::newRow("Sunday plus 1 is Monday") << 2 << 1 << 3;
  QTest::newRow("Monday minus 1 is Friday") << 3 << -1 << 0;
  QTest::newRow("Sunday minus 1 is Friday") << 2 << -1 << 0;
  QTest::newRow("Saturday minus 1 is Friday") << 1 << -1 << 0;
  QTest::newRow("Saturday plus 0 stays") << 1 << 0 << 1;
  QTest::newRow("Wednesday plus 10") << -2 << 10 << 12;
  QTest::newRow("Saturday plus 5 is Friday") << 1 << 5 << 7;
  QTest::newRow("Sunday minus 5 is Monday") << 2 << -5 << -4;
  QTest::newRow("Friday plus 5 is Friday") << 0 << 5 << 7;
  QTest::newRow("Monday plus 4 is Friday") << 3 << 4 << 7;
  QTest::newRow("Monday minus 5 is Monday") << 3 << -5 << -4;
}

void TstCalculation::weekdayWalkExamples() {
  QFETCH(int, startDay);
  QFETCH(int, count);
  QFETCH(int, endDay);
  DateTime friday = Date(2024, 3, 15);
  std::optional<DateTime> end = WeekdayWalk(count, DateTime{friday.days + startDay, 0});
  QCOMPARE(Describe(end), Describe(DateTime{friday.days + endDay, 0}));
}

void TstCalculation::weekdayWalkMatchesStepByStepMidRange() {
  WalkComparison cmp;
  DateTime monday = Date(2024, 3, 4);
  for (int offset = 0; offset < 14; ++offset) {
    DateTime start{monday.days + offset, 0};
    for (int count = -30; count <= 30; ++count) cmp.Check(start, count);
    for (int count : kBigCounts) cmp.Check(start, count);
  }
  QVERIFY2(cmp.mismatches == 0, qPrintable(cmp.first));
  QCOMPARE(cmp.compared, 14 * (61 + 10));
}

// 1 January 100 and 31 December 9999 are both Fridays: walks that end on,
// pass or just miss either end.
void TstCalculation::weekdayWalkMatchesStepByStepNearRangeEnds() {
  WalkComparison cmp;
  int failures = 0;
  DateTime first = Date(100, 1, 1);
  DateTime last = Date(9999, 12, 31);
  for (int offset = 0; offset < 21; ++offset) {
    for (DateTime start : {DateTime{first.days + offset, 0}, DateTime{last.days - offset, 0}}) {
      for (int count = -30; count <= 30; ++count) {
        cmp.Check(start, count);
        failures += WeekdayWalk(count, start) ? 0 : 1;
      }
      for (int count : kBigCounts) cmp.Check(start, count);
    }
  }
  QVERIFY2(cmp.mismatches == 0, qPrintable(cmp.first));
  QVERIFY(failures > 0);  // the sweep does reach past both ends
  QVERIFY(!WeekdayWalk(1, last));
  QVERIFY(!WeekdayWalk(-1, first));
  QCOMPARE(Describe(WeekdayWalk(-1, Date(100, 1, 4))), Describe(first));
  QCOMPARE(Describe(WeekdayWalk(-1, Date(100, 1, 3))), Describe(first));
  QCOMPARE(Describe(WeekdayWalk(5, Date(9999, 12, 25))), Describe(last));
  QVERIFY(!WeekdayWalk(6, Date(9999, 12, 25)));
}

void TstCalculation::weekdayWalkMatchesStepByStepRandom() {
  WalkComparison cmp;
  std::mt19937 random(20240315);
  DateTime first = Date(100, 1, 1);
  DateTime last = Date(9999, 12, 31);
  std::uniform_int_distribution<int> day(first.days, last.days);
  std::uniform_int_distribution<int> count(-10000, 10000);
  for (int k = 0; k < 300; ++k) cmp.Check(DateTime{day(random), 0}, count(random));
  QVERIFY2(cmp.mismatches == 0, qPrintable(cmp.first));
}

void TstCalculation::weekdayWalkKeepsTimeOfDay() {
  std::optional<DateTime> end = WeekdayWalk(1, Date(2024, 3, 16, 45296));
  QCOMPARE(Describe(end), Describe(Date(2024, 3, 18, 45296)));
  QCOMPARE(Describe(WeekdayWalk(0, Date(2024, 3, 16, 45296))), Describe(Date(2024, 3, 16, 45296)));
}

void TstCalculation::intervalResults_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("unit");
  QTest::addColumn<QString>("line0");
  QTest::addColumn<QString>("line1");
  QTest::addColumn<QString>("line2");
  auto row = [](const char* name, const char* start, const char* count, const char* unit, const char* l0,
                const char* l1, const char* l2) {
    QTest::newRow(name) << QString(start) << QString(count) << QString(unit) << QString(l0) << QString(l1)
                        << QString(l2);
  };
  row("1 weekday from Friday", "3/15/2024", "1", "w", "3/18/2024", "Week 11 of year 2024", "Day 77 of year 2024");
  row("10 weekdays from Wednesday", "3/13/2024", "10", "w", "3/27/2024", "Week 12 of year 2024",
      "Day 86 of year 2024");
  row("25 hours from 1 March", "3/1/2024", "25", "h", "3/2/2024", "Week 8 of year 2024", "Day 61 of year 2024");
  row("23 hours from 1 March", "3/1/2024", "23", "h", "3/1/2024", "Week 8 of year 2024", "Day 60 of year 2024");
  row("31 January plus 1 month", "1/31/2024", "1", "m", "2/29/2024", "Week 8 of year 2024", "Day 59 of year 2024");
  row("30 November plus 1 quarter", "11/30/2023", "1", "q", "2/29/2024", "Week 8 of year 2024",
      "Day 59 of year 2024");
  row("leap day plus 1 year", "2/29/2024", "1", "yyyy", "2/28/2025", "Week 8 of year 2025", "Day 58 of year 2025");
  row("1 week onto 1 January", "12/25/2023", "1", "ww", "1/1/2024", "Week 0 of year 2024", "Day 0 of year 2024");
  row("count 9999.5 is 10000", "1/1/2000", "9999.5", "d", "5/19/2027", "Week 20 of year 2027",
      "Day 138 of year 2027");
  row("count -9999.5 is -10000", "1/1/2000", "-9999.5", "d", "8/15/1972", "Week 33 of year 1972",
      "Day 227 of year 1972");
  row("count 2.5 is 2", "1/1/2000", "2.5", "d", "1/3/2000", "Week 1 of year 2000", "Day 2 of year 2000");
  row("count 1e3 is 1000", "1/1/2000", "1e3", "d", "9/27/2002", "Week 38 of year 2002", "Day 269 of year 2002");
  row("count with blanks around", "1/1/2000", " 12 ", "d", "1/13/2000", "Week 2 of year 2000",
      "Day 12 of year 2000");
  row("6 January 2024 Saturday", "1/6/2024", "0", "d", "1/6/2024", "Week 0 of year 2024", "Day 5 of year 2024");
  row("7 January 2024 Sunday", "1/7/2024", "0", "d", "1/7/2024", "Week 1 of year 2024", "Day 6 of year 2024");
  row("31 December 2024", "12/31/2024", "0", "d", "12/31/2024", "Week 52 of year 2024", "Day 365 of year 2024");
  row("31 December 2023", "12/31/2023", "0", "d", "12/31/2023", "Week 52 of year 2023", "Day 364 of year 2023");
  row("31 December 2000", "12/31/2000", "0", "d", "12/31/2000", "Week 53 of year 2000", "Day 365 of year 2000");
  row("weekday walk back onto 1 January 100", "1/4/100", "-1", "w", "1/1/0100", "Week 0 of year 100",
      "Day 0 of year 100");
  row("weekday walk onto 31 December 9999", "12/30/9999", "1", "w", "12/31/9999", "Week 52 of year 9999",
      "Day 364 of year 9999");
  for (Unit unit : kUnits) {
    const std::string_view code = kUnitCodes[Index(unit)];
    QTest::newRow(qPrintable(QStringLiteral("zero %1 keeps Saturday start").arg(QLatin1String(code))))
        << QString("3/16/2024") << QString("0") << QString::fromLatin1(code) << QString("3/16/2024")
        << QString("Week 10 of year 2024") << QString("Day 75 of year 2024");
  }
}

void TstCalculation::intervalResults() {
  QFETCH(QString, start);
  QFETCH(QString, count);
  QFETCH(QString, unit);
  QFETCH(QString, line0);
  QFETCH(QString, line1);
  QFETCH(QString, line2);
  std::string s = start.toStdString(), c = count.toStdString();
  CalcOutcome out = Calculate(Interval(s, c, UnitOfCode(unit)));
  QCOMPARE(MessageText(out.message), std::string_view());
  QVERIFY(out.ok);
  QCOMPARE(out.lineCount, 3);
  QCOMPARE(Line(out, 0), line0);
  QCOMPARE(Line(out, 1), line1);
  QCOMPARE(Line(out, 2), line2);
  QVERIFY(out.initDateWritten);
  QCOMPARE(out.initDate, s);
  QVERIFY(out.intervalWritten);
  QCOMPARE(out.interval, c);  // as typed, not as rounded
  QVERIFY(!out.copyToClipboard);
}

void TstCalculation::resultFormatAndClipboard_data() {
  QTest::addColumn<DateStyle>("style");
  QTest::addColumn<QString>("line0");
  QTest::newRow("short") << DateStyle::Short << "3/18/2024";
  QTest::newRow("medium") << DateStyle::Medium << "18-Mar-24";
  QTest::newRow("long") << DateStyle::Long << "Monday, March 18, 2024";
}

void TstCalculation::resultFormatAndClipboard() {
  QFETCH(DateStyle, style);
  QFETCH(QString, line0);
  for (bool clipCopy : {false, true}) {
    CalcInput in = Interval("3/15/2024", "1", Unit::Weekdays);
    in.dateStyle = style;
    in.clipCopy = clipCopy;
    CalcOutcome out = Calculate(in);
    QVERIFY(out.ok);
    QCOMPARE(Line(out, 0), line0);
    QCOMPARE(out.copyToClipboard, clipCopy);
  }
}

void TstCalculation::startRejectedFirst_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<Mode>("mode");
  QTest::newRow("empty, Interval") << "" << Mode::Interval;
  QTest::newRow("words, Interval") << "not a date" << Mode::Interval;
  QTest::newRow("30 February, Interval") << "2/30/2024" << Mode::Interval;
  QTest::newRow("year 10000, Interval") << "1/1/10000" << Mode::Interval;
  QTest::newRow("empty, End Date") << "" << Mode::EndDate;
  QTest::newRow("words, End Date") << "tomorrow" << Mode::EndDate;
}

// Start checked before the count and the end date, both also bad here.
void TstCalculation::startRejectedFirst() {
  QFETCH(QString, start);
  QFETCH(Mode, mode);
  std::string s = start.toStdString();
  CalcInput in = Interval(s, "abc", Unit::Days);
  in.endDate = "garbage";
  in.mode = mode;
  in.clipCopy = true;
  CalcOutcome out = Calculate(in);
  QVERIFY(!out.ok);
  QCOMPARE(MessageText(out.message), kDateMessage);
  QCOMPARE(out.focus, Field::Start);
  QVERIFY(!out.initDateWritten);
  QVERIFY(!out.intervalWritten);
  QVERIFY(!out.copyToClipboard);
}

void TstCalculation::countRejected_data() {
  QTest::addColumn<QString>("count");
  QTest::newRow("10000") << "10000";
  QTest::newRow("-10000") << "-10000";
  QTest::newRow("10000.4 rounds inside but is too large") << "10000.4";
  QTest::newRow("1e4") << "1e4";
  QTest::newRow("empty") << "";
  QTest::newRow("blanks") << "   ";
  QTest::newRow("abc") << "abc";
  QTest::newRow("12abc") << "12abc";
  QTest::newRow("beyond double range") << "1e999";
  QTest::newRow("comma under full stop locale") << "2,5";
}

void TstCalculation::countRejected() {
  QFETCH(QString, count);
  std::string c = count.toStdString();
  CalcInput in = Interval("3/15/2024", c, Unit::Days);
  in.clipCopy = true;
  CalcOutcome out = Calculate(in);
  QVERIFY(!out.ok);
  QCOMPARE(MessageText(out.message), kNumberMessage);
  QCOMPARE(out.focus, Field::Count);
  QVERIFY(out.initDateWritten);
  QCOMPARE(out.initDate, std::string("3/15/2024"));
  QVERIFY(!out.intervalWritten);
  QVERIFY(!out.copyToClipboard);
}

// Whole counts as they are typed take a short path; these rows sit on
// both sides of it: signs, blanks, leading zeros, digit counts around
// four, and what the general readers reject. An empty date: rejected.
void TstCalculation::countsAsTyped_data() {
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("date");
  QTest::newRow("largest") << "9999" << "5/18/2027";
  QTest::newRow("smallest") << "-9999" << "8/16/1972";
  QTest::newRow("plus sign") << "+5" << "1/6/2000";
  QTest::newRow("negative zero between blanks") << "  -0  " << "1/1/2000";
  QTest::newRow("leading zeros, four digits") << "0009" << "1/10/2000";
  QTest::newRow("leading zeros, five digits") << "00009" << "1/10/2000";
  QTest::newRow("blank after sign") << "- 5" << "";
  QTest::newRow("blank between digits") << "5 5" << "";
  QTest::newRow("tab ahead") << "\t5" << "";
  QTest::newRow("tab after") << "5\t" << "";
  QTest::newRow("two signs") << "--5" << "";
  QTest::newRow("sign alone") << " + " << "";
}

void TstCalculation::countsAsTyped() {
  QFETCH(QString, count);
  QFETCH(QString, date);
  const std::string c = count.toStdString();
  const CalcOutcome out = Calculate(Interval("1/1/2000", c, Unit::Days));
  QCOMPARE(out.ok, !date.isEmpty());
  if (out.ok) QCOMPARE(Line(out, 0), date);
  else QCOMPARE(out.message, Message::Number);
}

void TstCalculation::countUsesRegionalDecimalSeparator_data() {
  QTest::addColumn<QString>("separator");
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("date");
  QTest::newRow("comma: 1,5 rounds up") << "," << "1,5" << "1/3/2000";
  QTest::newRow("comma: 2,5 rounds to even") << "," << "2,5" << "1/3/2000";
  QTest::newRow("comma: -1,6 with exponent") << "," << "-0,16e1" << "12/30/1999";
  QTest::newRow("comma: full stop refused") << "," << "1.5" << "";
  QTest::newRow("comma: two commas refused") << "," << "1,5,5" << "";
  QTest::newRow("full stop: 1.5 rounds up") << "." << "1.5" << "1/3/2000";
  QTest::newRow("full stop: comma refused") << "." << "1,5" << "";
  QTest::newRow("two-character separator") << "<>" << "1<>5" << "1/3/2000";
}

// The count reads the regional decimal separator: "1,5" is one and a
// half days under a comma, which rounds to 2, not 1.
void TstCalculation::countUsesRegionalDecimalSeparator() {
  QFETCH(QString, separator);
  QFETCH(QString, count);
  QFETCH(QString, date);
  Regional regional;
  regional.decimalSeparator = separator.toStdString();
  const std::string c = count.toStdString();
  CalcInput in = Interval("1/1/2000", c, Unit::Days);
  in.regional = &regional;
  const CalcOutcome out = Calculate(in);
  QCOMPARE(out.ok, !date.isEmpty());
  if (out.ok) QCOMPARE(Line(out, 0), date);
  else QCOMPARE(out.message, Message::Number);
}

void TstCalculation::outOfRange_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("unit");
  QTest::newRow("31 December 9999 plus 1 day") << "12/31/9999" << "1" << "d";
  QTest::newRow("1 January 100 minus 1 day") << "1/1/100" << "-1" << "d";
  QTest::newRow("31 December 9999 plus 1 week") << "12/31/9999" << "1" << "ww";
  QTest::newRow("Friday 31 December 9999 plus 1 weekday") << "12/31/9999" << "1" << "w";
  QTest::newRow("Friday 1 January 100 minus 1 weekday") << "1/1/100" << "-1" << "w";
  QTest::newRow("Monday 4 January 100 minus 2 weekdays") << "1/4/100" << "-2" << "w";
  QTest::newRow("1 December 9999 plus 1 month") << "12/1/9999" << "1" << "m";
  QTest::newRow("1 October 9999 plus 1 quarter") << "10/1/9999" << "1" << "q";
  QTest::newRow("1 January 100 minus 1 year") << "1/1/100" << "-1" << "yyyy";
  QTest::newRow("last hour plus 1 hour") << "12/31/9999 11:00 PM" << "1" << "h";
  QTest::newRow("9999.5 years is 10000 years") << "1/1/100" << "9999.5" << "yyyy";
  QTest::newRow("no unit chosen") << "3/15/2024" << "1" << "";
  QTest::newRow("no unit chosen even for count 0") << "3/15/2024" << "0" << "";
}

void TstCalculation::outOfRange() {
  QFETCH(QString, start);
  QFETCH(QString, count);
  QFETCH(QString, unit);
  std::string s = start.toStdString(), c = count.toStdString();
  CalcInput in = Interval(s, c, UnitOfCode(unit));
  in.clipCopy = true;
  CalcOutcome out = Calculate(in);
  QVERIFY(!out.ok);
  QCOMPARE(MessageText(out.message), kRangeMessage);
  QCOMPARE(out.focus, Field::None);
  QVERIFY(out.initDateWritten);
  QCOMPARE(out.initDate, s);
  QVERIFY(out.intervalWritten);
  QCOMPARE(out.interval, c);
  QVERIFY(!out.copyToClipboard);
}

void TstCalculation::endDateResults_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("end");
  QTest::addColumn<QString>("line0");
  QTest::addColumn<QString>("line1");
  QTest::newRow("January 2024") << "1/1/2024" << "1/31/2024" << "30 days" << "4 weeks and 2 days";
  QTest::newRow("back 9 days") << "1/10/2024" << "1/1/2024" << "-9 days" << "-1 weeks and 2 days";
  QTest::newRow("back 5 days") << "1/6/2024" << "1/1/2024" << "-5 days" << "0 weeks and 5 days";
  QTest::newRow("same date") << "1/1/2024" << "1/1/2024" << "0 days" << "0 weeks and 0 days";
  QTest::newRow("one day, no singular") << "1/1/2024" << "1/2/2024" << "1 days" << "0 weeks and 1 days";
  QTest::newRow("exactly one week") << "1/1/2024" << "1/8/2024" << "7 days" << "1 weeks and 0 days";
  QTest::newRow("times of day ignored") << "1/1/2024 11:00 PM" << "1/2/2024 1:00 AM" << "1 days"
                                       << "0 weeks and 1 days";
  QTest::newRow("whole range") << "1/1/100" << "12/31/9999" << "3615899 days" << "516557 weeks and 0 days";
  QTest::newRow("whole range backwards") << "12/31/9999" << "1/1/100" << "-3615899 days"
                                         << "-516557 weeks and 0 days";
}

void TstCalculation::endDateResults() {
  QFETCH(QString, start);
  QFETCH(QString, end);
  QFETCH(QString, line0);
  QFETCH(QString, line1);
  std::string s = start.toStdString(), e = end.toStdString();
  CalcOutcome out = Calculate(EndDate(s, e));
  QVERIFY(out.ok);
  QCOMPARE(out.lineCount, 2);
  QCOMPARE(Line(out, 0), line0);
  QCOMPARE(Line(out, 1), line1);
  QVERIFY(out.initDateWritten);
  QCOMPARE(out.initDate, s);
  QVERIFY(!out.intervalWritten);
}

void TstCalculation::endDateRejectedIgnoresCount() {
  CalcInput in = EndDate("1/1/2024", "1/32/2024");
  in.countText = "garbage";
  in.clipCopy = true;
  CalcOutcome out = Calculate(in);
  QVERIFY(!out.ok);
  QCOMPARE(MessageText(out.message), kDateMessage);
  QCOMPARE(out.focus, Field::End);
  QVERIFY(out.initDateWritten);
  QCOMPARE(out.initDate, std::string("1/1/2024"));
  QVERIFY(!out.intervalWritten);
  QVERIFY(!out.copyToClipboard);

  in.endDate = "1/31/2024";
  out = Calculate(in);
  QVERIFY(out.ok);  // the count field is not looked at in this mode
  QVERIFY(!out.intervalWritten);
}

void TstCalculation::endDateModeIgnoresCountAndUnit() {
  for (std::optional<Unit> unit : {std::optional<Unit>(), std::optional<Unit>(Unit::Days)}) {
    CalcInput in = EndDate("1/1/2024", "1/31/2024");
    in.unit = unit;
    in.countText = "5";
    CalcOutcome out = Calculate(in);
    QCOMPARE(Line(out, 0), QString("30 days"));
  }
}

void TstCalculation::endDateClipboardHoldsFirstLine() {
  CalcInput in = EndDate("1/1/2024", "1/31/2024");
  in.clipCopy = true;
  in.dateStyle = DateStyle::Long;  // no effect on a distance
  CalcOutcome out = Calculate(in);
  QVERIFY(out.copyToClipboard);
  QCOMPARE(Line(out, 0), QString("30 days"));
}

void TstCalculation::messageTexts() {
  QCOMPARE(MessageText(Message::Date),
           std::string_view("Please enter a valid date between January 1, 100 A.D. and December 31, 9999 A.D."));
  QCOMPARE(MessageText(Message::Number), std::string_view("Please enter a number between -9999 and 9999"));
  QCOMPARE(MessageText(Message::Range),
           std::string_view("Sorry, the resulting date is out of range.  I can only calculate dates between "
                            "January 1, 100 A.D. and December 31, 9999 A.D."));
  QVERIFY(MessageText(Message::None).empty());
}

// Words of another language, each template with its numbers in another
// order or place than English, one of them longer than the stack buffer
// of the English lines.
const ResultTexts kOtherTexts{
    .weekOfYear = "Jahr %2, Woche %1",
    .dayOfYear = "%2\u5e74\u306e%1\u65e5\u76ee",
    .days = "%1 Tage",
    .weeksAndDays = "%1 Wochen und %2 Tage, ausf\u00fchrlich gez\u00e4hlt vom ersten bis zum letzten Tag",
    .dateMessage = "Bitte ein Datum eingeben",
    .numberMessage = "Bitte eine Zahl eingeben",
    .rangeMessage = "Das Ergebnis liegt au\u00dferhalb",
};

void TstCalculation::textsPassedIn_data() {
  QTest::addColumn<QString>("pattern");
  QTest::addColumn<QString>("line");
  QTest::newRow("English order") << "Week %1 of year %2" << "Week 10 of year 2024";
  QTest::newRow("numbers swapped") << "%2: %1" << "2024: 10";
  QTest::newRow("multi-byte words") << QString::fromUtf8("%2年第%1週") << QString::fromUtf8("2024年第10週");
  QTest::newRow("number twice") << "%1/%1 %2" << "10/10 2024";
  QTest::newRow("one number left out") << "year %2" << "year 2024";
  QTest::newRow("no numbers") << "week" << "week";
  QTest::newRow("percent before a letter") << "100% %1" << "100% 10";
  QTest::newRow("percent before another digit") << "%3 %1" << "%3 10";
  QTest::newRow("percent at the end") << "%1 %" << "10 %";
  QTest::newRow("double percent") << "%%1" << "%10";
  QTest::newRow("empty") << "" << "";
}

// The week line of 15 March 2024 (week 10) from the template passed in:
// %1 and %2 are replaced wherever they stand, anything else is kept.
void TstCalculation::textsPassedIn() {
  QFETCH(QString, pattern);
  QFETCH(QString, line);
  const std::string text = pattern.toStdString();
  ResultTexts texts;
  texts.weekOfYear = text;
  CalcInput in = Interval("3/15/2024", "0", Unit::Days);
  in.texts = &texts;
  const CalcOutcome out = Calculate(in);
  QVERIFY(out.ok);
  QCOMPARE(Line(out, 1), line);
  QCOMPARE(Line(out, 2), QString("Day 74 of year 2024"));
}

// A walk of business days that leaves the range says why: no business
// day at all that way on this calendar, or only too few of them.
void TstCalculation::noBusinessDayLeft_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("count");
  QTest::addColumn<int>("message");
  // The calendar: every day from 9990-01-01 on and up to 0110-12-31 a holiday.
  QTest::newRow("none after the start") << "6/15/9995" << "1" << int(Message::NoBusinessDay);
  QTest::newRow("none after, from the last business day") << "12/31/9989" << "1" << int(Message::NoBusinessDay);
  QTest::newRow("none before the start") << "6/15/105" << "-1" << int(Message::NoBusinessDay);
  QTest::newRow("some after, too few") << "12/1/9989" << "100" << int(Message::Range);
  QTest::newRow("some before, too few") << "1/31/111" << "-100" << int(Message::Range);
  QTest::newRow("backwards from the closed years") << "6/15/9995" << "-1" << int(Message::None);
  QTest::newRow("no day left after the last") << "12/31/9999" << "1" << int(Message::Range);
  QTest::newRow("no day left before the first") << "1/1/100" << "-1" << int(Message::Range);
}

void TstCalculation::noBusinessDayLeft() {
  QFETCH(QString, start);
  QFETCH(QString, count);
  QFETCH(int, message);
  std::vector<std::int32_t> holidays;
  const std::int32_t lastOpen = ReadIsoDate("9989-12-31")->days, firstOpen = ReadIsoDate("0111-01-01")->days;
  for (std::int32_t d = lastOpen + 1; d <= kLastDayNumber; ++d) holidays.push_back(d);
  for (std::int32_t d = kFirstDayNumber; d < firstOpen; ++d) holidays.push_back(d);
  const std::optional<BusinessCalendar> calendar = BusinessCalendar::Make(kSaturdaySunday, holidays);
  QVERIFY(calendar.has_value());
  const std::string startText = start.toStdString(), countText = count.toStdString();
  CalcInput in = Interval(startText, countText, Unit::Weekdays);
  in.calendar = &*calendar;
  const CalcOutcome out = Calculate(in);
  QCOMPARE(int(out.message), message);
  QCOMPARE(out.ok, message == int(Message::None));
  if (message == int(Message::NoBusinessDay)) {
    QCOMPARE(MessageText(out.message), kNoBusinessDayMessage);
    QVERIFY(MessageText(out.message).find("0100\u20139999") != std::string_view::npos);
  }
}

void TstCalculation::messagesPassedIn() {
  QCOMPARE(MessageText(Message::Date, kOtherTexts), kOtherTexts.dateMessage);
  QCOMPARE(MessageText(Message::Number, kOtherTexts), kOtherTexts.numberMessage);
  QCOMPARE(MessageText(Message::Range, kOtherTexts), kOtherTexts.rangeMessage);
  QVERIFY(MessageText(Message::None, kOtherTexts).empty());
  QCOMPARE(MessageText(Message::Date, kEnglishTexts), kDateMessage);
  CalcInput in = Interval("1/1/100", "-1", Unit::Days);
  in.texts = &kOtherTexts;
  const CalcOutcome out = Calculate(in);
  QCOMPARE(out.message, Message::Range);
  QCOMPARE(MessageText(out.message, kOtherTexts), std::string_view("Das Ergebnis liegt au\u00dferhalb"));
  in.mode = Mode::EndDate;
  in.endDate = "1/1/10000";
  QCOMPARE(MessageText(Calculate(in).message, kOtherTexts), std::string_view("Bitte ein Datum eingeben"));
  in.endDate = "1/20/100";
  const CalcOutcome distance = Calculate(in);
  QCOMPARE(Line(distance, 0), QString("19 Tage"));
  QCOMPARE(Line(distance, 1),
           QString::fromUtf8("2 Wochen und 5 Tage, ausführlich gezählt vom ersten bis zum letzten Tag"));
}

// The English lines take a short path of their own; a copy of the English
// texts takes the templates and must give the same bytes: every unit over
// counts of both signs, distances of both signs up to the whole range.
void TstCalculation::englishShortPathMatchesTheTemplates() {
  const ResultTexts copy = kEnglishTexts;
  const std::string starts[] = {"1/1/100", "12/31/1999", "1/1/2000", "3/15/2024", "12/31/9999"};
  const std::string counts[] = {"0", "1", "-1", "6", "-6", "53", "-53", "366", "-366", "9999", "-9999"};
  int compared = 0;
  for (const std::string& start : starts) {
    for (const std::string& count : counts) {
      for (const Unit unit : kUnits) {
        CalcInput in = Interval(start, count, unit);
        const CalcOutcome shortPath = Calculate(in);
        in.texts = &copy;
        const CalcOutcome templates = Calculate(in);
        QCOMPARE(templates.ok, shortPath.ok);
        QCOMPARE(templates.lines, shortPath.lines);
        compared += shortPath.ok ? 1 : 0;
      }
    }
    for (const std::string& end : starts) {
      CalcInput in = EndDate(start, end);
      const CalcOutcome shortPath = Calculate(in);
      in.texts = &copy;
      QCOMPARE(Calculate(in).lines, shortPath.lines);
    }
  }
  QVERIFY(compared > 200);
  const CalcOutcome far = Calculate(EndDate("12/31/9999", "1/1/100"));
  QCOMPARE(Line(far, 0), QString("-3615899 days"));
  QCOMPARE(Line(far, 1), QString("-516557 weeks and 0 days"));
}

void TstCalculation::warmLoopAllocatesNothing_data() {
  QTest::addColumn<Mode>("mode");
  QTest::addColumn<DateStyle>("style");
  QTest::addColumn<Unit>("unit");
  QTest::addColumn<bool>("otherTexts");
  QTest::newRow("weekdays, long date") << Mode::Interval << DateStyle::Long << Unit::Weekdays << false;
  QTest::newRow("hours, short date") << Mode::Interval << DateStyle::Short << Unit::Hours << false;
  QTest::newRow("months, medium date") << Mode::Interval << DateStyle::Medium << Unit::Months << false;
  QTest::newRow("end date") << Mode::EndDate << DateStyle::Short << Unit::Days << false;
  QTest::newRow("weekdays, texts passed in") << Mode::Interval << DateStyle::Short << Unit::Weekdays << true;
  QTest::newRow("end date, texts passed in") << Mode::EndDate << DateStyle::Short << Unit::Days << true;
}

void TstCalculation::warmLoopAllocatesNothing() {
  QFETCH(Mode, mode);
  QFETCH(DateStyle, style);
  QFETCH(Unit, unit);
  QFETCH(bool, otherTexts);
  std::string starts[] = {"September 27, 2023 10:30 PM", "3/15/2024", "12/31/2000", "1/1/100"};
  CalcInput in = Interval(starts[0], "9999.5", unit);
  in.endDate = "2/29/2024";
  in.mode = mode;
  in.dateStyle = style;
  in.clipCopy = true;
  if (otherTexts) in.texts = &kOtherTexts;
  CalcOutcome out;
  for (const std::string& s : starts) {
    in.startText = s;
    Calculate(in, out);
    QVERIFY(out.ok);
  }
  gAllocations = 0;
  gCounting = true;
  for (int round = 0; round < 50; ++round) {
    for (const std::string& s : starts) {
      in.startText = s;
      Calculate(in, out);
    }
  }
  gCounting = false;
  QCOMPARE(gAllocations.load(), 0L);
  QVERIFY(out.ok);
}

QTEST_APPLESS_MAIN(TstCalculation)
#include "tst_calculation.moc"
