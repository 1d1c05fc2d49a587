// The set of holidays over the range against a plain std::set kept beside
// it, on random ranges near the ends of the range and across word
// boundaries; the quote of a bad line; the plain list reader.
#include <QTest>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>

#include "core/holiday_days.h"
#include "core/holiday_list.h"
#include "core/quoted_line.h"

using namespace tolvane;

class TstHolidayDays : public QObject {
  Q_OBJECT

 private slots:
  void matchesASetOfDays();
  void firstMissingSkipsFullRuns();
  void spanAndDaysOffAgainstASet();
  void spanAtTheEndsOfTheRange();
  void quotedLine_data();
  void quotedLine();
  void readList_data();
  void readList();
  void utf16_data();
  void utf16();
};

// Random ranges, most of them short, near the ends and in the middle.
void TstHolidayDays::matchesASetOfDays() {
  std::mt19937 random(20);
  for (int round = 0; round < 20; ++round) {
    HolidayDays days;
    std::set<std::int64_t> model;
    const std::int64_t base =
        round % 3 == 0 ? kFirstDayNumber - 10 : round % 3 == 1 ? kLastDayNumber - 500 : std::int64_t{19800};
    for (int i = 0; i < 60; ++i) {
      const std::int64_t first = base + static_cast<std::int64_t>(random() % 600);
      const std::int64_t last = first + static_cast<std::int64_t>(random() % (i % 5 == 0 ? 200 : 3)) - 1;
      days.AddRange(first, last);
      for (std::int64_t d = first; d <= last; ++d) {
        if (d >= kFirstDayNumber && d <= kLastDayNumber) model.insert(d);
      }
    }
    QCOMPARE(days.Count(), model.size());
    const std::vector<std::int32_t> listed = days.Days();
    QCOMPARE(std::vector<std::int64_t>(listed.begin(), listed.end()),
             std::vector<std::int64_t>(model.begin(), model.end()));
    for (std::int64_t d = base - 2; d < base + 900; ++d) {
      QCOMPARE(days.Contains(d), model.count(d) == 1);
      std::int64_t missing = std::max<std::int64_t>(d, kFirstDayNumber);
      while (model.count(missing) == 1) ++missing;
      QCOMPARE(days.FirstMissingFrom(d), std::max<std::int64_t>(missing, d));
    }
  }
}

void TstHolidayDays::firstMissingSkipsFullRuns() {
  HolidayDays days;
  days.AddRange(kFirstDayNumber, kLastDayNumber);
  QCOMPARE(days.Count(), static_cast<std::size_t>(kLastDayNumber - kFirstDayNumber + 1));
  QCOMPARE(days.FirstMissingFrom(kFirstDayNumber), std::int64_t{kLastDayNumber} + 1);
  HolidayDays gap;
  gap.AddRange(kFirstDayNumber, 99);
  gap.AddRange(101, kLastDayNumber);
  QCOMPARE(gap.FirstMissingFrom(kFirstDayNumber), std::int64_t{100});
  QCOMPARE(gap.FirstMissingFrom(101), std::int64_t{kLastDayNumber} + 1);
  QCOMPARE(gap.DaysFrom(98, 3), (std::vector<std::int32_t>{98, 99, 101}));
}

// The span held and the next days that fall on no weekend day, against a
// std::set and the weekday of each day from std::chrono, for sets with
// runs over whole weeks (so a search must pass a run of weekend days).
void TstHolidayDays::spanAndDaysOffAgainstASet() {
  std::mt19937 random(26);
  for (int round = 0; round < 30; ++round) {
    HolidayDays days;
    std::set<std::int32_t> model;
    QVERIFY(!days.Held());
    const std::int32_t base = round % 2 == 0 ? kFirstDayNumber : 19800;
    for (int i = 0; i < 40; ++i) {
      const std::int32_t first = base + static_cast<std::int32_t>(random() % 3000);
      const std::int32_t last = first + static_cast<std::int32_t>(random() % (i % 7 == 0 ? 300 : 2));
      days.AddRange(first, last);
      for (std::int32_t d = first; d <= last; ++d) model.insert(d);
    }
    const std::optional<HolidayDays::Span> span = days.Held();
    QVERIFY(span);
    QCOMPARE(span->first, *model.begin());
    QCOMPARE(span->last, *model.rbegin());
    const WeekendSet weekend = WeekendSet::FromBits(static_cast<std::int64_t>(random() % 127)).value();
    const std::int64_t from = base + static_cast<std::int64_t>(random() % 3000);
    std::vector<std::int32_t> expected;
    for (auto it = model.lower_bound(static_cast<std::int32_t>(from)); it != model.end() && expected.size() < 5; ++it) {
      const std::chrono::weekday day{std::chrono::sys_days{std::chrono::days{*it}}};
      if (!weekend.Contains(day)) expected.push_back(*it);
    }
    QCOMPARE(days.DaysFrom(from, 5, weekend), expected);
  }
}

void TstHolidayDays::spanAtTheEndsOfTheRange() {
  HolidayDays days;
  days.Add(kLastDayNumber);
  QCOMPARE(days.Held()->first, kLastDayNumber);
  QCOMPARE(days.Held()->last, kLastDayNumber);  // the bits past the range are no day
  days.Add(kFirstDayNumber);
  QCOMPARE(days.Held()->first, kFirstDayNumber);
  // Every day of the range held: the search stops at its last day, a
  // Friday, whatever it was asked for; from the Saturday before, the
  // weekend is skipped.
  HolidayDays all;
  all.AddRange(kFirstDayNumber, kLastDayNumber);
  QCOMPARE(all.DaysFrom(kLastDayNumber - 2, 5, kSaturdaySunday),
           (std::vector<std::int32_t>{kLastDayNumber - 2, kLastDayNumber - 1, kLastDayNumber}));
  QCOMPARE(all.DaysFrom(kLastDayNumber - 6, 2, kSaturdaySunday),
           (std::vector<std::int32_t>{kLastDayNumber - 4, kLastDayNumber - 3}));
  HolidayDays weekends;
  for (std::int32_t d = 19800; d < 19800 + 7 * 1000; ++d) {
    if (kSaturdaySunday.Contains(std::chrono::weekday{std::chrono::sys_days{std::chrono::days{d}}})) weekends.Add(d);
  }
  QVERIFY(weekends.DaysFrom(19800, 3, kSaturdaySunday).empty());
  QCOMPARE(weekends.DaysFrom(19800, 3, kNoWeekend).size(), std::size_t{3});
}

void TstHolidayDays::quotedLine_data() {
  QTest::addColumn<QByteArray>("line");
  QTest::addColumn<QByteArray>("quoted");
  QTest::newRow("short") << QByteArray("18.03.2024") << QByteArray("18.03.2024");
  QTest::newRow("80 exactly") << QByteArray(80, 'x') << QByteArray(80, 'x');
  QTest::newRow("81") << QByteArray(81, 'x') << QByteArray(80, 'x') + "...";
  // The bound counts characters, not bytes: "é" is two bytes, one character.
  QTest::newRow("two-byte characters counted once")
      << "x" + QByteArray("é").repeated(79) << "x" + QByteArray("é").repeated(79);
  QTest::newRow("two-byte characters cut after 80")
      << "x" + QByteArray("é").repeated(100) << "x" + QByteArray("é").repeated(79) + "...";
  QTest::newRow("four-byte characters") << QByteArray("日付 \xF0\x9F\x8E\x89") << QByteArray("日付 \xF0\x9F\x8E\x89");
  // What a terminal would act on is written as an escape.
  QTest::newRow("terminal title and clear") << QByteArray("\x1B]0;pwned\x07\x1B[2J")
                                            << QByteArray("\\x1B]0;pwned\\x07\\x1B[2J");
  QTest::newRow("zero bytes of UTF-16") << QByteArray("2\0000\0", 4) << QByteArray("2\\x000\\x00");
  QTest::newRow("tab and delete") << QByteArray("a\tb\x7F") << QByteArray("a\\x09b\\x7F");
  QTest::newRow("C1 control") << QByteArray("a\xC2\x9B" "2J") << QByteArray("a\\u009B2J");
  QTest::newRow("bidirectional override") << QByteArray("2024-\xE2\x80\xAE" "10-30")
                                          << QByteArray("2024-\\u202E10-30");
  QTest::newRow("backslash doubled") << QByteArray("C:\\x41") << QByteArray("C:\\\\x41");
  // Bytes that are no UTF-8: each one escaped, the rest kept.
  QTest::newRow("PNG signature") << QByteArray("\x89PNG\r\n\x1A\n", 8) << QByteArray("\\x89PNG\\x0D\\x0A\\x1A\\x0A");
  QTest::newRow("cut sequence") << QByteArray("a\xC3") << QByteArray("a\\xC3");
  QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QByteArray("\\xC0\\xAF");
  QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("\\xED\\xA0\\x80");
  // An escape counts as the one character it stands for.
  QTest::newRow("escapes counted once") << QByteArray(100, '\x01')
                                        << QByteArray("\\x01").repeated(80) + "...";
}

void TstHolidayDays::quotedLine() {
  QFETCH(QByteArray, line);
  QFETCH(QByteArray, quoted);
  QCOMPARE(QByteArray::fromStdString(QuotedLine(line.toStdString())), quoted);
}

void TstHolidayDays::readList_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<int>("count");      // days read
  QTest::addColumn<int>("errorLine");  // 0: none
  QTest::newRow("dates, comments, blanks, CR LF")
      << QByteArray("\xef\xbb\xbf" "2024-01-01\r\n# note\n\n  2024-12-25\t# Christmas\n2024-01-01\n") << 2 << 0;
  QTest::newRow("the range's ends") << QByteArray("0100-01-01\n9999-12-31") << 2 << 0;
  QTest::newRow("before the range") << QByteArray("2024-01-01\n0099-12-31\n") << 1 << 2;
  QTest::newRow("no such day") << QByteArray("2023-02-29\n") << 0 << 1;
  QTest::newRow("a sign") << QByteArray("2024-01-01\n\n-024-01-01\n") << 1 << 3;
  QTest::newRow("iCalendar is no list") << QByteArray("BEGIN:VCALENDAR\n") << 0 << 1;
  // Old Mac files end lines with CR alone: each is a line of its own.
  QTest::newRow("CR-only line ends") << QByteArray("2024-01-01\r2024-12-25\r\rx\r") << 2 << 4;
  QTest::newRow("CR LF counts once") << QByteArray("2024-01-01\r\n2024-12-25\r\nx") << 2 << 3;
  QTest::newRow("LF CR is two ends") << QByteArray("2024-01-01\n\r2024-12-25\n\rx") << 2 << 5;
}

// The encoding a text is in, as the readers tell it: 8 (UTF-8, read as
// it is), 16 or 32 (named, to be saved as UTF-8).
void TstHolidayDays::utf16_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<int>("bits");
  const QString dates = QStringLiteral("2024-01-01\n2024-12-25\n");
  const auto encoded = [](const QString& s, int width, bool bigEndian) {
    QByteArray bytes;
    for (const QChar c : s) {
      QByteArray unit(width, '\0');
      unit[0] = static_cast<char>(c.unicode() & 0xFF);
      unit[1] = static_cast<char>(c.unicode() >> 8);
      if (bigEndian) std::reverse(unit.begin(), unit.end());
      bytes.append(unit);
    }
    return bytes;
  };
  const auto utf16 = [&](const QString& s, bool bigEndian) { return encoded(s, 2, bigEndian); };
  const auto utf32 = [&](const QString& s, bool bigEndian) { return encoded(s, 4, bigEndian); };
  QTest::newRow("little-endian with its mark") << "\xFF\xFE" + utf16(dates, false) << 16;
  QTest::newRow("big-endian with its mark") << "\xFE\xFF" + utf16(dates, true) << 16;
  QTest::newRow("little-endian, no mark") << utf16(dates, false) << 16;
  QTest::newRow("big-endian, no mark") << utf16(dates, true) << 16;
  QTest::newRow("UTF-32 little-endian with its mark") << QByteArray("\xFF\xFE\0\0", 4) + utf32(dates, false) << 32;
  QTest::newRow("UTF-32 big-endian with its mark") << QByteArray("\0\0\xFE\xFF", 4) + utf32(dates, true) << 32;
  QTest::newRow("UTF-32 little-endian, no mark") << utf32(dates, false) << 32;
  QTest::newRow("UTF-32 big-endian, no mark") << utf32(dates, true) << 32;
  QTest::newRow("UTF-16 with a non-ASCII date line") << utf16(QStringLiteral("\u00E9 2024-01-01\n"), false) << 16;
  QTest::newRow("UTF-8") << dates.toUtf8() << 8;
  QTest::newRow("UTF-8 with its mark") << "\xEF\xBB\xBF" + dates.toUtf8() << 8;
  QTest::newRow("one zero byte in UTF-8") << QByteArray("2024-01-01\n\0002024-12-25\n", 23) << 8;
  QTest::newRow("too short to tell") << QByteArray("1\0", 2) << 8;
}

// A UTF-16 or UTF-32 file is named as such rather than read as lines of
// no date, and never the one for the other.
void TstHolidayDays::utf16() {
  QFETCH(QByteArray, text);
  QFETCH(int, bits);
  QCOMPARE(LooksLikeUtf16(text.toStdString()), bits == 16);
  QCOMPARE(LooksLikeUtf32(text.toStdString()), bits == 32);
}

void TstHolidayDays::readList() {
  QFETCH(QByteArray, text);
  QFETCH(int, count);
  QFETCH(int, errorLine);
  HolidayDays days;
  const std::optional<HolidayTextError> error = ReadHolidayList(text.toStdString(), days);
  QCOMPARE(error ? static_cast<int>(error->line) : 0, errorLine);
  QCOMPARE(static_cast<int>(days.Count()), count);
}

QTEST_APPLESS_MAIN(TstHolidayDays)
#include "tst_holiday_days.moc"
