// The one quoting of outside text (core/quoted_line.h): what each kind of
// character becomes, where a quote is cut, and how a file's name differs
// from a line. tst_holiday_days holds QuotedLine's own table.
#include <QTest>

#include "core/input_bounds.h"
#include "core/quoted_line.h"

using namespace tolvane;

class TstQuotedText : public QObject {
  Q_OBJECT

 private slots:
  void quotedText_data();
  void quotedText();
  void linesAndNames_data();
  void linesAndNames();
};

void TstQuotedText::quotedText_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<int>("maxChars");
  QTest::addColumn<bool>("doubled");  // backslashes doubled
  QTest::addColumn<QByteArray>("quoted");
  // Kept as they are.
  QTest::newRow("plain code") << QByteArray("DE-BY") << 80 << true << QByteArray("DE-BY");
  QTest::newRow("letters of other scripts") << QByteArray("日付 עברית") << 80 << true << QByteArray("日付 עברית");
  QTest::newRow("empty") << QByteArray() << 80 << true << QByteArray();
  // The bidirectional controls: marks, embeddings, overrides, isolates.
  QTest::newRow("left-to-right mark") << QByteArray("a\u200Eb") << 80 << true << QByteArray("a\\u200Eb");
  QTest::newRow("right-to-left mark") << QByteArray("a\u200Fb") << 80 << true << QByteArray("a\\u200Fb");
  QTest::newRow("Arabic letter mark") << QByteArray("a\u061Cb") << 80 << true << QByteArray("a\\u061Cb");
  QTest::newRow("embeddings and pop") << QByteArray("\u202A\u202B\u202C") << 80 << true
                                      << QByteArray("\\u202A\\u202B\\u202C");
  QTest::newRow("overrides") << QByteArray("\u202D\u202E") << 80 << true << QByteArray("\\u202D\\u202E");
  QTest::newRow("isolates") << QByteArray("\u2066\u2067\u2068\u2069") << 80 << true
                            << QByteArray("\\u2066\\u2067\\u2068\\u2069");
  // What starts a line: the separators, NEL, CR and LF.
  QTest::newRow("line separator") << QByteArray("a\u2028b") << 80 << true << QByteArray("a\\u2028b");
  QTest::newRow("paragraph separator") << QByteArray("a\u2029b") << 80 << true << QByteArray("a\\u2029b");
  QTest::newRow("next line") << QByteArray("a\xC2\x85" "b") << 80 << true << QByteArray("a\\u0085b");
  QTest::newRow("CR LF") << QByteArray("a\r\nb") << 80 << true << QByteArray("a\\x0D\\x0Ab");
  // A terminal's sequences.
  QTest::newRow("escape and bell") << QByteArray("DE\x1B]0;owned\x07") << 80 << true
                                   << QByteArray("DE\\x1B]0;owned\\x07");
  QTest::newRow("eight-bit CSI") << QByteArray("\xC2\x9B" "2J") << 80 << true << QByteArray("\\u009B2J");
  QTest::newRow("zero byte") << QByteArray("a\0b", 3) << 80 << true << QByteArray("a\\x00b");
  // Backslashes.
  QTest::newRow("backslash doubled") << QByteArray("a\\x1B") << 80 << true << QByteArray("a\\\\x1B");
  QTest::newRow("backslash as it is") << QByteArray("C:\\Users\\x") << 80 << false << QByteArray("C:\\Users\\x");
  QTest::newRow("escape beside a kept backslash") << QByteArray("C:\\a\x1B") << 80 << false
                                                  << QByteArray("C:\\a\\x1B");
  // Cut by characters, never inside one.
  QTest::newRow("three of three") << QByteArray("abc") << 3 << true << QByteArray("abc");
  QTest::newRow("three of four") << QByteArray("abcd") << 3 << true << QByteArray("abc...");
  QTest::newRow("four-byte characters") << QByteArray("\xF0\x9F\x8E\x89").repeated(5) << 3 << true
                                        << QByteArray("\xF0\x9F\x8E\x89").repeated(3) + "...";
  QTest::newRow("two-byte characters") << QByteArray("\xC3\xA9").repeated(4) << 4 << true
                                       << QByteArray("\xC3\xA9").repeated(4);
  QTest::newRow("an escape at the cut") << QByteArray("ab\u202Ecd") << 3 << true << QByteArray("ab\\u202E...");
  QTest::newRow("a byte of no UTF-8 at the cut") << QByteArray("ab\xFF" "cd") << 3 << true << QByteArray("ab\\xFF...");
  QTest::newRow("none at all") << QByteArray("abc") << 0 << true << QByteArray("...");
  QTest::newRow("a 128 KiB code") << QByteArray(128 * 1024, 'X') << 80 << true << QByteArray(80, 'X') + "...";
}

void TstQuotedText::quotedText() {
  QFETCH(QByteArray, text);
  QFETCH(int, maxChars);
  QFETCH(bool, doubled);
  QFETCH(QByteArray, quoted);
  const std::string out =
      QuotedText(text.toStdString(), static_cast<std::size_t>(maxChars), doubled ? Backslash::Doubled : Backslash::AsIs);
  QCOMPARE(QByteArray::fromStdString(out), quoted);
  // Whatever came in, what goes out is UTF-8 with no character to act on.
  const QString shown = QString::fromStdString(out);
  QCOMPARE(shown.toUtf8(), QByteArray::fromStdString(out));
  for (const QChar c : shown) QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7F, out.c_str());
}

void TstQuotedText::linesAndNames_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QByteArray>("line");
  QTest::addColumn<QByteArray>("name");
  QTest::newRow("a Windows path") << QByteArray("C:\\Feiertage\\2025.ics") << QByteArray("C:\\\\Feiertage\\\\2025.ics")
                                  << QByteArray("C:\\Feiertage\\2025.ics");
  QTest::newRow("a path of 300 characters") << "/" + QByteArray(299, 'p') << "/" + QByteArray(79, 'p') + "..."
                                            << "/" + QByteArray(299, 'p');
  QTest::newRow("a name past its bound") << QByteArray(kMaxQuotedNameChars + 1, 'n') << QByteArray(80, 'n') + "..."
                                         << QByteArray(kMaxQuotedNameChars, 'n') + "...";
  QTest::newRow("a line break in a name") << QByteArray("/tmp/a\nb") << QByteArray("/tmp/a\\x0Ab")
                                          << QByteArray("/tmp/a\\x0Ab");
}

// A line (and a code or argument) is cut at 80 characters with its
// backslashes doubled; a file's name is shown whole up to its own bound
// with its backslashes as they are, so that a Windows path reads as one.
void TstQuotedText::linesAndNames() {
  QFETCH(QByteArray, text);
  QFETCH(QByteArray, line);
  QFETCH(QByteArray, name);
  QCOMPARE(QByteArray::fromStdString(QuotedLine(text.toStdString())), line);
  QCOMPARE(QByteArray::fromStdString(QuotedName(text.toStdString())), name);
}

QTEST_APPLESS_MAIN(TstQuotedText)
#include "tst_quoted_text.moc"
