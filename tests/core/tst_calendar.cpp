// The calendar: day numbers over a whole 400-year cycle, adding units,
// the three differences, reading date texts under US English, German-like
// and year-first settings, and the named formats.
#include <QtTest>

#include <chrono>
#include <climits>
#include <cstdio>
#include <string>

#include "core/conversions.h"
#include "core/calendar.h"
#include "core/date_format.h"
#include "core/date_text.h"

using namespace tolvane;

Q_DECLARE_METATYPE(tolvane::Unit)
Q_DECLARE_METATYPE(tolvane::DateStyle)

namespace {

Regional German() {
  Regional r;
  r.order = DateOrder::DayMonthYear;
  r.shortDatePattern = "dd.MM.yyyy";
  r.longDatePattern = "dddd, d. MMMM yyyy";
  r.monthNames = {"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                  "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  r.monthAbbrevs = {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."};
  r.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
  r.dayAbbrevs = {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."};
  r.amText = "vorm.";
  r.pmText = "nachm.";
  r.decimalSeparator = ",";
  return r;
}

// French names: the first three letters "jui" fit both June and July.
Regional French() {
  Regional r = German();
  r.shortDatePattern = "dd/MM/yyyy";
  r.monthNames = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                  "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  r.monthAbbrevs = {"janv.", "févr.", "mars", "avr.", "mai",  "juin",
                    "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
  return r;
}

// Month names in the form Russian dates use, in lower case.
Regional Russian() {
  Regional r = German();
  r.monthNames = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                  "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
  r.monthAbbrevs = {"янв.", "февр.", "мар.",  "апр.", "мая",   "июн.",
                    "июл.", "авг.",  "сент.", "окт.", "нояб.", "дек."};
  return r;
}

Regional YearFirst() {
  Regional r;
  r.order = DateOrder::YearMonthDay;
  r.shortDatePattern = "yyyy/MM/dd";
  return r;
}

Regional ByName(const QByteArray& name) {
  if (name == "de") return German();
  if (name == "fr") return French();
  if (name == "ru") return Russian();
  if (name == "ymd") return YearFirst();
  return Regional{};
}

DateTime At(int y, unsigned m, unsigned d, int h = 0, int mi = 0, int s = 0) {
  const auto dt = MakeDateTime(y, m, d, h, mi, s);
  if (!dt) qFatal("fixture date %d-%u-%u is invalid", y, m, d);
  return *dt;
}

bool IsLeap(int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

unsigned MonthLength(int y, unsigned m) {
  static const unsigned kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kLengths[m - 1];
}

constexpr int kCurrentYear = 2024;

}  // namespace

class TstCalendar : public QObject {
  Q_OBJECT

 private slots:
  void dayNumbersOverFourHundredYears();
  void rangeLimits_data();
  void rangeLimits();
  void addToDate_data();
  void addToDate();
  void differences_data();
  void differences();
  void weekdayOf_data();
  void weekdayOf();
  void firstOfYear();
  void readDateText_data();
  void readDateText();
  void readDateTextTakesCurrentYear();
  void isoDatesOverFourHundredYears();
  void formatDate_data();
  void formatDate();
  void appendFormattedDateKeepsBuffer();
  void longFormattedDates_data();
  void longFormattedDates();
  void formattedDatesReadBack_data();
  void formattedDatesReadBack();
  void mediumDateReadsBackInWindow();
};

// Every day of 2000..2399 against an independent leap-year rule: the
// day numbers count up by one, y/m/d round-trips, weekdays cycle.
void TstCalendar::dayNumbersOverFourHundredYears() {
  const DateTime first = At(2000, 1, 1);
  QCOMPARE(first.days, 10957);  // days from 1970-01-01
  QCOMPARE(WeekdayOf(first), 7);  // a Saturday
  int y = 2000;
  unsigned m = 1;
  unsigned d = 1;
  int weekday = 7;
  for (std::int32_t n = first.days; n < first.days + 146097; ++n) {
    const DateTime dt{n, 0};
    const auto ymd = DateOf(dt);
    if (int(ymd.year()) != y || unsigned(ymd.month()) != m || unsigned(ymd.day()) != d || WeekdayOf(dt) != weekday)
      QFAIL(qPrintable(QString("day %1 is not %2-%3-%4").arg(n).arg(y).arg(m).arg(d)));
    if (MakeDateTime(y, m, d) != dt || YearOf(dt) != y) QFAIL(qPrintable(QString("day %1 does not round-trip").arg(n)));
    weekday = weekday % 7 + 1;
    if (++d > MonthLength(y, m)) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
  }
  QCOMPARE(y, 2400);  // 146097 days are exactly 400 years
  QCOMPARE(weekday, 7);  // and exactly 20871 weeks
}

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
  if (valid) QCOMPARE(dt->seconds, hour * 3600 + minute * 60 + second);
}

// Dates as "y-m-d h:mi:s" texts in the tables; an empty result is a failure.
static DateTime ParseFixture(const QString& s) {
  const QStringList parts = s.split(QRegularExpression("[- :]"));
  if (parts.size() != 6) qFatal("bad fixture %s", qPrintable(s));
  return At(parts[0].toInt(), parts[1].toUInt(), parts[2].toUInt(), parts[3].toInt(), parts[4].toInt(),
            parts[5].toInt());
}

void TstCalendar::addToDate_data() {
  QTest::addColumn<Unit>("unit");
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("expected");
  const QString jan31 = "2024-1-31 0:0:0";
  QTest::newRow("month into leap February") << Unit::Months << 1 << jan31 << "2024-2-29 0:0:0";
  QTest::newRow("month into common February") << Unit::Months << 1 << "2023-1-31 0:0:0" << "2023-2-28 0:0:0";
  QTest::newRow("year from 29 Feb") << Unit::Years << 1 << "2024-2-29 0:0:0" << "2025-2-28 0:0:0";
  QTest::newRow("quarter back to 29 Feb") << Unit::Quarters << -1 << "2024-5-31 0:0:0" << "2024-2-29 0:0:0";
  QTest::newRow("months across years back") << Unit::Months << -14 << "2024-3-15 8:30:0" << "2023-1-15 8:30:0";
  QTest::newRow("25 hours past midnight") << Unit::Hours << 25 << "2024-3-1 0:0:0" << "2024-3-2 1:0:0";
  QTest::newRow("hour back over midnight") << Unit::Hours << -1 << "2024-3-1 0:0:0" << "2024-2-29 23:0:0";
  QTest::newRow("day keeps time") << Unit::Days << 1 << "2024-12-31 13:14:15" << "2025-1-1 13:14:15";
  QTest::newRow("weeks back") << Unit::Weeks << -2 << "2024-3-1 0:0:0" << "2024-2-16 0:0:0";
  QTest::newRow("zero days") << Unit::Days << 0 << "2024-3-15 10:0:0" << "2024-3-15 10:0:0";
  QTest::newRow("whole range in years") << Unit::Years << 9899 << "100-1-1 0:0:0" << "9999-1-1 0:0:0";
  QTest::newRow("whole range in days") << Unit::Days << 3615899 << "100-1-1 0:0:0" << "9999-12-31 0:0:0";
  QTest::newRow("last second by hours") << Unit::Hours << 23 << "9999-12-31 0:59:59" << "9999-12-31 23:59:59";
  QTest::newRow("day before first") << Unit::Days << -1 << "100-1-1 0:0:0" << "";
  QTest::newRow("week past last") << Unit::Weeks << 1 << "9999-12-31 0:0:0" << "";
  QTest::newRow("hour past last") << Unit::Hours << 1 << "9999-12-31 23:0:0" << "";
  QTest::newRow("hour before first") << Unit::Hours << -1 << "100-1-1 0:30:0" << "";
  QTest::newRow("month past last") << Unit::Months << 1 << "9999-12-1 0:0:0" << "";
  QTest::newRow("year before first") << Unit::Years << -1 << "100-6-15 0:0:0" << "";
  QTest::newRow("max count hours") << Unit::Hours << INT_MAX << jan31 << "";
  QTest::newRow("max count weeks") << Unit::Weeks << INT_MAX << jan31 << "";
  QTest::newRow("min count days") << Unit::Days << INT_MIN << jan31 << "";
  QTest::newRow("max count years") << Unit::Years << INT_MAX << jan31 << "";
  QTest::newRow("min count quarters") << Unit::Quarters << INT_MIN << jan31 << "";
  QTest::newRow("weekdays are the calculation's walk") << Unit::Weekdays << 1 << jan31 << "";
}

void TstCalendar::addToDate() {
  QFETCH(Unit, unit);
  QFETCH(int, count);
  QFETCH(QString, start);
  QFETCH(QString, expected);
  const auto result = AddToDate(unit, count, ParseFixture(start));
  QCOMPARE(result.has_value(), !expected.isEmpty());
  if (result) QCOMPARE(*result, ParseFixture(expected));
}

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
  QTest::newRow("year 2000") << "2000-1-1 0:0:0" << "2000-12-31 0:0:0" << 365 << 52 << 53;
  QTest::newRow("thirteen days") << "2024-3-1 0:0:0" << "2024-3-14 0:0:0" << 13 << 1 << 2;
  QTest::newRow("Sunday back to Saturday") << "2024-1-7 0:0:0" << "2024-1-6 0:0:0" << -1 << 0 << -1;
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
  QTest::addColumn<int>("weekday");
  QTest::newRow("Friday 15 March 2024") << "2024-3-15 23:59:59" << 6;
  QTest::newRow("Monday 1 January 1900") << "1900-1-1 0:0:0" << 2;
  QTest::newRow("Thursday 4 July 1776") << "1776-7-4 0:0:0" << 5;
  QTest::newRow("Friday 1 January 100") << "100-1-1 0:0:0" << 6;
  QTest::newRow("Friday 31 December 9999") << "9999-12-31 0:0:0" << 6;
  QTest::newRow("Sunday 7 January 2024") << "2024-1-7 0:0:0" << 1;
}

void TstCalendar::weekdayOf() {
  QFETCH(QString, date);
  QFETCH(int, weekday);
  QCOMPARE(WeekdayOf(ParseFixture(date)), weekday);
}

void TstCalendar::firstOfYear() {
  QVERIFY(!FirstOfYear(99));
  QVERIFY(!FirstOfYear(10000));
  QCOMPARE(FirstOfYear(100), At(100, 1, 1));
  QCOMPARE(FirstOfYear(9999), At(9999, 1, 1));
  QCOMPARE(YearOf(At(2024, 12, 31, 23, 59, 59)), 2024);
  QCOMPARE(DaysBetween(*FirstOfYear(2024), At(2024, 12, 31)), 365);
}

void TstCalendar::readDateText_data() {
  QTest::addColumn<QByteArray>("regional");
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("expected");
  const QString mar15 = "2024-3-15 0:0:0";
  const auto row = [](const char* name, const char* regional, const QByteArray& text, const QString& expected) {
    QTest::newRow(name) << QByteArray(regional) << text << expected;
  };
  row("us month first", "us", "03-05-2024", "2024-3-5 0:0:0");
  row("us slashes", "us", "3/15/2024", mar15);
  row("us full stops", "us", "3.15.2024", mar15);
  row("us mixed separators", "us", "3/15-2024", mar15);
  row("us blanks around", "us", "  \t3/15/2024  ", mar15);
  row("us name first", "us", "March 15, 2024", mar15);
  row("us name after day", "us", "15 Mar 2024", mar15);
  row("us hyphens two-digit year", "us", "15-Mar-24", mar15);
  row("us name upper case", "us", "MARCH 15 2024", mar15);
  row("us name lower case abbreviation", "us", "15 mar 2024", mar15);
  row("us abbreviation with dot", "us", "Mar. 15, 2024", mar15);
  row("us name without year", "us", "Mar 15", mar15);
  row("us numbers without year", "us", "3/15", mar15);
  row("us year four-digit padded", "us", "3/5/0100", "100-3-5 0:0:0");
  row("us year three digits", "us", "3/5/100", "100-3-5 0:0:0");
  row("window 00 is 2000", "us", "1/1/00", "2000-1-1 0:0:0");
  row("window 29 is 2029", "us", "12/31/29", "2029-12-31 0:0:0");
  row("window 30 is 1930", "us", "1/1/30", "1930-1-1 0:0:0");
  row("window 99 is 1999", "us", "1/1/99", "1999-1-1 0:0:0");
  row("leap day", "us", "2/29/2024", "2024-2-29 0:0:0");
  row("last day", "us", "12/31/9999", "9999-12-31 0:0:0");
  row("iso under us", "us", "2024-03-15", mar15);
  row("iso under de", "de", "2024-03-15", mar15);
  row("iso under ymd", "ymd", "2024-03-15", mar15);
  row("de day first", "de", "15.03.2024", mar15);
  row("de short", "de", "5.3.24", "2024-3-5 0:0:0");
  row("de without year", "de", "15.3", mar15);
  row("de day first slashes", "de", "03-05-2024", "2024-5-3 0:0:0");
  row("de month name", "de", "15. März 2024", mar15);
  row("de month name upper case", "de", "15 MÄRZ 2024", mar15);
  row("de three letters", "de", "15-mär-24", mar15);
  row("de abbreviation", "de", "15. Sept. 2024", "2024-9-15 0:0:0");
  row("de closing dot", "de", "15. 3. 2024.", mar15);
  row("fr abbreviation juil.", "fr", "14 juil. 1789", "1789-7-14 0:0:0");
  row("fr accented full name", "fr", "1 FÉVRIER 2024", "2024-2-1 0:0:0");
  row("ru upper-case Cyrillic", "ru", "15 МАРТА 2024", mar15);
  row("ymd year first", "ymd", "24/3/15", mar15);
  row("ymd today's date text", "ymd", "03-15-2024", mar15);
  row("ymd four-digit year last, slashes", "ymd", "3/15/2024", mar15);
  row("ymd two-digit year stays first", "ymd", "03-05-24", "2003-5-24 0:0:0");
  row("time 24-hour", "us", "3/15/2024 13:05", "2024-3-15 13:5:0");
  row("time with seconds", "us", "3/15/2024 1:02:03", "2024-3-15 1:2:3");
  row("12 AM is midnight", "us", "3/15/2024 12:00 AM", mar15);
  row("12 PM is noon", "us", "3/15/2024 12:00 PM", "2024-3-15 12:0:0");
  row("11:59:59 pm", "us", "3/15/2024 11:59:59 pm", "2024-3-15 23:59:59");
  row("PM attached", "us", "March 15, 2024 1:30PM", "2024-3-15 13:30:0");
  row("de regional pm text", "de", "15.03.2024 1:30 NACHM.", "2024-3-15 13:30:0");
  row("de english pm text", "de", "15.03.2024 1:30 pm", "2024-3-15 13:30:0");
  row("iso with time", "de", "2024-03-15 23:59:59", "2024-3-15 23:59:59");
  row("iso first day", "us", "0100-01-01", "100-1-1 0:0:0");
  row("iso last day", "de", "9999-12-31", "9999-12-31 0:0:0");
  row("iso blanks around", "us", " 2024-03-15\t", mar15);
  row("iso without zeros", "de", "2024-3-15", mar15);
  row("iso slashes", "us", "2024/03/15", mar15);
  row("iso closing dot", "de", "2024-03-15.", mar15);
  row("iso leap day", "us", "2024-02-29", "2024-2-29 0:0:0");
  row("iso 29 February common year", "us", "2023-02-29", "");
  row("iso month 13", "us", "2024-13-01", "");
  row("iso day 00", "us", "2024-03-00", "");
  row("iso year 0099", "us", "0099-12-31", "");
  row("iso letter in day", "us", "2024-03-1x", "");
  row("iso five-digit year", "us", "12024-03-15", "");
  row("iso sign ahead", "us", "+2024-03-15", "");
  row("numbers five-digit field", "de", "15.03.20245", "");
  row("numbers two separators", "us", "3//15/2024", "");
  row("us long date", "us", "Friday, March 15, 2024", mar15);
  row("us weekday abbreviation", "us", "fri 3/15/2024", mar15);
  row("us weekday abbreviation with dot", "us", "Fri., 15 Mar 2024 10:30", "2024-3-15 10:30:0");
  row("de long date", "de", "Freitag, 15. März 2024", mar15);
  row("wrong weekday", "us", "Monday, March 15, 2024", "");
  row("weekday alone", "us", "Friday", "");
  row("weekday glued to date", "us", "Friday3/15/2024", "");
  row("30 February", "us", "2/30/2024", "");
  row("month 13", "us", "13/13/2024", "");
  row("year 10000", "us", "1/1/10000", "");
  row("year 99", "us", "12/31/099", "");
  row("29 February common year", "us", "2/29/2023", "");
  row("day first under us", "us", "15.03.2024", "");
  row("empty", "us", "", "");
  row("blanks only", "us", "   ", "");
  row("garbage", "us", "hello", "");
  row("unknown word", "us", "15 Marx 2024", "");
  row("english name under de", "de", "March 15, 2024", "");
  row("fr ambiguous three letters", "fr", "1 jui 2024", "");
  row("two month names", "us", "March May 2024", "");
  row("month name last", "us", "15 2024 March", "");
  row("four numbers", "us", "1/2/3/4", "");
  row("one number", "us", "2024", "");
  row("month and year only", "us", "3/2024", "");
  row("three-digit day", "us", "3/015/2024", "");
  row("blank between numbers", "us", "3 15 2024", "");
  row("comma between numbers", "us", "3,15,2024", "");
  row("trailing slash", "us", "3/15/2024/", "");
  row("name glued to day", "us", "Mar15 2024", "");
  row("time only", "us", "10:30", "");
  row("time glued to date", "us", "3/15/2024/10:30", "");
  row("hour 24", "us", "3/15/2024 24:00", "");
  row("minute 60", "us", "3/15/2024 10:60", "");
  row("three-digit minute", "us", "3/15/2024 10:030", "");
  row("13 PM", "us", "3/15/2024 13:00 PM", "");
  row("0 AM", "us", "3/15/2024 0:30 AM", "");
  row("unknown marker", "us", "3/15/2024 10:30 XM", "");
  row("hour without minutes", "us", "3/15/2024 10:", "");
  row("embedded NUL", "us", QByteArray("3/15\0/2024", 10), "");
  row("trailing NUL", "us", QByteArray("3/15/2024\0", 10), "");
  row("long digit run", "us", "3/15/" + QByteArray(100000, '2'), "");
  row("long word", "us", QByteArray(100000, 'M') + " 15 2024", "");
  row("long separator run", "us", "3" + QByteArray(100000, '/') + "15/2024", "");
  row("long blank runs around", "us", QByteArray(100000, ' ') + "3/15/2024" + QByteArray(100000, ' '), mar15);
  row("invalid UTF-8", "de", "15 M\xE4rz 2024", "");
}

void TstCalendar::readDateText() {
  QFETCH(QByteArray, regional);
  QFETCH(QByteArray, text);
  QFETCH(QString, expected);
  const auto dt = ReadDateText(std::string_view(text.constData(), text.size()), ByName(regional), kCurrentYear);
  QCOMPARE(dt.has_value(), !expected.isEmpty());
  if (dt) QCOMPARE(*dt, ParseFixture(expected));
  QCOMPARE(IsDateText(std::string_view(text.constData(), text.size()), ByName(regional), kCurrentYear),
           !expected.isEmpty());
}

// A missing year is the current year the caller passes, whatever year
// that is; a text with a year ignores it.
void TstCalendar::readDateTextTakesCurrentYear() {
  QCOMPARE(ReadDateText("12/31", Regional{}, 2031), MakeDateTime(2031, 12, 31));
  QCOMPARE(ReadDateText("2/29", Regional{}, 2031), std::nullopt);
  QCOMPARE(ReadDateText("2/29", Regional{}, 2032), MakeDateTime(2032, 2, 29));
  QCOMPARE(ReadDateText("2/29/2024 1:00 pm", Regional{}, 2031), MakeDateTime(2024, 2, 29, 13));
}

// Every day of a 400-year cycle written as YYYY-MM-DD by the standard
// library reads back as its own day number, under every numeric order.
void TstCalendar::isoDatesOverFourHundredYears() {
  const Regional regionals[] = {Regional{}, German(), YearFirst()};
  char text[16];
  for (std::int32_t n = At(1600, 1, 1).days; n <= At(1999, 12, 31).days; ++n) {
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{n}}};
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
    for (const Regional& r : regionals) {
      if (ReadDateText(text, r, kCurrentYear) != DateTime{n, 0}) QFAIL(text);
    }
  }
}

void TstCalendar::formatDate_data() {
  QTest::addColumn<QByteArray>("regional");
  QTest::addColumn<QString>("date");
  QTest::addColumn<DateStyle>("style");
  QTest::addColumn<QByteArray>("expected");
  const QString mar15 = "2024-3-15 18:30:0";
  QTest::newRow("us short") << QByteArray("us") << mar15 << DateStyle::Short << QByteArray("3/15/2024");
  QTest::newRow("us medium") << QByteArray("us") << mar15 << DateStyle::Medium << QByteArray("15-Mar-24");
  QTest::newRow("us long") << QByteArray("us") << mar15 << DateStyle::Long
                           << QByteArray("Friday, March 15, 2024");
  QTest::newRow("us short year 100") << QByteArray("us") << "100-3-5 0:0:0" << DateStyle::Short
                                     << QByteArray("3/5/0100");
  QTest::newRow("us medium year 100") << QByteArray("us") << "100-3-5 0:0:0" << DateStyle::Medium
                                      << QByteArray("05-Mar-00");
  QTest::newRow("us long year 100") << QByteArray("us") << "100-1-1 0:0:0" << DateStyle::Long
                                    << QByteArray("Friday, January 1, 0100");
  QTest::newRow("de short") << QByteArray("de") << "2024-3-5 0:0:0" << DateStyle::Short
                            << QByteArray("05.03.2024");
  QTest::newRow("de medium") << QByteArray("de") << "2024-3-5 0:0:0" << DateStyle::Medium
                             << QByteArray("05-März-24");
  QTest::newRow("de long") << QByteArray("de") << "2024-12-31 0:0:0" << DateStyle::Long
                           << QByteArray("Dienstag, 31. Dezember 2024");
  QTest::newRow("ymd short") << QByteArray("ymd") << "9999-12-31 0:0:0" << DateStyle::Short
                             << QByteArray("9999/12/31");
}

void TstCalendar::formatDate() {
  QFETCH(QByteArray, regional);
  QFETCH(QString, date);
  QFETCH(DateStyle, style);
  QFETCH(QByteArray, expected);
  const std::string text = FormatDate(ParseFixture(date), style, ByName(regional));
  QCOMPARE(QByteArray::fromStdString(text), expected);
}

// Quoted literals, every field length and a second use of the same
// buffer: the text is appended in place without a new allocation.
void TstCalendar::appendFormattedDateKeepsBuffer() {
  Regional r;
  r.longDatePattern = "ddd dd d MMM MM M yy 'day''s' '' yyyy 'd M y'";
  std::string out = "Due: ";
  out.reserve(256);
  const char* buffer = out.data();
  AppendFormattedDate(out, At(2024, 3, 5), DateStyle::Long, r);
  AppendFormattedDate(out, At(2024, 3, 5), DateStyle::Medium, r);
  QCOMPARE(QByteArray::fromStdString(out), QByteArray("Due: Tue 05 5 Mar 03 3 24 day's ' 2024 d M y05-Mar-24"));
  QCOMPARE(static_cast<const void*>(out.data()), static_cast<const void*>(buffer));
}

// Texts longer than the formatter's stack buffer, whole or pieced
// together from many fields, come out complete and in order.
void TstCalendar::longFormattedDates_data() {
  QTest::addColumn<QByteArray>("pattern");
  QTest::addColumn<QByteArray>("fridayName");
  QTest::addColumn<QByteArray>("expected");
  const QByteArray xs(70, 'x'), name(100, 'F');
  QTest::newRow("long literal") << "'" + xs + "' d" << QByteArray("Friday") << xs + " 15";
  QTest::newRow("long day name") << QByteArray("d dddd yyyy") << name << "15 " + name + " 2024";
  QTest::newRow("literal then long name") << "'" + xs + "' dddd" << name << xs + " " + name;
  QTest::newRow("many short fields") << QByteArray("MM/dd/yyyy ").repeated(12) << QByteArray("Friday")
                                     << QByteArray("03/15/2024 ").repeated(12);
}

void TstCalendar::longFormattedDates() {
  QFETCH(QByteArray, pattern);
  QFETCH(QByteArray, fridayName);
  QFETCH(QByteArray, expected);
  Regional r;
  r.longDatePattern = pattern.toStdString();
  r.dayNames[5] = fridayName.toStdString();
  std::string out = "> ";
  AppendFormattedDate(out, At(2024, 3, 15), DateStyle::Long, r);
  QCOMPARE(QByteArray::fromStdString(out), "> " + expected);
}

void TstCalendar::formattedDatesReadBack_data() {
  QTest::addColumn<QByteArray>("regional");
  QTest::newRow("us") << QByteArray("us");
  QTest::newRow("de") << QByteArray("de");
  QTest::newRow("fr") << QByteArray("fr");
  QTest::newRow("ymd") << QByteArray("ymd");
}

// Short and long dates of every day of the years 100..200, 1990..2030 and
// 9900..9999 read back as the same date.
void TstCalendar::formattedDatesReadBack() {
  QFETCH(QByteArray, regional);
  const Regional r = ByName(regional);
  const int spans[][2] = {{100, 200}, {1990, 2030}, {9900, 9999}};
  std::string text;
  for (const auto& span : spans) {
    for (std::int32_t n = At(span[0], 1, 1).days; n <= At(span[1], 12, 31).days; ++n) {
      const DateTime d{n, 0};
      for (const DateStyle style : {DateStyle::Short, DateStyle::Long}) {
        text.clear();
        AppendFormattedDate(text, d, style, r);
        if (ReadDateText(text, r, kCurrentYear) != d) QFAIL(("does not read back: " + text).c_str());
      }
    }
  }
}

// Two-digit years read back exactly within 1930..2029, and only there.
void TstCalendar::mediumDateReadsBackInWindow() {
  const Regional r;
  QCOMPARE(ReadDateText(FormatDate(At(1929, 12, 31), DateStyle::Medium, r), r, kCurrentYear),
           std::optional<DateTime>(At(2029, 12, 31)));
  for (std::int32_t n = At(1930, 1, 1).days; n <= At(2029, 12, 31).days; ++n) {
    const DateTime d{n, 0};
    const std::string text = FormatDate(d, DateStyle::Medium, r);
    if (ReadDateText(text, r, kCurrentYear) != d) QFAIL(("does not read back: " + text).c_str());
  }
}

QTEST_APPLESS_MAIN(TstCalendar)
#include "tst_calendar.moc"
