// Captions kept inside their controls' fixed sizes: a caption that fits
// keeps the font it had, one that does not is drawn narrower until it
// fits, and a drop-down list narrows only the entries that need it.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <vector>


#include "ui/helpers/fit_caption.h"
#include "ui/helpers/twips.h"

using namespace tolvane;

namespace {

// A window in the dialog font holding one control of the kind asked for,
// as wide as given, 13 pixels high.
struct Window {
  QWidget window;
  QWidget* control = nullptr;
  Window(const QString& kind, const QString& caption, int width) {
    window.setFont(DialogFont());
    window.resize(600, 100);
    if (kind == "button") control = new QPushButton(caption, &window);
    if (kind == "option") control = new QRadioButton(caption, &window);
    if (kind == "check") control = new QCheckBox(caption, &window);
    if (kind == "label") control = new QLabel(caption, &window);
    control->setGeometry(10, 10, width, 21);
  }
};

int Need(const QWidget& control, const QString& caption) {
  return CaptionNeed(control, caption, control.font());
}

void SetCaption(QWidget& control, const QString& caption) {
  if (auto* button = qobject_cast<QAbstractButton*>(&control)) button->setText(caption);
  if (auto* label = qobject_cast<QLabel*>(&control)) label->setText(caption);
}

// How many columns of the control the caption inks, as the control's
// style draws it: the columns where the control drawn with its caption
// differs from the same control drawn without one. A clipped caption
// inks fewer columns than the same caption with room to spare.
int InkedColumns(QWidget& control, const QString& caption) {
  SetCaption(control, QString());
  const QImage bare = control.grab().toImage();
  SetCaption(control, caption);
  const QImage drawn = control.grab().toImage();
  int left = drawn.width(), right = -1;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      if (drawn.pixel(x, y) == bare.pixel(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return right - left + 1;
}

}  // namespace

class TstFitCaption : public QObject {
  Q_OBJECT

 private slots:
  void captionsFitTheirControls_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("narrowed");
    QTest::newRow("button with room") << "button" << "E&xit" << 50 << false;
    QTest::newRow("button a little short") << "button" << "&Beenden" << 50 << true;
    QTest::newRow("button much too short") << "button" << "Faire un &don" << 60 << true;
    QTest::newRow("option with room") << "option" << "Interval" << 70 << false;
    QTest::newRow("option too short") << "option" << "Enddatum" << 70 << true;
    QTest::newRow("check box too short") << "check" << "Copy results to clipboard" << 130 << true;
    QTest::newRow("label with room") << "label" << "Results" << 65 << false;
    QTest::newRow("label too short") << "label" << "Date de début" << 70 << true;
  }
  void captionsFitTheirControls() {
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(bool, narrowed);
    Window w(kind, caption, width);
    const QFont before = w.control->font();
    QCOMPARE(Need(*w.control, caption) > CaptionRoom(*w.control), narrowed);
    FitCaption(*w.control);
    const std::vector<QFont> narrower = NarrowerFonts(before);
    QCOMPARE(std::find(narrower.begin(), narrower.end(), w.control->font()) != narrower.end(), narrowed);
    QVERIFY2(Need(*w.control, caption) <= CaptionRoom(*w.control),
             qPrintable(QString("needs %1 of %2").arg(Need(*w.control, caption)).arg(CaptionRoom(*w.control))));
    QCOMPARE(w.control->font().family(), before.family());
#ifndef Q_OS_WIN
    // the same size: only the width changes, to the family's condensed face
    QCOMPARE(w.control->font().pointSizeF(), before.pointSizeF());
    QVERIFY(w.control->font().stretch() < before.stretch() || before.stretch() == QFont::AnyStretch || !narrowed);
#endif
    if (!narrowed) QCOMPARE(w.control->font(), before);
  }

  // The window's captions in the languages whose words run longest, in
  // their controls' real widths (96 dpi): after fitting, each is drawn
  // whole, as many columns of ink as in a control with room to spare.
  void captionsDrawnWhole_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::newRow("de Calculate") << "button" << "Be&rechnen" << 65;
    QTest::newRow("de Exit") << "button" << "&Beenden" << 50;
    QTest::newRow("de Options") << "button" << "&Optionen" << 60;
    QTest::newRow("de Business days") << "button" << "&Arbeitstage…" << 120;
    QTest::newRow("fr Calculate") << "button" << "&Calculer" << 65;
    QTest::newRow("fr About") << "button" << "À &propos" << 55;
    QTest::newRow("fr Exit") << "button" << "&Quitter" << 50;
    QTest::newRow("pl Calculate") << "button" << "O&blicz" << 65;
    QTest::newRow("pl Exit") << "button" << "&Wyjdź" << 50;
    QTest::newRow("ja Calculate") << "button" << "計算(&C)" << 65;
    QTest::newRow("ja Exit") << "button" << "終了(&X)" << 50;
    QTest::newRow("ja Business days") << "button" << "営業日(&B)…" << 120;
    QTest::newRow("de End Date") << "option" << "Enddatum" << 70;
    QTest::newRow("fr End Date") << "option" << "Date de fin" << 70;
    QTest::newRow("pl End Date") << "option" << "Koniec" << 70;
    QTest::newRow("ja End Date") << "option" << "終了日" << 70;
    QTest::newRow("fr Copy results") << "check" << "Copier les résultats" << 177;
    QTest::newRow("pl Copy results") << "check" << "Kopiuj wyniki do schowka" << 177;
    QTest::newRow("ja Copy results") << "check" << "結果をクリップボードにコピー" << 177;
    QTest::newRow("fr Start Date") << "label" << "Date de début" << 70;
    QTest::newRow("de Results") << "label" << "Ergebnisse" << 65;
  }
  void captionsDrawnWhole() {
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(int, width);
    Window fitted(kind, caption, width);
    FitCaption(*fitted.control);
    // 200 pixels wider: a centred caption moves by whole pixels only
    Window roomy(kind, caption, width + 200);
    roomy.control->setFont(fitted.control->font());
    const int drawn = InkedColumns(*fitted.control, caption);
    const int whole = InkedColumns(*roomy.control, caption);
    QVERIFY2(whole > 0, "the caption draws no ink at all");
    QVERIFY2(drawn == whole, qPrintable(QString("%1 inks %2 columns in %3 px, %4 with room (style %5, room %6)")
                                            .arg(caption)
                                            .arg(drawn)
                                            .arg(width)
                                            .arg(whole)
                                            .arg(fitted.control->style()->name())
                                            .arg(CaptionRoom(*fitted.control))));
  }

  // Beyond the narrowest width a caption is left at that width: the
  // window's translations are chosen to fit it.
  void narrowingStopsAtTheNarrowest() {
    Window w("button", "A caption far longer than any button", 50);
    const QFont own = w.control->font();
    FitCaption(*w.control);
    QCOMPARE(w.control->font(), NarrowerFonts(own).back());
    const QString caption = "A caption far longer than any button";
    QVERIFY(Need(*w.control, caption) < CaptionNeed(*w.control, caption, own));
  }

  // A label's room ends a few pixels before a control laid over its end.
  void labelRoomEndsBeforeASiblingOverIt() {
    Window w("label", "Standard-Startdatum", 225);
    auto* list = new QComboBox(&w.window);
    list->setGeometry(10 + 116, 6, 105, 21);
    QCOMPARE(CaptionRoom(*w.control), 116 - 3);
    FitCaption(*w.control);
    QVERIFY(Need(*w.control, "Standard-Startdatum") <= 113);
  }

  // The closed list narrows a long entry and goes back to its own font for
  // a short one; the open list always has the list's own font.
  void listFollowsItsEntry() {
    QWidget window;
    window.setFont(DialogFont());
    auto* list = new QComboBox(&window);
    list->setGeometry(10, 10, 84, 21);
    list->addItems({"Days", "Jours ouvrés", "Mois"});
    const QFont own = list->font();
    FitCaptions(window);
    QCOMPARE(list->font(), own);
    list->setCurrentIndex(1);
    QVERIFY(list->font() != own);
    QVERIFY(CaptionNeed(*list, "Jours ouvrés", list->font()) <= CaptionRoom(*list));
    QCOMPARE(QFontMetrics(list->view()->font()).horizontalAdvance("Jours ouvrés"),
             QFontMetrics(own).horizontalAdvance("Jours ouvrés"));
    list->setCurrentIndex(2);
    QCOMPARE(list->font(), own);
  }
};

QTEST_MAIN(TstFitCaption)
#include "tst_fit_caption.moc"
