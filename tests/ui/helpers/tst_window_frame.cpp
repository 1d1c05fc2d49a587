// The frame a desktop gives a window, and moving a window by its outer
// corner. Runs offscreen, where Qt learns the frame (2 pixels a side) only
// when it creates the window, and on X11 with and without a window manager,
// where the manager is asked before the window is shown. The frame drawn
// is measured from the X server, not through the code under test.
#include <QDialog>
#include <QTest>

#include "../desktop.h"
#include "ui/helpers/window_frame.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

enum class Kind { Titled, Tool, Untitled };

// The three kinds of top-level window the program has: the main window
// with a caption, the options dialog's tool frame, and the about dialog
// without a title bar, whose size Qt misreads before it exists.
void Dress(QDialog& window, Kind kind) {
  switch (kind) {
    case Kind::Titled:
      window.setWindowTitle(QStringLiteral("Titled"));
      break;
    case Kind::Tool:
      window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
      window.setWindowTitle(QStringLiteral("Tool"));
      break;
    case Kind::Untitled:
      window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
      break;
  }
  window.setFixedSize(210, 187);
}

// Xfwm4 answers the frame request for a window without a title bar with
// the frame of a captioned one, then draws none; CenterForm checks the
// frame after the first show and places such a window again.
bool ManagerMisanswers(Kind kind) {
  return kind == Kind::Untitled && WindowManagerName() == QLatin1String("Xfwm4");
}

constexpr char kMisanswered[] = "xfwm4 answers the frame request of an undecorated window with a captioned frame";

}  // namespace

Q_DECLARE_METATYPE(Kind)

class TstWindowFrame : public QObject {
  Q_OBJECT

 private slots:
  void hiddenWindowCountsTheKeptFrame() {
    QDialog window;
    Dress(window, Kind::Untitled);
    QCOMPARE(OuterGeometry(window).size(), QSize(210, 187));  // not 209 x 186
    RememberFrame(window, QMargins(1, 20, 1, 5));
    QCOMPARE(OuterGeometry(window).size(), QSize(212, 212));
    QCOMPARE(RememberedFrame(window), QMargins(1, 20, 1, 5));
  }

  void kinds_data() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("with a caption") << Kind::Titled;
    QTest::newRow("tool window") << Kind::Tool;
    QTest::newRow("without a title bar") << Kind::Untitled;
  }

  // What is learnt before the show is the frame the desktop then draws;
  // where nothing can be learnt (offscreen) the answer says so.
  void learntFrameIsTheFrameDrawn_data() { kinds_data(); }
  void learntFrameIsTheFrameDrawn() {
    QFETCH(Kind, kind);
    if (ManagerMisanswers(kind)) QSKIP(kMisanswered);
    QDialog window;
    Dress(window, kind);
    const std::optional<QMargins> learnt = LearnFrame(window);
    QCOMPARE(learnt.has_value(), OnX11());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect client(window.mapToGlobal(QPoint(0, 0)), window.size());
    if (learnt) {
      QTRY_COMPARE(MeasuredOuterRect(window), client.marginsAdded(*learnt));
      if (!WindowManagerRuns()) QCOMPARE(*learnt, QMargins());
    }
    QTRY_COMPARE(OuterGeometry(window), MeasuredOuterRect(window));
  }

  // Placed by the outer corner before the show, whether or not the native
  // window exists yet, and while shown.
  void movedByTheOuterCorner_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("created");
    QTest::newRow("captioned, not yet created") << Kind::Titled << false;
    QTest::newRow("captioned, created") << Kind::Titled << true;
    QTest::newRow("tool window, created") << Kind::Tool << true;
    QTest::newRow("without a title bar, created") << Kind::Untitled << true;
  }

  void movedByTheOuterCorner() {
    QFETCH(Kind, kind);
    QFETCH(bool, created);
    if (created && ManagerMisanswers(kind)) QSKIP(kMisanswered);
    QDialog window;
    Dress(window, kind);
    if (created) {
      window.winId();
      if (!LearnFrame(window)) {
        // Offscreen Qt knows the frame of a created window; keep it as
        // LearnFrame keeps a window manager's answer.
        const std::optional<QMargins> known = ShownFrame(window);
        QVERIFY(known.has_value());
        RememberFrame(window, *known);
      }
    }
    MoveOuterTo(window, QPoint(50, 60));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(MeasuredOuterRect(window).topLeft(), QPoint(50, 60));

    MoveOuterTo(window, QPoint(120, 90));
    QTRY_COMPARE(MeasuredOuterRect(window).topLeft(), QPoint(120, 90));
    QCOMPARE(window.size(), QSize(210, 187));
  }
};

QTEST_MAIN(TstWindowFrame)
#include "tst_window_frame.moc"
