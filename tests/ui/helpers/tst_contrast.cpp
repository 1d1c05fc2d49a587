// Contrast ratios against known values of the measure, and the colours
// that replace unreadable ones: the same where readable, readable and of
// the same hue where not.
#include <QColor>
#include <QTest>

#include "ui/helpers/contrast.h"

using namespace tolvane;

// Checks ContrastRatio against fixed values, and checks which text colour ReadableColor picks for
// a given background.
class TstContrast : public QObject {
  Q_OBJECT

 private slots:
  void ratio_data();
  void ratio();
  void readableKeptAsItIs_data();
  void readableKeptAsItIs();
  void unreadableMadeReadable_data();
  void unreadableMadeReadable();
};

void TstContrast::ratio_data() {
  QTest::addColumn<QColor>("a");
  QTest::addColumn<QColor>("b");
  QTest::addColumn<double>("expected");
  QTest::newRow("black on white, the largest") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
  // The ratio does not depend on the order of its arguments.
  QTest::newRow("white on black, either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
  QTest::newRow("a colour on itself") << QColor(0x35, 0x35, 0x35) << QColor(0x35, 0x35, 0x35) << 1.0;
  // The lightest grey readable on white is #767676; #777777 just fails.
  QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
  // Together with the row above, this places the readability threshold between 4.48 and 4.54.
  QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
  QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
  QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
  // This pair is also the first unreadable case in the data further down.
  QTest::newRow("black on dark grey, the old result line") << QColor(Qt::black) << QColor(0x35, 0x35, 0x35) << 1.71;
}

void TstContrast::ratio() {
  QFETCH(QColor, a);
  QFETCH(QColor, b);
  QFETCH(double, expected);
  // Expected values are given to two decimals, hence the 0.01 tolerance, and the actual ratio is
  // printed when a row fails.
  QVERIFY2(qAbs(ContrastRatio(a, b) - expected) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
}

void TstContrast::readableKeptAsItIs_data() {
  QTest::addColumn<QColor>("wanted");
  QTest::addColumn<QColor>("background");
  QTest::newRow("black on the light scheme") << QColor(Qt::black) << QColor(0xEF, 0xEF, 0xEF);
  QTest::newRow("dark red on the light scheme") << QColor(192, 0, 0) << QColor(0xEF, 0xEF, 0xEF);
  QTest::newRow("link blue on the light scheme") << QColor(0, 0, 255) << QColor(0xEF, 0xEF, 0xEF);
  QTest::newRow("dark red on classic grey") << QColor(192, 0, 0) << QColor(0xF0, 0xF0, 0xF0);
  QTest::newRow("black on mid grey") << QColor(Qt::black) << QColor(0x80, 0x80, 0x80);
  QTest::newRow("white on dark grey") << QColor(Qt::white) << QColor(0x35, 0x35, 0x35);
}

void TstContrast::readableKeptAsItIs() {
  QFETCH(QColor, wanted);
  QFETCH(QColor, background);
  // A readable colour must come back exactly equal, not merely close.
  QCOMPARE(ReadableColor(wanted, background), wanted);
}

void TstContrast::unreadableMadeReadable_data() {
  QTest::addColumn<QColor>("wanted");
  QTest::addColumn<QColor>("background");
  // True where the replacement must be lighter than the wanted colour, as on the dark backgrounds,
  // and false on white, where it must be darker.
  QTest::addColumn<bool>("lighter");
  QTest::newRow("black on dark grey") << QColor(Qt::black) << QColor(0x35, 0x35, 0x35) << true;
  QTest::newRow("dark red on dark grey") << QColor(192, 0, 0) << QColor(0x35, 0x35, 0x35) << true;
  QTest::newRow("dark red on black") << QColor(192, 0, 0) << QColor(Qt::black) << true;
  QTest::newRow("link blue on dark blue") << QColor(0, 0, 255) << QColor(0x1E, 0x2A, 0x3A) << true;
  QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << false;
  // Yellow is already light, so on white it has to be made darker.
  QTest::newRow("yellow on white") << QColor(Qt::yellow) << QColor(Qt::white) << false;
}

// Readable with room to spare, moved away from the background, and of the
// same hue for a coloured text.
void TstContrast::unreadableMadeReadable() {
  QFETCH(QColor, wanted);
  QFETCH(QColor, background);
  QFETCH(bool, lighter);
  const QColor shown = ReadableColor(wanted, background);
  // 5.4 is well above the 4.54 of the lightest readable grey, so a result that is only just
  // readable fails.
  QVERIFY2(ContrastRatio(shown, background) >= 5.4, qPrintable(shown.name()));
  // Comparing luminances checks only the direction of the change, not the exact shade chosen.
  QCOMPARE(RelativeLuminance(shown) > RelativeLuminance(wanted), lighter);
  // QColor gives greys a hue of -1, so only coloured text has its hue compared, within 2 degrees.
  if (wanted.hslSaturation() > 0) {
    QVERIFY2(qAbs(shown.hslHue() - wanted.hslHue()) <= 2, qPrintable(shown.name()));
  }
}

QTEST_MAIN(TstContrast)
#include "tst_contrast.moc"
