// The three windows under a dark colour scheme, measured on their rendered
// pixels: every text against its background reaches a contrast of 4.5:1,
// the fixed black and the dark red of the result lines included, and the
// bevels still read as raised and sunken. The light scheme's own pixels
// are checked by the layout, bevel and dialog tests.
#include <QCheckBox>
#include <QListWidget>
#include <QMap>

#include "gui_harness.h"
#include "ui/dialogs/frm_guilt.h"
#include "ui/dialogs/frm_biz_days.h"
#include "ui/dialogs/frm_opts.h"
#include "ui/helpers/contrast.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// A dark scheme as desktops give it: light text on dark grey, darker
// fields, and the frame shades around the window colour.
QPalette DarkPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  p.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEC));
  p.setColor(QPalette::Base, QColor(0x2D, 0x2D, 0x2D));
  p.setColor(QPalette::AlternateBase, QColor(0x3A, 0x3A, 0x3A));
  p.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEC));
  p.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3A));
  p.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEC));
  p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
  p.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
  p.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
  p.setColor(QPalette::Dark, QColor(0x1E, 0x1E, 0x1E));
  p.setColor(QPalette::Shadow, QColor(0x10, 0x10, 0x10));
  p.setColor(QPalette::Highlight, QColor(0x21, 0x5D, 0x9C));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
  p.setColor(QPalette::ToolTipText, QColor(0xEE, 0xEE, 0xEC));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    p.setColor(QPalette::Disabled, role, QColor(0x91, 0x91, 0x91));
  }
  return p;
}

struct Contrast {
  double best = 1;     // the highest contrast of a pixel against the background
  int readable = 0;    // pixels of at least 4.5:1
  QColor background;   // the area's commonest colour
};

// The text's contrast in an area of an image: its commonest colour is the
// background; the strongest pixel is the text's own colour, where the
// stems of the glyphs are fully covered.
Contrast Measure(const QImage& image, QRect area) {
  QMap<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000];
  }
  Contrast result;
  QRgb commonest = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > counts.value(commonest)) commonest = it.key();
  }
  result.background = QColor::fromRgb(commonest);
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const double ratio = ContrastRatio(QColor::fromRgb(it.key()), result.background);
    result.best = std::max(result.best, ratio);
    if (ratio >= kReadableContrast) result.readable += it.value();
  }
  return result;
}

// The widget's text area in the window's image, inside any frame it draws.
QRect TextArea(const QWidget& widget, const QWidget& window) {
  QRect area(widget.mapTo(&window, QPoint(0, 0)), widget.size());
  if (qobject_cast<const QLabel*>(&widget) != nullptr) return area;
  if (qobject_cast<const QAbstractButton*>(&widget) != nullptr &&
      qobject_cast<const QPushButton*>(&widget) == nullptr) {
    return area.adjusted(widget.height() + 2, 0, 0, 0);  // the caption, right of the indicator
  }
  return area.adjusted(3, 3, -3, -3);
}

QString CheckTexts(const QImage& image, const QWidget& window, const QStringList& names) {
  QStringList faults;
  for (const QString& name : names) {
    const QWidget* widget = window.findChild<QWidget*>(name);
    if (widget == nullptr) return "no widget " + name;
    const Contrast c = Measure(image, TextArea(*widget, window));
    // A text has some pixels at the full contrast, not one stray pixel.
    if (c.best < kReadableContrast || c.readable < 8) {
      faults << QString("%1: %2:1 on %3 (%4 readable pixels)")
                    .arg(name)
                    .arg(c.best, 0, 'f', 2)
                    .arg(c.background.name())
                    .arg(c.readable);
    }
  }
  return faults.join("; ");
}

double Luminance(const QImage& image, QPoint at) { return RelativeLuminance(QColor::fromRgb(image.pixel(at))); }

// Pixels of at least 3:1 against the window in the indicator at the left
// of a check box or option button: the contrast graphics need to be seen.
int VisibleIndicatorPixels(const QImage& image, const QWidget& button, const QWidget& window) {
  const QColor background = window.palette().color(QPalette::Window);
  const QRect area(button.mapTo(&window, QPoint(0, 0)), QSize(button.height() + 2, button.height()));
  int visible = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (ContrastRatio(QColor::fromRgb(image.pixel(x, y)), background) >= 3.0) ++visible;
    }
  }
  return visible;
}

// The strongest contrast of a result line's text; the scheme's own text
// reaches its full contrast there too.
double LineContrast(const QImage& image, const Harness& h, int line) {
  return Measure(image, TextArea(*h.Line(line), *h.window)).best;
}

}  // namespace

class TstColourSchemes : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setPalette(DarkPalette()); }
  void cleanupTestCase() { QApplication::setPalette(QPalette()); }

  void mainWindowTextsReadable_data() {
    QTest::addColumn<bool>("endDateMode");
    QTest::newRow("Interval mode") << false;
    QTest::newRow("End Date mode") << true;
  }

  void mainWindowTextsReadable() {
    QFETCH(bool, endDateMode);
    Harness h;
    QVERIFY(h.Open());
    if (endDateMode) h.Click("Option1(1)");
    h.Calculate();
    QStringList names{"Label1(0)", "Option1(0)", "Label1(1)", "Option1(1)", "Label1(2)", "Label2(0)", "Label2(1)",
                      "Text1(0)", "Command1(0)", "Command1(3)", "Command1(1)", "Command1(2)"};
    names << (endDateMode ? QStringList{"Text1(2)"} : QStringList{"Text1(1)", "Combo1", "Label2(2)"});
    const QImage image = h.window->grab().toImage();
    const QString faults = CheckTexts(image, *h.window, names);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
  }

  // Pressed, a line is dark red while its menu is open; after the pointer
  // moves on, all three are black. Both must read on the dark background.
  void pressedAndResetLinesReadable_data() {
    QTest::addColumn<int>("line");
    QTest::newRow("line 1") << 0;
    QTest::newRow("line 2, fixed black before") << 1;
    QTest::newRow("line 3") << 2;
  }

  void pressedAndResetLinesReadable() {
    QFETCH(int, line);
    Harness h;
    QVERIFY(h.Open());
    h.Calculate();
    QImage whilePressed;
    QColor pressedColour;
    h.window->SetPopupOpener([&](QMenu&, const QPoint&) {
      whilePressed = h.window->grab().toImage();
      pressedColour = h.Line(line)->palette().color(QPalette::WindowText);
    });
    QTest::mousePress(h.Line(line), Qt::LeftButton);
    QVERIFY(!whilePressed.isNull());
    // Still a red, and still told apart from the other lines.
    QVERIFY2(pressedColour.hslHue() <= 2 && pressedColour.hslSaturationF() > 0.9, qPrintable(pressedColour.name()));
    QVERIFY(pressedColour != h.Line((line + 1) % 3)->palette().color(QPalette::WindowText));
    QString faults = CheckTexts(whilePressed, *h.window, {h.Line(line)->objectName()});
    QVERIFY2(faults.isEmpty(), qPrintable(faults));

    QTest::mouseRelease(h.Line(line), Qt::LeftButton);
    QTest::mouseMove(h.Line(0));
    faults = CheckTexts(h.window->grab().toImage(), *h.window, {"Label2(0)", "Label2(1)", "Label2(2)"});
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
  }

  // The panel is raised: lighter than the window on its top and left
  // edges, darker on its right and bottom ones; the fields and result
  // lines sunken, the other way round.
  void bevelsReadRaisedAndSunken() {
    Harness h;
    QVERIFY(h.Open());
    const QImage image = h.window->grab().toImage();
    const double window = RelativeLuminance(h.window->palette().color(QPalette::Window));
    const QRect panel = h.Find<QLabel>("Label4")->geometry().adjusted(-1, -1, 1, 1);
    QVERIFY(Luminance(image, {panel.left(), panel.center().y()}) > window);
    QVERIFY(Luminance(image, {panel.center().x(), panel.top()}) > window);
    QVERIFY(Luminance(image, {panel.right(), panel.center().y()}) < window);
    QVERIFY(Luminance(image, {panel.center().x(), panel.bottom()}) < window);
    for (const char* name : {"Text1(0)", "Text1(1)", "Combo1", "Label2(0)", "Label2(2)"}) {
      const QRect ring = h.Find<QWidget>(name)->geometry().adjusted(-1, -1, 1, 1);
      QVERIFY2(Luminance(image, {ring.left(), ring.center().y()}) < window, name);
      QVERIFY2(Luminance(image, {ring.center().x(), ring.top()}) < window, name);
      QVERIFY2(Luminance(image, {ring.right(), ring.center().y()}) > window, name);
      QVERIFY2(Luminance(image, {ring.center().x(), ring.bottom()}) > window, name);
    }
  }

  void optionsDialogReadable() {
    Harness h;
    QVERIFY(h.Open());
    FrmOpts options(h.settings, h.metrics, h.window.get());
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    const QImage image = options.grab().toImage();
    const QString faults =
        CheckTexts(image, options, {"Label1(0)", "cbStartDate", "cbFormat", "Check1", "cmdClose(2)"});
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    // The panel's two raised rings: lighter above, darker below.
    const double window = RelativeLuminance(options.palette().color(QPalette::Window));
    for (int ring = 0; ring < 2; ++ring) {
      QVERIFY(Luminance(image, {128, 6 - ring}) > window);
      QVERIFY(Luminance(image, {128, 108 + ring}) < window);
    }
  }

  // The business days dialog under the dark scheme: every caption, the
  // list and the summary readable, and its OK beside the options' own.
  void businessDaysDialogReadable() {
    Harness h;
    QVERIFY(h.Open());
    QTemporaryDir dir;
    QFile file(dir.filePath("holidays.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("2031-06-02\n2031-12-25\n");
    file.close();
    h.settings.bizHolidays[0] = file.fileName().toStdString();
    CalendarMaker calendar;
    FrmBizDays days(h.settings, h.metrics, calendar, h.messages, h.regional, FixedToday, h.window.get(),
                    h.window.get());
    days.show();
    QVERIFY(QTest::qWaitForWindowExposed(&days));
    // A file selected, as Remove is offered only then.
    days.findChild<QListWidget*>("lstHolidays")->setCurrentRow(0);
    const QString faults = CheckTexts(days.grab().toImage(), days,
                                      {"Label1(0)", "chkWeekend(0)", "chkWeekend(6)", "Label1(1)", "lstHolidays",
                                       "cmdAdd", "cmdRemove", "lblSummary", "chkEndDate", "cmdClose"});
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
  }

  // The address label is black, and blue under the pointer.
  void aboutDialogReadable() {
    FrmGuilt about(ScreenMetrics{}, nullptr, [](const QUrl&) { return true; });
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QTRY_VERIFY(about.findChild<QWidget*>("DispPic")->isVisible());
    const QStringList names{"Label1(0)", "Label1(1)", "Command1(0)", "Command1(1)", "Command1(2)"};
    QString faults = CheckTexts(about.grab().toImage(), about, names);
    QVERIFY2(faults.isEmpty(), qPrintable("black address: " + faults));
    QLabel* address = about.findChild<QLabel*>("Label1(1)");
    const QColor black = address->palette().color(QPalette::WindowText);
    QTest::mouseMove(about.findChild<QWidget*>("Command1(1)"));
    QTest::mouseMove(address, address->rect().center());
    QTRY_VERIFY(address->palette().color(QPalette::WindowText) != black);
    const QColor blue = address->palette().color(QPalette::WindowText);
    QVERIFY2(blue.blue() > blue.red() && blue.blue() > blue.green(), qPrintable(blue.name()));
    faults = CheckTexts(about.grab().toImage(), about, {"Label1(1)"});
    QVERIFY2(faults.isEmpty(), qPrintable("blue address: " + faults));
  }

  // Line 2's fixed black, and all three lines once the pointer has passed
  // over them, read as the scheme's own text does: at least as strong as
  // lines 1 and 3 in the scheme's text colour, never a paler grey that
  // looks disabled.
  void resultLinesReadAsText() {
    Harness h;
    QVERIFY(h.Open());
    h.Calculate();
    QImage image = h.window->grab().toImage();
    const double text = LineContrast(image, h, 0);
    QVERIFY2(text > 10, qPrintable(QString::number(text)));  // #EEEEEC on #353535: 11.9
    QVERIFY2(LineContrast(image, h, 1) >= text, qPrintable(QString::number(LineContrast(image, h, 1))));
    QTest::mouseMove(h.Line(2));
    QTest::mouseMove(h.Line(0));
    image = h.window->grab().toImage();
    for (int line = 0; line < 3; ++line) {
      QVERIFY2(LineContrast(image, h, line) >= text,
               qPrintable(QString("line %1: %2").arg(line + 1).arg(LineContrast(image, h, line))));
    }
  }

  // The circles of both options, selected or not, and the options
  // dialog's check box, ticked or not, stand out from the window.
  void indicatorsVisible() {
    Harness h;
    QVERIFY(h.Open());
    const QImage image = h.window->grab().toImage();
    for (const char* name : {"Option1(0)", "Option1(1)"}) {
      const int visible = VisibleIndicatorPixels(image, *h.Find<QWidget>(name), *h.window);
      QVERIFY2(visible >= 12, qPrintable(QString("%1: %2 pixels").arg(name).arg(visible)));
    }
    for (const bool ticked : {false, true}) {
      h.settings.ClipCopy = ticked ? -1 : 0;
      FrmOpts options(h.settings, h.metrics, h.window.get());
      options.show();
      QVERIFY(QTest::qWaitForWindowExposed(&options));
      const QWidget* check = options.findChild<QWidget*>("Check1");
      const int visible = VisibleIndicatorPixels(options.grab().toImage(), *check, options);
      QVERIFY2(visible >= 12, qPrintable(QString("Check1, ticked %1: %2 pixels").arg(ticked).arg(visible)));
    }
  }

  // The bevels' light side is lighter than the window but no glaring
  // white line (white on this scheme is 12.6:1), in the main window and on
  // the options dialog's kept surface alike.
  void bevelsWithoutGlare() {
    Harness h;
    QVERIFY(h.Open());
    const QColor window = h.window->palette().color(QPalette::Window);
    const QRect panel = h.Find<QLabel>("Label4")->geometry().adjusted(-1, -1, 1, 1);
    const QColor highlight = QColor::fromRgb(h.window->grab().toImage().pixel(panel.center().x(), panel.top()));
    QVERIFY2(ContrastRatio(highlight, window) >= 2.5 && ContrastRatio(highlight, window) <= 4.5,
             qPrintable(highlight.name()));
    FrmOpts options(h.settings, h.metrics, h.window.get());
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    const QColor ring = QColor::fromRgb(options.grab().toImage().pixel(128, 6));
    QVERIFY2(ContrastRatio(ring, window) >= 2.5 && ContrastRatio(ring, window) <= 4.5, qPrintable(ring.name()));
  }

  // A scheme changed while the window is open: the result lines follow.
  void schemeChangedWhileOpen() {
    QApplication::setPalette(QPalette());
    Harness h;
    QVERIFY(h.Open());
    h.Calculate();
    QCOMPARE(h.Line(1)->palette().color(QPalette::WindowText), QColor(Qt::black));
    QApplication::setPalette(DarkPalette());
    const QString faults = CheckTexts(h.window->grab().toImage(), *h.window, {"Label2(1)"});
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
  }
};

QTEST_MAIN(TstColourSchemes)
#include "tst_colour_schemes.moc"
