// Every date the program shows reads back as the same date, in every
// locale Qt knows: the short, medium and long forms of a sample of dates
// across the whole range (the first and last day, leap days, every month,
// every weekday, dates spread over the centuries), written by FormatDate
// and read by ReadDateText. The medium form writes a two-digit year, so
// its dates lie in the reader's window 1930..2029.
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/calendar.h"
#include "core/date_format.h"
#include "core/date_text.h"
#include "platform/regional_locale.h"

using namespace tolvane;

Q_DECLARE_METATYPE(tolvane::DateStyle)

namespace {

DateTime Day(int y, unsigned m, unsigned d) {
  const auto date = MakeDateTime(y, m, d);
  if (!date) qFatal("sample date %d-%u-%u is invalid", y, m, d);
  return *date;
}

// Dates between first and last year: the ends of the span, leap days,
// the first and last day of every month of a leap year, seven days in a
// row (every weekday with one- and two-digit days) and, stepping by a
// prime number of days, dates in between that fall on every day of the
// month in turn.
std::vector<DateTime> SampleDates(int firstYear, int lastYear) {
  std::vector<DateTime> dates{Day(firstYear, 1, 1), Day(lastYear, 12, 31)};
  for (int y : {104, 400, 1600, 1932, 2000, 2024, 2028, 9996}) {
    if (y >= firstYear && y <= lastYear) dates.push_back(Day(y, 2, 29));
  }
  const int leapYear = firstYear <= 2024 && 2024 <= lastYear ? 2024 : firstYear + (4 - firstYear % 4) % 4;
  const unsigned lastDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (unsigned m = 1; m <= 12; ++m) {
    dates.push_back(Day(leapYear, m, 1));
    dates.push_back(Day(leapYear, m, lastDays[m - 1]));
  }
  for (unsigned d = 6; d <= 12; ++d) dates.push_back(Day(leapYear, 10, d));
  const std::int32_t first = Day(firstYear, 1, 1).days;
  const std::int32_t last = Day(lastYear, 12, 31).days;
  const std::int32_t step = (last - first) / 61 | 1;
  for (std::int32_t n = first + 17; n <= last; n += step) dates.push_back(DateTime{n, 0});
  return dates;
}

QString Shown(const QLocale& locale, const std::string& text) {
  return locale.bcp47Name() + " " + QString::fromStdString(text);
}

}  // namespace

class TstLocaleReadBack : public QObject {
  Q_OBJECT

 private slots:
  void sampleSpansTheRange();
  void everyLocaleReadsItsOwnDates_data();
  void everyLocaleReadsItsOwnDates();
};

// The sample reaches both ends of the span and every month and weekday.
void TstLocaleReadBack::sampleSpansTheRange() {
  for (const auto& [firstYear, lastYear] : {std::pair{100, 9999}, std::pair{1930, 2029}}) {
    const std::vector<DateTime> dates = SampleDates(firstYear, lastYear);
    QVERIFY(dates.size() > 80);
    bool months[13] = {};
    bool weekdays[8] = {};
    int minYear = 10000;
    int maxYear = 0;
    for (const DateTime& d : dates) {
      months[unsigned(DateOf(d).month())] = true;
      weekdays[WeekdayOf(d).iso_encoding()] = true;
      minYear = std::min(minYear, YearOf(d));
      maxYear = std::max(maxYear, YearOf(d));
    }
    QCOMPARE(minYear, firstYear);
    QCOMPARE(maxYear, lastYear);
    for (int m = 1; m <= 12; ++m) QVERIFY(months[m]);
    for (int w = 1; w <= 7; ++w) QVERIFY(weekdays[w]);
  }
}

void TstLocaleReadBack::everyLocaleReadsItsOwnDates_data() {
  QTest::addColumn<DateStyle>("style");
  QTest::newRow("short") << DateStyle::Short;
  QTest::newRow("medium") << DateStyle::Medium;
  QTest::newRow("long") << DateStyle::Long;
}

// Counts the locales whose text for some sample date does not read back
// as that date, and shows the first few.
void TstLocaleReadBack::everyLocaleReadsItsOwnDates() {
  QFETCH(DateStyle, style);
  const std::vector<DateTime> dates =
      style == DateStyle::Medium ? SampleDates(1930, 2029) : SampleDates(100, 9999);
  const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  QVERIFY(locales.size() > 600);
  int failing = 0;
  QStringList shown;
  for (const QLocale& locale : locales) {
    const Regional regional = RegionalFromLocale(locale);
    for (const DateTime& date : dates) {
      const std::string text = FormatDate(date, style, regional);
      const std::optional<DateTime> read = ReadDateText(text, regional, 2024);
      if (read == date) continue;
      ++failing;
      if (shown.size() < 12) shown << Shown(locale, text) + (read ? " reads as another date" : " is refused");
      break;
    }
  }
  if (failing != 0) QFAIL(qPrintable(QString::number(failing) + " locales fail, as " + shown.join("; ")));
}

QTEST_APPLESS_MAIN(TstLocaleReadBack)
#include "tst_locale_read_back.moc"
