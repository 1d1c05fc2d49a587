#include <QtTest>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/conversions.h"
#include "core/today_text.h"
#include "core/date_text.h"

using namespace tolvane;
using namespace std::chrono;

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(tolvane::DateOrder)

namespace {

Regional Numeric(DateOrder order, const char* shortPattern) {
  Regional regional;
  regional.order = order;
  regional.shortDatePattern = shortPattern;
  return regional;
}

}  // namespace

class TstConversions : public QObject {
  Q_OBJECT

 private slots:
  void todayText_data();
  void todayText();
  void todayTextInTheUserOrder_data();
  void todayTextInTheUserOrder();
  void todayTextReadsBackAsToday_data();
  void todayTextReadsBackAsToday();
  void isNumericText_data();
  void isNumericText();
  void leadingNumber_data();
  void leadingNumber();
  void leadingNumberBeyondDoubleRangeFails();
  void numberLongerThanTheStackBuffer();
  void integersAndWhatFollowsThem_data();
  void integersAndWhatFollowsThem();
  void everyCountReadsAsItself();
  void roundToInt16_data();
  void roundToInt16();
  void decimalText_data();
  void decimalText();
};

void TstConversions::todayText_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<unsigned>("month");
  QTest::addColumn<unsigned>("day");
  QTest::addColumn<std::string>("expected");
  QTest::newRow("5 March 2024") << 2024 << 3u << 5u << std::string("03-05-2024");
  QTest::newRow("31 December 2024") << 2024 << 12u << 31u << std::string("12-31-2024");
  QTest::newRow("year below 1000 padded") << 987 << 1u << 9u << std::string("01-09-0987");
}

void TstConversions::todayText() {
  QFETCH(int, year);
  QFETCH(unsigned, month);
  QFETCH(unsigned, day);
  QFETCH(std::string, expected);
  QCOMPARE(TodayText(std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}), expected);
}

void TstConversions::todayTextInTheUserOrder_data() {
  QTest::addColumn<DateOrder>("order");
  QTest::addColumn<std::string>("shortPattern");
  QTest::addColumn<int>("year");
  QTest::addColumn<unsigned>("month");
  QTest::addColumn<unsigned>("day");
  QTest::addColumn<std::string>("expected");
  const auto mdy = DateOrder::MonthDayYear, dmy = DateOrder::DayMonthYear, ymd = DateOrder::YearMonthDay;
  QTest::newRow("month first: US") << mdy << std::string("M/d/yyyy") << 2024 << 3u << 5u
                                   << std::string("03-05-2024");
  QTest::newRow("month first: own pattern ignored") << mdy << std::string("yyyy.MM.dd") << 2024 << 12u << 31u
                                                     << std::string("12-31-2024");
  QTest::newRow("day first: German") << dmy << std::string("dd.MM.yyyy") << 2026 << 12u << 17u
                                     << std::string("17.12.2026");
  QTest::newRow("day first: single digits") << dmy << std::string("d/M/yyyy") << 2024 << 3u << 5u
                                            << std::string("5/3/2024");
  QTest::newRow("day first: two-digit year widened") << dmy << std::string("dd/MM/yy") << 2024 << 3u << 5u
                                                     << std::string("05/03/2024");
  QTest::newRow("day first: unreadable literal gives ISO") << dmy << std::string("dd.MM.yy'y'") << 2024 << 3u
                                                          << 5u << std::string("2024-03-05");
  QTest::newRow("day first: year 100 padded") << dmy << std::string("dd.MM.yyyy") << 100 << 1u << 2u
                                              << std::string("02.01.0100");
  QTest::newRow("year first: Japanese") << ymd << std::string("yyyy/MM/dd") << 2024 << 3u << 5u
                                        << std::string("2024/03/05");
  QTest::newRow("year first: closing dot") << ymd << std::string("yyyy. MM. dd.") << 9999 << 12u << 31u
                                           << std::string("9999. 12. 31.");
  QTest::newRow("pattern without a day: ISO") << dmy << std::string("MM.yyyy") << 2024 << 3u << 5u
                                              << std::string("2024-03-05");
  QTest::newRow("outside the calendar: month first text") << dmy << std::string("dd.MM.yyyy") << 99 << 12u << 31u
                                                           << std::string("12-31-0099");
}

// Under day-first and year-first orders the MM-DD-YYYY text would read as
// another day or none, so today's date is written as the regional short
// date; month first keeps the text the settings have always held.
void TstConversions::todayTextInTheUserOrder() {
  QFETCH(DateOrder, order);
  QFETCH(std::string, shortPattern);
  QFETCH(int, year);
  QFETCH(unsigned, month);
  QFETCH(unsigned, day);
  QFETCH(std::string, expected);
  const Regional regional = Numeric(order, shortPattern.c_str());
  QCOMPARE(TodayText(std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}, regional),
           expected);
}

void TstConversions::todayTextReadsBackAsToday_data() {
  QTest::addColumn<DateOrder>("order");
  QTest::addColumn<std::string>("shortPattern");
  QTest::newRow("month first") << DateOrder::MonthDayYear << std::string("M/d/yyyy");
  QTest::newRow("day first") << DateOrder::DayMonthYear << std::string("dd.MM.yyyy");
  QTest::newRow("day first, two-digit year") << DateOrder::DayMonthYear << std::string("d/M/yy");
  QTest::newRow("year first") << DateOrder::YearMonthDay << std::string("yyyy-M-d");
}

// Every day of two years around a leap day, and the first and last days
// of the calendar, read back as themselves in the current year.
void TstConversions::todayTextReadsBackAsToday() {
  QFETCH(DateOrder, order);
  QFETCH(std::string, shortPattern);
  const Regional regional = Numeric(order, shortPattern.c_str());
  std::vector<sys_days> days;
  for (sys_days d = sys_days{2023y / 3 / 1}; d < sys_days{2025y / 3 / 1}; d += std::chrono::days{1}) days.push_back(d);
  days.push_back(sys_days{100y / 1 / 1});
  days.push_back(sys_days{9999y / 12 / 31});
  for (const sys_days d : days) {
    const year_month_day today{d};
    const std::string text = TodayText(today, regional);
    const auto read = ReadDateText(text, regional, int(today.year()));
    const auto expected = MakeDateTime(int(today.year()), unsigned(today.month()), unsigned(today.day()));
    if (read != expected) QFAIL(("does not read back as today: " + text).c_str());
  }
}

void TstConversions::isNumericText_data() {
  QTest::addColumn<std::string>("text");
  QTest::addColumn<std::string>("separator");
  QTest::addColumn<bool>("numeric");
  const std::string dot = ".", comma = ",";
  QTest::newRow("empty") << std::string() << dot << false;
  QTest::newRow("blanks only") << std::string("   ") << dot << false;
  QTest::newRow("plain integer") << std::string("12") << dot << true;
  QTest::newRow("blanks around") << std::string("  12  ") << dot << true;
  QTest::newRow("blank inside") << std::string("1 2") << dot << false;
  QTest::newRow("trailing letters") << std::string("12abc") << dot << false;
  QTest::newRow("letters") << std::string("abc") << dot << false;
  QTest::newRow("exponent") << std::string("1e3") << dot << true;
  QTest::newRow("signed exponent") << std::string("-2.5E-3") << dot << true;
  QTest::newRow("exponent without digits") << std::string("1e") << dot << false;
  QTest::newRow("exponent sign only") << std::string("1e+") << dot << false;
  QTest::newRow("plus sign") << std::string("+7") << dot << true;
  QTest::newRow("sign alone") << std::string("-") << dot << false;
  QTest::newRow("sign then blank") << std::string("- 5") << dot << false;
  QTest::newRow("two signs") << std::string("+-5") << dot << false;
  QTest::newRow("separator alone") << std::string(".") << dot << false;
  QTest::newRow("leading separator") << std::string(".5") << dot << true;
  QTest::newRow("trailing separator") << std::string("5.") << dot << true;
  QTest::newRow("two separators") << std::string("1.2.3") << dot << false;
  QTest::newRow("half above range") << std::string("9999.5") << dot << true;
  QTest::newRow("beyond double range") << std::string("1e999") << dot << false;
  QTest::newRow("negative beyond double range") << std::string("-1e999") << dot << false;
  QTest::newRow("largest double") << std::string("1.7976931348623157e308") << dot << true;
  QTest::newRow("below smallest double is zero") << std::string("1e-999") << dot << true;
  QTest::newRow("huge exponent digits") << std::string("1e99999999999999999999") << dot << false;
  QTest::newRow("tab is not a blank") << std::string("\t12") << dot << false;
  QTest::newRow("hex prefix") << std::string("&H10") << dot << false;
  QTest::newRow("infinity word") << std::string("inf") << dot << false;
  QTest::newRow("comma separator regional") << std::string("2,5") << comma << true;
  QTest::newRow("full stop under comma locale") << std::string("2.5") << comma << false;
  QTest::newRow("comma under full stop locale") << std::string("2,5") << dot << false;
  QTest::newRow("empty separator means full stop") << std::string("2.5") << std::string() << true;
  QTest::newRow("multi-byte separator") << std::string("2\u066B5") << std::string("\u066B") << true;
}

void TstConversions::isNumericText() {
  QFETCH(std::string, text);
  QFETCH(std::string, separator);
  QFETCH(bool, numeric);
  QCOMPARE(IsNumericText(text, separator), numeric);
}

void TstConversions::leadingNumber_data() {
  QTest::addColumn<std::string>("text");
  QTest::addColumn<double>("expected");
  QTest::newRow("exponent") << std::string("1e3") << 1000.0;
  QTest::newRow("empty") << std::string() << 0.0;
  QTest::newRow("negative") << std::string("-7") << -7.0;
  QTest::newRow("trailing letters") << std::string("12abc") << 12.0;
  QTest::newRow("letters") << std::string("abc") << 0.0;
  QTest::newRow("blanks inside removed") << std::string("12 34 5x") << 12345.0;
  QTest::newRow("tabs and line feeds removed") << std::string("\t1\n2 .\t5") << 12.5;
  QTest::newRow("carriage return stops") << std::string("1\r2") << 1.0;
  QTest::newRow("sign then blanks") << std::string(" - 5") << -5.0;
  QTest::newRow("plus sign") << std::string("+8") << 8.0;
  QTest::newRow("fraction") << std::string("2.5") << 2.5;
  QTest::newRow("leading full stop") << std::string(".25") << 0.25;
  QTest::newRow("comma is no separator") << std::string("2,5") << 2.0;
  QTest::newRow("second full stop stops") << std::string("1.2.3") << 1.2;
  QTest::newRow("exponent without digits ignored") << std::string("4e") << 4.0;
  QTest::newRow("exponent sign without digits ignored") << std::string("4e-x") << 4.0;
  QTest::newRow("exponent with blanks") << std::string("1 e 2") << 100.0;
  QTest::newRow("negative exponent") << std::string("25e-1") << 2.5;
  QTest::newRow("exponent sign then blank") << std::string("1e- 2") << 0.01;
  QTest::newRow("half") << std::string("9999.5") << 9999.5;
  QTest::newRow("underflow gives zero") << std::string("1e-999") << 0.0;
  QTest::newRow("sign alone") << std::string("-") << 0.0;
  QTest::newRow("separator alone") << std::string(".x") << 0.0;
}

void TstConversions::leadingNumber() {
  QFETCH(std::string, text);
  QFETCH(double, expected);
  std::optional<double> value = LeadingNumber(text);
  QVERIFY(value.has_value());
  QCOMPARE(*value, expected);
}

void TstConversions::leadingNumberBeyondDoubleRangeFails() {
  QVERIFY(!LeadingNumber("1e999").has_value());
  QVERIFY(!LeadingNumber("-1e999").has_value());
  QVERIFY(!LeadingNumber("1 e 9 9 9 trailing").has_value());
  QVERIFY(!LeadingNumber(std::string(400, '9')).has_value());
  QCOMPARE(LeadingNumber("1.7976931348623157e308").value(), std::numeric_limits<double>::max());
}

void TstConversions::numberLongerThanTheStackBuffer() {
  // 300 digits: far longer than the stack buffer, still a double (about 3e299).
  std::string longNumber = "3" + std::string(299, '0');
  QCOMPARE(LeadingNumber(longNumber + "x").value(), 3e299);
  QVERIFY(IsNumericText(" " + longNumber + " "));
  // Many leading zeros before a small fraction.
  std::string smallNumber = "0." + std::string(200, '0') + "5";
  QCOMPARE(LeadingNumber(smallNumber).value(), 5e-201);
  QVERIFY(!IsNumericText(longNumber + "0000000000e+10"));
}

// Whole numbers are read on a short path; these rows sit on both sides of
// where it hands over to the general reader: digit counts around the 15
// that a double holds exactly, and a separator, exponent or blank after
// the digits.
void TstConversions::integersAndWhatFollowsThem_data() {
  QTest::addColumn<std::string>("text");
  QTest::addColumn<std::string>("separator");
  QTest::addColumn<bool>("numeric");
  QTest::addColumn<double>("leading");
  const std::string dot = ".", comma = ",";
  QTest::newRow("plain") << std::string("10") << dot << true << 10.0;
  QTest::newRow("blanks and sign") << std::string("  -42 ") << dot << true << -42.0;
  QTest::newRow("plus sign") << std::string("+7") << dot << true << 7.0;
  QTest::newRow("leading zeros") << std::string("00010") << dot << true << 10.0;
  QTest::newRow("15 digits") << std::string("999999999999999") << dot << true << 999999999999999.0;
  QTest::newRow("16 digits round") << std::string("9999999999999999") << dot << true << 1e16;
  QTest::newRow("20 digits") << std::string("12345678901234567890") << dot << true << 12345678901234567890.0;
  QTest::newRow("fraction follows") << std::string("12.5") << dot << true << 12.5;
  QTest::newRow("exponent follows") << std::string("12e2") << dot << true << 1200.0;
  QTest::newRow("blank before exponent") << std::string("12 e2") << dot << false << 1200.0;
  QTest::newRow("blank before fraction") << std::string("5 .5") << dot << false << 5.5;
  QTest::newRow("blank between digits") << std::string("1 2") << dot << false << 12.0;
  QTest::newRow("regional separator follows") << std::string("12,5") << comma << true << 12.0;
  QTest::newRow("trailing regional separator") << std::string("12,") << comma << true << 12.0;
  QTest::newRow("letter follows") << std::string("12x") << dot << false << 12.0;
  QTest::newRow("tab ahead") << std::string("\t12") << dot << false << 12.0;
  QTest::newRow("sign without digits") << std::string("-x") << dot << false << 0.0;
}

void TstConversions::integersAndWhatFollowsThem() {
  QFETCH(std::string, text);
  QFETCH(std::string, separator);
  QFETCH(bool, numeric);
  QFETCH(double, leading);
  QCOMPARE(IsNumericText(text, separator), numeric);
  QCOMPARE(LeadingNumber(text), std::optional<double>(leading));
}

// Every count the calculator accepts, bare and between blanks, reads as
// its own value; "-0" keeps its sign, as the general reader gives it.
void TstConversions::everyCountReadsAsItself() {
  for (int n = -10000; n <= 10000; ++n) {
    const std::string text = std::to_string(n);
    if (!IsNumericText(text) || !IsNumericText(" " + text + " ")) QFAIL(("not numeric: " + text).c_str());
    if (LeadingNumber(text) != double(n) || LeadingNumber(" " + text + " ") != double(n)) {
      QFAIL(("wrong value: " + text).c_str());
    }
  }
  QVERIFY(std::signbit(LeadingNumber("-0").value()));
  QVERIFY(!std::signbit(LeadingNumber("0").value()));
}

void TstConversions::roundToInt16_data() {
  QTest::addColumn<double>("x");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<int>("expected");
  QTest::newRow("zero half to even") << 0.5 << true << 0;
  QTest::newRow("one half to even") << 1.5 << true << 2;
  QTest::newRow("two half to even") << 2.5 << true << 2;
  QTest::newRow("negative half to even") << -2.5 << true << -2;
  QTest::newRow("negative odd half") << -3.5 << true << -4;
  QTest::newRow("9999.5 up to even") << 9999.5 << true << 10000;
  QTest::newRow("-9999.5 down to even") << -9999.5 << true << -10000;
  QTest::newRow("below half") << 2.4999 << true << 2;
  QTest::newRow("above half") << 2.5001 << true << 3;
  QTest::newRow("negative above half") << -2.6 << true << -3;
  QTest::newRow("whole number") << 12.0 << true << 12;
  QTest::newRow("negative zero") << -0.0 << true << 0;
  QTest::newRow("largest whole") << 32767.0 << true << 32767;
  QTest::newRow("smallest whole") << -32768.0 << true << -32768;
  QTest::newRow("largest") << 32767.4 << true << 32767;
  QTest::newRow("smallest") << -32768.5 << true << -32768;
  QTest::newRow("32767.5 rounds out") << 32767.5 << false << 0;
  QTest::newRow("-32768.6 rounds out") << -32768.6 << false << 0;
  QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << 0;
  QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << 0;
}

void TstConversions::roundToInt16() {
  QFETCH(double, x);
  QFETCH(bool, ok);
  QFETCH(int, expected);
  std::optional<std::int16_t> rounded = RoundToInt16(x);
  QCOMPARE(rounded.has_value(), ok);
  if (ok) QCOMPARE(int{*rounded}, expected);
}

void TstConversions::decimalText_data() {
  QTest::addColumn<qlonglong>("n");
  QTest::addColumn<std::string>("expected");
  QTest::newRow("zero") << 0LL << std::string("0");
  QTest::newRow("minus one") << -1LL << std::string("-1");
  QTest::newRow("365") << 365LL << std::string("365");
  QTest::newRow("no group separator") << 1234567LL << std::string("1234567");
  QTest::newRow("lowest") << std::numeric_limits<qlonglong>::min() << std::string("-9223372036854775808");
}

void TstConversions::decimalText() {
  QFETCH(qlonglong, n);
  QFETCH(std::string, expected);
  QCOMPARE(DecimalText(n), expected);
}

QTEST_APPLESS_MAIN(TstConversions)
#include "tst_conversions.moc"
