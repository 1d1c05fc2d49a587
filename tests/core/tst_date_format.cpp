// The three date styles written from the regional patterns: fields,
// literals, texts longer than the formatter's buffer, and dates that read
// back as themselves.
#include <QtTest>

#include <cstdint>
#include <optional>
#include <string>

#include "core/date_format.h"
#include "core/date_text.h"

#include "calendar_fixtures.h"

using namespace tolvane;
using namespace tolvane::test;

Q_DECLARE_METATYPE(tolvane::DateStyle)

class TstDateFormat : public QObject {
  Q_OBJECT

 private slots:
  void formatDate_data();
  void formatDate();
  void appendFormattedDateKeepsBuffer();
  void longFormattedDates_data();
  void longFormattedDates();
  void formattedDatesReadBack_data();
  void formattedDatesReadBack();
  void mediumDateReadsBackInWindow();
};

void TstDateFormat::formatDate_data() {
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
  QTest::newRow("ymd medium") << QByteArray("ymd") << "9999-12-31 0:0:0" << DateStyle::Medium
                              << QByteArray("31-Dec-99");
  QTest::newRow("ymd long") << QByteArray("ymd") << "9999-12-31 0:0:0" << DateStyle::Long
                            << QByteArray("Friday, December 31, 9999");
  QTest::newRow("fr medium") << QByteArray("fr") << "1789-7-14 0:0:0" << DateStyle::Medium
                             << QByteArray("14-juil.-89");
  QTest::newRow("ru long") << QByteArray("ru") << "2024-3-8 0:0:0" << DateStyle::Long
                           << QByteArray("Freitag, 8. марта 2024");
}

void TstDateFormat::formatDate() {
  QFETCH(QByteArray, regional);
  QFETCH(QString, date);
  QFETCH(DateStyle, style);
  QFETCH(QByteArray, expected);
  const std::string text = FormatDate(ParseFixture(date), style, ByName(regional));
  QCOMPARE(QByteArray::fromStdString(text), expected);
}

// Quoted literals, every field length and a second use of the same
// buffer: the text is appended in place without a new allocation.
void TstDateFormat::appendFormattedDateKeepsBuffer() {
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
void TstDateFormat::longFormattedDates_data() {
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

void TstDateFormat::longFormattedDates() {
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

void TstDateFormat::formattedDatesReadBack_data() {
  QTest::addColumn<QByteArray>("regional");
  QTest::newRow("us") << QByteArray("us");
  QTest::newRow("de") << QByteArray("de");
  QTest::newRow("fr") << QByteArray("fr");
  QTest::newRow("ymd") << QByteArray("ymd");
}

// Short and long dates of every day of the years 100..200, 1990..2030 and
// 9900..9999 read back as the same date.
void TstDateFormat::formattedDatesReadBack() {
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
void TstDateFormat::mediumDateReadsBackInWindow() {
  const Regional r;
  QCOMPARE(ReadDateText(FormatDate(At(1929, 12, 31), DateStyle::Medium, r), r, kCurrentYear),
           std::optional<DateTime>(At(2029, 12, 31)));
  for (std::int32_t n = At(1930, 1, 1).days; n <= At(2029, 12, 31).days; ++n) {
    const DateTime d{n, 0};
    const std::string text = FormatDate(d, DateStyle::Medium, r);
    if (ReadDateText(text, r, kCurrentYear) != d) QFAIL(("does not read back: " + text).c_str());
  }
}

QTEST_APPLESS_MAIN(TstDateFormat)
#include "tst_date_format.moc"
