// The weekend chosen in the Business days dialog and the one given to
// tolvane-calc --weekend give the same dates: every weekend a user can
// tick, none at all included, through the dialog's boxes into the window's
// calculation, against the command-line calculator on its own.
#include <QCheckBox>
#include <QProcess>
#include <QTest>

#include "ui/dialogs/frm_biz_days.h"
#include "ui/main/main_model.h"

using namespace tolvane;
using namespace std::chrono;

namespace {

year_month_day Today() { return year{2024} / March / 1; }

class SilentSink : public MessageSink {
 public:
  void Show(const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

// Starts on a Wednesday, a Friday and a Sunday; counts both ways, short
// and across weeks.
struct Case {
  const char* start;  // ISO, as both programs read it
  int count;
};
constexpr Case kCases[] = {{"2024-03-13", 1}, {"2024-03-13", -1}, {"2024-03-15", 1},  {"2024-03-15", -1},
                           {"2024-03-15", 6}, {"2024-03-17", 1},  {"2024-03-17", -1}, {"2024-03-17", -9},
                           {"2024-03-16", 23}, {"2024-03-16", -23}};

// --weekend's words for the days: mon,tue,... or none.
QString WeekendArgument(int bits) {
  static const char* const names[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
  QStringList days;
  for (int i = 0; i < 7; ++i) {
    if ((bits >> i) & 1) days << names[i];
  }
  return days.isEmpty() ? QStringLiteral("none") : days.join(',');
}

// The boxes clicked as a user would: unticking first, so that six days
// are never ticked on the way and no box is greyed out when it is needed.
void TickWeekend(FrmBizDays& dialog, int bits) {
  for (const bool untickPass : {true, false}) {
    for (int i = 0; i < 7; ++i) {
      auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("chkWeekend(%1)").arg(i));
      const bool wanted = ((bits >> i) & 1) != 0;
      if (box->isChecked() != wanted && box->isChecked() == untickPass) QTest::mouseClick(box, Qt::LeftButton);
    }
  }
}

}  // namespace

class TstBizDaysAgreement : public QObject {
  Q_OBJECT

 private slots:
  void dialogWeekendAgreesWithCalc_data();
  void dialogWeekendAgreesWithCalc();
};

void TstBizDaysAgreement::dialogWeekendAgreesWithCalc_data() {
  QTest::addColumn<int>("bits");  // bit 0 Monday .. bit 6 Sunday
  for (int bits = 0; bits < 0x7f; ++bits) {
    QTest::newRow(qPrintable(WeekendArgument(bits))) << bits;
  }
}

void TstBizDaysAgreement::dialogWeekendAgreesWithCalc() {
  QFETCH(int, bits);
  Settings settings;
  Regional regional;
  HolidayCalendar calendar;
  SilentSink messages;
  FrmBizDays dialog(settings, ScreenMetrics{}, calendar, messages, regional, Today, nullptr, nullptr);
  TickWeekend(dialog, bits);
  for (int i = 0; i < 7; ++i) {
    QCOMPARE(dialog.findChild<QCheckBox*>(QStringLiteral("chkWeekend(%1)").arg(i))->isChecked(), ((bits >> i) & 1) != 0);
  }

  MainModel model(settings, regional, Today);
  QByteArray input;
  QStringList window;
  for (const Case& c : kCases) {
    model.FieldTextChanged(Field::Start, c.start);
    model.FieldTextChanged(Field::Count, std::to_string(c.count));
    model.UnitChosen(3);  // Weekdays
    const CalcOutcome& out = model.Calculate();
    QVERIFY2(out.ok, c.start);
    window << QString::fromStdString(model.Lines()[0]);
    input += QByteArray(c.start) + '\t' + QByteArray::number(c.count) + "\tWeekdays\n";
  }

  QProcess calc;
  calc.start(QStringLiteral(TOLVANE_CALC_PATH),
             {"--locale", "en_US", "--weekend", WeekendArgument(bits), "--batch"});
  QVERIFY(calc.waitForStarted());
  calc.write(input);
  calc.closeWriteChannel();
  QVERIFY(calc.waitForFinished(60000));
  QCOMPARE(calc.exitCode(), 0);
  QStringList fromCalc;
  for (const QByteArray& line : calc.readAllStandardOutput().split('\n')) {
    if (!line.isEmpty()) fromCalc << QString::fromUtf8(line.split('\t').first());
  }
  QCOMPARE(window, fromCalc);
}

QTEST_MAIN(TstBizDaysAgreement)
#include "tst_biz_days_agreement.moc"
