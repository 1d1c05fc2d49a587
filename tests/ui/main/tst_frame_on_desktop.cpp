// The windows' frames as a window manager draws them: a fast two-step drag
// of the main window's frame corner, made through the X server as a hand
// makes it, ends with the window at its size and fully painted; the
// manager offers no maximising (and the dialogs no minimising) and what it
// does anyway is undone; with no manager the options dialog has an edge.
// Runs offscreen (the size and state changes a desktop sends), and on X11
// with no window manager, under openbox and under xfwm4 (scripts/on-xvfb).
#include <QScreen>

#include "../desktop.h"
#include "gui_harness.h"
#include "ui/dialogs/frm_guilt.h"
#include "ui/dialogs/frm_opts.h"
#include "ui/helpers/window_frame.h"

#include <cstring>

using namespace tolvane;
using namespace tolvane::test;

namespace {

constexpr QSize kMainSize(300, 220);

#ifdef TOLVANE_HAVE_XCB
xcb_window_t XId(const QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

// The pointer through the X server: moved to a point of the screen,
// button 1 pressed or released there.
void FakePointer(std::uint8_t type, QPoint at = {}) {
  const std::uint8_t detail = type == XCB_MOTION_NOTIFY ? 0 : 1;
  xcb_test_fake_input(X11(), type, detail, XCB_CURRENT_TIME, X11Root(), static_cast<std::int16_t>(at.x()),
                      static_cast<std::int16_t>(at.y()), XCB_NONE);
  std::free(xcb_get_input_focus_reply(X11(), xcb_get_input_focus(X11()), nullptr));  // dealt out
}

bool Viewable(const QWidget& window) {
  const XReply<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(X11(), xcb_get_window_attributes(X11(), XId(window)), nullptr), &std::free);
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

QStringList AllowedActions(const QWidget& window) {
  QStringList names;
  for (const std::uint32_t atom : X11Property(XId(window), "_NET_WM_ALLOWED_ACTIONS", XCB_ATOM_ATOM)) {
    const XReply<xcb_get_atom_name_reply_t> name(xcb_get_atom_name_reply(X11(), xcb_get_atom_name(X11(), atom), nullptr),
                                                 &std::free);
    if (name) names << QString::fromLatin1(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
  }
  return names;
}

// A request to the window manager about the window, as pagers and
// taskbars send them.
void AskManager(const QWidget& window, const char* type, std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = XId(window);
  message.type = X11Atom(type);
  message.data.data32[0] = a;
  message.data.data32[1] = b;
  message.data.data32[2] = c;
  message.data.data32[3] = 2;  // from a pager: the user's own wish
  xcb_send_event(X11(), 0, X11Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(X11());
}

int BorderWidth(const QWidget& window) {
  const XReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(X11(), xcb_get_geometry(X11(), XId(window)), nullptr),
                                                  &std::free);
  return geometry ? geometry->border_width : -1;
}
#endif

// The largest square of pure black in the image, scanned in steps: an area
// nothing painted. The window's texts and rings are at most two pixels
// thick.
int LargestBlackSquare(const QImage& image) {
  int largest = 0;
  for (int side = 4; side <= 64; side *= 2) {
    bool found = false;
    for (int y = 0; y + side <= image.height() && !found; y += side / 2) {
      for (int x = 0; x + side <= image.width() && !found; x += side / 2) {
        bool black = true;
        for (int j = y; j < y + side && black; ++j) {
          for (int i = x; i < x + side && black; ++i) black = (image.pixel(i, j) & 0xFFFFFF) == 0;
        }
        found = black;
      }
    }
    if (!found) break;
    largest = side;
  }
  return largest;
}

// Notes whether the window was ever minimised while watched.
struct StateWatch : QObject {
  QWidget& window;
  bool minimised = false;
  explicit StateWatch(QWidget& watched) : window(watched) { window.installEventFilter(this); }
  ~StateWatch() override { window.removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && window.isMinimized()) minimised = true;
    return false;
  }
};

// Runs `check` on the dialog the button opens, once it is shown, and
// closes it afterwards; gives whether a dialog came.
bool WithDialog(Harness& h, const char* button, const std::function<void(QWidget&)>& check) {
  bool came = false;
  OnNextModal([&](QWidget* modal) {
    came = QTest::qWaitForWindowExposed(modal);
    if (came) check(*modal);
  });
  h.Click(button);
  return came;
}

}  // namespace

class TstFrameOnDesktop : public QObject {
  Q_OBJECT

 private slots:
  // What a desktop sends when a frame is dragged or a pager maximises the
  // window: every size goes back to the load-time size.
  void sizesFromTheDesktopAreUndone_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("a new size") << "size";
    QTest::newRow("maximised") << "maximised";
    QTest::newRow("full screen") << "full screen";
  }

  void sizesFromTheDesktopAreUndone() {
    QFETCH(QString, how);
    Harness h;
    QVERIFY(h.Open());
    QWindow* handle = h.window->windowHandle();
    if (how == "size") handle->resize(400, 320);
    if (how == "maximised") handle->setWindowStates(Qt::WindowMaximized);
    if (how == "full screen") handle->setWindowStates(Qt::WindowFullScreen);
    QTest::qWait(300);
    QTRY_COMPARE(h.window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen), Qt::WindowStates());
    QTRY_COMPARE(handle->size(), kMainSize);
    QCOMPARE(h.window->size(), kMainSize);
    QCOMPARE(DesktopSize(*h.window), std::optional<QSize>(kMainSize));
    QCOMPARE(h.window->minimumSize(), kMainSize);
    QCOMPARE(h.window->maximumSize(), kMainSize);
  }

  // A dialog minimised anyway comes back at once, and its main window with it.
  void dialogsComeBackFromMinimised_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("options") << "Command1(3)";
    QTest::newRow("about") << "Command1(1)";
  }

  void dialogsComeBackFromMinimised() {
    QFETCH(QString, button);
    if (OnX11() && !WindowManagerRuns()) QSKIP("no window manager: nothing minimises a window");
    Harness h;
    QVERIFY(h.Open());
    bool seenMinimised = false, back = false, mainBack = false;
    const auto minimise = [&](QWidget& dialog) {
      StateWatch watch(dialog);
      dialog.windowHandle()->setWindowStates(Qt::WindowMinimized);
      h.window->windowHandle()->setWindowStates(Qt::WindowMinimized);
      QTest::qWait(300);
      seenMinimised = watch.minimised;
      back = QTest::qWaitFor([&] { return !dialog.isMinimized() && dialog.isVisible(); }, 5000);
      mainBack = QTest::qWaitFor([&] { return !h.window->isMinimized(); }, 5000);
#ifdef TOLVANE_HAVE_XCB
      if (OnX11()) {
        back = back && QTest::qWaitFor([&] { return Viewable(dialog); }, 5000);
        mainBack = mainBack && QTest::qWaitFor([&] { return Viewable(*h.window); }, 5000);
      }
#endif
    };
    QVERIFY(WithDialog(h, qPrintable(button), minimise));
    // Offscreen the platform minimises whatever it is asked to; a window
    // manager may refuse to minimise a window whose frame offers no such
    // thing.
    if (!OnX11()) QVERIFY(seenMinimised);
    QVERIFY(back);
    QVERIFY(mainBack);
  }

#ifdef TOLVANE_HAVE_XCB
  // The corner grip dragged in two quick moves, three times over: each
  // time the window ends at its size, and what the screen shows of it is
  // painted all over.
  void fastFrameDragSpringsBack() {
    if (!OnX11() || !WindowManagerRuns()) QSKIP("no window manager: nothing to drag the frame by");
    Harness h;
    QVERIFY(h.Open());
    QTRY_COMPARE(X11Property(XId(*h.window), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).size(), std::size_t{4});
    for (int drag = 1; drag <= 3; ++drag) {
      const QRect client = X11ScreenRect(XId(*h.window));
      const std::vector<std::uint32_t> extents = X11Property(XId(*h.window), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
      const int right = static_cast<int>(extents[1]);
      const int bottom = static_cast<int>(extents[3]);
      // The middle of the frame's bottom-right corner.
      const QPoint grip(client.right() + std::max(1, (right + 1) / 2), client.bottom() + std::max(1, (bottom + 1) / 2));
      FakePointer(XCB_MOTION_NOTIFY, grip);
      QTest::qWait(100);
      FakePointer(XCB_BUTTON_PRESS, grip);
      QTest::qWait(50);
      // The window answers each move while the button is still held, as
      // it does under a hand: the manager drops what it asks for then.
      FakePointer(XCB_MOTION_NOTIFY, grip + QPoint(50, 50));
      QTest::qWait(40);
      FakePointer(XCB_MOTION_NOTIFY, grip + QPoint(100, 100));
      QTest::qWait(40);
      FakePointer(XCB_BUTTON_RELEASE, grip + QPoint(100, 100));
      QTest::qWait(500);
      const QString at = QString("drag %1 from (%2,%3)").arg(drag).arg(grip.x()).arg(grip.y());
      QTRY_VERIFY2(X11ScreenRect(XId(*h.window)).size() == kMainSize,
                   qPrintable(at + QString(": %1x%2 on the screen")
                                       .arg(X11ScreenRect(XId(*h.window)).width())
                                       .arg(X11ScreenRect(XId(*h.window)).height())));
      QCOMPARE(h.window->size(), kMainSize);
      QTest::qWait(200);  // painted after the last change
      const QRect shown = X11ScreenRect(XId(*h.window));
      const QImage image =
          h.window->screen()->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height()).toImage();
      QCOMPARE(image.size(), kMainSize);
      QVERIFY2(LargestBlackSquare(image) < 8, qPrintable(at + ": an unpainted area"));
    }
  }

  // What the window manager offers for each window: moving and closing
  // all of them, minimising only the main window, resizing and maximising
  // none.
  void framesOfferOnlyTheirButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("minimises");
    QTest::newRow("main window") << QString() << true;
    QTest::newRow("options") << "Command1(3)" << false;
    QTest::newRow("about") << "Command1(1)" << false;
  }

  void framesOfferOnlyTheirButtons() {
    QFETCH(QString, button);
    QFETCH(bool, minimises);
    if (!OnX11() || !WindowManagerRuns()) QSKIP("no window manager: no frame buttons");
    Harness h;
    QVERIFY(h.Open());
    QStringList allowed;
    const auto read = [&](QWidget& window) {
      static_cast<void>(QTest::qWaitFor([&] { return !AllowedActions(window).isEmpty(); }, 5000));
      allowed = AllowedActions(window);
    };
    if (button.isEmpty()) {
      read(*h.window);
    } else {
      QVERIFY(WithDialog(h, qPrintable(button), read));
    }
    const QString list = allowed.join(' ');
    QVERIFY2(allowed.contains("_NET_WM_ACTION_CLOSE"), qPrintable(list));
    QVERIFY2(allowed.contains("_NET_WM_ACTION_MOVE"), qPrintable(list));
    QVERIFY2(!allowed.contains("_NET_WM_ACTION_RESIZE"), qPrintable(list));
    QVERIFY2(!allowed.contains("_NET_WM_ACTION_MAXIMIZE_HORZ"), qPrintable(list));
    QVERIFY2(!allowed.contains("_NET_WM_ACTION_MAXIMIZE_VERT"), qPrintable(list));
    QVERIFY2(allowed.contains("_NET_WM_ACTION_MINIMIZE") == minimises, qPrintable(list));
  }

  // Asked of the window manager as a pager asks: the dialog minimised
  // (WM_CHANGE_STATE), the main window maximised and full-screen
  // (_NET_WM_STATE). The dialog and its main window stay on the screen;
  // the main window keeps its size.
  void managerRequestsLeaveWindowsAsTheyAre() {
    if (!OnX11() || !WindowManagerRuns()) QSKIP("no window manager to ask");
    Harness h;
    QVERIFY(h.Open());
    enum : std::uint32_t { kIconic = 3, kAdd = 1 };
    for (const char* state : {"_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN"}) {
      AskManager(*h.window, "_NET_WM_STATE", kAdd, X11Atom(state),
                 std::strcmp(state, "_NET_WM_STATE_FULLSCREEN") == 0 ? 0 : X11Atom("_NET_WM_STATE_MAXIMIZED_VERT"));
      QTest::qWait(500);
      QTRY_VERIFY2(X11ScreenRect(XId(*h.window)).size() == kMainSize, state);
      QCOMPARE(h.window->size(), kMainSize);
    }
    for (const char* button : {"Command1(3)", "Command1(1)"}) {
      bool viewable = false;
      QVERIFY(WithDialog(h, button, [&](QWidget& dialog) {
        AskManager(dialog, "WM_CHANGE_STATE", kIconic);
        QTest::qWait(500);
        viewable = QTest::qWaitFor([&] { return Viewable(dialog) && Viewable(*h.window); }, 5000);
      }));
      QVERIFY2(viewable, button);
    }
  }

  // Nothing frames the options dialog: the X server's border edges it,
  // one pixel just outside the client area, which stays where Qt put it.
  void unframedOptionsDialogHasAnEdge() {
    if (!OnX11() || WindowManagerRuns()) QSKIP("only where no window manager frames windows");
    Harness h;
    QVERIFY(h.Open());
    QRect client, qtGeometry;
    int border = -1;
    QImage ring, inside;
    QVERIFY(WithDialog(h, "Command1(3)", [&](QWidget& dialog) {
      QTest::qWait(200);
      border = BorderWidth(dialog);
      client = X11ScreenRect(XId(dialog));
      qtGeometry = dialog.geometry();
      const QRect around = client.adjusted(-1, -1, 1, 1);
      ring = dialog.screen()->grabWindow(0, around.x(), around.y(), around.width(), around.height()).toImage();
      inside = dialog.grab().toImage();
    }));
    QCOMPARE(border, 1);
    QCOMPARE(client, qtGeometry);
    QCOMPARE(client.size(), QSize(256, 141));
    // The ring is one colour all round, unlike the main window beneath, and
    // the client area shows the dialog as it draws itself.
    const QRgb edge = ring.pixel(0, 0);
    for (int x = 0; x < ring.width(); ++x) {
      QCOMPARE(ring.pixel(x, 0), edge);
      QCOMPARE(ring.pixel(x, ring.height() - 1), edge);
    }
    for (int y = 0; y < ring.height(); ++y) {
      QCOMPARE(ring.pixel(0, y), edge);
      QCOMPARE(ring.pixel(ring.width() - 1, y), edge);
    }
    QVERIFY(edge != inside.pixel(0, 0));
    QCOMPARE(ring.pixel(1, 1), inside.pixel(0, 0));
  }
#endif
};

QTEST_MAIN(TstFrameOnDesktop)
#include "tst_frame_on_desktop.moc"
