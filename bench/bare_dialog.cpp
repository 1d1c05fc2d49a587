// The yardstick for bench/startup: a bare Qt dialog with the same kinds and
// number of widgets as the main window, shown modally, closed with Esc.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Bare dialog"));
  dialog.resize(300, 220);
  const char* labels[] = {"Start Date", "or", "Results", "", "", ""};
  for (int i = 0; i < 6; ++i) {
    (new QLabel(QString::fromLatin1(labels[i]), &dialog))->setGeometry(12, 16 + i * 20, 70, 13);
  }
  for (int i = 0; i < 3; ++i) (new QLineEdit(&dialog))->setGeometry(88, 12 + i * 32, 200, 19);
  (new QRadioButton(QStringLiteral("Interval"), &dialog))->setGeometry(12, 48, 70, 13);
  (new QRadioButton(QStringLiteral("End Date"), &dialog))->setGeometry(12, 84, 70, 13);
  auto* units = new QComboBox(&dialog);
  units->addItems({"Hours", "Days", "Weeks", "Weekdays", "Months", "Quarters", "Years"});
  units->setGeometry(133, 44, 84, 21);
  const char* buttons[] = {"&Calculate", "&Options", "&About", "E&xit"};
  for (int i = 0; i < 4; ++i) {
    (new QPushButton(QString::fromLatin1(buttons[i]), &dialog))->setGeometry(52 + i * 62, 192, 58, 23);
  }
  return dialog.exec() == QDialog::Rejected ? 0 : 1;
}
