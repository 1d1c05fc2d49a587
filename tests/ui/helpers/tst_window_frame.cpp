// The frame a desktop gives a window, and moving a window by its outer
// corner. Runs offscreen, where Qt learns the frame (2 pixels a side) only
// when it creates the window, and on X11 with and without a window manager,
// where the manager is asked before the window is shown, and on Windows,
// whose frame is laid out when the native window is made. The frame drawn
// is measured from the X server or from Windows' window rectangle, not
// through the code under test.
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

// The frame around the window as the X server has it: from the window's
// top-level ancestor (the window manager's frame, or the window itself
// when nothing frames it) to the window's own rectangle on the screen.
QMargins FrameAroundOnScreen(const QWidget& window) {
#ifdef TOLVANE_HAVE_XCB
  const auto id = static_cast<xcb_window_t>(window.winId());
  xcb_window_t top = id;
  for (xcb_window_t parent = X11Parent(top); parent != XCB_NONE && parent != X11Root(); parent = X11Parent(top)) {
    top = parent;
  }
  const XReply<xcb_get_geometry_reply_t> outer(xcb_get_geometry_reply(X11(), xcb_get_geometry(X11(), top), nullptr),
                                               &std::free);
  const QRect client = X11ScreenRect(id);
  if (!outer || client.isNull()) return {};
  const QRect frame(outer->x, outer->y, outer->width + 2 * outer->border_width,
                    outer->height + 2 * outer->border_width);
  return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                  frame.bottom() - client.bottom());
#elif defined(Q_OS_WIN)
  if (!OnWindows()) return {};
  const QRect outer = WindowsRect(*window.windowHandle(), true);
  const QRect client = WindowsRect(*window.windowHandle(), false);
  return QMargins(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                  outer.bottom() - client.bottom());
#else
  static_cast<void>(window);
  return {};
#endif
}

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
    QCOMPARE(learnt.has_value(), OnX11() || OnWindows());
    // Placed by the program, as every window of it is: a window manager
    // left to place an undecorated window itself may never tell Qt where.
    window.move(120, 90);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (learnt) {
      // A window manager may still be framing the window when it is first
      // exposed: the frame is measured again on every try.
      QTRY_COMPARE(FrameAroundOnScreen(window), *learnt);
      // Windows draws every frame itself, with no window manager.
      if (!WindowManagerRuns() && !OnWindows()) QCOMPARE(*learnt, QMargins());
    }
    // Openbox frames an undecorated window without always telling Qt where
    // it put it: Qt's own idea of that window's place can stay at the
    // frame-relative (0,0). Its size and every other kind's place agree.
    if (kind == Kind::Untitled && WindowManagerName() == QLatin1String("Openbox")) {
      QTRY_COMPARE(OuterGeometry(window).size(), MeasuredOuterRect(window).size());
    } else {
      QTRY_COMPARE(OuterGeometry(window), MeasuredOuterRect(window));
    }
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
