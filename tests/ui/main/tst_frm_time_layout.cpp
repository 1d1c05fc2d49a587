// frmTime's looks offscreen: every control at its twips place, the frame,
// the tab order, the icon, unclipped texts and the bevels of each mode.
#include <QDialog>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>

#include "gui_harness.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGrey = qRgb(128, 128, 128);

}  // namespace

class TstFrmTimeLayout : public QObject {
  Q_OBJECT

 private slots:
  void controlsAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("Start Date label") << "Label1(0)" << "Start Date" << QRect(180, 240, 1050, 195);
    QTest::newRow("start field") << "Text1(0)" << "" << QRect(1320, 180, 3000, 285);
    QTest::newRow("Interval option") << "Option1(0)" << "Interval" << QRect(180, 720, 1050, 195);
    QTest::newRow("count field") << "Text1(1)" << "" << QRect(1320, 660, 600, 315);
    QTest::newRow("unit list") << "Combo1" << "" << QRect(1995, 660, 1260, 315);
    QTest::newRow("or label") << "Label1(1)" << "or" << QRect(180, 990, 1050, 255);
    QTest::newRow("End Date option") << "Option1(1)" << "End Date" << QRect(180, 1260, 1050, 195);
    QTest::newRow("end field") << "Text1(2)" << "" << QRect(1320, 1200, 3000, 285);
    QTest::newRow("Results label") << "Label1(2)" << "Results" << QRect(180, 1860, 975, 195);
    QTest::newRow("result line 1") << "Label2(0)" << "" << QRect(1320, 1800, 3000, 255);
    QTest::newRow("result line 2") << "Label2(1)" << "" << QRect(1320, 2100, 3000, 255);
    QTest::newRow("result line 3") << "Label2(2)" << "" << QRect(1320, 2400, 3000, 255);
    QTest::newRow("Calculate") << "Command1(0)" << "&Calculate" << QRect(780, 2880, 975, 345);
    QTest::newRow("Options") << "Command1(3)" << "&Options" << QRect(1830, 2880, 900, 345);
    QTest::newRow("About") << "Command1(1)" << "&About" << QRect(2820, 2880, 825, 345);
    QTest::newRow("Exit") << "Command1(2)" << "E&xit" << QRect(3720, 2880, 750, 345);
    QTest::newRow("panel") << "Label4" << "" << QRect(90, 60, 4365, 2715);
  }

  void controlsAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    Harness h;
    QVERIFY(h.Open());
    auto* widget = h.window->findChild<QWidget*>(name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    QCOMPARE(widget->geometry(),
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(widget)) shown = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) shown = button->text();
    if (qobject_cast<QLineEdit*>(widget) != nullptr) shown = caption;  // fields are filled by the load step
    QCOMPARE(shown, caption);
    QCOMPARE(widget->font().pointSizeF(), 8.25);
  }

  void windowFrameAndTabOrder() {
    Harness h;
    QVERIFY(h.Open());
    FrmTime& w = *h.window;
    QCOMPARE(w.windowTitle(), QString("Tolvane?"));
    QCOMPARE(w.size(), QSize(300, 220));
    QCOMPARE(w.FixedWidth(), 4500);
    QCOMPARE(w.FixedHeight(), 3300);
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(h.Find<QLabel>("Label4")->isHidden());
    QCOMPARE(h.Find<QLabel>("Label1(1)")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(h.Line(1)->palette().color(QPalette::WindowText), QColor(Qt::black));

    // Tab walks the fields, options, list and buttons in table order.
    const QStringList expected{"Text1(0)", "Option1(0)", "Text1(1)", "Combo1", "Command1(0)",
                               "Command1(3)", "Command1(1)", "Command1(2)"};
    h.Field(0)->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
  }

  void iconIsTheCalendarSheet() {
    Harness h;
    QVERIFY(h.Open());
    const QIcon icon = h.window->windowIcon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);               // upper rows partly transparent
    QCOMPARE(image.pixel(10, 4), qRgb(0, 0, 255));        // the blue band
    QCOMPARE(image.pixel(0, 10), kGrey);                  // ruling
    QCOMPARE(image.pixel(16, 28), kWhite);                // a day cell
    QCOMPARE(image.pixel(21, 20), qRgb(0, 0, 0));         // the question mark
  }

  void noTextClipped_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label1(0)", "Label1(1)", "Label1(2)", "Option1(0)", "Option1(1)", "Command1(0)",
                             "Command1(1)", "Command1(2)", "Command1(3)"}) {
      QTest::newRow(name) << name;
    }
  }

  // At 96 dpi every caption's ink fits inside its control.
  void noTextClipped() {
    QFETCH(QString, name);
    Harness h;
    QVERIFY(h.Open());
    auto* widget = h.window->findChild<QWidget*>(name);
    QString text = qobject_cast<QLabel*>(widget) ? qobject_cast<QLabel*>(widget)->text()
                                                   : qobject_cast<QAbstractButton*>(widget)->text();
    text.remove(QLatin1Char('&'));
    const QFontMetrics metrics(widget->font());
    const QRect ink = metrics.tightBoundingRect(text);
    // The room the style leaves for the text beside a radio indicator or
    // inside a button frame.
    QStyleOptionButton option;
    option.initFrom(widget);
    option.text = text;
    int room = widget->width();
    if (qobject_cast<QRadioButton*>(widget) != nullptr) {
      room = widget->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, widget).width();
    } else if (qobject_cast<QPushButton*>(widget) != nullptr) {
      room = widget->style()->subElementRect(QStyle::SE_PushButtonContents, &option, widget).width();
    }
    QVERIFY2(ink.width() <= room, qPrintable(QString("%1 needs %2, has %3").arg(text).arg(ink.width()).arg(room)));
    QVERIFY2(ink.height() <= widget->height(), qPrintable(text));
  }

  // The longest weekday and month names in the long format fit line 1.
  void longestResultLineFits() {
    Harness h;
    h.settings.iDateFormat = 2;
    QVERIFY(h.Open());
    h.Type(0, "9/25/2024");
    h.Type(1, "0");
    h.Calculate();
    QCOMPARE(h.LineText(0), QString("Wednesday, September 25, 2024"));
    const QFontMetrics metrics(h.Line(0)->font());
    QVERIFY(metrics.horizontalAdvance(h.LineText(0)) <= h.Line(0)->width());
  }

  void bevelsFollowTheMode_data() {
    QTest::addColumn<bool>("endDateMode");
    QTest::newRow("Interval") << false;
    QTest::newRow("End Date") << true;
  }

  // Each framed control has a one-pixel ring just outside it: sunken is
  // grey on the left and top, white on the right and bottom; the panel's
  // raised ring the reverse. Controls not framed in a mode show none.
  void bevelsFollowTheMode() {
    QFETCH(bool, endDateMode);
    Harness h;
    h.settings.intMode = endDateMode ? 1 : 0;
    QVERIFY(h.Open());
    const QImage image = h.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = h.window->palette().color(QPalette::Window).rgb();

    struct Framed {
      const char* name;
      bool framed;
    };
    const Framed controls[] = {{"Text1(0)", true},          {"Text1(1)", !endDateMode}, {"Combo1", !endDateMode},
                               {"Text1(2)", endDateMode},   {"Label2(0)", true},        {"Label2(1)", true},
                               {"Label2(2)", !endDateMode}};
    QStringList wrong;
    auto expect = [&](const QString& what, int x, int y, QRgb colour) {
      if (image.pixel(x, y) != colour) wrong << QString("%1 at %2,%3").arg(what).arg(x).arg(y);
    };
    for (const Framed& c : controls) {
      const QRect r = h.window->findChild<QWidget*>(c.name)->geometry().adjusted(-1, -1, 1, 1);
      const QString what = QString::fromLatin1(c.name);
      expect(what + " left", r.left(), r.center().y(), c.framed ? kGrey : background);
      expect(what + " top", r.center().x(), r.top(), c.framed ? kGrey : background);
      expect(what + " right", r.right(), r.center().y(), c.framed ? kWhite : background);
      expect(what + " bottom", r.center().x(), r.bottom(), c.framed ? kWhite : background);
      if (c.framed) {
        expect(what + " top-left corner", r.left(), r.top(), kGrey);
        expect(what + " top-right corner", r.right(), r.top(), kWhite);
        expect(what + " bottom-right corner", r.right(), r.bottom(), kWhite);
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    const QRect panel = h.Find<QLabel>("Label4")->geometry().adjusted(-1, -1, 1, 1);
    QCOMPARE(image.pixel(panel.left(), panel.center().y()), kWhite);
    QCOMPARE(image.pixel(panel.center().x(), panel.top()), kWhite);
    QCOMPARE(image.pixel(panel.right(), panel.center().y()), kGrey);
    QCOMPARE(image.pixel(panel.center().x(), panel.bottom()), kGrey);
  }

  void bevelsRedrawnAfterModeSwitch() {
    Harness h;
    QVERIFY(h.Open());
    h.Click("Option1(1)");
    const QImage image = h.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = h.window->palette().color(QPalette::Window).rgb();
    const QRect count = h.Field(1)->geometry().adjusted(-1, -1, 1, 1);
    const QRect end = h.Field(2)->geometry().adjusted(-1, -1, 1, 1);
    QCOMPARE(image.pixel(count.left(), count.center().y()), background);
    QCOMPARE(image.pixel(end.left(), end.center().y()), kGrey);
  }
};

QTEST_MAIN(TstFrmTimeLayout)
#include "tst_frm_time_layout.moc"
