// The one line walker: every line-end style split as the readers expect,
// the pieces joining back to the input, and the work linear in the text
// whatever ends its lines, counted in the bytes its searches pass over.
#include <QtTest>

#include <string>
#include <vector>

#include "core/line_walk.h"

using namespace tolvane;

namespace {

// A finder that counts the bytes each search looks at: up to and with the
// byte it finds, or to the end of the text.
struct CountingFind {
  std::size_t* visited;
  std::size_t operator()(std::string_view text, char byte, std::size_t from) const {
    const std::size_t found = text.find(byte, from);
    *visited += (found == std::string_view::npos ? text.size() : found + 1) - std::min(from, text.size());
    return found;
  }
};

template <LoneCr kLoneCr>
std::size_t VisitedBytes(std::string_view text, std::size_t& lines) {
  std::size_t visited = 0;
  lines = 0;
  WalkLines<kLoneCr>(text, [&](std::string_view, std::string_view) { return ++lines, true; }, CountingFind{&visited});
  return visited;
}

std::string Lines(std::size_t n, std::string_view eol) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) text.append("2024-01-01").append(eol);
  return text;
}

}  // namespace

class TstLineWalk : public QObject {
  Q_OBJECT

 private slots:
  void splitsByLineEnd_data();
  void splitsByLineEnd();
  void stopsWhenAsked();
  void workIsLinearForEveryLineEnd_data();
  void workIsLinearForEveryLineEnd();
};

void TstLineWalk::splitsByLineEnd_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<bool>("loneCrEndsLine");
  QTest::addColumn<QStringList>("pieces");  // text|eol for each line
  QTest::newRow("LF") << QByteArray("a\nb\n") << true << QStringList{"a|\n", "b|\n"};
  QTest::newRow("CR LF") << QByteArray("a\r\nb") << true << QStringList{"a|\r\n", "b|"};
  QTest::newRow("CR alone") << QByteArray("a\rb\r\rc") << true << QStringList{"a|\r", "b|\r", "|\r", "c|"};
  QTest::newRow("mixed") << QByteArray("a\r\rb\nc\r\n\n") << true << QStringList{"a|\r", "|\r", "b|\n", "c|\r\n", "|\n"};
  QTest::newRow("CR alone kept as text") << QByteArray("a\rb\r\nc\r") << false << QStringList{"a\rb|\r\n", "c\r|"};
  QTest::newRow("CR LF where CR is text") << QByteArray("\r\n\r\r\n") << false << QStringList{"|\r\n", "\r|\r\n"};
  QTest::newRow("empty") << QByteArray() << true << QStringList{};
}

void TstLineWalk::splitsByLineEnd() {
  QFETCH(QByteArray, text);
  QFETCH(bool, loneCrEndsLine);
  QFETCH(QStringList, pieces);
  QStringList seen;
  std::string joined;
  const auto visit = [&](std::string_view line, std::string_view eol) {
    seen << QString::fromLatin1(line.data(), qsizetype(line.size())) + '|' + QString::fromLatin1(eol.data(), qsizetype(eol.size()));
    joined.append(line).append(eol);
    return true;
  };
  if (loneCrEndsLine) WalkLines<LoneCr::EndsLine>(text.toStdString(), visit);
  else WalkLines<LoneCr::IsText>(text.toStdString(), visit);
  QCOMPARE(seen, pieces);
  QCOMPARE(QByteArray::fromStdString(joined), text);
}

void TstLineWalk::stopsWhenAsked() {
  std::vector<std::size_t> numbers;
  ForEachLine("a\rb\rc\r", [&](std::string_view, std::size_t number) {
    numbers.push_back(number);
    return number < 2;
  });
  QCOMPARE(numbers, (std::vector<std::size_t>{1, 2}));
}

// 20,000 lines ended by LF, CR LF or CR alone: each byte is looked at at
// most once by the search for each of the two line-end bytes, so CR-only
// text costs what its LF twin does. A walker that searched for the next LF
// from every line start again would look at 2 * 10^9 bytes here.
void TstLineWalk::workIsLinearForEveryLineEnd_data() {
  QTest::addColumn<QByteArray>("eol");
  QTest::newRow("LF") << QByteArray("\n");
  QTest::newRow("CR LF") << QByteArray("\r\n");
  QTest::newRow("CR alone") << QByteArray("\r");
  QTest::newRow("CR alone, doubled") << QByteArray("\r\r");
}

void TstLineWalk::workIsLinearForEveryLineEnd() {
  QFETCH(QByteArray, eol);
  constexpr std::size_t kLines = 20000;
  const std::string text = Lines(kLines, eol.toStdString());
  const std::string twin = Lines(kLines, "\n");
  std::size_t lines = 0, twinLines = 0;
  const std::size_t visited = VisitedBytes<LoneCr::EndsLine>(text, lines);
  const std::size_t twinVisited = VisitedBytes<LoneCr::EndsLine>(twin, twinLines);
  QCOMPARE(lines, kLines * static_cast<std::size_t>(eol.count('\r') == 2 ? 2 : 1));
  QCOMPARE(twinLines, kLines);
  QVERIFY2(visited <= 2 * text.size(), qPrintable(QString::number(visited)));
  QVERIFY2(visited <= 2 * twinVisited + 2 * kLines, qPrintable(QString::number(visited) + " against " + QString::number(twinVisited)));
  // The stores' walk, where only LF ends a line, is linear as well.
  QVERIFY(VisitedBytes<LoneCr::IsText>(text, lines) <= text.size());
}

QTEST_APPLESS_MAIN(TstLineWalk)
#include "tst_line_walk.moc"
