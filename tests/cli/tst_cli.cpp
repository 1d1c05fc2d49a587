// tolvane-calc driven as a user would: the built program run with QProcess,
// checked by its standard output, standard error and exit status. Every
// test that depends on US English passes --locale en_US, so the machine's
// locale never matters. Expected dates come from the calendar (Friday
// 15 March 2024; 1 January 2024 is a Monday).
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

namespace {

const QByteArray kDateMessage =
    "Please enter a valid date between January 1, 100 A.D. and December 31, 9999 A.D.";
const QByteArray kNumberMessage = "Please enter a number between -9999 and 9999";
const QByteArray kRangeMessage =
    "Sorry, the resulting date is out of range.  I can only calculate dates between January 1, 100 A.D. and "
    "December 31, 9999 A.D.";
const QByteArray kUsage =
    "Usage: tolvane-calc [--locale NAME] [--format short|medium|long] START COUNT UNIT\n"
    "       tolvane-calc [--locale NAME] --end START END\n"
    "       tolvane-calc [--locale NAME] [--format short|medium|long] --batch\n"
    "       tolvane-calc --help | --version\n";
const QByteArray kFieldsError = "error\tusage: START<TAB>COUNT<TAB>UNIT or START<TAB>END";
const QByteArray kUnitError =
    "error\tunknown unit: use Hours, Days, Weeks, Weekdays, Months, Quarters, Years or h, d, ww, w, m, q, yyyy";

struct Result {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

struct RunOptions {
  QByteArray input;    // written through a pipe
  QString locale;      // LC_ALL and LANG for the run, when set
  QString outputFile;  // standard output goes to this file when set
  QString inputFile;   // standard input comes from this file when set
};

RunOptions Input(const QByteArray& input) { return {input, {}, {}, {}}; }

Result RunCalc(const QStringList& args, const RunOptions& options = {}) {
  QProcess process;
  if (!options.locale.isEmpty()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", options.locale);
    environment.insert("LANG", options.locale);
    process.setProcessEnvironment(environment);
  }
  if (!options.outputFile.isEmpty()) process.setStandardOutputFile(options.outputFile);
  if (!options.inputFile.isEmpty()) process.setStandardInputFile(options.inputFile);
  process.start(QStringLiteral(TOLVANE_CALC_PATH), args);
  if (!process.waitForStarted()) return {};
  if (options.inputFile.isEmpty()) {
    process.write(options.input);
    process.closeWriteChannel();
  }
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return {};
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

Result RunUs(const QStringList& args, const RunOptions& options = {}) {
  return RunCalc(QStringList{"--locale", "en_US"} + args, options);
}

QByteArray Lines(const QStringList& lines) { return lines.join('\n').toUtf8() + '\n'; }

}  // namespace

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
  void defaultLocaleFollowsEnvironment_data();
  void defaultLocaleFollowsEnvironment();
  void batchMixedLines();
  void batchCrlfMatchesLf();
  void batchUsesLocaleAndFormat();
  void batchEmptyInput();
  void batchAcrossBufferBoundaries_data();
  void batchAcrossBufferBoundaries();
  void batchVeryLongLine();
  void batchAnswersEachLineBeforeInputEnds();
  void helpAndVersion();
  void failedWriteIsReported_data();
  void failedWriteIsReported();

  void isoFormats_data();
  void isoFormats();
  void isoFormatsInBatch();
  void optionSyntax_data();
  void optionSyntax();
  void optionSyntaxErrors_data();
  void optionSyntaxErrors();
  void dayWords_data();
  void dayWords();

  void businessCalendar_data();
  void businessCalendar();
  void iCalendarHolidays_data();
  void iCalendarHolidays();
  void holidayFileErrors_data();
  void holidayFileErrors();
  void batchUsesCalendar();
  void distanceLines_data();
  void distanceLines();
  void isoWeek_data();
  void isoWeek();
  void newOptionUsageErrors_data();
  void newOptionUsageErrors();
  void batchAppliesEveryOption();
  void helpShowsEachOptionWithAnExample_data();
  void helpShowsEachOptionWithAnExample();

 private:
  // A file of the test's own folder holding text; its path.
  QString WriteFile(const QString& name, const QByteArray& text);

  QTemporaryDir dir_;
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
  QTest::newRow("end and batch") << QStringList{"--end", "--batch"}
                                 << QByteArray("--end and --batch cannot be combined");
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

void TstCli::batchVeryLongLine() {
  const QByteArray input = QByteArray(3 << 20, 'x') + "\t1\tDays\n3/15/2024\t0\tDays\n";
  const Result r = RunUs({"--batch"}, Input(input));
  QCOMPARE(r.exitCode, 0);
  QCOMPARE(r.out, "error\t" + kDateMessage + "\n3/15/2024\tWeek 10 of year 2024\tDay 74 of year 2024\n");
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

void TstCli::isoFormats_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QByteArray>("date");
  QTest::newRow("iso") << QStringList{"--locale", "en_US", "--format", "iso", "3/14/2024", "1", "Days"}
                       << QByteArray("2024-03-15");
  QTest::newRow("iso under German dates")
      << QStringList{"--locale", "de_DE", "--format", "iso", "14.03.2024", "1", "Days"} << QByteArray("2024-03-15");
  QTest::newRow("iso under year-first dates")
      << QStringList{"--locale", "ja_JP", "--format", "iso", "2024/03/14", "1", "Days"} << QByteArray("2024-03-15");
  QTest::newRow("iso pads year 100") << QStringList{"--locale", "en_US", "--format", "iso", "1/1/100", "0", "d"}
                                     << QByteArray("0100-01-01");
  QTest::newRow("iso keeps 1900 apart from 2000")
      << QStringList{"--locale", "en_US", "--format", "iso", "1/1/1900", "0", "d"} << QByteArray("1900-01-01");
  QTest::newRow("isotime after hours")
      << QStringList{"--locale", "en_US", "--format", "isotime", "3/14/2024 10:30", "25", "Hours"}
      << QByteArray("2024-03-15T11:30:00");
  QTest::newRow("isotime at midnight") << QStringList{"--locale", "de_DE", "--format", "isotime", "14.03.2024", "1", "d"}
                                       << QByteArray("2024-03-15T00:00:00");
  QTest::newRow("isotime of the last second")
      << QStringList{"--locale", "en_US", "--format", "isotime", "12/31/9999 11:59:59 PM", "0", "h"}
      << QByteArray("9999-12-31T23:59:59");
}

// The date line is ISO 8601 in every locale; the week and day lines stay.
void TstCli::isoFormats() {
  QFETCH(QStringList, args);
  QFETCH(QByteArray, date);
  const Result r = RunCalc(args);
  QCOMPARE(r.err, QByteArray());
  QCOMPARE(r.exitCode, 0);
  const QList<QByteArray> lines = r.out.split('\n');
  QCOMPARE(lines.size(), 4);
  QCOMPARE(lines[0], date);
  QVERIFY(lines[1].startsWith("Week "));
  QVERIFY(lines[2].startsWith("Day "));
}

void TstCli::isoFormatsInBatch() {
  const QByteArray input = "14.03.2024\t1\td\n1.1.2024\t31.1.2024\n14.03.2024\t9999\tyyyy\n";
  const Result iso = RunCalc({"--locale=de_DE", "--format=iso", "--batch"}, Input(input));
  QCOMPARE(iso.exitCode, 0);
  QCOMPARE(iso.out, "2024-03-15\tWeek 10 of year 2024\tDay 74 of year 2024\n30 days\t4 weeks and 2 days\nerror\t" +
                        kRangeMessage + "\n");
  const Result isoTime = RunCalc({"-l", "de_DE", "-f", "isotime", "-b"}, Input("14.03.2024 06:05\t1\td\n"));
  QCOMPARE(isoTime.out, QByteArray("2024-03-15T06:05:00\tWeek 10 of year 2024\tDay 74 of year 2024\n"));
}

void TstCli::optionSyntax_data() {
  QTest::addColumn<QStringList>("args");
  const QString start = "14.03.2024";
  QTest::newRow("separate values") << QStringList{"--locale", "de_DE", "--format", "long", start, "1", "d"};
  QTest::newRow("attached with =") << QStringList{"--locale=de_DE", "--format=long", start, "1", "d"};
  QTest::newRow("short forms") << QStringList{"-l", "de_DE", "-f", "long", start, "1", "d"};
  QTest::newRow("short forms attached") << QStringList{"-lde_DE", "-flong", start, "1", "d"};
  QTest::newRow("options after arguments") << QStringList{start, "1", "d", "-f", "long", "--locale=de_DE"};
  QTest::newRow("-- ends the options") << QStringList{"-l", "de_DE", "-f", "long", "--", start, "1", "d"};
  QTest::newRow("negative count after --") << QStringList{"-l", "de_DE", "-f", "long", "--", "16.03.2024", "-1", "d"};
  QTest::newRow("negative count as option value follows")
      << QStringList{"-f", "long", "16.03.2024", "-1", "d", "-l", "de_DE"};
  QTest::newRow("count -0,4 after short options")
      << QStringList{"-f", "long", "-l", "de_DE", "15.03.2024", "-0,4", "d"};
  QTest::newRow("cluster ending in a value") << QStringList{"-bflong", "-l", "de_DE"};
}

// Every spelling gives the same answer: Friday 15 March 2024 in German.
void TstCli::optionSyntax() {
  QFETCH(QStringList, args);
  const Result r = RunCalc(args, Input("14.03.2024\t1\td\n"));
  QCOMPARE(r.err, QByteArray());
  QCOMPARE(r.exitCode, 0);
  QByteArray out = r.out;
  if (args.contains("-bflong")) out.replace('\t', '\n');  // the batch's answer, its fields one a line
  QCOMPARE(QString::fromUtf8(out), QString::fromUtf8("Freitag, 15. März 2024\nWeek 10 of year 2024\nDay 74 of year 2024\n"));
}

void TstCli::optionSyntaxErrors_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QByteArray>("reason");
  QTest::newRow("flag given a value") << QStringList{"--end=yes", "1/1/2024", "1/2/2024"}
                                      << QByteArray("option --end takes no value");
  QTest::newRow("unknown option with a value") << QStringList{"--colour=red", "1/1/2024", "1", "d"}
                                               << QByteArray("unknown option: --colour");
  QTest::newRow("short option without its value") << QStringList{"1/1/2024", "1", "d", "-f"}
                                                  << QByteArray("option -f needs a value");
  QTest::newRow("unknown letter in a cluster") << QStringList{"-bq"} << QByteArray("unknown option: -q");
  QTest::newRow("cluster of flags") << QStringList{"-eb"} << QByteArray("--end and --batch cannot be combined");
  QTest::newRow("option after -- is an argument") << QStringList{"--", "--batch"}
                                                  << QByteArray("expected START COUNT UNIT");
  QTest::newRow("short option takes the rest as its value")
      << QStringList{"-fl", "long", "1/1/2024", "1", "d"} << QByteArray("unknown format: l (use short, medium or long)");
  QTest::newRow("empty format") << QStringList{"--format=", "1/1/2024", "1", "d"}
                                << QByteArray("unknown format:  (use short, medium or long)");
  QTest::newRow("iso format with --end") << QStringList{"-f", "iso", "-e", "1/1/2024", "1/2/2024"}
                                         << QByteArray("--format does not apply to --end");
}

void TstCli::optionSyntaxErrors() {
  QFETCH(QStringList, args);
  QFETCH(QByteArray, reason);
  const Result r = RunCalc(args);
  QCOMPARE(r.out, QByteArray());
  QCOMPARE(r.err, "tolvane-calc: " + reason + '\n' + kUsage);
  QCOMPARE(r.exitCode, 64);
}

void TstCli::dayWords_data() {
  QTest::addColumn<QString>("word");
  QTest::addColumn<int>("offset");
  QTest::newRow("today") << "today" << 0;
  QTest::newRow("TODAY") << "TODAY" << 0;
  QTest::newRow("Yesterday") << "Yesterday" << -1;
  QTest::newRow("tomorrow") << "tomorrow" << 1;
}

// The words name dates in arguments, in --end and in batch lines, under
// any locale. The date is read before and after the runs, so a run that
// crosses midnight is tried again.
void TstCli::dayWords() {
  QFETCH(QString, word);
  QFETCH(int, offset);
  for (int attempt = 0; attempt < 3; ++attempt) {
    const QDate before = QDate::currentDate();
    const QByteArray iso = before.addDays(offset).toString(Qt::ISODate).toUtf8();
    const Result one = RunCalc({"--locale", "de_DE", "--format", "iso", word, "0", "Days"});
    const Result distance = RunCalc({"--locale", "en_US", "--end", "today", word});
    const Result batch = RunCalc({"--locale", "ja_JP", "-f", "iso", "--batch"}, Input(word.toUtf8() + "\t1\td\n"));
    if (QDate::currentDate() != before) continue;
    QCOMPARE(one.exitCode, 0);
    QCOMPARE(one.out.split('\n').value(0), iso);
    QCOMPARE(distance.out.split('\n').value(0), QByteArray::number(offset) + " days");
    QCOMPARE(batch.out.split('\t').value(0), before.addDays(offset + 1).toString(Qt::ISODate).toUtf8());
    return;
  }
  QFAIL("the date kept changing");
}

QString TstCli::WriteFile(const QString& name, const QByteArray& text) {
  QFile file(dir_.filePath(name));
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) qFatal("cannot write %s", qPrintable(name));
  return file.fileName();
}

// One holiday file for the table below: Monday 18 and Tuesday 19 March
// 2024, Saturday 23 March (a weekend day under Saturday and Sunday), and
// Wednesday 27 March; comments, blank lines and a carriage return.
const QByteArray kMarchHolidays =
    "# March 2024\n2024-03-18\n\n   2024-03-19\t# Tuesday\r\n2024-03-23\n2024-03-27 # Wednesday\n";

void TstCli::businessCalendar_data() {
  QTest::addColumn<QStringList>("options");
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("count");
  QTest::addColumn<QByteArray>("date");  // empty: out of range
  // Friday 15 March 2024.
  QTest::newRow("holidays skipped") << QStringList{"--holidays", "march"} << "2024-03-15" << "1"
                                    << QByteArray("2024-03-20");
  QTest::newRow("holiday on a Saturday changes nothing")
      << QStringList{"--holidays=march"} << "2024-03-22" << "1" << QByteArray("2024-03-25");
  QTest::newRow("holidays skipped backwards") << QStringList{"--holidays", "march"} << "2024-03-28" << "-2"
                                              << QByteArray("2024-03-25");
  QTest::newRow("start on a holiday") << QStringList{"--holidays", "march"} << "2024-03-18" << "1"
                                      << QByteArray("2024-03-20");
  QTest::newRow("start on a holiday, backwards") << QStringList{"--holidays", "march"} << "2024-03-19" << "-1"
                                                 << QByteArray("2024-03-15");
  QTest::newRow("zero keeps a holiday") << QStringList{"--holidays", "march"} << "2024-03-18" << "0"
                                        << QByteArray("2024-03-18");
  QTest::newRow("two files") << QStringList{"--holidays", "march", "--holidays", "april"} << "2024-03-28" << "1"
                             << QByteArray("2024-04-02");
  QTest::newRow("Friday and Saturday off") << QStringList{"--weekend", "fri,SAT"} << "2024-03-14" << "1"
                                           << QByteArray("2024-03-17");
  QTest::newRow("full names") << QStringList{"--weekend=Friday, Saturday"} << "2024-03-14" << "1"
                              << QByteArray("2024-03-17");
  QTest::newRow("Sunday only") << QStringList{"--weekend", "sun"} << "2024-03-15" << "2" << QByteArray("2024-03-18");
  QTest::newRow("no weekend") << QStringList{"--weekend", "none"} << "2024-03-15" << "3" << QByteArray("2024-03-18");
  QTest::newRow("no weekend, with holidays") << QStringList{"--weekend", "NONE", "--holidays", "march"} << "2024-03-22"
                                             << "1" << QByteArray("2024-03-24");
  QTest::newRow("Saturday and Sunday as the default")
      << QStringList{"--weekend", "sat,sun"} << "2024-03-15" << "1" << QByteArray("2024-03-18");
  QTest::newRow("a week without a business day")
      << QStringList{"--weekend", "mon,tue,thu,fri,sat,sun", "--holidays", "march"} << "2024-03-21" << "1"
      << QByteArray("2024-04-03");
  QTest::newRow("holiday on the last day") << QStringList{"--holidays", "ends"} << "9999-12-30" << "1"
                                           << QByteArray();
  QTest::newRow("holiday on the first day") << QStringList{"--holidays", "ends"} << "0100-01-04" << "-1"
                                            << QByteArray();
  QTest::newRow("Friday off at the last day") << QStringList{"--weekend", "fri"} << "9999-12-30" << "1"
                                              << QByteArray();
  QTest::newRow("last day of the range") << QStringList{"--weekend", "sat"} << "9999-12-30" << "1"
                                         << QByteArray("9999-12-31");
  QTest::newRow("9999 steps") << QStringList{"--weekend", "fri,sat", "--holidays", "march"} << "2024-03-14"
                              << "9999" << QByteArray("2062-07-17");
}

// The Weekdays unit under a business calendar; the files named "march",
// "april" and "ends" are written by the test.
void TstCli::businessCalendar() {
  QFETCH(QStringList, options);
  QFETCH(QString, start);
  QFETCH(QString, count);
  QFETCH(QByteArray, date);
  const QString march = WriteFile("march.txt", kMarchHolidays);
  const QString april = WriteFile("april.txt", "2024-03-29\n2024-04-01\n");
  const QString ends = WriteFile("ends.txt", "0100-01-01\n9999-12-31\n");
  options.replaceInStrings(QRegularExpression("^(--holidays=)?march$"), "\\1" + march);
  options.replaceInStrings(QRegularExpression("^april$"), april);
  options.replaceInStrings(QRegularExpression("^ends$"), ends);
  const Result r = RunCalc(options + QStringList{"--format", "iso", start, count, "Weekdays"});
  if (date.isEmpty()) {
    QCOMPARE(r.err, kRangeMessage + '\n');
    QCOMPARE(r.exitCode, 3);
  } else {
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.out.split('\n').value(0), date);
    QCOMPARE(r.exitCode, 0);
  }
}

QByteArray Calendar(const QByteArray& events) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tolvane tests//EN\r\n" + events + "END:VCALENDAR\r\n";
}

QByteArray Event(const QByteArray& lines) {
  static int uid = 0;
  return "BEGIN:VEVENT\r\nUID:" + QByteArray::number(++uid) + "@tolvane.example\r\n" + lines +
         "\r\nSUMMARY:Holiday\r\nEND:VEVENT\r\n";
}

// The last Monday of May of a year, from Qt's own calendar.
QDate LastMondayOfMay(int year) {
  QDate d(year, 5, 31);
  while (d.dayOfWeek() != 1) d = d.addDays(-1);
  return d;
}

void TstCli::iCalendarHolidays_data() {
  QTest::addColumn<QByteArray>("calendar");
  QTest::addColumn<QList<QDate>>("holidays");
  QTest::addColumn<QList<QDate>>("workdays");
  const QByteArray christmas = Event("DTSTART;VALUE=DATE:01001225\r\nDTEND;VALUE=DATE:01001226\r\nRRULE:FREQ=YEARLY");
  QTest::newRow("yearly, from the first years to the last")
      << Calendar(christmas)
      << QList<QDate>{{100, 12, 25}, {1500, 12, 25}, {2024, 12, 25}, {3000, 12, 25}, {9999, 12, 25}}
      << QList<QDate>{{100, 12, 24}, {2000, 12, 26}, {2024, 12, 24}, {9999, 12, 24}};
  const QByteArray memorial = "DTSTART;VALUE=DATE:" + LastMondayOfMay(100).toString("yyyyMMdd").toUtf8() +
                              "\r\nRRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=-1MO";
  QTest::newRow("yearly by weekday, proleptic Gregorian")
      << Calendar(Event(memorial))
      << QList<QDate>{LastMondayOfMay(100), LastMondayOfMay(1066), LastMondayOfMay(2024), LastMondayOfMay(2583),
                      LastMondayOfMay(9999)}
      << QList<QDate>{LastMondayOfMay(1066).addDays(-7), LastMondayOfMay(9999).addDays(-7)};
  QTest::newRow("until and count")
      << Calendar(Event("DTSTART;VALUE=DATE:20200101\r\nRRULE:FREQ=YEARLY;UNTIL=20220101") +
                  Event("DTSTART;VALUE=DATE:20240704\r\nRRULE:FREQ=YEARLY;COUNT=2"))
      << QList<QDate>{{2020, 1, 1}, {2022, 1, 1}, {2024, 7, 4}, {2025, 7, 4}}
      << QList<QDate>{{2019, 1, 1}, {2023, 1, 1}, {2026, 7, 4}};
  QTest::newRow("exceptions and extra dates")
      << Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=YEARLY\r\nEXDATE;VALUE=DATE:20250101\r\n"
                        "RDATE;VALUE=DATE:20250102"))
      << QList<QDate>{{2024, 1, 1}, {2025, 1, 2}, {2026, 1, 1}} << QList<QDate>{{2025, 1, 1}};
  QTest::newRow("several days")
      << Calendar(Event("DTSTART;VALUE=DATE:20240520\r\nDTEND;VALUE=DATE:20240523"))
      << QList<QDate>{{2024, 5, 20}, {2024, 5, 21}, {2024, 5, 22}} << QList<QDate>{{2024, 5, 23}};
  const QDate weekly(2024, 1, 1);  // a Monday; every third week from it
  const qint64 lastStep = weekly.daysTo(QDate(9999, 12, 1)) / 21;
  QTest::newRow("weekly with a step of three")
      << Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=WEEKLY;INTERVAL=3"))
      << QList<QDate>{weekly, weekly.addDays(21), {2424, 1, 1}, weekly.addDays(21 * lastStep)}
      << QList<QDate>{weekly.addDays(7), weekly.addDays(-21), weekly.addDays(21 * lastStep + 7)};
  QTest::newRow("timed and cancelled events are no holidays")
      << Calendar(Event("DTSTART:20240102T090000Z\r\nDTEND:20240102T100000Z") +
                  Event("DTSTART;VALUE=DATE:20240103\r\nSTATUS:CANCELLED") + Event("DTSTART;VALUE=DATE:20240104"))
      << QList<QDate>{{2024, 1, 4}} << QList<QDate>{{2024, 1, 2}, {2024, 1, 3}};
}

// With no weekend, a walk of one day from the day before a date lands on
// it when it is a business day, and past it and the holidays after it
// when it is a holiday.
void TstCli::iCalendarHolidays() {
  QFETCH(QByteArray, calendar);
  QFETCH(QList<QDate>, holidays);
  QFETCH(QList<QDate>, workdays);
  const QString file = WriteFile("holidays.ics", calendar);
  QByteArray input;
  QByteArray expected;
  for (const QDate& d : holidays + workdays) {
    input += d.addDays(-1).toString("yyyy-MM-dd").toUtf8() + "\t1\tw\n";
    QDate next = d;
    while (holidays.contains(next)) next = next.addDays(1);
    expected += next.toString("yyyy-MM-dd").toUtf8() + "\n";
  }
  const Result r = RunCalc({"--weekend", "none", "--holidays", file, "--format", "iso", "--batch"}, Input(input));
  QCOMPARE(r.err, QByteArray());
  QCOMPARE(r.exitCode, 0);
  QByteArray dates;
  for (const QByteArray& line : r.out.split('\n')) {
    if (!line.isEmpty()) dates += line.split('\t').value(0) + "\n";
  }
  QCOMPARE(dates, expected);
}

void TstCli::holidayFileErrors_data() {
  QTest::addColumn<QByteArray>("contents");  // of FILE; null: FILE is not written
  QTest::addColumn<QStringList>("args");     // FILE stands for the file's path, DIR for the test's folder
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QByteArray>("message");  // on standard error, after "tolvane-calc: "
  const QStringList walk{"2024-03-15", "1", "Weekdays"};
  QTest::newRow("no such file") << QByteArray() << QStringList{"--holidays", "FILE"} + walk << 66
                                << QByteArray("cannot read holiday file FILE: No such file or directory");
  QTest::newRow("a folder") << QByteArray() << QStringList{"--holidays", "DIR"} + walk << 66
                            << QByteArray("cannot read holiday file DIR: Is a directory");
  QTest::newRow("the second file missing")
      << QByteArray("2024-03-18\n") << QStringList{"--holidays", "FILE", "--holidays", "DIR/none.txt"} + walk << 66
      << QByteArray("cannot read holiday file DIR/none.txt: No such file or directory");
  const QByteArray notADate = ": not a date from 0100-01-01 to 9999-12-31 as YYYY-MM-DD: ";
  QTest::newRow("a line that is no date")
      << QByteArray("2024-03-18\n# fine\n\n18.03.2024\n") << QStringList{"--holidays", "FILE"} + walk << 65
      << "FILE:4" + notADate + "18.03.2024";
  QTest::newRow("no such day") << QByteArray("2023-02-29\n") << QStringList{"--holidays=FILE"} + walk << 65
                               << "FILE:1" + notADate + "2023-02-29";
  QTest::newRow("before the range") << QByteArray("0099-12-31\n") << QStringList{"--holidays", "FILE"} + walk << 65
                                    << "FILE:1" + notADate + "0099-12-31";
  QTest::newRow("two dates on a line") << QByteArray("2024-03-18 2024-03-19\n") << QStringList{"--holidays", "FILE"} + walk
                                       << 65 << "FILE:1" + notADate + "2024-03-18 2024-03-19";
  QTest::newRow("in --batch too") << QByteArray("x\n") << QStringList{"--holidays", "FILE", "--batch"} << 65
                                  << "FILE:1" + notADate + "x";
  QTest::newRow("iCalendar: an event's date")
      << Calendar(Event("DTSTART;VALUE=DATE:20240101") + Event("DTSTART;VALUE=DATE:20241345"))
      << QStringList{"--holidays", "FILE"} + walk << 65 << QByteArray("FILE:9: event: its DTSTART is no date");
  QTest::newRow("iCalendar: a rule libical cannot read")
      << Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=YEARLY;BYMONTH=13"))
      << QStringList{"--holidays", "FILE"} + walk << 65 << QByteArray("FILE:4: event: its RRULE cannot be read");
  QTest::newRow("iCalendar: every other week forever")
      << Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=WEEKLY;INTERVAL=2"))
      << QStringList{"--holidays", "FILE"} + walk << 65
      << QByteArray("FILE:4: event: its RRULE repeats only over more than 400 years (as every other week does) and "
                    "reaches outside the years 1583 to 2582");
  QTest::newRow("iCalendar: not complete") << QByteArray("BEGIN:VCALENDAR\n") << QStringList{"--holidays", "FILE"} + walk
                                           << 65 << QByteArray("FILE: not an iCalendar file");
  QTest::newRow("unknown weekday") << QByteArray() << QStringList{"--weekend", "sat,sunday,funday"} + walk << 64
                                   << QByteArray("unknown weekday: funday (use mon, tue, wed, thu, fri, sat, sun or none)");
  QTest::newRow("none among weekdays") << QByteArray() << QStringList{"--weekend", "none,sat"} + walk << 64
                                       << QByteArray("unknown weekday: none (use mon, tue, wed, thu, fri, sat, sun or none)");
  QTest::newRow("empty weekend") << QByteArray() << QStringList{"--weekend="} + walk << 64
                                 << QByteArray("unknown weekday:  (use mon, tue, wed, thu, fri, sat, sun or none)");
  QTest::newRow("all seven days")
      << QByteArray() << QStringList{"--weekend", "mon,tue,wed,thu,fri,sat,sun"} + walk << 64
      << QByteArray("--weekend cannot take all seven days: none would be left for business");
}

void TstCli::holidayFileErrors() {
  QFETCH(QByteArray, contents);
  QFETCH(QStringList, args);
  QFETCH(int, exitCode);
  QFETCH(QByteArray, message);
  const QString file = dir_.filePath("holidays");
  QFile::remove(file);
  if (!contents.isNull()) WriteFile("holidays", contents);
  args.replaceInStrings("FILE", file).replaceInStrings("DIR", dir_.path());
  message.replace("FILE", file.toUtf8()).replace("DIR", dir_.path().toUtf8());
  const Result r = RunCalc(args, Input("2024-03-15\t1\tw\n"));
  QCOMPARE(r.out, QByteArray());
  QCOMPARE(r.err, "tolvane-calc: " + message + '\n' + (exitCode == 64 ? kUsage : QByteArray()));
  QCOMPARE(r.exitCode, exitCode);
}

// Every line of a batch walks under the calendar; distances are as ever.
void TstCli::batchUsesCalendar() {
  const QString march = WriteFile("march.txt", kMarchHolidays);
  const QByteArray input = "2024-03-15\t1\tWeekdays\n2024-03-15\t1\td\n2024-03-15\t2024-03-20\n2024-03-21\t-2\tw\n";
  const Result r = RunCalc({"--holidays", march, "--weekend=sun", "-f", "iso", "--batch"}, Input(input));
  QCOMPARE(r.err, QByteArray());
  QCOMPARE(r.exitCode, 0);
  QCOMPARE(r.out, QByteArray("2024-03-16\tWeek 10 of year 2024\tDay 75 of year 2024\n"
                             "2024-03-16\tWeek 10 of year 2024\tDay 75 of year 2024\n"
                             "5 days\t0 weeks and 5 days\n"
                             "2024-03-16\tWeek 10 of year 2024\tDay 75 of year 2024\n"));
}

void TstCli::distanceLines_data() {
  QTest::addColumn<QStringList>("options");
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("end");
  QTest::addColumn<QStringList>("lines");
  const QStringList both{"--weekdays", "--ymd"};
  QTest::newRow("Friday to Monday") << both << "2024-03-15" << "2024-03-18"
                                    << QStringList{"3 days", "0 weeks and 3 days", "1 weekdays",
                                                   "0 years, 0 months and 3 days"};
  QTest::newRow("same day") << both << "2024-03-16" << "2024-03-16"
                            << QStringList{"0 days", "0 weeks and 0 days", "0 weekdays", "0 years, 0 months and 0 days"};
  QTest::newRow("options in either order") << QStringList{"--ymd", "--weekdays"} << "2024-03-15" << "2024-03-18"
                                           << QStringList{"3 days", "0 weeks and 3 days", "1 weekdays",
                                                          "0 years, 0 months and 3 days"};
  QTest::newRow("to a Sunday") << QStringList{"--weekdays"} << "2024-03-15" << "2024-03-17"
                               << QStringList{"2 days", "0 weeks and 2 days", "0 weekdays"};
  QTest::newRow("back from Monday") << QStringList{"--weekdays"} << "2024-03-18" << "2024-03-15"
                                    << QStringList{"-3 days", "0 weeks and 3 days", "-1 weekdays"};
  QTest::newRow("over holidays") << QStringList{"--weekdays", "--holidays", "march"} << "2024-03-15" << "2024-03-28"
                                 << QStringList{"13 days", "1 weeks and 6 days", "6 weekdays"};
  QTest::newRow("no weekend") << QStringList{"--weekdays", "--weekend", "none"} << "2024-03-15" << "2024-04-15"
                              << QStringList{"31 days", "4 weeks and 3 days", "31 weekdays"};
  QTest::newRow("a year, a month and a day") << QStringList{"--ymd"} << "2023-02-14" << "2024-03-15"
                                             << QStringList{"395 days", "56 weeks and 3 days",
                                                            "1 years, 1 months and 1 days"};
  QTest::newRow("month end clamps") << QStringList{"--ymd"} << "2024-01-31" << "2024-02-29"
                                    << QStringList{"29 days", "4 weeks and 1 days", "0 years, 1 months and 0 days"};
  QTest::newRow("back, each part negative") << QStringList{"--ymd"} << "2025-04-16" << "2024-03-15"
                                            << QStringList{"-397 days", "-56 weeks and 5 days",
                                                           "-1 years, -1 months and -1 days"};
  QTest::newRow("whole range") << both << "0100-01-01" << "9999-12-31"
                               << QStringList{"3615899 days", "516557 weeks and 0 days", "2582785 weekdays",
                                              "9899 years, 11 months and 30 days"};
  QTest::newRow("today") << QStringList{"--weekend", "none", "--weekdays"} << "yesterday" << "Tomorrow"
                         << QStringList{"2 days", "0 weeks and 2 days", "2 weekdays"};
}

// START plus the weekdays gives END when END is a business day: Monday
// 18 March 2024 is one weekday after Friday 15 March, and with the March
// holidays (18, 19 and 27 March) Thursday 28 March is six.
void TstCli::distanceLines() {
  QFETCH(QStringList, options);
  QFETCH(QString, start);
  QFETCH(QString, end);
  QFETCH(QStringList, lines);
  options.replaceInStrings(QRegularExpression("^march$"), WriteFile("march.txt", kMarchHolidays));
  const Result r = RunCalc(options + QStringList{"--end", start, end});
  QCOMPARE(r.err, QByteArray());
  QCOMPARE(r.out, Lines(lines));
  QCOMPARE(r.exitCode, 0);
}

void TstCli::isoWeek_data() {
  QTest::addColumn<QString>("date");
  QTest::addColumn<QByteArray>("week");
  QTest::addColumn<QByteArray>("defaultWeek");
  QTest::newRow("Monday 30 December 2024") << "2024-12-30" << QByteArray("Week 1 of year 2025")
                                           << QByteArray("Week 52 of year 2024");
  QTest::newRow("Sunday 3 January 2021") << "2021-01-03" << QByteArray("Week 53 of year 2020")
                                         << QByteArray("Week 1 of year 2021");
  QTest::newRow("Friday 15 March 2024") << "2024-03-15" << QByteArray("Week 11 of year 2024")
                                        << QByteArray("Week 10 of year 2024");
  QTest::newRow("first day of the range") << "0100-01-01" << QByteArray("Week 53 of year 99")
                                          << QByteArray("Week 0 of year 100");
  QTest::newRow("last day of the range") << "9999-12-31" << QByteArray("Week 52 of year 9999")
                                         << QByteArray("Week 52 of year 9999");
}

// --week iso changes the week line only; without it the line is as ever.
void TstCli::isoWeek() {
  QFETCH(QString, date);
  QFETCH(QByteArray, week);
  QFETCH(QByteArray, defaultWeek);
  const Result iso = RunUs({"--week", "iso", date, "0", "Days"});
  const Result plain = RunUs({date, "0", "Days"});
  QCOMPARE(iso.exitCode, 0);
  QCOMPARE(plain.exitCode, 0);
  const QList<QByteArray> isoLines = iso.out.split('\n');
  const QList<QByteArray> plainLines = plain.out.split('\n');
  QCOMPARE(isoLines.value(1), week);
  QCOMPARE(plainLines.value(1), defaultWeek);
  QCOMPARE(isoLines.value(0), plainLines.value(0));
  QCOMPARE(isoLines.value(2), plainLines.value(2));
}

void TstCli::newOptionUsageErrors_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QByteArray>("reason");
  QTest::newRow("unknown week numbering") << QStringList{"--week", "us", "2024-03-15", "1", "d"}
                                          << QByteArray("unknown week numbering: us (use iso)");
  QTest::newRow("week with --end") << QStringList{"--week=iso", "--end", "2024-03-15", "2024-03-16"}
                                   << QByteArray("--week does not apply to --end");
  QTest::newRow("weekdays without --end") << QStringList{"--weekdays", "2024-03-15", "1", "d"}
                                          << QByteArray("--weekdays applies to --end");
  QTest::newRow("ymd without --end") << QStringList{"2024-03-15", "1", "d", "--ymd"}
                                     << QByteArray("--ymd applies to --end");
  QTest::newRow("weekdays takes no value") << QStringList{"--weekdays=5", "--end", "2024-03-15", "2024-03-16"}
                                           << QByteArray("option --weekdays takes no value");
  QTest::newRow("holidays without a file") << QStringList{"2024-03-15", "1", "w", "--holidays"}
                                           << QByteArray("option --holidays needs a value");
}

void TstCli::newOptionUsageErrors() {
  QFETCH(QStringList, args);
  QFETCH(QByteArray, reason);
  const Result r = RunCalc(args);
  QCOMPARE(r.out, QByteArray());
  QCOMPARE(r.err, "tolvane-calc: " + reason + '\n' + kUsage);
  QCOMPARE(r.exitCode, 64);
}

// In a batch each option applies to the lines it concerns: the format and
// the week to additions, the extra lines to distances, the calendar to both.
void TstCli::batchAppliesEveryOption() {
  const QString march = WriteFile("march.txt", kMarchHolidays);
  const QByteArray input = "2024-03-15\t1\tw\n2024-03-15\t2024-03-28\n\n2024-12-30 08:00\t1\tDays\n"
                           "2024-03-15\t2024-03-15\n2024-03-15\tx\n9999-12-31\t1\tw\n";
  const Result r = RunCalc({"--batch", "--locale=de_DE", "--format=isotime", "--week=iso", "--weekdays", "--ymd",
                            "--holidays=" + march},
                           Input(input));
  QCOMPARE(r.err, QByteArray());
  QCOMPARE(r.exitCode, 0);
  QCOMPARE(r.out, "2024-03-20T00:00:00\tWeek 12 of year 2024\tDay 79 of year 2024\n"
                  "13 days\t1 weeks and 6 days\t6 weekdays\t0 years, 0 months and 13 days\n"
                  "\n"
                  "2024-12-31T08:00:00\tWeek 1 of year 2025\tDay 365 of year 2024\n"
                  "0 days\t0 weeks and 0 days\t0 weekdays\t0 years, 0 months and 0 days\n"
                  "error\t" + kDateMessage + "\n"
                  "error\t" + kRangeMessage + "\n");
}

void TstCli::helpShowsEachOptionWithAnExample_data() {
  QTest::addColumn<QString>("option");  // a pattern for its long and short forms
  QTest::newRow("locale") << "(--locale|-l)";
  QTest::newRow("format") << "(--format|-f)";
  QTest::newRow("end") << "(--end|-e)";
  QTest::newRow("weekdays") << "--weekdays";
  QTest::newRow("ymd") << "--ymd";
  QTest::newRow("week") << "--week iso";
  QTest::newRow("weekend") << "--weekend";
  QTest::newRow("holidays") << "--holidays";
  QTest::newRow("batch") << "(--batch|-b)";
}

// Each option has its entry and an example command line below it.
void TstCli::helpShowsEachOptionWithAnExample() {
  QFETCH(QString, option);
  const QString help = QString::fromUtf8(RunCalc({"--help"}).out);
  const QRegularExpression entry("\n  " + option + "[ ,=\n]");
  const QRegularExpression example("\n {10,}(printf .*\\| )?tolvane-calc [^\n]*" + option + "[ =]");
  QVERIFY2(entry.match(help).hasMatch(), qPrintable(option));
  QVERIFY2(example.match(help).hasMatch(), qPrintable(option));
}

QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
