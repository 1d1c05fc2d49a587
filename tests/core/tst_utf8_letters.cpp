// Cutting UTF-8 text to a byte budget: named cases, well-formed and not,
// and a sweep over well-formed texts checked by Qt's own UTF-8 reading.
#include <QtTest>

#include <random>
#include <string>

#include "core/utf8_letters.h"

using namespace tolvane;

class TstUtf8Letters : public QObject {
  Q_OBJECT

 private slots:
  void utf8Prefix_data();
  void utf8Prefix();
  void utf8PrefixOfWellFormedTexts();
};

void TstUtf8Letters::utf8Prefix_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<int>("maxBytes");
  QTest::addColumn<QByteArray>("prefix");
  QTest::newRow("short enough") << QByteArray("abc") << 5 << QByteArray("abc");
  QTest::newRow("cut between characters") << QByteArray("ab\xC3\xA9") << 2 << QByteArray("ab");
  QTest::newRow("cut inside a two-byte character") << QByteArray("a\xC3\xA9") << 2 << QByteArray("a");
  QTest::newRow("cut inside a four-byte character") << QByteArray("a\xF0\x9F\x93\x85") << 4 << QByteArray("a");
  QTest::newRow("cut after a four-byte character") << QByteArray("\xF0\x9F\x93\x85x") << 4
                                                   << QByteArray("\xF0\x9F\x93\x85");
  QTest::newRow("continuation bytes alone") << QByteArray(600, '\xB0') << 511 << QByteArray(511, '\xB0');
  QTest::newRow("a whole character before a stray continuation byte")
      << QByteArray("\xC3\xA9\x80x") << 2 << QByteArray("\xC3\xA9");
  QTest::newRow("cut after a stray continuation byte") << QByteArray("\xC3\xA9\x80x") << 3
                                                       << QByteArray("\xC3\xA9\x80");
  QTest::newRow("an overlong form is bytes of their own") << QByteArray("a\xC0\xAF") << 2 << QByteArray("a\xC0");
  QTest::newRow("an encoded surrogate is bytes of their own") << QByteArray("\xED\xA0\x80") << 2
                                                              << QByteArray("\xED\xA0");
  QTest::newRow("a sequence cut short in the text") << QByteArray("a\xE2\x82x") << 2 << QByteArray("a\xE2");
}

void TstUtf8Letters::utf8Prefix() {
  QFETCH(QByteArray, text);
  QFETCH(int, maxBytes);
  QFETCH(QByteArray, prefix);
  const std::string bytes = text.toStdString();
  QCOMPARE(QByteArray::fromStdString(std::string(Utf8Prefix(bytes, static_cast<std::size_t>(maxBytes)))), prefix);
}

// Texts of random characters of one to four bytes, cut at every budget:
// the prefix is the longest that Qt reads as whole UTF-8.
void TstUtf8Letters::utf8PrefixOfWellFormedTexts() {
  std::mt19937 random(20240315);
  const char32_t firsts[] = {0x20, 0x80, 0x800, 0x10000};
  const char32_t spans[] = {0x5F, 0x780, 0xD000, 0x100000};
  for (int round = 0; round < 200; ++round) {
    QString text;
    for (int k = 0; k < 12; ++k) {
      const int width = static_cast<int>(random() % 4);
      char32_t c = firsts[width] + random() % spans[width];
      if (c >= 0xD800 && c <= 0xDFFF) c = 0xE000;  // no surrogates
      text += QString::fromUcs4(&c, 1);
    }
    const std::string bytes = text.toUtf8().toStdString();
    for (std::size_t budget = 0; budget <= bytes.size(); ++budget) {
      const QByteArray prefix = QByteArray::fromStdString(std::string(Utf8Prefix(bytes, budget)));
      QVERIFY(prefix.size() <= static_cast<qsizetype>(budget));
      QVERIFY2(prefix.isValidUtf8(), prefix.toHex().constData());
      // The next whole character would not have fitted.
      const QString rest = QString::fromUtf8(QByteArray::fromStdString(bytes.substr(prefix.size())));
      if (!rest.isEmpty()) {
        const qsizetype next = QStringView(rest).left(rest.at(0).isHighSurrogate() ? 2 : 1).toUtf8().size();
        QVERIFY(prefix.size() + next > static_cast<qsizetype>(budget));
      }
    }
  }
}

QTEST_APPLESS_MAIN(TstUtf8Letters)
#include "tst_utf8_letters.moc"
