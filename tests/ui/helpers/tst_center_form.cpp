/*
 * Checks where a form is placed when it is centred on the screen or over a reference form. The
 * data rows call CenterPosition directly with a 9600 x 7200 twip screen and expect an optional
 * (left, top) pair in twips, or no pair when the window state rules out a move. The later slots
 * run CenterForm on real widgets at 15 twips per pixel and compare frame positions. A reference
 * with a negative width stands for no reference and is passed as a null pointer.
 */
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "ui/helpers/center_form.h"

using tolvane::CenterForm;
using tolvane::CenterPosition;
using tolvane::ScreenMetrics;
using tolvane::TwipsBounds;
using tolvane::WindowState;

Q_DECLARE_METATYPE(TwipsBounds)
Q_DECLARE_METATYPE(WindowState)

class TstCenterForm : public QObject {
  Q_OBJECT

 private slots:
  void centerPosition_data();
  void centerPosition();
  void centerFormOnScreen();
  void centerFormOverReference();
  void centerFormLeavesMinimisedWindow();
};

namespace {

// A reference whose size no row reads marks "centre on the screen".
const TwipsBounds kOnScreen{-1, -1, -1, -1};

// Only the width is read, so the other three fields of kOnScreen never matter.
bool IsOnScreen(const TwipsBounds& b) { return b.width < 0; }

}  // namespace

void TstCenterForm::centerPosition_data() {
  QTest::addColumn<TwipsBounds>("window");
  QTest::addColumn<TwipsBounds>("reference");
  QTest::addColumn<WindowState>("state");
  QTest::addColumn<bool>("moved");
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  const auto normal = WindowState::Normal;
  // Each reference row's expected point follows from this: x = 2505 + 4590/2 - 3930/2 = 2835, and
  // y = 1725 + 3750/2 - 2475/2 = 2363, with 2475/2 truncated to 1237.
  const TwipsBounds mainWindow{2505, 1725, 4590, 3750};

  QTest::newRow("centred on screen") << TwipsBounds{0, 0, 4590, 3750} << kOnScreen << normal << true << 2505 << 1725;
  QTest::newRow("odd width: 5009 div 2 = 2504")
      << TwipsBounds{0, 0, 4591, 3750} << kOnScreen << normal << true << 2504 << 1725;
  QTest::newRow("over reference") << TwipsBounds{0, 0, 3930, 2475} << mainWindow << normal << true << 2835 << 2363;
  // 2295 - 1965 = 330; halving the difference 659 first would give 329.
  QTest::newRow("each half truncated on its own")
      << TwipsBounds{0, 0, 3931, 2475} << mainWindow << normal << true << 2835 << 2363;
  // A left of 2504.5 gives 2504.5 + 2295 - 1965 = 2834.5, which is expected as 2834, and a top of
  // 2362.5 is expected as 2362.
  QTest::newRow("sum rounds half to even")
      << TwipsBounds{0, 0, 3930, 2475} << TwipsBounds{2504.5f, 1724.5f, 4590, 3750} << normal << true << 2834 << 2362;
  QTest::newRow("reference far left: left edge 0")
      << TwipsBounds{0, 0, 3930, 2475} << TwipsBounds{-5000, 1725, 4590, 3750} << normal << true << 0 << 2363;
  QTest::newRow("reference far up: top edge 0")
      << TwipsBounds{0, 0, 3930, 2475} << TwipsBounds{2505, -3000, 4590, 3750} << normal << true << 2835 << 0;
  // 8000 + 330 = 8330 is past 9600 - 3930 = 5670, so the left edge is pulled back to 5670.
  QTest::newRow("past right edge: left = SW - W")
      << TwipsBounds{0, 0, 3930, 2475} << TwipsBounds{8000, 1725, 4590, 3750} << normal << true << 5670 << 2363;
  QTest::newRow("past bottom edge: top = SH - H")
      << TwipsBounds{0, 0, 3930, 2475} << TwipsBounds{2505, 6000, 4590, 3750} << normal << true << 2835 << 4725;
  QTest::newRow("wider than screen, centred on screen: 0, no right-edge pull")
      << TwipsBounds{0, 0, 10000, 3750} << kOnScreen << normal << true << 0 << 1725;
  // Here 3000 + 2295 - 5000 = 295 is pulled to 9600 - 10000 = -400 and not clamped back to 0,
  // unlike the on-screen row above, where -200 becomes 0.
  QTest::newRow("wider than screen over reference: sticks out left")
      << TwipsBounds{0, 0, 10000, 2475} << TwipsBounds{3000, 1725, 4590, 3750} << normal << true << -400 << 2363;
  QTest::newRow("minimised: not moved")
      << TwipsBounds{0, 0, 3930, 2475} << mainWindow << WindowState::Minimised << false << 0 << 0;
  QTest::newRow("maximised: not moved")
      << TwipsBounds{0, 0, 4590, 3750} << kOnScreen << WindowState::Maximised << false << 0 << 0;
  // A width of 1e12 cannot fit a 32-bit coordinate, and the row expects x to be 0 while y is still
  // centred.
  QTest::newRow("reference beyond 32 bits: coordinate stays 0")
      << TwipsBounds{0, 0, 3930, 2475} << TwipsBounds{2505, 1725, 1e12f, 3750} << normal << true << 0 << 2363;
}

void TstCenterForm::centerPosition() {
  QFETCH(TwipsBounds, window);
  QFETCH(TwipsBounds, reference);
  QFETCH(WindowState, state);
  QFETCH(bool, moved);
  QFETCH(int, x);
  QFETCH(int, y);
  // The last two arguments are the screen's width and height in twips, the same for every row.
  const auto position = CenterPosition(window, IsOnScreen(reference) ? nullptr : &reference, state, 9600, 7200);
  QCOMPARE(position.has_value(), moved);
  if (position) {
    QCOMPARE(position->first, x);
    QCOMPARE(position->second, y);
  }
}

// The offscreen screen is 800 x 600 pixels: 12000 x 9000 twips at 15.
void TstCenterForm::centerFormOnScreen() {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  QWidget window;
  window.setFixedSize(300, 200);
  // Passed as its own reference, the window is centred on the screen, as the expected point shows,
  // and its size must stay as it was.
  CenterForm(window, window, ScreenMetrics{});
  QCOMPARE(window.frameGeometry().topLeft(), QPoint((screen.width() - 300) / 2, (screen.height() - 200) / 2));
  QCOMPARE(window.size(), QSize(300, 200));
}

void TstCenterForm::centerFormOverReference() {
  QWidget reference;
  // At 15 twips per pixel these widgets reproduce the mainWindow row of the data table.
  reference.setGeometry(167, 115, 306, 250);  // 2505, 1725, 4590 x 3750 twips
  QWidget window;
  window.setFixedSize(262, 165);  // 3930 x 2475 twips
  CenterForm(window, reference, ScreenMetrics{});
  // 2835 / 15 = 189, 2363 / 15 = 157.53
  QCOMPARE(window.frameGeometry().topLeft(), QPoint(189, 158));
}

void TstCenterForm::centerFormLeavesMinimisedWindow() {
  QWidget window;
  window.setGeometry(10, 20, 300, 200);
  window.setWindowState(Qt::WindowMinimized);
  const QPoint before = window.pos();
  // A minimised window is left where it was, and restoring the normal state below shows that only
  // the state stopped the move.
  CenterForm(window, window, ScreenMetrics{});
  QCOMPARE(window.pos(), before);
  window.setWindowState(Qt::WindowNoState);
  CenterForm(window, window, ScreenMetrics{});
  QVERIFY(window.pos() != before);  // the same window in the normal state is moved
}

QTEST_MAIN(TstCenterForm)
#include "tst_center_form.moc"
