// Twips per pixel from the screen's dots per inch, and the bevel colours.
#include <QTest>

#include <limits>

#include "platform/screen_metrics.h"

using namespace tolvane;

class TstScreenMetrics : public QObject {
  Q_OBJECT

 private slots:
  void pixelTwips_data();
  void pixelTwips();
};

// Each row gives the twips per pixel reported on each axis and the whole number expected in the
// metrics, so one row can check a rule on one axis while the other axis shows it is left alone.
void TstScreenMetrics::pixelTwips_data() {
  QTest::addColumn<double>("twipsX");
  QTest::addColumn<double>("twipsY");
  QTest::addColumn<int>("pixelX");
  QTest::addColumn<int>("pixelY");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  QTest::newRow("120 dpi taken as 96: 12,12 give 15,15") << 12.0 << 12.0 << 15 << 15;
  QTest::newRow("96 dpi: 15,15") << 15.0 << 15.0 << 15 << 15;
  QTest::newRow("axes decided apart: 10,12 give 10,15") << 10.0 << 12.0 << 10 << 15;
  QTest::newRow("halves to even: 12.5 gives 12, 13.5 gives 14") << 12.5 << 13.5 << 12 << 14;
  // An exact 12 becomes 15, but 11.9 and 12.1 round to 12 and stay 12, so the check for 12 is made
  // on the value before rounding.
  QTest::newRow("near 12 is no 12: 11.9 gives 12") << 11.9 << 12.1 << 12 << 12;
  QTest::newRow("144 dpi: 10") << 1440.0 / 144 << 1440.0 / 144 << 10 << 10;
  QTest::newRow("not a number gives 15") << nan << 10.0 << 15 << 10;
  QTest::newRow("beyond 16 bits gives 15: 32768") << 10.0 << 32768.0 << 10 << 15;
  QTest::newRow("last 16-bit value kept: 32767") << 32767.0 << 10.0 << 32767 << 10;
}

void TstScreenMetrics::pixelTwips() {
  QFETCH(double, twipsX);
  QFETCH(double, twipsY);
  QFETCH(int, pixelX);
  QFETCH(int, pixelY);
  const ScreenMetrics metrics = InitScreenMetrics(twipsX, twipsY);
  QCOMPARE(metrics.PixelTwipsX, pixelX);
  QCOMPARE(metrics.PixelTwipsY, pixelY);
  // The two colours are the same whatever twips are given, so every row checks them.
  QCOMPARE(metrics.HighlightColor, 0xFFFFFFu);
  QCOMPARE(metrics.ShadowColor, 0x808080u);
}

QTEST_APPLESS_MAIN(TstScreenMetrics)
#include "tst_screen_metrics.moc"
