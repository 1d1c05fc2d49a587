// tolvane-calc with the built-in public holidays: --calendar in a
// calculation, with --weekend, --holidays and --batch; --calendar list;
// --holidays-of; and the usage errors of unknown codes and years.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "calc_runner.h"

using namespace tolvane::test;

class TstCliCalendars : public QObject {
  Q_OBJECT

 private slots:
  void calculations_data();
  void calculations();
  void listsCalendars();
  void helpSaysWhatCalendarsDo();
  void holidaysOfYear();
  void calendarWithHolidayFile();
  void calendarInBatch();
  void usageErrors_data();
  void usageErrors();
};

// START COUNT UNIT under a calendar: the ISO result date.
void TstCliCalendars::calculations_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QByteArray>("date");
  QTest::newRow("Bavaria over Christmas")
      << QStringList{"--calendar", "DE-BY", "2024-12-19", "10", "w"} << QByteArray("2025-01-08");
  QTest::newRow("code in lower case") << QStringList{"--calendar=de-by", "2024-12-19", "10", "w"}
                                      << QByteArray("2025-01-08");
  QTest::newRow("Berlin works on 6 January") << QStringList{"--calendar", "DE-BE", "2024-12-19", "10", "w"}
                                          << QByteArray("2025-01-07");
  QTest::newRow("no calendar: Monday to Friday")
      << QStringList{"2024-12-19", "10", "w"} << QByteArray("2025-01-02");
  QTest::newRow("backwards over Easter in England")
      << QStringList{"--calendar", "GB-EAW", "2024-04-02", "-2", "w"} << QByteArray("2024-03-27");
  QTest::newRow("US observed Friday before a Saturday 4 July")
      << QStringList{"--calendar", "US", "2020-07-02", "1", "w"} << QByteArray("2020-07-06");
  QTest::newRow("weekend Friday-Saturday with a calendar")
      << QStringList{"--calendar", "DE", "--weekend", "fri,sat", "2024-12-24", "1", "w"}
      << QByteArray("2024-12-29");
  QTest::newRow("no weekend: a Sunday holiday counts")
      << QStringList{"--calendar", "DE-BB", "--weekend", "none", "2024-03-30", "1", "w"} << QByteArray("2024-04-02");
  // Law 151 of 2025: 4 October from 2026, a Monday in 2027.
  QTest::newRow("Italy over St Francis's Monday")
      << QStringList{"--calendar", "IT", "2027-10-01", "1", "w"} << QByteArray("2027-10-05");
  // Act on National Holidays, art. 2: the vernal equinox day of 1978 was
  // Tuesday 21 March.
  QTest::newRow("Japan over the 1978 vernal equinox")
      << QStringList{"--calendar", "JP", "1978-03-20", "1", "w"} << QByteArray("1978-03-22");
}

void TstCliCalendars::calculations() {
  QFETCH(QStringList, args);
  QFETCH(QByteArray, date);
  const Result r = RunUs(QStringList{"--format", "iso"} + args);
  QCOMPARE(r.err, QByteArray());
  QCOMPARE(r.exitCode, 0);
  QCOMPARE(r.out.split('\n').first(), date);
}

void TstCliCalendars::listsCalendars() {
  const Result r = RunCalc({"--calendar", "list"});
  QCOMPARE(r.exitCode, 0);
  const QList<QByteArray> lines = r.out.trimmed().split('\n');
  QCOMPARE(lines.size(), 43);  // the countries and regions the README lists
  QVERIFY(lines.contains("DE-BY\tGermany \u2014 Bavaria"));
  QVERIFY(lines.contains("JP\tJapan"));
  QVERIFY(lines.contains("GB-SCT\tUnited Kingdom \u2014 Scotland"));
  QList<QByteArray> sorted = lines;
  std::sort(sorted.begin(), sorted.end());
  QCOMPARE(lines, sorted);
}

// --help names --calendar where it counts (the --end usage line, the
// Weekdays unit, --weekdays) and shows a line of --calendar list as that
// prints it; and the --end usage line holds: the business days between two
// dates skip Scotland's St Andrew's Day, kept on Monday 1 December 2025.
void TstCliCalendars::helpSaysWhatCalendarsDo() {
  const QString help = QString::fromUtf8(RunCalc({"--help"}).out);
  const QString usageEnd = help.split('\n').filter("--end [").value(0);
  QVERIFY2(usageEnd.contains("[--calendar CODE]") && usageEnd.contains("[--weekdays]"), qPrintable(help));
  QVERIFY2(help.contains("--weekend, --holidays or --calendar say otherwise"), qPrintable(help));
  QVERIFY2(help.contains("on the calendar of --weekend,\n                  --holidays and --calendar"), qPrintable(help));
  const QRegularExpression shown("\\(\"([A-Z-]+)<TAB>([^\"]+)\"\\)");
  const QRegularExpressionMatch example = shown.match(help);
  QVERIFY2(example.hasMatch(), qPrintable(help));
  const QByteArray printed = (example.captured(1) + '\t' + example.captured(2)).toUtf8();
  const QList<QByteArray> lines = RunCalc({"--calendar", "list"}).out.split('\n');
  QVERIFY2(lines.contains(printed), printed.constData());

  const Result scotland = RunUs({"--end", "--weekdays", "--calendar", "GB-SCT", "2025-11-24", "2025-12-08"});
  QCOMPARE(scotland.exitCode, 0);
  QCOMPARE(scotland.out.split('\n').value(2), QByteArray("9 weekdays"));
  const Result plain = RunUs({"--end", "--weekdays", "2025-11-24", "2025-12-08"});
  QCOMPARE(plain.out.split('\n').value(2), QByteArray("10 weekdays"));
}

// Scotland in 2022: its substitute days and the year's one-off holidays.
void TstCliCalendars::holidaysOfYear() {
  const Result r = RunCalc({"--holidays-of", "GB-SCT", "2022"});
  QCOMPARE(r.exitCode, 0);
  QCOMPARE(r.out, Lines({"2022-01-01\tNew Year's Day", "2022-01-02\t2nd January",
                         "2022-01-03\tNew Year's Day (substitute day)", "2022-01-04\t2nd January (substitute day)",
                         "2022-04-15\tGood Friday", "2022-05-02\tEarly May bank holiday",
                         "2022-06-02\tSpring bank holiday", "2022-06-03\tPlatinum Jubilee of Queen Elizabeth II",
                         "2022-08-01\tSummer bank holiday", "2022-09-19\tState Funeral of Queen Elizabeth II",
                         "2022-11-30\tSt Andrew's Day", "2022-12-25\tChristmas Day", "2022-12-26\tBoxing Day",
                         "2022-12-27\tChristmas Day (substitute day)"}));
}

// A company's own closing days add to the calendar's.
void TstCliCalendars::calendarWithHolidayFile() {
  QTemporaryDir dir;
  const QString file = dir.filePath("closing.txt");
  QFile out(file);
  QVERIFY(out.open(QIODevice::WriteOnly));
  out.write("2024-12-24\n2024-12-27\n2024-12-30\n2024-12-31\n");
  out.close();
  const Result r = RunUs({"--format", "iso", "--calendar", "DE-BY", "--holidays", file, "2024-12-19", "10", "w"});
  QCOMPARE(r.exitCode, 0);
  QCOMPARE(r.out.split('\n').first(), QByteArray("2025-01-14"));
}

void TstCliCalendars::calendarInBatch() {
  const Result r =
      RunUs({"--calendar", "JP", "--batch", "--format", "iso"}, Input("2024-04-26\t1\tw\n2024-05-02\t1\tw\n"));
  QCOMPARE(r.exitCode, 0);
  const QList<QByteArray> lines = r.out.split('\n');
  QVERIFY(lines[0].startsWith("2024-04-30\t"));  // 29 April, Showa Day
  QVERIFY(lines[1].startsWith("2024-05-07\t"));  // 3 to 6 May
}

void TstCliCalendars::usageErrors_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QByteArray>("message");
  QTest::newRow("unknown region") << QStringList{"--calendar", "DE-BYX", "2024-01-01", "1", "w"}
                                  << QByteArray("unknown calendar: DE-BYX (closest: DE-BY DE-BB DE-BE; "
                                                "--calendar list shows them all)");
  QTest::newRow("England's own code") << QStringList{"--holidays-of", "GB-ENG", "2024"}
                                      << QByteArray("unknown calendar: GB-ENG (closest: GB-EAW GB-NIR GB-SCT; "
                                                    "--calendar list shows them all)");
  QTest::newRow("year out of range") << QStringList{"--holidays-of", "US", "99"}
                                     << QByteArray("unknown year: 99 (use 100 to 9999)");
  QTest::newRow("year not a number") << QStringList{"--holidays-of", "US", "20x4"}
                                     << QByteArray("unknown year: 20x4 (use 100 to 9999)");
  QTest::newRow("year missing") << QStringList{"--holidays-of", "US"}
                                << QByteArray("--holidays-of needs CODE and YEAR");
  QTest::newRow("two calendars") << QStringList{"--calendar", "US", "--calendar", "JP", "2024-01-01", "1", "w"}
                                 << QByteArray("--calendar and --holidays-of name one calendar");
  QTest::newRow("list with a date") << QStringList{"--calendar", "list", "2024-01-01"}
                                    << QByteArray("--calendar list takes no other argument");
}

void TstCliCalendars::usageErrors() {
  QFETCH(QStringList, args);
  QFETCH(QByteArray, message);
  const Result r = RunCalc(args);
  QCOMPARE(r.exitCode, 64);
  QCOMPARE(r.out, QByteArray());
  QCOMPARE(r.err, "tolvane-calc: " + message + '\n' + kUsage);
}

QTEST_APPLESS_MAIN(TstCliCalendars)
#include "tst_cli_calendars.moc"
