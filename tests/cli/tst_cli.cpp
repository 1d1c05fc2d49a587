// tolvane-calc driven as a user would: the built program run with QProcess,
// checked by its standard output, standard error and exit status. Every
// test that depends on US English passes --locale en_US, so the machine's
// locale never matters. Expected dates come from the calendar (Friday
// 15 March 2024; 1 January 2024 is a Monday).
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "calc_runner.h"

using namespace tolvane::test;

class TstCli : public QObject {
  Q_OBJECT

 private slots:
  void interval_data();
  void interval();
  void unitNames_data();
  void unitNames();
  void endDate_data();
  void endDate();
  void rejected_data();
  void rejected();
  void usageErrors_data();
  void usageErrors();
  void formats_data();
  void formats();
  void germanLocale();
  void linksNoQt();
  void defaultLocaleFollowsEnvironment_data();
  void defaultLocaleFollowsEnvironment();
  void batchMixedLines();
  void batchCrlfMatchesLf();
  void batchUsesLocaleAndFormat();
  void batchEmptyInput();
  void batchAcrossBufferBoundaries_data();
  void batchAcrossBufferBoundaries();
  void batchLineBound_data();
  void batchLineBound();
  void batchEndlessLineInBoundedMemory();
  void batchAnswersEachLineBeforeInputEnds();
  void helpAndVersion();
  void failedWriteIsReported_data();
  void failedWriteIsReported();
  void batchPastFileSizeLimitIsReported_data();
  void batchPastFileSizeLimitIsReported();
  void argumentsQuotedInMessages_data();
  void argumentsQuotedInMessages();
};

void TstCli::interval_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QStringList>("lines");
  const QStringList mar18{"3/18/2024", "Week 11 of year 2024", "Day 77 of year 2024"};
  const QStringList mar15{"3/15/2024", "Week 10 of year 2024", "Day 74 of year 2024"};
  QTest::newRow("weekday from Friday") << QStringList{"3/15/2024", "1", "Weekdays"} << mar18;
  QTest::newRow("weekday from Saturday") << QStringList{"3/16/2024", "1", "Weekdays"} << mar18;
  QTest::newRow("weekday from Sunday") << QStringList{"3/17/2024", "1", "Weekdays"} << mar18;
  QTest::newRow("weekday back from Monday") << QStringList{"3/18/2024", "-1", "Weekdays"} << mar15;
  QTest::newRow("weekday back from Sunday") << QStringList{"3/17/2024", "-1", "Weekdays"} << mar15;
  QTest::newRow("weekday back from Saturday") << QStringList{"3/16/2024", "-1", "Weekdays"} << mar15;
  QTest::newRow("zero weekdays keep Saturday")
      << QStringList{"3/16/2024", "0", "Weekdays"}
      << QStringList{"3/16/2024", "Week 10 of year 2024", "Day 75 of year 2024"};
  QTest::newRow("ten weekdays from Wednesday")
      << QStringList{"3/13/2024", "10", "Weekdays"}
      << QStringList{"3/27/2024", "Week 12 of year 2024", "Day 86 of year 2024"};
  QTest::newRow("five weekdays from Saturday")
      << QStringList{"3/16/2024", "5", "Weekdays"}
      << QStringList{"3/22/2024", "Week 11 of year 2024", "Day 81 of year 2024"};
  QTest::newRow("minus five weekdays from Sunday")
      << QStringList{"3/17/2024", "-5", "Weekdays"}
      << QStringList{"3/11/2024", "Week 10 of year 2024", "Day 70 of year 2024"};
  QTest::newRow("25 hours pass midnight")
      << QStringList{"3/1/2024", "25", "Hours"}
      << QStringList{"3/2/2024", "Week 8 of year 2024", "Day 61 of year 2024"};
  QTest::newRow("23 hours stay on the day")
      << QStringList{"3/1/2024", "23", "Hours"}
      << QStringList{"3/1/2024", "Week 8 of year 2024", "Day 60 of year 2024"};
  QTest::newRow("month end clamps to leap day")
      << QStringList{"1/31/2024", "1", "Months"}
      << QStringList{"2/29/2024", "Week 8 of year 2024", "Day 59 of year 2024"};
  QTest::newRow("quarter back to leap day")
      << QStringList{"5/31/2024", "-1", "Quarters"}
      << QStringList{"2/29/2024", "Week 8 of year 2024", "Day 59 of year 2024"};
  QTest::newRow("year from leap day")
      << QStringList{"2/29/2024", "1", "Years"}
      << QStringList{"2/28/2025", "Week 8 of year 2025", "Day 58 of year 2025"};
  QTest::newRow("zero days") << QStringList{"3/15/2024", "0", "Days"} << mar15;
  QTest::newRow("count 2.5 rounds to 2")
      << QStringList{"1/1/2024", "2.5", "Days"}
      << QStringList{"1/3/2024", "Week 0 of year 2024", "Day 2 of year 2024"};
  QTest::newRow("count 1e3")
      << QStringList{"1/1/2024", "1e3", "Days"}
      << QStringList{"9/27/2026", "Week 39 of year 2026", "Day 269 of year 2026"};
  QTest::newRow("count 9999.5 is 10000")
      << QStringList{"1/1/2024", "9999.5", "Days"}
      << QStringList{"5/19/2051", "Week 19 of year 2051", "Day 138 of year 2051"};
  QTest::newRow("count -9999.5 is -10000")
      << QStringList{"1/1/2024", "-9999.5", "Days"}
      << QStringList{"8/15/1996", "Week 32 of year 1996", "Day 227 of year 1996"};
  QTest::newRow("count -5 is a count") << QStringList{"3/20/2024", "-5", "Days"} << mar15;
  QTest::newRow("count -.5 rounds to 0") << QStringList{"3/15/2024", "-.5", "Days"} << mar15;
  QTest::newRow("new year is week 0 day 0")
      << QStringList{"12/31/2023", "1", "Days"}
      << QStringList{"1/1/2024", "Week 0 of year 2024", "Day 0 of year 2024"};
  QTest::newRow("Saturday before first Sunday")
      << QStringList{"1/6/2024", "0", "Days"} << QStringList{"1/6/2024", "Week 0 of year 2024", "Day 5 of year 2024"};
  QTest::newRow("first Sunday starts week 1")
      << QStringList{"1/7/2024", "0", "Days"} << QStringList{"1/7/2024", "Week 1 of year 2024", "Day 6 of year 2024"};
  QTest::newRow("last day of leap year")
      << QStringList{"12/31/2024", "0", "Days"}
      << QStringList{"12/31/2024", "Week 52 of year 2024", "Day 365 of year 2024"};
  QTest::newRow("last day of common year")
      << QStringList{"12/31/2023", "0", "Days"}
      << QStringList{"12/31/2023", "Week 52 of year 2023", "Day 364 of year 2023"};
  QTest::newRow("week 53")
      << QStringList{"12/31/2000", "0", "Days"}
      << QStringList{"12/31/2000", "Week 53 of year 2000", "Day 365 of year 2000"};
  QTest::newRow("first day of the range")
      << QStringList{"1/1/100", "0", "Days"} << QStringList{"1/1/0100", "Week 0 of year 100", "Day 0 of year 100"};
  QTest::newRow("last weekday of the range")
      << QStringList{"12/30/9999", "1", "Weekdays"}
      << QStringList{"12/31/9999", "Week 52 of year 9999", "Day 364 of year 9999"};
  QTest::newRow("ISO start") << QStringList{"2024-03-15", "0", "Days"} << mar15;
  QTest::newRow("month name start") << QStringList{"March 15, 2024", "0", "Days"} << mar15;
  QTest::newRow("medium date start") << QStringList{"15-Mar-24", "0", "Days"} << mar15;
  QTest::newRow("two-digit year 29 is 2029")
      << QStringList{"3/15/29", "0", "Days"}
      << QStringList{"3/15/2029", "Week 10 of year 2029", "Day 73 of year 2029"};
  QTest::newRow("two-digit year 30 is 1930")
      << QStringList{"3/15/30", "0", "Days"}
      << QStringList{"3/15/1930", "Week 10 of year 1930", "Day 73 of year 1930"};
}

void TstCli::interval() {
  QFETCH(QStringList, args);
  QFETCH(QStringList, lines);
  const Result r = RunUs(args);
  QCOMPARE(r.err, QByteArray());
  QCOMPARE(r.out, Lines(lines));
  QCOMPARE(r.exitCode, 0);
}

void TstCli::unitNames_data() {
  QTest::addColumn<QString>("unit");
  QTest::addColumn<QString>("date");
  // 30 of each unit from Friday 15 March 2024.
  QTest::newRow("Hours") << "Hours" << "3/16/2024";
  QTest::newRow("hours lower case") << "hours" << "3/16/2024";
  QTest::newRow("code h") << "h" << "3/16/2024";
  QTest::newRow("DAYS upper case") << "DAYS" << "4/14/2024";
  QTest::newRow("code d") << "d" << "4/14/2024";
  QTest::newRow("Weeks") << "Weeks" << "10/11/2024";
  QTest::newRow("code ww") << "ww" << "10/11/2024";
  QTest::newRow("wEEKDAYS mixed case") << "wEEKDAYS" << "4/26/2024";
  QTest::newRow("code w") << "w" << "4/26/2024";
  QTest::newRow("Months") << "Months" << "9/15/2026";
  QTest::newRow("code m") << "m" << "9/15/2026";
  QTest::newRow("Quarters") << "Quarters" << "9/15/2031";
  QTest::newRow("code q") << "q" << "9/15/2031";
  QTest::newRow("Years") << "Years" << "3/15/2054";
  QTest::newRow("code yyyy") << "yyyy" << "3/15/2054";
}

void TstCli::unitNames() {
  QFETCH(QString, unit);
  QFETCH(QString, date);
  const Result r = RunUs({"3/15/2024", "30", unit});
  QCOMPARE(r.exitCode, 0);
  QCOMPARE(r.out.split('\n').value(0), date.toUtf8());
}

void TstCli::endDate_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("end");
  QTest::addColumn<QStringList>("lines");
  QTest::newRow("January") << "1/1/2024" << "1/31/2024" << QStringList{"30 days", "4 weeks and 2 days"};
  QTest::newRow("end before start") << "1/10/2024" << "1/1/2024" << QStringList{"-9 days", "-1 weeks and 2 days"};
  QTest::newRow("less than a week back") << "1/6/2024" << "1/1/2024" << QStringList{"-5 days", "0 weeks and 5 days"};
  QTest::newRow("same date") << "3/15/2024" << "3/15/2024" << QStringList{"0 days", "0 weeks and 0 days"};
  QTest::newRow("times of day ignored")
      << "1/1/2024 23:00" << "1/2/2024 1:00 AM" << QStringList{"1 days", "0 weeks and 1 days"};
  QTest::newRow("whole range")
      << "1/1/100" << "12/31/9999" << QStringList{"3615899 days", "516557 weeks and 0 days"};
}

void TstCli::endDate() {
  QFETCH(QString, start);
  QFETCH(QString, end);
  QFETCH(QStringList, lines);
  const Result r = RunUs({"--end", start, end});
  QCOMPARE(r.err, QByteArray());
  QCOMPARE(r.out, Lines(lines));
  QCOMPARE(r.exitCode, 0);
}

void TstCli::rejected_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QByteArray>("message");
  QTest::newRow("30 February") << QStringList{"2/30/2024", "1", "Days"} << 2 << kDateMessage;
  QTest::newRow("month 13") << QStringList{"13/13/2024", "1", "Days"} << 2 << kDateMessage;
  QTest::newRow("year 10000") << QStringList{"1/1/10000", "1", "Days"} << 2 << kDateMessage;
  QTest::newRow("empty start") << QStringList{"", "1", "Days"} << 2 << kDateMessage;
  QTest::newRow("start checked before count") << QStringList{"nodate", "abc", "Days"} << 2 << kDateMessage;
  QTest::newRow("count 10000") << QStringList{"3/15/2024", "10000", "Days"} << 2 << kNumberMessage;
  QTest::newRow("count -10000") << QStringList{"3/15/2024", "-10000", "Days"} << 2 << kNumberMessage;
  QTest::newRow("count abc") << QStringList{"3/15/2024", "abc", "Days"} << 2 << kNumberMessage;
  QTest::newRow("count 12abc") << QStringList{"3/15/2024", "12abc", "Days"} << 2 << kNumberMessage;
  QTest::newRow("empty count") << QStringList{"3/15/2024", "", "Days"} << 2 << kNumberMessage;
  QTest::newRow("past the last day") << QStringList{"12/31/9999", "1", "Days"} << 3 << kRangeMessage;
  QTest::newRow("before the first day") << QStringList{"1/1/100", "-1", "Days"} << 3 << kRangeMessage;
  QTest::newRow("weekday past the last Friday") << QStringList{"12/31/9999", "1", "Weekdays"} << 3 << kRangeMessage;
  QTest::newRow("weekday before the first Friday") << QStringList{"1/1/100", "-1", "Weekdays"} << 3 << kRangeMessage;
  QTest::newRow("years past the range") << QStringList{"3/15/2024", "9000", "Years"} << 3 << kRangeMessage;
  QTest::newRow("end: bad end date") << QStringList{"--end", "1/1/2024", "2/30/2024"} << 2 << kDateMessage;
  QTest::newRow("end: bad start date") << QStringList{"--end", "someday", "1/1/2024"} << 2 << kDateMessage;
}

void TstCli::rejected() {
  QFETCH(QStringList, args);
  QFETCH(int, exitCode);
  QFETCH(QByteArray, message);
  const Result r = RunUs(args);
  QCOMPARE(r.out, QByteArray());
  QCOMPARE(r.err, message + '\n');
  QCOMPARE(r.exitCode, exitCode);
}

void TstCli::usageErrors_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QByteArray>("reason");
  QTest::newRow("no arguments") << QStringList{} << QByteArray("expected START COUNT UNIT");
  QTest::newRow("two arguments") << QStringList{"3/15/2024", "1"} << QByteArray("expected START COUNT UNIT");
  QTest::newRow("four arguments") << QStringList{"3/15/2024", "1", "Days", "x"}
                                  << QByteArray("expected START COUNT UNIT");
  QTest::newRow("unknown option") << QStringList{"--frobnicate", "3/15/2024", "1", "Days"}
                                  << QByteArray("unknown option: --frobnicate");
  QTest::newRow("dash letter is an option") << QStringList{"3/15/2024", "-x", "Days"}
                                            << QByteArray("unknown option: -x");
  QTest::newRow("unknown unit") << QStringList{"3/15/2024", "1", "Fortnights"}
                                << QByteArray("unknown unit: Fortnights");
  QTest::newRow("unit checked before date") << QStringList{"nodate", "1", "Fortnights"}
                                            << QByteArray("unknown unit: Fortnights");
  QTest::newRow("unknown format") << QStringList{"--format", "huge", "3/15/2024", "1", "Days"}
                                  << QByteArray("unknown format: huge (use short, medium or long)");
  QTest::newRow("locale without name") << QStringList{"3/15/2024", "1", "Days", "--locale"}
                                       << QByteArray("option --locale needs a value");
  QTest::newRow("unknown locale") << QStringList{"--locale", "xx_YY", "3/15/2024", "1", "Days"}
                                  << QByteArray("unknown locale: xx_YY");
  QTest::newRow("end with one date") << QStringList{"--end", "3/15/2024"} << QByteArray("--end needs START and END");
  QTest::newRow("end with a format") << QStringList{"--format", "long", "--end", "3/15/2024", "3/16/2024"}
                                     << QByteArray("--format does not apply to --end");
  QTest::newRow("end and batch with a format") << QStringList{"--end", "--batch", "--format", "long"}
                                               << QByteArray("--format does not apply to --end");
  QTest::newRow("end and batch with a week") << QStringList{"--end", "--batch", "--week", "iso"}
                                             << QByteArray("--week does not apply to --end");
  QTest::newRow("batch with arguments") << QStringList{"--batch", "3/15/2024", "1", "Days"}
                                        << QByteArray("--batch reads its calculations from standard input");
}

void TstCli::usageErrors() {
  QFETCH(QStringList, args);
  QFETCH(QByteArray, reason);
  const Result r = RunCalc(args);
  QCOMPARE(r.out, QByteArray());
  QCOMPARE(r.err, "tolvane-calc: " + reason + '\n' + kUsage);
  QCOMPARE(r.exitCode, 64);
}

void TstCli::formats_data() {
  QTest::addColumn<QStringList>("formatArgs");
  QTest::addColumn<QByteArray>("date");
  QTest::newRow("default is short") << QStringList{} << QByteArray("3/15/2024");
  QTest::newRow("short") << QStringList{"--format", "short"} << QByteArray("3/15/2024");
  QTest::newRow("medium") << QStringList{"--format", "medium"} << QByteArray("15-Mar-24");
  QTest::newRow("long") << QStringList{"--format", "long"} << QByteArray("Friday, March 15, 2024");
}

void TstCli::formats() {
  QFETCH(QStringList, formatArgs);
  QFETCH(QByteArray, date);
  const Result r = RunUs(formatArgs + QStringList{"3/14/2024", "1", "Days"});
  QCOMPARE(r.exitCode, 0);
  QCOMPARE(r.out, date + "\nWeek 10 of year 2024\nDay 74 of year 2024\n");
}

void TstCli::germanLocale() {
  const Result longDate = RunCalc({"--locale", "de_DE", "--format", "long", "15.03.2024", "1", "Weekdays"});
  QCOMPARE(longDate.exitCode, 0);
  QCOMPARE(QString::fromUtf8(longDate.out),
           QString::fromUtf8("Montag, 18. März 2024\nWeek 11 of year 2024\nDay 77 of year 2024\n"));
  const Result shortDate = RunCalc({"--locale", "de_DE", "3.4.2024", "0", "Days"});
  QCOMPARE(shortDate.out.split('\n').value(0), QByteArray("03.04.2024"));
  const Result distance = RunCalc({"--locale", "de_DE", "--end", "15.03.2024", "1.4.2024"});
  QCOMPARE(distance.out, QByteArray("17 days\n2 weeks and 3 days\n"));
}

void TstCli::defaultLocaleFollowsEnvironment_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("start");
  QTest::addColumn<QByteArray>("date");
  QTest::newRow("German") << "de_DE.UTF-8" << "3.4.2024" << QByteArray("03.04.2024");
  QTest::newRow("US English") << "en_US.UTF-8" << "4/3/2024" << QByteArray("4/3/2024");
  QTest::newRow("C means US English") << "C" << "4/3/2024" << QByteArray("4/3/2024");
}

void TstCli::defaultLocaleFollowsEnvironment() {
  QFETCH(QString, locale);
  QFETCH(QString, start);
  QFETCH(QByteArray, date);
  const Result r = RunCalc({start, "0", "Days"}, RunOptions{{}, locale, {}, {}});
  QCOMPARE(r.exitCode, 0);
  QCOMPARE(r.out.split('\n').value(0), date);
}

void TstCli::batchMixedLines() {
  const QByteArray input =
      "3/15/2024\t1\tWeekdays\n"
      "\n"
      "1/1/2024\t1/31/2024\n"
      "2/30/2024\t1\tDays\n"
      "3/15/2024\tabc\tDays\n"
      "12/31/9999\t1\tDays\n"
      "1/1/2024\t2/30/2024\n"
      "3/15/2024\t1\tFortnights\n"
      "3/15/2024\n"
      "3/15/2024\t1\tDays\textra\n"
      "  \t \n"
      "3/15/2024\t-.5\td";  // no line feed at the end
  const QByteArray expected = "3/18/2024\tWeek 11 of year 2024\tDay 77 of year 2024\n"
                              "\n"
                              "30 days\t4 weeks and 2 days\n"
                              "error\t" + kDateMessage + "\n"
                              "error\t" + kNumberMessage + "\n"
                              "error\t" + kRangeMessage + "\n"
                              "error\t" + kDateMessage + "\n" +
                              kUnitError + "\n" + kFieldsError + "\n" + kFieldsError + "\n"
                              "\n"
                              "3/15/2024\tWeek 10 of year 2024\tDay 74 of year 2024\n";
  const Result r = RunUs({"--batch"}, Input(input));
  QCOMPARE(r.err, QByteArray());
  QCOMPARE(r.out, expected);
  QCOMPARE(r.exitCode, 0);
}

void TstCli::batchCrlfMatchesLf() {
  const QByteArray lf = "3/15/2024\t10\tWeekdays\n\n1/10/2024\t1/1/2024\n3/15/2024\n2/30/2024\t1\tDays\n";
  QByteArray crlf = lf;
  crlf.replace("\n", "\r\n");
  const Result fromLf = RunUs({"--batch"}, Input(lf));
  const Result fromCrlf = RunUs({"--batch"}, Input(crlf));
  QCOMPARE(fromCrlf.exitCode, 0);
  QCOMPARE(fromCrlf.out, fromLf.out);
  QCOMPARE(fromCrlf.out, "3/29/2024\tWeek 12 of year 2024\tDay 88 of year 2024\n\n-9 days\t-1 weeks and 2 days\n" +
                             kFieldsError + "\nerror\t" + kDateMessage + "\n");
}

void TstCli::batchUsesLocaleAndFormat() {
  const Result r = RunCalc({"--locale", "de_DE", "--format", "long", "--batch"},
                           Input("15.03.2024\t1\tw\n15.03.2024\t1.4.2024\n"));
  QCOMPARE(r.exitCode, 0);
  QCOMPARE(QString::fromUtf8(r.out), QString::fromUtf8("Montag, 18. März 2024\tWeek 11 of year 2024\tDay 77 of year "
                                                       "2024\n17 days\t2 weeks and 3 days\n"));
}

void TstCli::batchEmptyInput() {
  const Result r = RunUs({"--batch"});
  QCOMPARE(r.out, QByteArray());
  QCOMPARE(r.err, QByteArray());
  QCOMPARE(r.exitCode, 0);
}

void TstCli::batchAcrossBufferBoundaries_data() {
  QTest::addColumn<bool>("fromFile");
  QTest::newRow("through a pipe") << false;
  QTest::newRow("from a file") << true;
}

// Over 5 MB of lines of two kinds, alternating: reading crosses its block
// boundaries many times, cutting lines at the block ends, and every answer
// must stay with its own line.
void TstCli::batchAcrossBufferBoundaries() {
  QFETCH(bool, fromFile);
  const QByteArray friday = "3/15/2024\t1\tWeekdays\n";
  const QByteArray january = "1/1/2024\t1/31/2024\r\n";
  constexpr int kPairs = 120000;
  QByteArray input;
  for (int i = 0; i < kPairs; ++i) input += friday + january;
  QTemporaryFile file;
  QVERIFY(file.open());
  QCOMPARE(file.write(input), input.size());
  file.close();
  const Result r = RunUs({"--batch"}, fromFile ? RunOptions{{}, {}, {}, file.fileName()} : Input(input));
  QCOMPARE(r.exitCode, 0);
  const QList<QByteArray> lines = r.out.split('\n');
  QCOMPARE(lines.size(), 2 * kPairs + 1);
  for (int i = 0; i < kPairs; ++i) {
    QCOMPARE(lines[2 * i], QByteArray("3/18/2024\tWeek 11 of year 2024\tDay 77 of year 2024"));
    QCOMPARE(lines[2 * i + 1], QByteArray("30 days\t4 weeks and 2 days"));
  }
  QCOMPARE(lines.last(), QByteArray());
}

void TstCli::batchLineBound_data() {
  QTest::addColumn<QByteArray>("input");
  QTest::addColumn<bool>("fromFile");
  QTest::addColumn<QByteArray>("output");
  const QByteArray next = "3/15/2024\t0\tDays\n";
  const QByteArray nextAnswer = "3/15/2024\tWeek 10 of year 2024\tDay 74 of year 2024\n";
  const QByteArray dateError = "error\t" + kDateMessage + "\n";
  const QByteArray longError = kLongLineError + "\n";
  for (const bool fromFile : {false, true}) {
    const char* way = fromFile ? " (file)" : " (pipe)";
    // Lines of the usual kind: START<TAB>COUNT<TAB>UNIT.
    const auto line = [](int size) { return QByteArray(size - 4, 'x') + "\t1\td"; };
    QTest::addRow("65536 bytes: read whole%s", way) << line(65536) + "\n" + next << fromFile << dateError + nextAnswer;
    QTest::addRow("65536 bytes and CR LF: read whole%s", way) << line(65536) + "\r\n" + next << fromFile
                                                              << dateError + nextAnswer;
    QTest::addRow("65537 bytes: too long%s", way) << line(65537) + "\n" + next << fromFile << longError + nextAnswer;
    QTest::addRow("a valid date and count padded past the bound%s", way)
        << "3/15/2024\t" + QByteArray(65536, '0') + "1\tDays\n" + next << fromFile << longError + nextAnswer;
    QTest::addRow("3 MiB line between two lines%s", way)
        << next + QByteArray(3 << 20, 'x') + "\t1\tDays\n" + next << fromFile << nextAnswer + longError + nextAnswer;
    QTest::addRow("5 MiB of zero bytes without a line end%s", way) << next + QByteArray(5 << 20, '\0') << fromFile
                                                                   << nextAnswer + longError;
    QTest::addRow("two long lines in a row%s", way) << QByteArray(300000, 'y') + "\n" + QByteArray(70000, 'z') + "\n" + next
                                                    << fromFile << longError + longError + nextAnswer;
  }
}

// A line longer than 64 KiB is an error of its own, whether its line end
// comes or not, and the lines after it are answered as ever.
void TstCli::batchLineBound() {
  QFETCH(QByteArray, input);
  QFETCH(bool, fromFile);
  QFETCH(QByteArray, output);
  QTemporaryFile file;
  QVERIFY(file.open());
  QCOMPARE(file.write(input), input.size());
  file.close();
  const Result r = RunUs({"--batch"}, fromFile ? RunOptions{{}, {}, {}, file.fileName()} : Input(input));
  QCOMPARE(r.exitCode, 0);
  QCOMPARE(r.err, QByteArray());
  QCOMPARE(r.out, output);
}

// An endless line, as /dev/zero gives: its answer comes as soon as it is
// too long, and 256 MiB of it later the program has kept none of it.
void TstCli::batchEndlessLineInBoundedMemory() {
#ifdef Q_OS_WIN
  QSKIP("the peak memory is read from /proc, which Windows has not");
#endif
  QProcess process;
  process.start(QStringLiteral(TOLVANE_CALC_PATH), {"--locale", "en_US", "--batch"});
  QVERIFY(process.waitForStarted());
  const QByteArray zeros(1 << 20, '\0');
  const auto send = [&process](const QByteArray& bytes) {
    process.write(bytes);
    while (process.bytesToWrite() > 0) {
      if (!process.waitForBytesWritten(10000)) return false;
    }
    return true;
  };
  QVERIFY(send(zeros));
  // Answers may have arrived while the test was writing.
  QByteArray received = process.readAll();
  while (!received.contains('\n') && process.waitForReadyRead(10000)) received += process.readAll();
  QCOMPARE(received, kLongLineError + "\n");
  for (int i = 0; i < 256; ++i) QVERIFY(send(zeros));
  QVERIFY(send("\n3/15/2024\t1\tDays\n"));
  received = process.readAll();
  while (!received.contains('\n') && process.waitForReadyRead(10000)) received += process.readAll();
  QCOMPARE(received, QByteArray("3/16/2024\tWeek 10 of year 2024\tDay 75 of year 2024\n"));
  // The most memory the program ever held, while it still runs.
  QFile status(QString("/proc/%1/status").arg(process.processId()));
  QVERIFY(status.open(QIODevice::ReadOnly));
  const QRegularExpressionMatch peak = QRegularExpression("VmHWM:\\s*(\\d+) kB").match(status.readAll());
  QVERIFY(peak.hasMatch());
  QVERIFY2(peak.captured(1).toLongLong() < 64 * 1024, qPrintable(peak.captured(0)));
  process.closeWriteChannel();
  QVERIFY(process.waitForFinished(10000));
  QCOMPARE(process.exitCode(), 0);
}

// A program that writes one line and waits for its answer must get it
// while standard input is still open.
void TstCli::batchAnswersEachLineBeforeInputEnds() {
  QProcess process;
  process.start(QStringLiteral(TOLVANE_CALC_PATH), {"--locale", "en_US", "--batch"});
  QVERIFY(process.waitForStarted());
  const QList<QPair<QByteArray, QByteArray>> exchanges{
      {"3/15/2024\t1\tWeekdays\n", "3/18/2024\tWeek 11 of year 2024\tDay 77 of year 2024\n"},
      {"1/1/2024\t1/31/2024\n", "30 days\t4 weeks and 2 days\n"}};
  for (const auto& [question, answer] : exchanges) {
    process.write(question);
    QByteArray received;
    while (received.size() < answer.size() && process.waitForReadyRead(10000)) received += process.readAll();
    QCOMPARE(received, answer);
  }
  process.closeWriteChannel();
  QVERIFY(process.waitForFinished(10000));
  QCOMPARE(process.exitCode(), 0);
}

void TstCli::helpAndVersion() {
  const Result help = RunCalc({"--help"});
  QCOMPARE(help.exitCode, 0);
  QCOMPARE(help.err, QByteArray());
  QVERIFY(help.out.startsWith(kUsage));
  QVERIFY(help.out.contains("usage: START<TAB>COUNT<TAB>UNIT or START<TAB>END"));
  // Both bounds on the input, with their exact sizes.
  QVERIFY(help.out.contains("at most 64 KiB (65536 bytes)"));
  QVERIFY(help.out.contains("at most 64 MiB (67108864"));
  const Result version = RunCalc({"--version"});
  QCOMPARE(version.exitCode, 0);
  QCOMPARE(version.err, QByteArray());
  QVERIFY2(QRegularExpression("^tolvane-calc \\d+\\.\\d+\\.\\d+\\n$").match(QString::fromUtf8(version.out)).hasMatch(),
           version.out.constData());
}

void TstCli::failedWriteIsReported_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QByteArray>("input");
  QTest::newRow("one calculation") << QStringList{"3/15/2024", "1", "Days"} << QByteArray();
  QTest::newRow("batch") << QStringList{"--batch"} << QByteArray("3/15/2024\t1\tDays\n");
}

// A full disk must not pass for success.
void TstCli::failedWriteIsReported() {
  QFETCH(QStringList, args);
  QFETCH(QByteArray, input);
  if (!QFile::exists("/dev/full")) QSKIP("no /dev/full on this system");
  const Result r = RunUs(args, RunOptions{input, {}, "/dev/full", {}});
  QCOMPARE(r.exitCode, 74);
  QCOMPARE(r.err, QByteArray("tolvane-calc: cannot read standard input or write standard output\n"));
}

void TstCli::batchPastFileSizeLimitIsReported_data() {
  QTest::addColumn<int>("lines");
  QTest::addColumn<int>("exitCode");
  QTest::newRow("answers within the limit") << 10 << 0;
  QTest::newRow("answers past the limit") << 2000 << 74;
}

// Standard output to a file under a file-size limit (ulimit -f): the
// write past it fails and is reported as on a full disk, rather than the
// program being ended by SIGXFSZ with no word. The limit is set in the
// child only.
void TstCli::batchPastFileSizeLimitIsReported() {
#ifdef _WIN32
  QSKIP("no file-size limit on Windows");
#else
  QFETCH(int, lines);
  QFETCH(int, exitCode);
  QTemporaryFile output;
  QVERIFY(output.open());
  QProcess process;
  process.setChildProcessModifier([] {
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  });
  process.setStandardOutputFile(output.fileName());
  process.start(QStringLiteral(TOLVANE_CALC_PATH), {"--locale", "en_US", "--batch"});
  QVERIFY(process.waitForStarted());
  QByteArray input;
  for (int k = 0; k < lines; ++k) input += "3/15/2024\t" + QByteArray::number(k) + "\tDays\n";
  process.write(input);
  process.closeWriteChannel();
  QVERIFY(process.waitForFinished(60000));
  QVERIFY2(process.exitStatus() == QProcess::NormalExit, "ended by a signal");
  QCOMPARE(process.exitCode(), exitCode);
  const QByteArray err = process.readAllStandardError();
  QCOMPARE(err, exitCode == 0 ? QByteArray()
                              : QByteArray("tolvane-calc: cannot read standard input or write standard output\n"));
  // What fits is written: the file ends at the limit or before it.
  QVERIFY(output.size() > 0 && output.size() <= 4096);
#endif
}

void TstCli::argumentsQuotedInMessages_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QByteArray>("shown");  // how the message begins after "tolvane-calc: "
  QTest::newRow("a terminal's title in a calendar code")
      << QStringList{"--calendar", "DE\x1B]0;owned\x07", "2024-01-01", "1", "w"}
      << QByteArray("unknown calendar: DE\\x1B]0;owned\\x07 (closest:");
#ifdef Q_OS_WIN
  // Windows' whole command line holds at most 32,767 characters.
  QTest::newRow("a calendar code of 32,000 characters") << QStringList{"--calendar", QString(32000, 'X'), "2024-01-01", "1", "w"}
#else
  // The most one argument may hold on Linux: 128 KiB with its end.
  QTest::newRow("a calendar code of 128 KiB") << QStringList{"--calendar", QString(128 * 1024 - 1, 'X'), "2024-01-01", "1", "w"}
#endif
                                              << "unknown calendar: " + QByteArray(80, 'X') + "... (closest:";
  QTest::newRow("right-to-left override in a unit") << QStringList{"2024-01-01", "1", "Days\u202E"}
                                                    << QByteArray("unknown unit: Days\\u202E");
  QTest::newRow("line separator in an option") << QStringList{"--x\u2028y", "2024-01-01", "1", "d"}
                                               << QByteArray("unknown option: --x\\u2028y");
  QTest::newRow("an escape as a short option") << QStringList{"-\x1B", "2024-01-01", "1", "d"}
                                               << QByteArray("unknown option: -\\x1B");
  QTest::newRow("screen cleared by a locale") << QStringList{"--locale", "de\x1B[2J", "2024-01-01", "1", "d"}
                                              << QByteArray("unknown locale: de\\x1B[2J");
  QTest::newRow("a bell in a weekday") << QStringList{"--weekend", "sat,\asun", "2024-01-01", "1", "d"}
                                       << QByteArray("unknown weekday: \\x07sun");
  QTest::newRow("a line break in a year") << QStringList{"--holidays-of", "US", "20\n24"}
                                          << QByteArray("unknown year: 20\\x0A24");
  QTest::newRow("bidirectional isolate in a format") << QStringList{"--format", "\u2067long", "2024-01-01", "1", "d"}
                                                     << QByteArray("unknown format: \\u2067long");
}

// A command-line argument echoed in a usage message is quoted as every
// outside text is: nothing a terminal acts on, nothing that turns text
// around or starts a line, at most 80 characters of it.
void TstCli::argumentsQuotedInMessages() {
  QFETCH(QStringList, args);
  QFETCH(QByteArray, shown);
  const Result r = RunCalc(args);
  QCOMPARE(r.exitCode, 64);
  QVERIFY2(r.err.startsWith("tolvane-calc: " + shown), r.err.left(300).constData());
  QVERIFY2(r.err.size() < 2048, QByteArray::number(r.err.size()).constData());
  for (const QChar c : QString::fromUtf8(r.err)) {
    const char16_t u = c.unicode();
    QVERIFY2((u >= 0x20 || u == '\n') && !(u >= 0x7F && u <= 0x9F) && u != 0x2028 && u != 0x2029 &&
                 !(u >= 0x202A && u <= 0x202E) && !(u >= 0x2066 && u <= 0x2069),
             r.err.left(300).constData());
  }
}

// A single call pays for every library it loads: its locale data is
// compiled in, and libical (with ICU) is loaded only for an iCalendar file.
void TstCli::linksNoQt() {
#ifdef _WIN32
  QSKIP("ldd lists the libraries of Linux programs only");
#endif
  QProcess ldd;
  ldd.start("ldd", {TOLVANE_CALC_PATH});
  QVERIFY(ldd.waitForFinished());
  const QString libraries = QString::fromUtf8(ldd.readAllStandardOutput());
  QVERIFY2(libraries.contains("libc.so"), qPrintable(libraries));
  for (const char* name : {"libQt", "libicu", "libglib", "libpcre2", "libical"}) {
    QVERIFY2(!libraries.contains(name), qPrintable(QString(name) + " in:\n" + libraries));
  }
}

QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
