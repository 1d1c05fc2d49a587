// The "Business days" dialog on its own: its controls and their names, the
// keyboard path through them, each choice written to the settings at once,
// the refusal of a bad holiday file, and the summary line.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform/holiday_files.h"
#include "platform/messages.h"
#include "tests/ui/accessible_names.h"
#include "ui/dialogs/frm_biz_days.h"
#include "ui/dialogs/holiday_messages.h"

using namespace tolvane;
using namespace std::chrono;

namespace {

template <typename T>
T* Find(QWidget& dialog, const QString& name) {
  T* widget = dialog.findChild<T*>(name);
  if (widget == nullptr) qFatal("no widget named %s", qPrintable(name));
  return widget;
}

year_month_day Today() { return year{2024} / March / 1; }

// The messages the dialog shows, kept instead of shown.
class RecordingSink : public MessageSink {
 public:
  void Show(const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

// The dialog over its own settings, with files chosen from a list instead
// of a file chooser.
struct Fixture {
  Settings settings;
  Regional regional;
  HolidayCalendar calendar;
  RecordingSink messages;
  QTemporaryDir dir;
  QStringList toChoose;
  std::unique_ptr<FrmBizDays> dialog;

  Fixture() { Open(); }
  void Open() {
    dialog = std::make_unique<FrmBizDays>(settings, ScreenMetrics{}, calendar, messages, regional, Today, nullptr,
                                          nullptr);
    dialog->chooseFile = [this](QWidget&) { return toChoose.isEmpty() ? QString() : toChoose.takeFirst(); };
  }
  QString Write(const QString& name, const QByteArray& text) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) qFatal("cannot write");
    return dir.filePath(name);
  }
  QCheckBox* Day(int i) { return Find<QCheckBox>(*dialog, QStringLiteral("chkWeekend(%1)").arg(i)); }
  QString Summary() { return Find<QLabel>(*dialog, "lblSummary")->text(); }
  void Add(const QString& path) {
    toChoose << path;
    QTest::mouseClick(Find<QPushButton>(*dialog, "cmdAdd"), Qt::LeftButton);
  }
};

}  // namespace

class TstFrmBizDays : public QObject {
  Q_OBJECT

 private slots:
  void firstRunShowsThePlainWeek();
  void weekendWrittenAtOnce();
  void allSevenDaysCannotBeTicked();
  void fileAddedShownAndRemoved();
  void badFileRefused_data();
  void badFileRefused();
  void fileWithoutDatesSaidAndKept();
  void unkeepablePathRefused_data();
  void unkeepablePathRefused();
  void endDateBoxWritten();
  void keyboardReachesEveryControl();
  void controlsNamed();
  void storedCalendarShown();
};

void TstFrmBizDays::firstRunShowsThePlainWeek() {
  Fixture f;
  for (int i = 0; i < 7; ++i) QCOMPARE(f.Day(i)->isChecked(), i >= 5);
  QCOMPARE(Find<QListWidget>(*f.dialog, "lstHolidays")->count(), 0);
  QVERIFY(!Find<QCheckBox>(*f.dialog, "chkEndDate")->isChecked());
  QVERIFY(!Find<QPushButton>(*f.dialog, "cmdRemove")->isEnabled());
  QCOMPARE(f.Summary(), QString("No holiday files: every day but the weekend is a business day."));
  // Opening and showing write nothing.
  QVERIFY(!f.settings.bizStored);
  QCOMPARE(f.dialog->size(), QSize(320, 252));
}

void TstFrmBizDays::weekendWrittenAtOnce() {
  Fixture f;
  QSignalSpy changed(f.dialog.get(), &FrmBizDays::settingsChanged);
  f.Day(4)->click();  // Friday
  f.Day(6)->click();  // Sunday off
  QCOMPARE(f.settings.bizWeekend, std::string("48"));
  QVERIFY(f.settings.bizStored);
  QCOMPARE(changed.count(), 2);
  QCOMPARE(WeekendOfSetting(f.settings.bizWeekend), WeekendDays{0x30});
  f.Day(4)->click();
  f.Day(6)->click();  // back to Saturday and Sunday: stored as the default
  QCOMPARE(f.settings.bizWeekend, std::string());
}

void TstFrmBizDays::allSevenDaysCannotBeTicked() {
  Fixture f;
  for (int i = 0; i < 3; ++i) f.Day(i)->click();  // Monday to Wednesday, with Saturday and Sunday
  QVERIFY(f.Day(4)->isEnabled());
  f.Day(3)->click();
  // Monday to Thursday, Saturday and Sunday: Friday is the last business day.
  QVERIFY(!f.Day(4)->isEnabled());
  QVERIFY(f.Day(3)->isEnabled());
  f.Day(4)->click();
  QVERIFY(!f.Day(4)->isChecked());
  QCOMPARE(WeekendOfSetting(f.settings.bizWeekend), WeekendDays{0x6f});
  f.Day(0)->click();
  QVERIFY(f.Day(4)->isEnabled());
}

void TstFrmBizDays::fileAddedShownAndRemoved() {
#ifdef Q_OS_WIN
  // Debian has no libical for Windows; a user puts libical.dll beside the program.
  if (LoadICalendarLibrary()) QSKIP("libical.dll cannot be loaded here");
#endif
  Fixture f;
  const QString list = f.Write("days.txt", "2024-02-29\n2024-03-04\n2024-03-18\n2024-12-25\n2025-01-01\n");
  const QString ics = f.Write("more.ics",
                              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//EN\r\nBEGIN:VEVENT\r\nUID:1@t\r\n"
                              "DTSTART;VALUE=DATE:20240305\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
  f.Add(list);
  QCOMPARE(f.settings.bizHolidays[0], list.toStdString());
  QCOMPARE(f.Summary(), QString("Holidays: 5; next: 3/4/2024, 3/18/2024, 12/25/2024"));
  f.Add(ics);
  QCOMPARE(f.settings.bizHolidays[1], ics.toStdString());
  QCOMPARE(f.Summary(), QString("Holidays: 6; next: 3/4/2024, 3/5/2024, 3/18/2024"));
  f.Add(list);  // already there: nothing changes
  QCOMPARE(Find<QListWidget>(*f.dialog, "lstHolidays")->count(), 2);
  QVERIFY(f.messages.shown.empty());

  auto* files = Find<QListWidget>(*f.dialog, "lstHolidays");
  files->setCurrentRow(0);
  QTest::mouseClick(Find<QPushButton>(*f.dialog, "cmdRemove"), Qt::LeftButton);
  QCOMPARE(f.settings.bizHolidays[0], ics.toStdString());
  QCOMPARE(f.settings.bizHolidays[1], std::string());
  QCOMPARE(files->count(), 1);
  QCOMPARE(files->item(0)->text(), ics);
  QCOMPARE(f.Summary(), QString("Holidays: 1; next: 3/5/2024"));
}

void TstFrmBizDays::badFileRefused_data() {
  QTest::addColumn<QByteArray>("contents");  // null: no file
  QTest::addColumn<QString>("message");      // FILE for the path
  QTest::newRow("missing") << QByteArray() << "This holiday file cannot be used:\nFILE: there is no such file.";
  QTest::newRow("a line that is no date")
      << QByteArray("2024-03-18\n\n18.03.2024\n")
      << "This holiday file cannot be used:\nFILE, line 3: this line is not a date from 0100-01-01 to 9999-12-31 written "
         "as YYYY-MM-DD: 18.03.2024";
  QTest::newRow("an event that is no date")
      << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20241399\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
      << "This holiday file cannot be used:\nFILE, line 3: the start (DTSTART) is not a valid date: "
         "DTSTART;VALUE=DATE:20241399";
}

void TstFrmBizDays::badFileRefused() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, message);
#ifdef Q_OS_WIN
  // Debian has no libical for Windows; a user puts libical.dll beside the program.
  if (contents.startsWith("BEGIN:VCALENDAR") && LoadICalendarLibrary()) QSKIP("libical.dll cannot be loaded here");
#endif
  Fixture f;
  const QString path = contents.isNull() ? f.dir.filePath("none.txt") : f.Write("bad.txt", contents);
  f.Add(path);
  QCOMPARE(f.messages.shown.size(), std::size_t{1});
  QCOMPARE(QString::fromStdString(f.messages.shown[0]), message.replace("FILE", path));
  QCOMPARE(Find<QListWidget>(*f.dialog, "lstHolidays")->count(), 0);
  QVERIFY(HolidayFilesOf(f.settings).empty());
}

// An empty file, or a calendar of timed events only, changes nothing:
// the user is told, and the file stays chosen.
void TstFrmBizDays::fileWithoutDatesSaidAndKept() {
  Fixture f;
  const QString path = f.Write("empty.txt", QByteArray(""));
  f.Add(path);
  QCOMPARE(f.messages.shown.size(), std::size_t{1});
  QCOMPARE(QString::fromStdString(f.messages.shown[0]), NoHolidaysMessage(path));
  QCOMPARE(f.settings.bizHolidays[0], path.toStdString());
}

// A path the settings would cut, split or trim is refused before it is
// read or kept, with the control character shown.
void TstFrmBizDays::unkeepablePathRefused_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("shown");
  QTest::newRow("a line break") << QStringLiteral("p\nl.txt") << QStringLiteral("p\\x0Al.txt");
  QTest::newRow("a trailing space") << QStringLiteral("holidays.txt ") << QStringLiteral("holidays.txt ");
}

void TstFrmBizDays::unkeepablePathRefused() {
  QFETCH(QString, name);
  QFETCH(QString, shown);
  Fixture f;
  const QString path = f.Write(name, QByteArray("2024-03-18\n"));
  f.Add(path);
  QCOMPARE(f.messages.shown.size(), std::size_t{1});
  QVERIFY2(QString::fromStdString(f.messages.shown[0]).endsWith(f.dir.path() + "/" + shown),
           f.messages.shown[0].c_str());
  QVERIFY(HolidayFilesOf(f.settings).empty());
  QCOMPARE(Find<QListWidget>(*f.dialog, "lstHolidays")->count(), 0);
}

void TstFrmBizDays::endDateBoxWritten() {
  Fixture f;
  auto* box = Find<QCheckBox>(*f.dialog, "chkEndDate");
  box->click();
  QCOMPARE(f.settings.bizEndDate, std::int16_t{1});
  box->click();
  QCOMPARE(f.settings.bizEndDate, std::int16_t{0});
}

// Tab from the first weekday reaches every control once, in order, and
// back; access keys reach the list, the buttons and the box.
void TstFrmBizDays::keyboardReachesEveryControl() {
  Fixture f;
  f.Write("a.txt", "2024-03-18\n");
  f.settings.bizHolidays[0] = f.dir.filePath("a.txt").toStdString();
  f.Open();
  f.dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
  f.dialog->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f.dialog.get()));
  QStringList path;
  for (int i = 0; i < 12; ++i) {
    path << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QCOMPARE(path, (QStringList{"chkWeekend(0)", "chkWeekend(1)", "chkWeekend(2)", "chkWeekend(3)", "chkWeekend(4)",
                              "chkWeekend(5)", "chkWeekend(6)", "lstHolidays", "cmdAdd", "cmdRemove", "chkEndDate",
                              "cmdClose"}));
  QCOMPARE(QApplication::focusWidget()->objectName(), QString("chkWeekend(0)"));
  QTest::keyClick(f.dialog.get(), Qt::Key_H, Qt::AltModifier);
  QCOMPARE(QApplication::focusWidget()->objectName(), QString("lstHolidays"));
  QTest::keyClick(f.dialog.get(), Qt::Key_C, Qt::AltModifier);
  QTRY_COMPARE(f.settings.bizEndDate, std::int16_t{1});
  QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
  QVERIFY(!f.dialog->isVisible());
}

void TstFrmBizDays::controlsNamed() {
  Fixture f;
  f.dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
  QCOMPARE(test::AccessibleText(f.dialog.get(), QAccessible::Name), QString("Business days"));
  const QStringList unnamed = test::UnnamedControls(*f.dialog);
  QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
  QCOMPARE(test::GivenName(f.Day(4)), QString("Friday is a weekend day"));
  QVERIFY(!test::AccessibleText(Find<QWidget>(*f.dialog, "cmdAdd"), QAccessible::Description).isEmpty());
}

// What the settings hold is shown; the files are read for the summary.
void TstFrmBizDays::storedCalendarShown() {
  Fixture f;
  f.settings.bizWeekend = "48";
  f.settings.bizEndDate = 1;
  f.settings.bizHolidays[0] = f.Write("a.txt", "2024-03-18\n").toStdString();
  f.Open();
  for (int i = 0; i < 7; ++i) QCOMPARE(f.Day(i)->isChecked(), i == 4 || i == 5);
  QVERIFY(Find<QCheckBox>(*f.dialog, "chkEndDate")->isChecked());
  QCOMPARE(Find<QListWidget>(*f.dialog, "lstHolidays")->count(), 1);
  QCOMPARE(f.Summary(), QString("Holidays: 1; next: 3/18/2024"));
  QVERIFY(!f.settings.bizStored);
}

QTEST_MAIN(TstFrmBizDays)
#include "tst_frm_biz_days.moc"
