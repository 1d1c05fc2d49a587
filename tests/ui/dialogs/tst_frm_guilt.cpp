#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/ui/accessible_names.h"
#include "tests/ui/centred.h"
#include "tests/ui/ring_pixels.h"
#include "ui/dialogs/frm_guilt.h"
#include "ui/helpers/window_frame.h"

using namespace tolvane;

namespace {

template <typename T = QWidget>
T* Find(QWidget& dialog, const QString& name) {
  T* widget = dialog.findChild<T*>(name);
  if (widget == nullptr) qFatal("no widget named %s", qPrintable(name));
  return widget;
}

// Records the addresses handed to the browser; answers as told.
struct Recorder {
  QList<QUrl> opened;
  bool answer = true;
  UrlOpener Opener() {
    return [this](const QUrl& url) {
      opened << url;
      return answer;
    };
  }
};

QColor LinkColour(QWidget& dialog) {
  return Find<QLabel>(dialog, "Label1(1)")->palette().color(QPalette::WindowText);
}

const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

}  // namespace

class TstFrmGuilt : public QObject {
  Q_OBJECT

 private slots:
  void layout_data();
  void layout();
  void frameAndFonts();
  void addresses();
  void pictureShownOnActivation();
  void clicks_data();
  void clicks();
  void labelDoubleClickOpensOnce();
  void closeButtonCloses();
  void ownFrameEdge();
  void linkColourFollowsPointer();
  void reopenedDialogStartsBlack();
  void defaultOpenerRefuses_data();
  void defaultOpenerRefuses();
  void bevelKeptOnSurface();
  void controlsNamed_data();
  void controlsNamed();
};

void TstFrmGuilt::layout_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QRect>("pixels");
  QTest::addColumn<bool>("upArrow");
  QTest::newRow("DispPic") << "DispPic" << QString() << QRect(8, 20, 192, 112) << false;
  QTest::newRow("Web site") << "Command1(2)" << "&Web site" << QRect(8, 160, 65, 21) << true;
  QTest::newRow("Close") << "Command1(1)" << "&Close" << QRect(152, 160, 50, 21) << false;
  QTest::newRow("Donate") << "Command1(0)" << "&Donate" << QRect(84, 160, 60, 21) << false;
  QTest::newRow("Label1(0)") << "Label1(0)" << "Tolvane? was created by:" << QRect(8, 3, 193, 17) << false;
  QTest::newRow("address label") << "Label1(1)" << HomePageUrl().toString() << QRect(8, 136, 193, 17) << true;
}

void TstFrmGuilt::layout() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QRect, pixels);
  QFETCH(bool, upArrow);
  FrmGuilt dialog(ScreenMetrics{}, nullptr, [](const QUrl&) { return true; });
  QWidget* widget = Find(dialog, name);
  QCOMPARE(widget->geometry(), pixels);
  QCOMPARE(widget->cursor().shape(), upArrow ? Qt::UpArrowCursor : Qt::ArrowCursor);
  if (auto* button = qobject_cast<QPushButton*>(widget)) QCOMPARE(button->text(), caption);
  if (auto* label = qobject_cast<QLabel*>(widget); label && name != "DispPic") {
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
  }
}

void TstFrmGuilt::frameAndFonts() {
  FrmGuilt dialog(ScreenMetrics{}, nullptr, [](const QUrl&) { return true; });
  QCOMPARE(dialog.size(), QSize(210, 187));
  QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
  const Qt::WindowFlags flags = dialog.windowFlags();
  QVERIFY(flags & Qt::CustomizeWindowHint);
  QVERIFY(!(flags & (Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                     Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  QVERIFY(dialog.windowTitle().isEmpty());
  QVERIFY(dialog.font().bold());
  QVERIFY(Find(dialog, "Label1(1)")->font().bold());
  for (const char* regular : {"Command1(0)", "Command1(1)", "Command1(2)", "Label1(0)"}) {
    QVERIFY2(!Find(dialog, regular)->font().bold(), regular);
    QCOMPARE(Find(dialog, regular)->font().pointSizeF(), 8.25);
  }
  // Tab order: Web site, Close, Donate.
  QCOMPARE(Find(dialog, "Command1(2)")->nextInFocusChain(), Find(dialog, "Command1(1)"));
  QCOMPARE(Find(dialog, "Command1(1)")->nextInFocusChain(), Find(dialog, "Command1(0)"));
}

void TstFrmGuilt::addresses() {
  const QUrl home = HomePageUrl();
  const QUrl donate = DonationPageUrl();
  QVERIFY(home.isValid());
  QVERIFY(home.scheme() == "https" || home.scheme() == "http");
  QCOMPARE(donate.scheme(), home.scheme());
  QCOMPARE(donate.host(), home.host());
  QCOMPARE(donate.path(), QString("/tl_donate.html"));
}

void TstFrmGuilt::pictureShownOnActivation() {
  QWidget mainWindow;
  mainWindow.setGeometry(167, 115, 306, 250);
  FrmGuilt dialog(ScreenMetrics{}, &mainWindow, [](const QUrl&) { return true; });
  QVERIFY(CentredOver(OuterGeometry(dialog), OuterGeometry(mainWindow)));
  // With the offscreen desktop's frames (Windows draws taller ones):
  // 2505 + 2295 - 1575 = 3225 (215 px); 1725 + 1875 - 1402 = 2198 (146.5 px).
  if (QGuiApplication::platformName() != QLatin1String("windows")) {
    QCOMPARE(dialog.frameGeometry().topLeft(), QPoint(215, 147));
  }
  QWidget* picture = Find(dialog, "DispPic");
  QVERIFY(picture->isHidden());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QTRY_VERIFY(picture->isVisible());

  const QImage logo(":/res/logo.bmp");
  QCOMPARE(logo.size(), QSize(190, 110));
  QCOMPARE(logo.format(), QImage::Format_Indexed8);
  QCOMPARE(logo.colorCount(), 256);
  // Unscaled at the top left of the picture, light grey beyond it.
  const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(shown.copy(0, 0, 190, 110), logo.convertToFormat(QImage::Format_RGB32));
  QCOMPARE(QColor(shown.pixel(191, 50)), QColor(192, 192, 192));
  QCOMPARE(QColor(shown.pixel(50, 111)), QColor(192, 192, 192));
}

void TstFrmGuilt::clicks_data() {
  QTest::addColumn<QString>("target");
  QTest::addColumn<bool>("openerSucceeds");
  QTest::addColumn<QUrl>("opened");
  QTest::newRow("Donate") << "Command1(0)" << true << DonationPageUrl();
  QTest::newRow("Web site") << "Command1(2)" << true << HomePageUrl();
  QTest::newRow("address label") << "Label1(1)" << true << HomePageUrl();
  QTest::newRow("'created by' label") << "Label1(0)" << true << HomePageUrl();
  QTest::newRow("Donate, browser fails") << "Command1(0)" << false << DonationPageUrl();
  QTest::newRow("Web site, browser fails") << "Command1(2)" << false << HomePageUrl();
}

// Opening an address leaves the dialog open, whether or not it worked.
void TstFrmGuilt::clicks() {
  QFETCH(QString, target);
  QFETCH(bool, openerSucceeds);
  QFETCH(QUrl, opened);
  Recorder recorder;
  recorder.answer = openerSucceeds;
  FrmGuilt dialog(ScreenMetrics{}, nullptr, recorder.Opener());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QTest::mouseClick(Find(dialog, target), Qt::LeftButton);
  QCOMPARE(recorder.opened, QList<QUrl>{opened});
  QVERIFY(dialog.isVisible());
  QTest::mouseClick(Find(dialog, target), Qt::RightButton);
  QCOMPARE(recorder.opened.size(), 1);  // only the left button clicks
}

// The second click of a double click is no second click.
void TstFrmGuilt::labelDoubleClickOpensOnce() {
  Recorder recorder;
  FrmGuilt dialog(ScreenMetrics{}, nullptr, recorder.Opener());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // What the window system sends for a double click: press, release, the
  // second press as a double click, release.
  QWidget* label = Find(dialog, "Label1(1)");
  QTest::mousePress(label, Qt::LeftButton);
  QTest::mouseRelease(label, Qt::LeftButton);
  QTest::mouseDClick(label, Qt::LeftButton);
  QTest::mouseRelease(label, Qt::LeftButton);
  QCOMPARE(recorder.opened, QList<QUrl>{HomePageUrl()});
  QTest::mouseClick(Find(dialog, "Label1(1)"), Qt::LeftButton);
  QCOMPARE(recorder.opened.size(), 2);  // and the next single click counts again
}

// With no title bar the window system draws no frame: the dialog's own
// surface carries a raised edge, light at the top left, dark at the bottom
// right.
void TstFrmGuilt::ownFrameEdge() {
  FrmGuilt dialog(ScreenMetrics{}, nullptr, [](const QUrl&) { return true; });
  const QImage image = dialog.grab().toImage();
  const QPalette palette = dialog.palette();
  const QRgb light = palette.color(QPalette::Light).rgb();
  const QRgb shadow = palette.color(QPalette::Shadow).rgb();
  QCOMPARE(image.pixel(0, 0), light);
  QCOMPARE(image.pixel(image.width() / 2, 0), light);
  QCOMPARE(image.pixel(0, image.height() / 2), light);
  QCOMPARE(image.pixel(image.width() - 1, image.height() - 1), shadow);
  QCOMPARE(image.pixel(image.width() / 2, image.height() - 1), shadow);
  QCOMPARE(image.pixel(image.width() - 1, image.height() / 2), shadow);
}

void TstFrmGuilt::closeButtonCloses() {
  Recorder recorder;
  FrmGuilt dialog(ScreenMetrics{}, nullptr, recorder.Opener());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QTest::mouseClick(Find(dialog, "Command1(1)"), Qt::LeftButton);
  QVERIFY(!dialog.isVisible());
  QVERIFY(recorder.opened.isEmpty());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QTest::keyClick(dialog.focusWidget(), Qt::Key_C, Qt::AltModifier);
  QTRY_VERIFY(!dialog.isVisible());
}

void TstFrmGuilt::linkColourFollowsPointer() {
  FrmGuilt dialog(ScreenMetrics{}, nullptr, [](const QUrl&) { return true; });
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QTRY_VERIFY(Find(dialog, "DispPic")->isVisible());
  QCOMPARE(LinkColour(dialog), kBlack);

  const struct {
    const char* over;  // a control, or "" for the dialog's own surface
    QColor colour;
  } moves[] = {
      {"Label1(0)", kBlue},   {"", kBlack},          {"Label1(1)", kBlue}, {"DispPic", kBlack},
      {"Label1(1)", kBlue},   {"Command1(2)", kBlack}, {"Label1(0)", kBlue}, {"Command1(0)", kBlack},
  };
  for (const auto& move : moves) {
    QWidget* target = *move.over ? Find(dialog, move.over) : &dialog;
    const QPoint at = *move.over ? target->rect().center() : QPoint(204, 100);  // right of the picture
    QTest::mouseMove(target, at);
    QTRY_COMPARE(LinkColour(dialog), move.colour);
  }

  // Straight out of the dialog from the address label: it stays blue.
  QTest::mouseMove(Find(dialog, "Label1(1)"), QPoint(5, 5));
  QTRY_COMPARE(LinkColour(dialog), kBlue);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(Find(dialog, "Label1(1)"), &leave);
  QCoreApplication::sendEvent(&dialog, &leave);
  QCOMPARE(LinkColour(dialog), kBlue);
}

void TstFrmGuilt::reopenedDialogStartsBlack() {
  {
    FrmGuilt first(ScreenMetrics{}, nullptr, [](const QUrl&) { return true; });
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QTest::mouseMove(Find(first, "Label1(1)"), QPoint(5, 5));
    QTRY_COMPARE(LinkColour(first), kBlue);
    first.accept();
  }
  FrmGuilt second(ScreenMetrics{}, nullptr, [](const QUrl&) { return true; });
  QCOMPARE(LinkColour(second), kBlack);
  QVERIFY(Find(second, "DispPic")->isHidden());
}

void TstFrmGuilt::defaultOpenerRefuses_data() {
  QTest::addColumn<QUrl>("url");
  QTest::newRow("local file") << QUrl("file:///etc/passwd");
  QTest::newRow("local path") << QUrl::fromLocalFile("/usr/bin/xterm");
  QTest::newRow("ftp") << QUrl("ftp://tolvane.example/");
  QTest::newRow("mail") << QUrl("mailto:someone@tolvane.example");
  QTest::newRow("script") << QUrl("javascript:alert(1)");
  QTest::newRow("relative") << QUrl("tl_donate.html");
  QTest::newRow("no host") << QUrl("https://");
  QTest::newRow("empty") << QUrl();
}

void TstFrmGuilt::defaultOpenerRefuses() {
  QFETCH(QUrl, url);
  QVERIFY(!DefaultUrlOpener()(url));
}

// DispPic at 120, 300, 2880 x 1680 twips, gap 1, sunken, 1 ring: pixel
// rectangle (7, 19)-(200, 132), grey left and top, white right and bottom.
// The ring is on the dialog's surface from the start, picture hidden or not.
void TstFrmGuilt::bevelKeptOnSurface() {
  FrmGuilt dialog(ScreenMetrics{}, nullptr, [](const QUrl&) { return true; });
  const QRgb background = dialog.palette().color(QPalette::Window).rgb();
  const QRect box(QPoint(7, 19), QPoint(200, 132));
  const QRect picture = Find(dialog, "DispPic")->geometry();
  QString mismatch = test::CheckRings(dialog.grab().toImage(), box, 1, 0xFF808080, 0xFFFFFFFF, background, 1);
  QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QTRY_VERIFY(Find(dialog, "DispPic")->isVisible());
  mismatch = test::CheckRings(dialog.grab().toImage(), box, 1, 0xFF808080, 0xFFFFFFFF, background, 1, picture);
  QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TstFrmGuilt::controlsNamed_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("described");
  QTest::newRow("logo") << "DispPic" << "Maker's logo" << false;
  QTest::newRow("Web site") << "Command1(2)" << "Web site" << true;
  QTest::newRow("Close") << "Command1(1)" << "Close" << true;
  QTest::newRow("Donate") << "Command1(0)" << "Donate" << true;
  QTest::newRow("maker line") << "Label1(0)" << "Tolvane? was created by:" << true;
  QTest::newRow("address") << "Label1(1)" << HomePageUrl().toString() << true;
}

// The dialog has no caption; it is named all the same.
void TstFrmGuilt::controlsNamed() {
  QFETCH(QString, control);
  QFETCH(QString, name);
  QFETCH(bool, described);
  FrmGuilt dialog(ScreenMetrics{}, nullptr, [](const QUrl&) { return true; });
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QTRY_VERIFY(Find<QWidget>(dialog, "DispPic")->isVisible());
  QCOMPARE(test::AccessibleText(&dialog, QAccessible::Name), QString("About Tolvane"));
  QWidget* widget = Find<QWidget>(dialog, control);
  QCOMPARE(test::GivenName(widget), name);
  QCOMPARE(!test::AccessibleText(widget, QAccessible::Description).isEmpty(), described);
  const QStringList unnamed = test::UnnamedControls(dialog);
  QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

QTEST_MAIN(TstFrmGuilt)
#include "tst_frm_guilt.moc"
