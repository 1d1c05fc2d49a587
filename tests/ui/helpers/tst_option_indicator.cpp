// Option buttons in rows lower than the style's indicator: the fitted
// indicator is drawn whole, its outline clear of the row's first and last
// pixel rows, and the caption stays where the style puts it.
#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "ui/helpers/option_indicator.h"
#include "ui/helpers/twips.h"

using namespace tolvane;

namespace {

constexpr QRgb kBackground = 0xFF0AC81E;  // a colour no indicator uses

struct Row {
  QWidget host;
  QRadioButton* option;

  Row(int height, bool fitted, bool checked) {
    host.setFixedSize(80, height + 6);
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    host.setPalette(palette);
    option = new QRadioButton("Interval", &host);
    option->setFont(DialogFont());
    option->setGeometry(0, 3, 70, height);
    option->setChecked(checked);
    if (fitted) FitOptionIndicator(*option);
  }

  QRect Indicator() const {
    QStyleOptionButton opt;
    opt.initFrom(option);
    return option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, option);
  }
  QRect Caption() const {
    QStyleOptionButton opt;
    opt.initFrom(option);
    return option->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, option);
  }
};

// The first and last rows of the button (host rows 3 .. height+2) in which
// the indicator's columns hold a pixel of its own.
std::pair<int, int> DrawnRows(const QImage& image, int height, int columns) {
  int first = -1, last = -1;
  for (int y = 3; y < 3 + height; ++y) {
    for (int x = 0; x < columns; ++x) {
      if ((image.pixel(x, y) | 0xFF000000) == kBackground) continue;
      if (first < 0) first = y - 3;
      last = y - 3;
      break;
    }
  }
  return {first, last};
}

}  // namespace

class TstOptionIndicator : public QObject {
  Q_OBJECT

 private slots:
  void drawnWhole_data();
  void drawnWhole();
  void styleIndicatorIsCutUnfitted();
  void captionKeepsItsPlace();
};

void TstOptionIndicator::drawnWhole_data() {
  QTest::addColumn<int>("height");
  QTest::addColumn<bool>("checked");
  QTest::newRow("13 px, the window's rows at 96 dpi") << 13 << false;
  QTest::newRow("13 px, selected") << 13 << true;
  QTest::newRow("16 px, at 120 dpi") << 16 << true;
  QTest::newRow("10 px, a very low row") << 10 << false;
}

// Nothing of the indicator on the row's first and last pixel rows, and as
// much free room above it as below it: a circle cut off at either edge
// reaches that edge.
void TstOptionIndicator::drawnWhole() {
  QFETCH(int, height);
  QFETCH(bool, checked);
  Row row(height, true, checked);
  const QImage image = row.host.grab().toImage();
  const int columns = row.Caption().left();
  const auto [first, last] = DrawnRows(image, height, columns);
  QVERIFY2(first >= 1, qPrintable(QString("indicator starts on row %1").arg(first)));
  QVERIFY2(last <= height - 2, qPrintable(QString("indicator ends on row %1 of %2").arg(last).arg(height)));
  QVERIFY(qAbs(first - (height - 1 - last)) <= 1);
  QVERIFY2(last - first >= height / 2, "too small to be seen");
}

// The check above fails on the style's own indicator wherever it is taller
// than the row, which is what the fitting is for.
void TstOptionIndicator::styleIndicatorIsCutUnfitted() {
  constexpr int kHeight = 13;
  Row row(kHeight, false, true);
  if (row.Indicator().height() < kHeight) QSKIP("this style's indicator fits a 13-pixel row of its own");
  const QImage image = row.host.grab().toImage();
  const auto [first, last] = DrawnRows(image, kHeight, row.Caption().left());
  QVERIFY(first < 1 || last > kHeight - 2);
}

void TstOptionIndicator::captionKeepsItsPlace() {
  Row plain(13, false, false);
  Row fitted(13, true, false);
  QCOMPARE(fitted.Caption(), plain.Caption());
  QVERIFY(fitted.Indicator().height() <= 11);
}

QTEST_MAIN(TstOptionIndicator)
#include "tst_option_indicator.moc"
