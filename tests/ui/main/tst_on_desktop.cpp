// The three windows on the desktop the test runs on: each outer frame lands
// where the centring arithmetic puts it, measured from the desktop itself,
// and after every message box and dialog the keyboard works in the main
// window again, typed through the X server as a person types. Runs
// offscreen, and on X11 with and without a window manager
// (scripts/on-xvfb): without one nothing but the program itself gives the
// focus back.
#include <QHash>
#include <QMessageBox>
#include <QScreen>

#include "../desktop.h"
#include "gui_harness.h"
#include "ui/helpers/center_form.h"
#include "ui/helpers/twips.h"
#include "ui/main/message_box_sink.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Where the arithmetic puts the window's outer corner, from the frames the
// desktop drew: centred on the screen, or over the reference.
QPoint ExpectedCorner(const QWidget& window, const QWidget* reference) {
  const ScreenMetrics metrics;
  const auto twips = [](const QRect& r) {
    return TwipsBounds{r.x() * 15.0f, r.y() * 15.0f, r.width() * 15.0f, r.height() * 15.0f};
  };
  const QSize screen = window.screen()->geometry().size();
  const TwipsBounds bounds = twips(MeasuredOuterRect(window));
  const TwipsBounds over = reference != nullptr ? twips(MeasuredOuterRect(*reference)) : TwipsBounds{};
  const auto corner = CenterPosition(bounds, reference != nullptr ? &over : nullptr, WindowState::Normal,
                                     screen.width() * 15.0f, screen.height() * 15.0f);
  return corner ? QPoint(TwipsToPixelsX(corner->first, metrics), TwipsToPixelsY(corner->second, metrics)) : QPoint();
}

bool WithinOnePixel(QPoint a, QPoint b) { return qAbs(a.x() - b.x()) <= 1 && qAbs(a.y() - b.y()) <= 1; }

QString Placement(const QWidget& window, const QWidget* reference) {
  return QString("%1: outer corner at (%2,%3), expected (%4,%5)")
      .arg(window.objectName())
      .arg(MeasuredOuterRect(window).x())
      .arg(MeasuredOuterRect(window).y())
      .arg(ExpectedCorner(window, reference).x())
      .arg(ExpectedCorner(window, reference).y());
}

// Notes each window's outer rectangle the moment it first appears on the
// screen, before anything could move it again.
struct FirstSight : QObject {
  QHash<const QWindow*, QRect> outer;

  FirstSight() { qApp->installEventFilter(this); }
  ~FirstSight() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched->isWindowType()) {
      const auto* window = static_cast<const QWindow*>(watched);
      if (window->isExposed() && !outer.contains(window)) outer.insert(window, MeasuredOuterRect(*window));
    }
    return false;
  }

  QPoint CornerOf(const QWidget& widget) const { return outer.value(widget.windowHandle()).topLeft(); }
};

// On X11 the frame is known before the show, so the window appears in its
// place; xfwm4 misreports the frame of the about dialog, which has no title
// bar, so that dialog is placed again right after it appears.
bool PlacedBeforeShown(const QWidget& window) {
  if (!OnX11()) return false;
  return !(window.objectName() == QLatin1String("frmGuilt") && WindowManagerName() == QLatin1String("Xfwm4"));
}

// A main window whose messages are real message boxes, driven by keys.
struct KeyboardHarness {
  Harness h;
  MessageBoxSink boxes;
  DesktopKeyboard keys;
  QStringList shown;  // what each modal window showed, by object name

  bool Open() {
    h.window = std::make_unique<FrmTime>(h.settings, h.metrics, h.regional, boxes, FixedToday);
    h.window->SetUrlOpener([](const QUrl&) { return true; });
    h.window->show();
    return QTest::qWaitForWindowActive(h.window.get()) && QTest::qWaitFor([this] { return KeysGoTo(*h.window); }, 10000);
  }

  // Presses `open` in the main window; once the modal window it opens is
  // active, presses `close` in it. Gives whether `close` closed it: a key
  // X sends elsewhere leaves it open, and the watcher then closes it. A
  // button pressed by its access key clicks a moment later, so this waits
  // for the modal window to come and go.
  bool OpenAndCloseByKeys(Qt::Key open, Qt::KeyboardModifiers openModifiers, Qt::Key close,
                          Qt::KeyboardModifiers closeModifiers = Qt::NoModifier) {
    struct Outcome {
      bool done = false;
      bool closed = false;
    };
    auto outcome = std::make_shared<Outcome>();
    OnNextModal([this, outcome, close, closeModifiers](QWidget* modal) {
      shown << modal->objectName();
      const auto active = [modal] {
        return QGuiApplication::focusWindow() == modal->windowHandle() && KeysGoTo(*modal);
      };
      if (QTest::qWaitFor(active, 10000)) {
        keys.Key(close, closeModifiers);
        outcome->closed = QTest::qWaitFor([modal] { return !modal->isVisible(); }, 10000);
      }
      outcome->done = true;
    });
    keys.Key(open, openModifiers);
    return QTest::qWaitFor([outcome] { return outcome->done; }, 25000) && outcome->closed;
  }

  // The main window has the keyboard back: it is active and a typed
  // character lands in the focused field.
  bool TypesInto(QLineEdit* field, const char* character) {
    if (!QTest::qWaitFor([this] { return h.window->isActiveWindow() && KeysGoTo(*h.window); }, 10000)) return false;
    if (QApplication::focusWidget() != field) return false;
    const QString before = field->text();
    keys.Type(QString::fromLatin1(character));
    return QTest::qWaitFor([&] { return field->text() != before && field->text().contains(character); }, 10000);
  }
};

}  // namespace

class TstOnDesktop : public QObject {
  Q_OBJECT

 private slots:
  void mainWindowCentredOnTheScreen() {
    FirstSight sight;
    Harness h;
    QVERIFY(h.Open());
    const FrmTime& w = *h.window;
    QTRY_VERIFY2(WithinOnePixel(MeasuredOuterRect(w).topLeft(), ExpectedCorner(w, nullptr)),
                 qPrintable(Placement(w, nullptr)));
    if (PlacedBeforeShown(w)) QVERIFY(WithinOnePixel(sight.CornerOf(w), ExpectedCorner(w, nullptr)));
    QCOMPARE(w.size(), QSize(300, 220));
  }

  void dialogsCentredOverTheMainWindow_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QSize>("size");
    QTest::newRow("options") << "Command1(3)" << "frmOpts" << QSize(256, 141);
    QTest::newRow("about") << "Command1(1)" << "frmGuilt" << QSize(210, 187);
  }

  void dialogsCentredOverTheMainWindow() {
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QSize, size);
    FirstSight sight;
    Harness h;
    QVERIFY(h.Open());
    QTRY_VERIFY(WithinOnePixel(MeasuredOuterRect(*h.window).topLeft(), ExpectedCorner(*h.window, nullptr)));
    QString name, placement, firstPlacement;
    bool placed = false, placedAtFirstSight = true;
    OnNextModal([&](QWidget* modal) {
      name = modal->objectName();
      if (!QTest::qWaitForWindowExposed(modal)) return;
      const auto there = [&] {
        return WithinOnePixel(MeasuredOuterRect(*modal).topLeft(), ExpectedCorner(*modal, h.window.get()));
      };
      placed = QTest::qWaitFor(there, 3000);
      placement = Placement(*modal, h.window.get());
      if (PlacedBeforeShown(*modal)) {
        placedAtFirstSight = WithinOnePixel(sight.CornerOf(*modal), ExpectedCorner(*modal, h.window.get()));
        firstPlacement =
            QString("first seen at (%1,%2)").arg(sight.CornerOf(*modal).x()).arg(sight.CornerOf(*modal).y());
      }
      QCOMPARE(modal->size(), size);
    });
    h.Click(qPrintable(button));
    QCOMPARE(name, dialog);
    QVERIFY2(placed, qPrintable(placement));
    QVERIFY2(placedAtFirstSight, qPrintable(firstPlacement + "; " + placement));
  }

  // "Please enter a number": OK by the keyboard, then the count field has
  // the focus and takes what is typed; Alt+C then calculates again.
  void keyboardBackAfterAMessageBox() {
    KeyboardHarness k;
    QVERIFY(k.Open());
    k.h.Field(1)->setText(QStringLiteral("12abc"));
    QVERIFY(k.OpenAndCloseByKeys(Qt::Key_C, Qt::AltModifier, Qt::Key_Return));
    QCOMPARE(k.shown, QStringList{"messageBox"});
    QVERIFY(k.TypesInto(k.h.Field(1), "7"));
    QVERIFY(k.OpenAndCloseByKeys(Qt::Key_C, Qt::AltModifier, Qt::Key_Return));
    QCOMPARE(k.shown, QStringList({"messageBox", "messageBox"}));
  }

  // Options by Alt+O, closed with Esc; About by Alt+A, closed with Alt+C:
  // each time the start field takes the keys again.
  void keyboardBackAfterEachDialog() {
    KeyboardHarness k;
    QVERIFY(k.Open());
    QLineEdit* start = k.h.Field(0);
    QCOMPARE(QApplication::focusWidget(), start);
    QVERIFY(k.OpenAndCloseByKeys(Qt::Key_O, Qt::AltModifier, Qt::Key_Escape));
    QVERIFY(k.TypesInto(start, "1"));
    QVERIFY(k.OpenAndCloseByKeys(Qt::Key_A, Qt::AltModifier, Qt::Key_C, Qt::AltModifier));
    QVERIFY(k.TypesInto(start, "2"));
    QCOMPARE(k.shown, QStringList({"frmOpts", "frmGuilt"}));
  }
};

QTEST_MAIN(TstOnDesktop)
#include "tst_on_desktop.moc"
