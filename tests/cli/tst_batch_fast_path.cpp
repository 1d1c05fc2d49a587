// The short paths of tolvane-calc --batch against the general ones they
// stand in for: the date pattern read once (DateFormatter) against
// FormatDate, the interval lines written in place (IntervalLines) against
// Calculate, and the batch's short line against its general line, byte
// for byte, under every regional setting of the locale table.
#include <QtTest>

#include <random>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/locale_table.h"
#include "core/business_calendar.h"
#include "core/calculation.h"
#include "core/date_format.h"

using namespace tolvane;

namespace {

// Every distinct Regional of the table, US English first.
const std::vector<Regional>& AllRegionals() {
  static const std::vector<Regional> all = [] {
    std::vector<Regional> regionals{Regional{}};
    for (std::uint32_t e = 0; e < cli::kLocaleTable.entries.size(); ++e) {
      regionals.push_back(cli::RegionalOfEntry(cli::kLocaleTable, e));
    }
    return regionals;
  }();
  return all;
}

// Patterns the table may not hold: quotes, runs longer than four, texts
// longer than a block copy, an unterminated quote.
Regional WithPatterns(std::string shortPattern, std::string longPattern) {
  Regional r;
  r.shortDatePattern = std::move(shortPattern);
  r.longDatePattern = std::move(longPattern);
  r.monthNames[8] = "a September name longer than sixteen bytes";
  return r;
}

// Days across the range: its ends, and steps that reach every month and
// weekday.
std::vector<DateTime> SampleDates() {
  std::vector<DateTime> dates;
  for (std::int64_t d = kFirstDayNumber; d <= kLastDayNumber; d += 997) dates.push_back(*DateFromDays(d));
  dates.push_back(*DateFromDays(kFirstDayNumber));
  dates.push_back(*DateFromDays(kLastDayNumber));
  return dates;
}

std::string Written(const DateFormatter& formatter, DateTime d) {
  std::string out(formatter.MaxLength(), '\0');
  out.resize(static_cast<std::size_t>(formatter.Write(out.data(), d) - out.data()));
  return out;
}

// The batch answers of text, with the short path on or off.
std::string Answers(const cli::BatchOptions& options, bool fastPath, const std::string& text) {
  std::string out;
  cli::BatchRunner(options, fastPath).RunLines(text, out);
  return out;
}

// Lines of the kinds a batch meets, most of them short-path lines and
// many just beside one: other units, counts with blanks, signs or five
// digits, dates that do not exist or leave the range, CRLF, extra fields.
std::string MixedLines(std::uint32_t seed, int count) {
  std::mt19937 rng(seed);
  const std::vector<std::string> units{"Weekdays", "Weekdays", "Weekdays", "d",     "Days", "ww",
                                       "Months",   "yyyy",     "h",        "Hours", "q",    "Fortnights"};
  const std::vector<std::string> counts{"10", "10", "-10", "0", "1", "9999", "-9999", "12345",
                                        "+5", " 5", "05",  "-", "", "1.5", "1e2",  "-0"};
  const std::vector<std::string> odd{"2024-02-29", "2023-02-29", "0100-01-01", "0099-12-31", "9999-12-31",
                                     "2024-13-01", "2024-00-10", "2024-04-31", "2024-3-15",  "today",
                                     "3/15/2024",  "2024/03/15", "2024-03-15 ", ""};
  std::uniform_int_distribution<std::int64_t> day(kFirstDayNumber, kLastDayNumber);
  std::string text;
  for (int i = 0; i < count; ++i) {
    std::string date;
    if (rng() % 6 == 0) {
      date = odd[rng() % odd.size()];
    } else {
      AppendIsoDate(date, *DateFromDays(day(rng)), false);
    }
    const int shape = static_cast<int>(rng() % 20);
    if (shape == 0) text += date + "\t" + "2024-01-01\n";
    else if (shape == 1) text += "\n";
    else if (shape == 2) text += date + "\t10\tWeekdays\textra\n";
    else if (shape == 3) text += date + "\t10\tWeekdays\r\n";
    else text += date + "\t" + counts[rng() % counts.size()] + "\t" + units[rng() % units.size()] + "\n";
  }
  return text + "2024-03-15\t10\tWeekdays";  // a last line without a line feed
}

}  // namespace

class TstBatchFastPath : public QObject {
  Q_OBJECT

 private slots:
  void formatterMatchesFormatDateInEveryLocale();
  void formatterMatchesFormatDateOnOddPatterns_data();
  void formatterMatchesFormatDateOnOddPatterns();
  void intervalLinesMatchCalculateOverACycle();
  void shortLinesMatchGeneralLines_data();
  void shortLinesMatchGeneralLines();
};

void TstBatchFastPath::formatterMatchesFormatDateInEveryLocale() {
  const std::vector<DateTime> dates = SampleDates();
  int compared = 0;
  for (const Regional& regional : AllRegionals()) {
    for (const DateStyle style : kDateStyles) {
      const DateFormatter formatter(style, regional);
      for (std::size_t i = 0; i < dates.size(); i += 37) {
        QCOMPARE(Written(formatter, dates[i]), FormatDate(dates[i], style, regional));
        ++compared;
      }
    }
  }
  QVERIFY(compared > 50000);
}

void TstBatchFastPath::formatterMatchesFormatDateOnOddPatterns_data() {
  QTest::addColumn<QString>("pattern");
  QTest::newRow("quoted words") << "'Week' d 'of' MMMM yyyy";
  QTest::newRow("doubled quotes") << "dd''MM''yyyy";
  QTest::newRow("quote inside quotes") << "'it''s' d";
  QTest::newRow("unterminated quote") << "d MMM 'yyyy";
  QTest::newRow("long runs") << "ddddd MMMMM yyyyy";
  QTest::newRow("single-letter year") << "y/M/d";
  QTest::newRow("literal past a block") << "'a literal text far longer than sixteen bytes' d";
  QTest::newRow("name past a block") << "MMMM d";
  QTest::newRow("no fields") << "'nothing'";
  QTest::newRow("empty") << "";
  QTest::newRow("weekday names") << "ddd, dddd d";
}

void TstBatchFastPath::formatterMatchesFormatDateOnOddPatterns() {
  QFETCH(QString, pattern);
  const Regional regional = WithPatterns(pattern.toStdString(), pattern.toStdString());
  for (const DateTime d : SampleDates()) {
    for (const DateStyle style : kDateStyles) {
      QCOMPARE(Written(DateFormatter(style, regional), d), FormatDate(d, style, regional));
    }
  }
}

// Every day of 400 years (all weekdays of 1 January, every day of the
// year, leap years and centuries) and the first and last years.
void TstBatchFastPath::intervalLinesMatchCalculateOverACycle() {
  const Regional regional;
  const IntervalLines lines(DateStyle::Short, regional);
  std::vector<std::int64_t> days;
  const std::int64_t from = FirstOfYear(2000)->days, to = FirstOfYear(2400)->days;
  for (std::int64_t d = from; d < to; ++d) days.push_back(d);
  for (std::int64_t d = kFirstDayNumber; d < kFirstDayNumber + 800; ++d) days.push_back(d);
  for (std::int64_t d = kLastDayNumber - 800; d <= kLastDayNumber; ++d) days.push_back(d);
  CalcOutcome outcome;
  std::string start;
  std::string written(lines.MaxLength(), '\0');
  for (const std::int64_t d : days) {
    const DateTime date = *DateFromDays(d);
    start.clear();
    AppendIsoDate(start, date, false);
    CalcInput in;
    in.startText = start;
    in.countText = "0";
    in.unit = Unit::Days;
    Calculate(in, outcome);
    QVERIFY(outcome.ok);
    const std::string expected = outcome.lines[0] + "\t" + outcome.lines[1] + "\t" + outcome.lines[2];
    written.resize(static_cast<std::size_t>(lines.Write(written.data(), date, '\t') - written.data()));
    QCOMPARE(written, expected);
    written.resize(lines.MaxLength());
  }
}

void TstBatchFastPath::shortLinesMatchGeneralLines_data() {
  QTest::addColumn<int>("regional");  // index into AllRegionals()
  QTest::addColumn<int>("style");
  QTest::addColumn<bool>("holidays");
  QTest::addColumn<bool>("iso");
  const int count = static_cast<int>(AllRegionals().size());
  QTest::newRow("US English, short") << 0 << 0 << false << false;
  QTest::newRow("US English, long") << 0 << 2 << false << false;
  QTest::newRow("US English, medium, holidays") << 0 << 1 << true << false;
  QTest::newRow("US English, --format iso") << 0 << 0 << false << true;
  for (int i = 0; i < 12; ++i) {
    const int k = 1 + i * (count - 1) / 12;
    QTest::addRow("table entry %d, style %d", k, i % 3) << k << i % 3 << (i % 2 == 0) << false;
  }
}

void TstBatchFastPath::shortLinesMatchGeneralLines() {
  QFETCH(int, regional);
  QFETCH(int, style);
  QFETCH(bool, holidays);
  QFETCH(bool, iso);
  std::vector<std::int32_t> days;
  for (std::int32_t d = -100000; d < 400000; d += 71) days.push_back(d);
  const auto calendar = BusinessCalendar::Make(kSaturdaySunday, days);
  cli::BatchOptions options;
  options.regional = &AllRegionals()[static_cast<std::size_t>(regional)];
  options.dateStyle = kDateStyles[static_cast<std::size_t>(style)];
  options.currentYear = 2024;
  options.calendar = holidays ? &*calendar : nullptr;
  options.isoDate = iso ? cli::IsoDate::Date : cli::IsoDate::Off;
  const std::string text = MixedLines(static_cast<std::uint32_t>(regional * 3 + style), 4000);
  const std::string general = Answers(options, false, text);
  QCOMPARE(Answers(options, true, text), general);
  QVERIFY(general.find("error\t") != std::string::npos);  // the mix reaches the general path's messages
}

QTEST_APPLESS_MAIN(TstBatchFastPath)
#include "tst_batch_fast_path.moc"
