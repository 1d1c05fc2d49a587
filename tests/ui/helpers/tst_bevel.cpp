/*
 * Checks the bevel helpers at two levels. The pure functions are checked against worked numbers:
 * BevelRect turns a control's twip rectangle and a gap into a pixel box, BevelLines turns that box
 * into coloured line segments in twips, and BevelColoursOn picks the highlight and shadow for a
 * background. Painting is checked through BevelHost, a widget whose paint event draws the bevel
 * around its only child; the grabbed image is compared pixel by pixel with the expected rings.
 * DrawBevelLines is also called on a bare image to show that it leaves the painter's pen and
 * render hints as they were, and draws nothing for rejected input.
 */
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <array>
#include <vector>

#include "ui/helpers/bevel.h"
#include "ui/helpers/twips.h"
#include "tests/ui/ring_pixels.h"

using namespace tolvane;

namespace {

// Opaque ARGB highlight and shadow; shadowOnBackground expects these for every background lighter
// than the shadow.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kBackground = 0xFF0AC81E;  // a colour neither ring uses

// A parent window that frames its one child control on every paint.
class BevelHost : public QWidget {
 public:
  // The host has a fixed 320 x 200 size and fills its background from its palette, so every pixel
  // the bevel leaves untouched reads exactly as the background colour.
  BevelHost(QRect childTwips, std::int16_t gap, std::int16_t style, std::int16_t lines, QRgb background = kBackground)
      : gap_(gap), style_(style), lines_(lines) {
    setFixedSize(320, 200);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(background));
    setPalette(pal);
    child_ = new QWidget(this);
    child_->setObjectName("control");
    // Places the child with the same twips conversion the dialogs use, so the pixel boxes match
    // those of the real panel and picture.
    SetTwipsGeometry(*child_, childTwips.x(), childTwips.y(), childTwips.width(), childTwips.height(), metrics_);
  }

 protected:
  // Draws the rings on the parent around the child on every paint; the child itself paints
  // nothing.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    DrawBevel(painter, *child_, gap_, style_, lines_, metrics_);
  }

 private:
  // Default metrics, declared before the child, are already built when the constructor body
  // converts the child's twips.
  ScreenMetrics metrics_;
  QWidget* child_ = nullptr;
  std::int16_t gap_, style_, lines_;
};

}  // namespace

class TstBevel : public QObject {
  Q_OBJECT

 private slots:
  void bevelRect_data();
  void bevelRect();
  void linesOfOptionsPanel();
  void linesOfAboutPicture();
  void nothingForOtherStylesOrNoLines_data();
  void nothingForOtherStylesOrNoLines();
  void ringPixels_data();
  void ringPixels();
  void painterStateKept_data();
  void painterStateKept();
  void shadowOnBackground_data();
  void shadowOnBackground();
  void ringsOnDarkBackground_data();
  void ringsOnDarkBackground();
};

void TstBevel::bevelRect_data() {
  QTest::addColumn<QRectF>("twips");
  QTest::addColumn<int>("gap");
  QTest::addColumn<QRect>("pixels");  // left, top, right, bottom as a rect's corners
  QTest::newRow("options panel, gap 2") << QRectF(120, 120, 3615, 1475) << 2 << QRect(QPoint(6, 6), QPoint(250, 108));
  // Gap 1: 300 twips give 20 px, minus the gap gives 19; 2880 twips give 192 px, so the last pixel
  // is 8 + 192 - 1 = 199, and the gap makes it 200.
  QTest::newRow("about picture, gap 1") << QRectF(120, 300, 2880, 1680) << 1 << QRect(QPoint(7, 19), QPoint(200, 132));
  // With gap 0 the box is the control's own pixels: 150 twips are 10 px, from 8 to 17 inclusive.
  QTest::newRow("gap 0 lies on the control") << QRectF(120, 120, 150, 150) << 0 << QRect(QPoint(8, 8), QPoint(17, 17));
  // 29.5 rounds to 30 (2 pixels), 44.5 to 44 (2 pixels): halves go to even.
  QTest::newRow("operands round half to even") << QRectF(29.5, 44.5, 30, 30) << 0 << QRect(QPoint(2, 2), QPoint(3, 4));
  // 600000 twips are 40000 px, past the 16-bit range, so the right edge is held at 32767.
  QTest::newRow("far edge beyond 16 bits is held at 32767")
      << QRectF(0, 0, 600000, 15) << 0 << QRect(QPoint(0, 0), QPoint(32767, 0));
}

void TstBevel::bevelRect() {
  QFETCH(QRectF, twips);
  QFETCH(int, gap);
  QFETCH(QRect, pixels);
  const BevelPixelRect rect = BevelRect(twips.x(), twips.y(), twips.width(), twips.height(),
                                        static_cast<std::int16_t>(gap), ScreenMetrics{});
  QCOMPARE(QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)), pixels);
}

void TstBevel::linesOfOptionsPanel() {
  // Twips are pixels times 15: 6 gives 90, 250 gives 3750 and 108 gives 1620. The inner ring comes
  // first, in the order left, top, right, bottom; the outer ring sits one pixel, 15 twips, further
  // out. The right and bottom lines reach 15 twips past the corner, and the colours are plain
  // 24-bit RGB values without alpha.
  const auto lines = BevelLines(kBevelRaised, 2, {6, 6, 250, 108}, ScreenMetrics{});
  const std::vector<std::array<int, 5>> expected = {
      {90, 90, 90, 1620, 0xFFFFFF},     {90, 90, 3750, 90, 0xFFFFFF},
      {3750, 90, 3750, 1635, 0x808080}, {90, 1620, 3765, 1620, 0x808080},
      {75, 75, 75, 1635, 0xFFFFFF},     {75, 75, 3765, 75, 0xFFFFFF},
      {3765, 75, 3765, 1650, 0x808080}, {75, 1635, 3780, 1635, 0x808080},
  };
  QCOMPARE(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& e = expected[i];
    QCOMPARE((std::array<int, 5>{lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2, int(lines[i].color)}), e);
  }
}

void TstBevel::linesOfAboutPicture() {
  // Sunken swaps the colours, grey on the left and top and white on the right and bottom; one line
  // gives a single ring.
  const auto lines = BevelLines(kBevelSunken, 1, {7, 19, 200, 132}, ScreenMetrics{});
  const std::vector<std::array<int, 5>> expected = {
      {105, 285, 105, 1980, 0x808080},
      {105, 285, 3000, 285, 0x808080},
      {3000, 285, 3000, 1995, 0xFFFFFF},
      {105, 1980, 3015, 1980, 0xFFFFFF},
  };
  QCOMPARE(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    QCOMPARE((std::array<int, 5>{lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2, int(lines[i].color)}),
             expected[i]);
  }
}

void TstBevel::nothingForOtherStylesOrNoLines_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<int>("lines");
  QTest::addColumn<QRect>("rect");
  const QRect panel(QPoint(6, 6), QPoint(250, 108));
  // Only styles 0 and 1 draw, and only for a positive number of lines.
  QTest::newRow("style 2") << 2 << 2 << panel;
  QTest::newRow("style -1") << -1 << 1 << panel;
  QTest::newRow("lines 0") << 0 << 0 << panel;
  QTest::newRow("lines negative") << 1 << -3 << panel;
  // 2200 px times 15 is 33000 twips, past the 16-bit range, so no line is produced.
  QTest::newRow("twips beyond 16 bits") << 0 << 1 << QRect(QPoint(6, 6), QPoint(2200, 108));
}

void TstBevel::nothingForOtherStylesOrNoLines() {
  QFETCH(int, style);
  QFETCH(int, lines);
  QFETCH(QRect, rect);
  const BevelPixelRect pixels{static_cast<std::int16_t>(rect.left()), static_cast<std::int16_t>(rect.top()),
                              static_cast<std::int16_t>(rect.right()), static_cast<std::int16_t>(rect.bottom())};
  QVERIFY(BevelLines(static_cast<std::int16_t>(style), static_cast<std::int16_t>(lines), pixels, ScreenMetrics{})
              .empty());

  // Draws on a background-filled image and compares it with a freshly filled one, which proves
  // that no pixel changed.
  QImage image(300, 150, QImage::Format_RGB32);
  image.fill(kBackground);
  QPainter painter(&image);
  DrawBevelLines(painter, static_cast<std::int16_t>(style), static_cast<std::int16_t>(lines), pixels, ScreenMetrics{});
  painter.end();
  QImage blank(300, 150, QImage::Format_RGB32);
  blank.fill(kBackground);
  QCOMPARE(image, blank);
}

void TstBevel::ringPixels_data() {
  QTest::addColumn<QRect>("controlTwips");
  QTest::addColumn<int>("gap");
  QTest::addColumn<int>("style");
  QTest::addColumn<int>("rings");
  QTest::addColumn<QRect>("box");
  QTest::newRow("options panel raised, 2 rings")
      << QRect(120, 120, 3615, 1475) << 2 << 0 << 2 << QRect(QPoint(6, 6), QPoint(250, 108));
  QTest::newRow("about picture sunken, 1 ring")
      << QRect(120, 300, 2880, 1680) << 1 << 1 << 1 << QRect(QPoint(7, 19), QPoint(200, 132));
}

// Every pixel in and around the rings, the inside of the control included
// (the child paints nothing), is either the ring's colour or untouched.
void TstBevel::ringPixels() {
  QFETCH(QRect, controlTwips);
  QFETCH(int, gap);
  QFETCH(int, style);
  QFETCH(int, rings);
  QFETCH(QRect, box);
  BevelHost host(controlTwips, static_cast<std::int16_t>(gap), static_cast<std::int16_t>(style),
                 static_cast<std::int16_t>(rings));
  const QImage image = host.grab().toImage();
  // Raised puts the white on the top and left; sunken swaps the two colours.
  const QRgb light = style == 0 ? kWhite : kGrey;
  const QRgb dark = style == 0 ? kGrey : kWhite;
  const QString mismatch = test::CheckRings(image, box, rings, light, dark, kBackground, 3);
  QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
  // The corners of the innermost ring: top-right and bottom-left take the
  // right and bottom edges' colour.
  QCOMPARE(image.pixel(box.topLeft()), light);
  QCOMPARE(image.pixel(box.topRight()), dark);
  QCOMPARE(image.pixel(box.bottomLeft()), dark);
  QCOMPARE(image.pixel(box.bottomRight()), dark);
  // The offset reaches the corners of the outermost ring: with 2 rings it is one pixel further
  // out.
  const QPoint out(rings - 1, rings - 1);
  QCOMPARE(image.pixel(box.topLeft() - out), light);
  QCOMPARE(image.pixel(box.bottomRight() + out), dark);
}

void TstBevel::painterStateKept_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<int>("lines");
  QTest::newRow("raised, 2 rings") << 0 << 2;
  QTest::newRow("style 2 draws nothing") << 2 << 1;
  QTest::newRow("lines 0 draws nothing") << 1 << 0;
}

void TstBevel::painterStateKept() {
  QFETCH(int, style);
  QFETCH(int, lines);
  QImage image(300, 150, QImage::Format_RGB32);
  image.fill(kBackground);
  QPainter painter(&image);
  // An unusual pen with antialiasing on; both must be back after the call, including for the rows
  // that draw nothing.
  const QPen pen(QColor(200, 10, 10), 3, Qt::DashLine);
  painter.setPen(pen);
  painter.setRenderHint(QPainter::Antialiasing, true);
  DrawBevelLines(painter, static_cast<std::int16_t>(style), static_cast<std::int16_t>(lines), {6, 6, 250, 108},
                 ScreenMetrics{});
  QCOMPARE(painter.pen(), pen);
  QVERIFY(painter.testRenderHint(QPainter::Antialiasing));
}

// The colours stay white and grey wherever the shadow is darker than the
// background (every light scheme, the classic grey one included). Where
// it is not, both are the background's own grey or hue: two fifths of the
// way to white and three fifths of the way to black, so that the highlight
// is no glaring white line and the shadow the darkest of the three again.
void TstBevel::shadowOnBackground_data() {
  QTest::addColumn<QRgb>("background");
  QTest::addColumn<uint>("highlight");
  QTest::addColumn<uint>("shadow");
  QTest::newRow("light scheme grey") << QRgb(0xFFEFEFEF) << 0xFFFFFFu << 0x808080u;
  QTest::newRow("classic grey") << QRgb(0xFFC0C0C0) << 0xFFFFFFu << 0x808080u;
  QTest::newRow("white") << QRgb(0xFFFFFFFF) << 0xFFFFFFu << 0x808080u;
  // 0x81 is just lighter than the 0x80 shadow, so the default white and grey still apply.
  QTest::newRow("just lighter than the shadow") << QRgb(0xFF818181) << 0xFFFFFFu << 0x808080u;
  // 128 + 127 * 2/5 = 178, 128 * 2/5 = 51
  QTest::newRow("as light as the shadow") << QRgb(0xFF808080) << 0xB2B2B2u << 0x333333u;
  // 53 + 202 * 2/5 = 133, 53 * 2/5 = 21
  QTest::newRow("dark grey scheme") << QRgb(0xFF353535) << 0x858585u << 0x151515u;
  // red 30, green 42, blue 58 (blue in the highest byte): 30 + 90, 42 + 85,
  // 58 + 78 and 12, 16, 23
  QTest::newRow("dark blue scheme") << QRgb(0xFF1E2A3A) << 0x887F78u << 0x17100Cu;
}

void TstBevel::shadowOnBackground() {
  QFETCH(QRgb, background);
  QFETCH(uint, highlight);
  QFETCH(uint, shadow);
  const ScreenMetrics metrics;
  // Returns metrics with only the colours changed: the twip scale must stay that of the input.
  const ScreenMetrics colours = BevelColoursOn(metrics, QColor::fromRgb(background));
  QCOMPARE(colours.ShadowColor, shadow);
  QCOMPARE(colours.HighlightColor, highlight);
  QCOMPARE(colours.PixelTwipsX, metrics.PixelTwipsX);
}

void TstBevel::ringsOnDarkBackground_data() {
  QTest::addColumn<int>("style");
  QTest::newRow("raised") << 0;
  QTest::newRow("sunken") << 1;
}

// On a dark background raised still means light above and left, dark
// below and right, in greys of the background's own: lighter and darker
// than it, no white.
void TstBevel::ringsOnDarkBackground() {
  QFETCH(int, style);
  constexpr QRgb kDark = 0xFF353535;
  constexpr QRgb kDarkHighlight = 0xFF858585;
  constexpr QRgb kDarkShadow = 0xFF151515;
  // The host's palette background is the dark grey, so the rings must take the dark scheme's
  // colours, the same values as in the dark grey row of shadowOnBackground.
  BevelHost host(QRect(120, 120, 3615, 1475), 2, static_cast<std::int16_t>(style), 2, kDark);
  const QImage image = host.grab().toImage();
  // Sunken swaps the two greys, just as it swaps white and grey on a light background.
  const QRgb light = style == 0 ? kDarkHighlight : kDarkShadow;
  const QRgb dark = style == 0 ? kDarkShadow : kDarkHighlight;
  const QString mismatch =
      test::CheckRings(image, QRect(QPoint(6, 6), QPoint(250, 108)), 2, light, dark, kDark, 3);
  QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// QTEST_MAIN supplies main, and the moc include is needed for the Q_OBJECT class declared in this
// source.
QTEST_MAIN(TstBevel)
#include "tst_bevel.moc"
