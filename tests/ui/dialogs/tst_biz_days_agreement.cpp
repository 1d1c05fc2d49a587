// The weekend chosen in the Business days dialog and the one given to
// tolvane-calc --weekend give the same dates: every weekend a user can
// tick, none at all included, through the dialog's boxes into the window's
// calculation, against the command-line calculator on its own; and so do
// the public holidays chosen in the dialog and tolvane-calc --calendar.
#include <QCheckBox>
#include <QComboBox>
#include <QProcess>
#include <QTest>
#include <span>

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

// Walks across the holidays most countries keep: Christmas and the new
// year, Easter, Ascension and Whitsun, Japan's May holidays, both ways.
constexpr Case kHolidayCases[] = {{"2024-12-19", 10}, {"2025-01-08", -10}, {"2025-04-14", 6}, {"2025-04-24", -6},
                                  {"2025-05-26", 12}, {"2025-04-28", 5},  {"2023-07-03", 1}, {"2026-12-23", 3},
                                  {"2027-12-24", 1},  {"2021-12-24", -1}};

// The first result line of each case in the window, and the dates
// tolvane-calc gives for the same lines under args.
struct Agreement {
  QStringList window, calc;
};

Agreement Compare(MainModel& model, std::span<const Case> cases, const QStringList& args) {
  Agreement result;
  QByteArray input;
  for (const Case& c : cases) {
    model.FieldTextChanged(Field::Start, c.start);
    model.FieldTextChanged(Field::Count, std::to_string(c.count));
    model.UnitChosen(3);  // Weekdays
    const CalcOutcome& out = model.Calculate();
    result.window << (out.ok ? QString::fromStdString(model.Lines()[0]) : QStringLiteral("rejected"));
    input += QByteArray(c.start) + '\t' + QByteArray::number(c.count) + "\tWeekdays\n";
  }
  QProcess calc;
  calc.start(QStringLiteral(TOLVANE_CALC_PATH), QStringList{"--locale", "en_US"} + args + QStringList{"--batch"});
  if (!calc.waitForStarted()) return result;
  calc.write(input);
  calc.closeWriteChannel();
  if (!calc.waitForFinished(60000) || calc.exitCode() != 0) return result;
  for (const QByteArray& line : calc.readAllStandardOutput().split('\n')) {
    if (!line.isEmpty()) result.calc << QString::fromUtf8(line.split('\t').first());
  }
  return result;
}

}  // namespace

class TstBizDaysAgreement : public QObject {
  Q_OBJECT

 private slots:
  void dialogWeekendAgreesWithCalc_data();
  void dialogWeekendAgreesWithCalc();
  void dialogPublicCalendarAgreesWithCalc_data();
  void dialogPublicCalendarAgreesWithCalc();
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
  CalendarMaker calendar;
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

void TstBizDaysAgreement::dialogPublicCalendarAgreesWithCalc_data() {
  QTest::addColumn<QString>("code");
  for (const PublicCalendarInfo& info : PublicCalendars()) {
    const QString code = QString::fromUtf8(info.code.data(), qsizetype(info.code.size()));
    QTest::newRow(qPrintable(code)) << code;
  }
}

// Every built-in calendar chosen from the dialog's list, with the default
// weekend, gives the window the dates tolvane-calc --calendar gives.
void TstBizDaysAgreement::dialogPublicCalendarAgreesWithCalc() {
  QFETCH(QString, code);
  Settings settings;
  Regional regional;
  CalendarMaker calendar;
  SilentSink messages;
  FrmBizDays dialog(settings, ScreenMetrics{}, calendar, messages, regional, Today, nullptr, nullptr);
  auto* list = dialog.findChild<QComboBox*>("cboCalendar");
  QVERIFY(list != nullptr);
  const int index = list->findData(code);
  QVERIFY(index > 0);
  list->setCurrentIndex(index);
  QCOMPARE(QString::fromStdString(settings.bizCalendar), code);

  MainModel model(settings, regional, Today);
  const Agreement agreement = Compare(model, kHolidayCases, {"--calendar", code});
  QCOMPARE(agreement.window.size(), qsizetype(std::size(kHolidayCases)));
  QCOMPARE(agreement.window, agreement.calc);
}

QTEST_MAIN(TstBizDaysAgreement)
#include "tst_biz_days_agreement.moc"
