// The "Business days" dialog on its own: its controls and their names, the
// keyboard path through them, each choice written to the settings at once,
// the refusal of a bad holiday file, and the summary line.
#include <QCheckBox>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <optional>
#include <utility>

#include "core/weekend_set.h"
#include "platform/holiday_files.h"
#include "platform/messages.h"
#include "platform/regional_locale.h"
#include "platform/registry_file.h"
#include "platform/settings_codes.h"
#include "platform/settings_store.h"
#include "platform/stored_text.h"
#include "tests/ui/accessible_names.h"
#include "ui/dialogs/calendar_finder.h"
#include "ui/dialogs/frm_biz_days.h"
#include "ui/dialogs/holiday_messages.h"

using namespace tolvane;
using namespace std::chrono;

Q_DECLARE_METATYPE(tolvane::WeekendSet)

namespace tolvane {

// A set by its days' short English names, for the failure messages.
char* toString(const WeekendSet& set) {
  QStringList names;
  for (unsigned iso = 1; iso <= 7; ++iso) {
    if (set.Contains(weekday{iso})) names << QLocale::c().dayName(int(iso), QLocale::ShortFormat);
  }
  return qstrdup(qPrintable("{" + names.join(", ") + "}"));
}

char* toString(const std::optional<WeekendSet>& set) { return set ? toString(*set) : qstrdup("no weekend"); }

}  // namespace tolvane

namespace {

template <typename T>
T* Find(QWidget& dialog, const QString& name) {
  T* widget = dialog.findChild<T*>(name);
  if (widget == nullptr) qFatal("no widget named %s", qPrintable(name));
  return widget;
}

year_month_day Today() { return year{2024} / March / 1; }

// Debian has no libical for Windows; a user puts libical.dll beside the program.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_ICAL() \
  do { \
    if (LoadICalendarLibrary()) QSKIP("libical.dll cannot be loaded here"); \
  } while (false)
#else
#define SKIP_WITHOUT_ICAL() static_cast<void>(0)
#endif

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
  CalendarMaker calendar;
  RecordingSink messages;
  QTemporaryDir dir;
  QStringList toChoose;
  QStringList openedIn;  // the folder the chooser was opened in, each time
  std::unique_ptr<FrmBizDays> dialog;

  Fixture() { Open(); }
  void Open() {
    dialog = std::make_unique<FrmBizDays>(settings, ScreenMetrics{}, calendar, messages, regional, Today, nullptr,
                                          nullptr);
    dialog->chooseFile = [this](QWidget&, const QString& folder) {
      openedIn << folder;
      return toChoose.isEmpty() ? QString() : toChoose.takeFirst();
    };
  }
  QString Write(const QString& name, const QByteArray& text) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) qFatal("cannot write");
    return dir.filePath(name);
  }
  // The boxes run Monday to Sunday, as the ISO week does.
  QCheckBox* Day(weekday day) {
    return Find<QCheckBox>(*dialog, QStringLiteral("chkWeekend(%1)").arg(day.iso_encoding() - 1));
  }
  WeekendSet Ticked() {
    WeekendSet ticked;
    for (unsigned iso = 1; iso <= 7; ++iso) ticked = ticked.With(weekday{iso}, Day(weekday{iso})->isChecked());
    return ticked;
  }
  QString Summary() { return Find<QLabel>(*dialog, "lblSummary")->text(); }
  QListWidget* List() { return Find<QListWidget>(*dialog, "lstHolidays"); }
  // A list of five dates and a calendar of one, 5 March 2024.
  std::pair<QString, QString> WriteListAndCalendar() {
    return {Write("days.txt", "2024-02-29\n2024-03-04\n2024-03-18\n2024-12-25\n2025-01-01\n"),
            Write("more.ics", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//EN\r\nBEGIN:VEVENT\r\nUID:1@t\r\n"
                              "DTSTART;VALUE=DATE:20240305\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")};
  }
  // Shown and active over one file of holidays in the settings.
  bool ShowActiveWithAFile() {
    settings.bizHolidays[0] = Write("a.txt", "2024-03-18\n").toStdString();
    Open();
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get())) return false;
    dialog->activateWindow();
    return QTest::qWaitForWindowActive(dialog.get());
  }
  void Add(const QString& path) {
    toChoose << path;
    QTest::mouseClick(Find<QPushButton>(*dialog, "cmdAdd"), Qt::LeftButton);
  }
};

}  // namespace

class TstFrmBizDays : public QObject {
  Q_OBJECT

 private slots:
  void layout_data();
  void layout();
  void firstRunShowsThePlainWeek();
  void weekendBoxesMondayFirst_data();
  void weekendBoxesMondayFirst();
  void weekendWrittenAtOnce();
  void allSevenDaysCannotBeTicked();
  void fileAddedAndSummed_data();
  void fileAddedAndSummed();
  void fileListedOnlyOnce();
  void fileRemoved();
  void badFileRefused_data();
  void badFileRefused();
  void fileWithoutDatesSaidAndKept();
  void unkeepablePathRefused_data();
  void unkeepablePathRefused();
  void pathAtTheStoresLimit_data();
  void pathAtTheStoresLimit();
  void endDateBoxWritten();
  void tabReachesEveryControl();
  void accessKeysReachTheirControls_data();
  void accessKeysReachTheirControls();
  void escapeCloses();
  void controlsNamed();
  void storedCalendarShown();
  void weekendOfNoDaysStored();
  void accessKeyFocusesFirstBox_data();
  void accessKeyFocusesFirstBox();
  void nothingPreselectedDeleteRemoves();
  void listShowsNameThenFolder();
  void chooserOpensInLastFolder();
  void summaryReadAsShown_data();
  void summaryReadAsShown();
  void summaryFits_data();
  void summaryFits();
  void summarySaysWhatTheFilesCover_data();
  void summarySaysWhatTheFilesCover();
  void publicCalendarChosenAndKept_data();
  void publicCalendarChosenAndKept();
  void publicCalendarsAllListed();
  void publicSummaryNamesTheNextDaysOff_data();
  void publicSummaryNamesTheNextDaysOff();
  void publicSummaryFits_data();
  void publicSummaryFits();
  void searchFindsWords_data();
  void searchFindsWords();
  void typedSearchChosenOnlyWhenConfirmed_data();
  void typedSearchChosenOnlyWhenConfirmed();
  void searchFindingNothingTakenBack();
  void escapeTakesTheSearchBack();
  void highlightedEntryChosen();
  void noneClearsAnUnknownCode_data();
  void noneClearsAnUnknownCode();
};

void TstFrmBizDays::firstRunShowsThePlainWeek() {
  Fixture f;
  QCOMPARE(f.Ticked(), (WeekendSet{Saturday, Sunday}));
  QCOMPARE(Find<QListWidget>(*f.dialog, "lstHolidays")->count(), 0);
  QVERIFY(!Find<QCheckBox>(*f.dialog, "chkEndDate")->isChecked());
  QVERIFY(!Find<QPushButton>(*f.dialog, "cmdRemove")->isEnabled());
  QCOMPARE(f.Summary(), QString("No holiday files: every day but the weekend is a business day."));
  // Opening and showing write nothing.
  QVERIFY(!f.settings.bizStored);
  QCOMPARE(f.dialog->size(), QSize(320, 426));
  QCOMPARE(Find<QComboBox>(*f.dialog, "cboCalendar")->currentIndex(), 0);
}

// Twips / 15: each control's place at 96 dpi, relative to its parent.
void TstFrmBizDays::layout_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("pixels");
  QTest::newRow("Picture1") << "Picture1" << "frmBizDays" << QRect(8, 8, 304, 382);
  QTest::newRow("Label1(0)") << "Label1(0)" << "Picture1" << QRect(12, 8, 280, 17);
  QTest::newRow("Monday") << "chkWeekend(0)" << "Picture1" << QRect(12, 28, 68, 17);
  QTest::newRow("Tuesday") << "chkWeekend(1)" << "Picture1" << QRect(84, 28, 68, 17);
  QTest::newRow("Wednesday") << "chkWeekend(2)" << "Picture1" << QRect(156, 28, 68, 17);
  QTest::newRow("Thursday") << "chkWeekend(3)" << "Picture1" << QRect(228, 28, 68, 17);
  QTest::newRow("Friday") << "chkWeekend(4)" << "Picture1" << QRect(12, 48, 68, 17);
  QTest::newRow("Saturday") << "chkWeekend(5)" << "Picture1" << QRect(84, 48, 68, 17);
  QTest::newRow("Sunday") << "chkWeekend(6)" << "Picture1" << QRect(156, 48, 68, 17);
  QTest::newRow("Label1(2)") << "Label1(2)" << "Picture1" << QRect(12, 72, 280, 17);
  QTest::newRow("cboCalendar") << "cboCalendar" << "Picture1" << QRect(12, 89, 280, 21);
  QTest::newRow("Label1(1)") << "Label1(1)" << "Picture1" << QRect(12, 116, 280, 17);
  QTest::newRow("lstHolidays") << "lstHolidays" << "Picture1" << QRect(12, 133, 280, 56);
  QTest::newRow("cmdAdd") << "cmdAdd" << "Picture1" << QRect(12, 195, 80, 20);
  QTest::newRow("cmdRemove") << "cmdRemove" << "Picture1" << QRect(100, 195, 80, 20);
  QTest::newRow("lblSummary") << "lblSummary" << "Picture1" << QRect(12, 221, 280, 130);
  QTest::newRow("chkEndDate") << "chkEndDate" << "Picture1" << QRect(12, 357, 280, 17);
  QTest::newRow("cmdClose") << "cmdClose" << "frmBizDays" << QRect(263, 398, 49, 20);
}

void TstFrmBizDays::layout() {
  QFETCH(QString, name);
  QFETCH(QString, parent);
  QFETCH(QRect, pixels);
  Fixture f;
  QWidget* widget = Find<QWidget>(*f.dialog, name);
  QCOMPARE(widget->geometry(), pixels);
  QCOMPARE(widget->parentWidget()->objectName(), parent);
}

void TstFrmBizDays::weekendBoxesMondayFirst_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QStringList>("captions");  // Monday to Sunday
  QTest::newRow("English") << "en_US" << QStringList{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  QTest::newRow("German") << "de_DE" << QStringList{"Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa.", "So."};
}

// Each box shows its own day's short name in the user's language.
void TstFrmBizDays::weekendBoxesMondayFirst() {
  QFETCH(QString, locale);
  QFETCH(QStringList, captions);
  const QLocale before;
  QLocale::setDefault(QLocale(locale));
  Fixture f;
  QLocale::setDefault(before);
  const std::array<weekday, 7> week{Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday};
  QStringList shown;
  for (const weekday day : week) shown << f.Day(day)->text();
  QCOMPARE(shown, captions);
}

void TstFrmBizDays::weekendWrittenAtOnce() {
  Fixture f;
  QSignalSpy changed(f.dialog.get(), &FrmBizDays::settingsChanged);
  f.Day(Friday)->click();
  f.Day(Sunday)->click();
  QCOMPARE(f.settings.bizWeekend, std::string("48"));
  QVERIFY(f.settings.bizStored);
  QCOMPARE(changed.count(), 2);
  QCOMPARE(WeekendOf(f.settings.bizWeekend), (WeekendSet{Friday, Saturday}));
  f.Day(Friday)->click();
  f.Day(Sunday)->click();  // back to Saturday and Sunday: stored as the default
  QCOMPARE(f.settings.bizWeekend, std::string());
}

void TstFrmBizDays::allSevenDaysCannotBeTicked() {
  Fixture f;
  for (const weekday day : {Monday, Tuesday, Wednesday}) f.Day(day)->click();
  QVERIFY(f.Day(Friday)->isEnabled());
  f.Day(Thursday)->click();
  // Friday is the last business day.
  QVERIFY(!f.Day(Friday)->isEnabled());
  QCOMPARE(f.Day(Friday)->toolTip(), QString("One day of the week at least stays a business day."));
  QVERIFY(f.Day(Thursday)->isEnabled());
  QVERIFY(f.Day(Thursday)->toolTip().isEmpty());
  f.Day(Friday)->click();
  QVERIFY(!f.Day(Friday)->isChecked());
  QCOMPARE(WeekendOf(f.settings.bizWeekend), (WeekendSet{Monday, Tuesday, Wednesday, Thursday, Saturday, Sunday}));
  f.Day(Monday)->click();
  QVERIFY(f.Day(Friday)->isEnabled());
  QVERIFY(f.Day(Friday)->toolTip().isEmpty());
}

void TstFrmBizDays::fileAddedAndSummed_data() {
  QTest::addColumn<QStringList>("names");  // added in this order
  QTest::addColumn<QString>("summary");
  QTest::newRow("a list of dates") << QStringList{"days.txt"}
                                   << "Holidays: 5, from 2/29/2024 to 1/1/2025.\n"
                                      "Next on a business day: 3/4/2024; 3/18/2024; 12/25/2024";
  QTest::newRow("an iCalendar file after the list") << QStringList{"days.txt", "more.ics"}
                                                    << "Holidays: 6, from 2/29/2024 to 1/1/2025.\n"
                                                       "Next on a business day: 3/4/2024; 3/5/2024; 3/18/2024";
}

// Each file added is kept in the settings in turn, read once to be checked
// and summed up, and the summary counts the days of all.
void TstFrmBizDays::fileAddedAndSummed() {
  QFETCH(QStringList, names);
  QFETCH(QString, summary);
  if (names.contains("more.ics")) SKIP_WITHOUT_ICAL();
  Fixture f;
  f.WriteListAndCalendar();
  for (const QString& name : names) f.Add(f.dir.filePath(name));
  QCOMPARE(f.calendar.Reads(), int(names.size()));
  for (qsizetype i = 0; i < names.size(); ++i) {
    QCOMPARE(f.settings.bizHolidays[std::size_t(i)], QDir::toNativeSeparators(f.dir.filePath(names[i])).toStdString());
  }
  QCOMPARE(f.List()->count(), names.size());
  QCOMPARE(f.Summary(), summary);
  QVERIFY(f.messages.shown.empty());
}

// A file already listed, added again, changes nothing and says nothing.
void TstFrmBizDays::fileListedOnlyOnce() {
  SKIP_WITHOUT_ICAL();
  Fixture f;
  const auto [list, ics] = f.WriteListAndCalendar();
  f.Add(list);
  f.Add(ics);
  f.Add(list);
  QCOMPARE(f.List()->count(), 2);
  QCOMPARE(HolidayFilesOf(f.settings), (std::vector<std::string>{QDir::toNativeSeparators(list).toStdString(),
                                                                  QDir::toNativeSeparators(ics).toStdString()}));
  QVERIFY(f.messages.shown.empty());
}

// Removing the first file moves the second up, in the settings as in the
// list, and the summary counts the second alone.
void TstFrmBizDays::fileRemoved() {
  SKIP_WITHOUT_ICAL();
  Fixture f;
  const auto [list, ics] = f.WriteListAndCalendar();
  f.Add(list);
  f.Add(ics);
  f.List()->setCurrentRow(0);
  QTest::mouseClick(Find<QPushButton>(*f.dialog, "cmdRemove"), Qt::LeftButton);
  QCOMPARE(f.settings.bizHolidays[0], QDir::toNativeSeparators(ics).toStdString());
  QCOMPARE(f.settings.bizHolidays[1], std::string());
  QCOMPARE(f.List()->count(), 1);
  QCOMPARE(f.List()->item(0)->toolTip(), QDir::toNativeSeparators(ics));
  QCOMPARE(f.Summary(), QString("Holidays: 1, from 3/5/2024 to 3/5/2024.\nNext on a business day: 3/5/2024"));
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
  QCOMPARE(QString::fromStdString(f.messages.shown[0]), message.replace("FILE", QDir::toNativeSeparators(path)));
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
  QCOMPARE(QString::fromStdString(f.messages.shown[0]), NoHolidaysMessage(QDir::toNativeSeparators(path)));
  QCOMPARE(f.settings.bizHolidays[0], QDir::toNativeSeparators(path).toStdString());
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
#ifdef Q_OS_WIN
  if (name.contains('\n')) QSKIP("Windows file names cannot hold a line break");
#endif
  Fixture f;
  const QString path = f.Write(name, QByteArray("2024-03-18\n"));
  f.Add(path);
  QCOMPARE(f.messages.shown.size(), std::size_t{1});
  QVERIFY2(QString::fromStdString(f.messages.shown[0]).endsWith(QDir::toNativeSeparators(f.dir.path() + "/" + shown)),
           f.messages.shown[0].c_str());
  QVERIFY(HolidayFilesOf(f.settings).empty());
  QCOMPARE(Find<QListWidget>(*f.dialog, "lstHolidays")->count(), 0);
}

// A path is kept up to the bytes the registry store reads back, in either
// store, and comes back whole from it; one byte more is refused when
// chosen, with the path's message, and nothing is kept.
void TstFrmBizDays::pathAtTheStoresLimit_data() {
  QTest::addColumn<bool>("ini");
  QTest::addColumn<int>("bytes");
  QTest::newRow("registry store, 254 bytes kept") << false << 254;
  QTest::newRow("registry store, 255 bytes refused") << false << 255;
  QTest::newRow("ini store, 254 bytes kept") << true << 254;
  QTest::newRow("ini store, 255 bytes refused") << true << 255;
}

void TstFrmBizDays::pathAtTheStoresLimit() {
  QFETCH(bool, ini);
  QFETCH(int, bytes);
  Fixture f;
  f.settings.UseIni = ini;
  f.settings.AppDir = (f.dir.path() + "/").toStdString();
  f.Open();
  const QString path = f.Write(QString(bytes - static_cast<int>(f.dir.path().size()) - 1, 'h'), "2024-03-18\n");
  QCOMPARE(path.toUtf8().size(), bytes);
  const QString native = QDir::toNativeSeparators(path);  // as the dialog keeps and shows it
  f.Add(path);
  if (bytes > static_cast<int>(kMaxStoredTextBytes)) {
    QCOMPARE(f.messages.shown, std::vector<std::string>{UnkeptPathMessage(native).toStdString()});
    QVERIFY(HolidayFilesOf(f.settings).empty());
    QCOMPARE(f.List()->count(), 0);
    return;
  }
  QVERIFY(f.messages.shown.empty());
  RegistryFile hive(f.dir.filePath("config/user.reg").toStdString());
  SettingsEnv env{hive, f.messages};
  QVERIFY(!SaveSettings(f.settings, env));
  Settings loaded;
  loaded.UseIni = ini;
  loaded.AppDir = f.settings.AppDir;
  LoadSettings(loaded, env);
  QCOMPARE(loaded.bizHolidays[0], native.toStdString());
  QVERIFY(loaded.unreadValues.empty());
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
// back.
void TstFrmBizDays::tabReachesEveryControl() {
  Fixture f;
  QVERIFY(f.ShowActiveWithAFile());
  QStringList path;
  // Remove is passed over while no file is selected; then it is a stop.
  f.List()->setCurrentRow(0);
  f.Day(Monday)->setFocus();
  for (int i = 0; i < 14; ++i) {
    path << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QCOMPARE(path, (QStringList{"chkWeekend(0)", "chkWeekend(1)", "chkWeekend(2)", "chkWeekend(3)", "chkWeekend(4)",
                              "chkWeekend(5)", "chkWeekend(6)", "cboCalendar", "lstHolidays", "cmdAdd", "cmdRemove",
                              "lblSummary", "chkEndDate", "cmdClose"}));
  QCOMPARE(QApplication::focusWidget()->objectName(), QString("chkWeekend(0)"));
}

void TstFrmBizDays::accessKeysReachTheirControls_data() {
  QTest::addColumn<int>("key");  // pressed with Alt
  QTest::addColumn<QString>("focused");
  QTest::addColumn<int>("bizEndDate");
  QTest::newRow("Alt+P the public holidays") << int(Qt::Key_P) << "cboCalendar" << 0;
  QTest::newRow("Alt+H the holiday files") << int(Qt::Key_H) << "lstHolidays" << 0;
  QTest::newRow("Alt+C ticks the End Date box") << int(Qt::Key_C) << "chkEndDate" << 1;
}

// From the first weekday an access key takes the focus to its control; the
// box's key ticks it as well.
void TstFrmBizDays::accessKeysReachTheirControls() {
  QFETCH(int, key);
  QFETCH(QString, focused);
  QFETCH(int, bizEndDate);
  Fixture f;
  QVERIFY(f.ShowActiveWithAFile());
  f.Day(Monday)->setFocus();
  QTest::keyClick(f.dialog.get(), Qt::Key(key), Qt::AltModifier);
  QTRY_COMPARE(int(f.settings.bizEndDate), bizEndDate);
  QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

void TstFrmBizDays::escapeCloses() {
  Fixture f;
  QVERIFY(f.ShowActiveWithAFile());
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
  QCOMPARE(test::GivenName(f.Day(Friday)), QString("Friday is a weekend day"));
  QVERIFY(!test::AccessibleText(Find<QWidget>(*f.dialog, "cmdAdd"), QAccessible::Description).isEmpty());
}

// What the settings hold is shown; the files are read for the summary.
void TstFrmBizDays::storedCalendarShown() {
  Fixture f;
  f.settings.bizWeekend = "48";
  f.settings.bizEndDate = 1;
  f.settings.bizHolidays[0] = f.Write("a.txt", "2024-03-18\n").toStdString();
  f.Open();
  QCOMPARE(f.Ticked(), (WeekendSet{Friday, Saturday}));
  QVERIFY(Find<QCheckBox>(*f.dialog, "chkEndDate")->isChecked());
  QCOMPARE(Find<QListWidget>(*f.dialog, "lstHolidays")->count(), 1);
  QCOMPARE(f.Summary(), QString("Holidays: 1, from 3/18/2024 to 3/18/2024.\nNext on a business day: 3/18/2024"));
  QVERIFY(!f.settings.bizStored);
}

// Saturday and Sunday unticked: no day off, kept as such and shown so
// when the dialog opens again.
void TstFrmBizDays::weekendOfNoDaysStored() {
  Fixture f;
  f.Day(Saturday)->click();
  f.Day(Sunday)->click();
  QCOMPARE(f.settings.bizWeekend, std::string("0"));
  QCOMPARE(WeekendOf(f.settings.bizWeekend), WeekendSet{});
  f.Open();
  QCOMPARE(f.Ticked(), WeekendSet{});
}

void TstFrmBizDays::accessKeyFocusesFirstBox_data() {
  QTest::addColumn<WeekendSet>("weekend");
  QTest::addColumn<bool>("mondayOff");
  QTest::newRow("Monday a business day") << WeekendSet{Saturday, Sunday} << false;
  QTest::newRow("Monday off") << WeekendSet{Monday, Saturday, Sunday} << true;
}

// Alt+W goes to Monday's box, from anywhere, and changes nothing.
void TstFrmBizDays::accessKeyFocusesFirstBox() {
  QFETCH(WeekendSet, weekend);
  QFETCH(bool, mondayOff);
  Fixture f;
  f.settings.bizWeekend = BizWeekendOf(weekend);
  f.Open();
  f.dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
  f.dialog->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f.dialog.get()));
  Find<QWidget>(*f.dialog, "cmdAdd")->setFocus();
  QTest::keyClick(f.dialog.get(), Qt::Key_W, Qt::AltModifier);
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Day(Monday)));
  QCOMPARE(f.Day(Monday)->isChecked(), mondayOff);
  QCOMPARE(f.settings.bizWeekend, BizWeekendOf(weekend));
  QVERIFY(!f.settings.bizStored);
}

// Opening selects no file, so Alt+R cannot remove one unseen; Delete in
// the list removes the selected one.
void TstFrmBizDays::nothingPreselectedDeleteRemoves() {
  Fixture f;
  f.settings.bizHolidays[0] = f.Write("a.txt", "2024-03-18\n").toStdString();
  f.settings.bizHolidays[1] = f.Write("b.txt", "2024-03-19\n").toStdString();
  f.Open();
  f.dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
  QVERIFY(f.List()->selectedItems().isEmpty());
  QVERIFY(!Find<QPushButton>(*f.dialog, "cmdRemove")->isEnabled());
  QTest::keyClick(f.dialog.get(), Qt::Key_R, Qt::AltModifier);
  QCOMPARE(HolidayFilesOf(f.settings).size(), std::size_t{2});
  f.List()->setFocus();
  f.List()->setCurrentRow(1);
  QVERIFY(Find<QPushButton>(*f.dialog, "cmdRemove")->isEnabled());
  QTest::keyClick(f.List(), Qt::Key_Delete);
  QCOMPARE(HolidayFilesOf(f.settings), (std::vector<std::string>{f.dir.filePath("a.txt").toStdString()}));
  QCOMPARE(f.List()->count(), 1);
  QVERIFY(f.List()->selectedItems().isEmpty());
  QTest::keyClick(f.List(), Qt::Key_Delete);  // nothing selected: nothing goes
  QCOMPARE(f.List()->count(), 1);
}

// Two files of one folder: each entry starts with its own name; the whole
// path is its tooltip and what a screen reader adds to the name.
void TstFrmBizDays::listShowsNameThenFolder() {
  Fixture f;
  QVERIFY(QDir(f.dir.path()).mkpath("Dokumente/Firmen/Sehr langer Ordnername für Feiertage"));
  const QString folder = f.dir.filePath("Dokumente/Firmen/Sehr langer Ordnername für Feiertage");
  f.Add(f.Write("Dokumente/Firmen/Sehr langer Ordnername für Feiertage/bayern.txt", "2024-03-18\n"));
  f.Add(f.Write("Dokumente/Firmen/Sehr langer Ordnername für Feiertage/berlin.txt", "2024-03-19\n"));
  QCOMPARE(f.List()->count(), 2);
  for (const QString& name : {QString("bayern.txt"), QString("berlin.txt")}) {
    const QListWidgetItem* item = f.List()->item(name == "bayern.txt" ? 0 : 1);
    QVERIFY2(item->text().startsWith(name + " "), qPrintable(item->text()));
    QVERIFY(item->text().contains(QDir::toNativeSeparators(folder)));
    QCOMPARE(item->toolTip(), QDir::toNativeSeparators(folder + "/" + name));
    QCOMPARE(item->data(Qt::AccessibleDescriptionRole).toString(), item->toolTip());
  }
  QCOMPARE(f.List()->textElideMode(), Qt::ElideMiddle);
}

// The chooser starts where the last file was chosen, this time and after
// the settings were saved and the dialog opened again.
void TstFrmBizDays::chooserOpensInLastFolder() {
  Fixture f;
  QVERIFY(QDir(f.dir.path()).mkpath("sub"));
  f.Add(f.Write("sub/a.txt", "2024-03-18\n"));
  f.Add(QString());  // cancelled
  const QString sub = QDir::toNativeSeparators(f.dir.filePath("sub"));
  QCOMPARE(f.openedIn, (QStringList{QString(), sub}));
  QCOMPARE(f.settings.bizFolder, sub.toStdString());
  f.Open();
  f.Add(QString());
  QCOMPARE(f.openedIn.last(), sub);
}

void TstFrmBizDays::summaryReadAsShown_data() {
  QTest::addColumn<QString>("state");
  QTest::newRow("no files") << "none";
  QTest::newRow("a file") << "file";
  QTest::newRow("an unreadable file") << "unreadable";
  QTest::newRow("after removing the last file") << "removed";
  QTest::newRow("after the file was deleted") << "deleted";
}

// A screen reader gets the summary's text as the screen shows it, in
// every state and after every change, and a Tab stops on it.
void TstFrmBizDays::summaryReadAsShown() {
  QFETCH(QString, state);
  Fixture f;
  if (state != "none") f.Add(f.Write("a.txt", "2024-03-18\n"));
  if (state == "unreadable") f.settings.bizHolidays[0] = f.Write("a.txt", "18.03.2024\n").toStdString();
  if (state == "deleted") QVERIFY(QFile::remove(f.dir.filePath("a.txt")));
  if (state == "unreadable" || state == "deleted") Find<QCheckBox>(*f.dialog, "chkEndDate")->click();
  if (state == "removed") {
    f.List()->setCurrentRow(0);
    QTest::mouseClick(Find<QPushButton>(*f.dialog, "cmdRemove"), Qt::LeftButton);
  }
  auto* summary = Find<QLabel>(*f.dialog, "lblSummary");
  const QString shown = summary->text();
  QVERIFY(!shown.isEmpty());
  QCOMPARE(test::AccessibleText(summary, QAccessible::Name), shown);
  QVERIFY(test::AccessibleText(summary, QAccessible::Description).isEmpty());
  QVERIFY(summary->focusPolicy() & Qt::TabFocus);
  if (state == "removed" || state == "none") QVERIFY(shown.startsWith("No holiday files"));
  if (state == "unreadable") QVERIFY(shown.contains("a.txt, line 1:"));
  if (state == "deleted") QVERIFY(shown.endsWith("a.txt: there is no such file."));
}

void TstFrmBizDays::summaryFits_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<int>("pathLength");  // 0: a file that is read; else a missing file's path this long
  QTest::newRow("English long dates") << "en_US" << 0;
  QTest::newRow("German long dates") << "de_DE" << 0;
  QTest::newRow("a 120-character path") << "en_US" << 120;
  QTest::newRow("a 250-character path") << "de_DE" << 250;
}

// Whatever it says, the summary is wholly visible in its place: no line
// wider than the label, no more lines than it holds; a long path is
// shortened in the middle, so the file's name still shows.
void TstFrmBizDays::summaryFits() {
  QFETCH(QString, locale);
  QFETCH(int, pathLength);
  Fixture f;
  f.regional = RegionalFromLocale(QLocale(locale));
  f.settings.iDateFormat = 2;  // long dates
  // The three next ones fall on Saturdays and Wednesdays, the longest
  // weekday names in both languages, in September and December; the files
  // start in a year after today's, so the warning shows too.
  const QString file = pathLength == 0 ? f.Write("a.txt", "2025-09-17\n2025-09-20\n2025-12-24\n2025-12-27\n2025-12-31\n")
                                       : f.dir.path() + "/" + QString(pathLength - f.dir.path().size() - 10, 'x') +
                                             "/feier.txt";
  f.settings.bizWeekend = BizWeekendOf(WeekendSet{});
  f.settings.bizHolidays[0] = file.toStdString();
  f.Open();
  f.dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
  auto* summary = Find<QLabel>(*f.dialog, "lblSummary");
  const QString text = summary->text();
  if (pathLength > 0) {
    QVERIFY2(text.contains("feier.txt"), qPrintable(text));
    QVERIFY2(text.contains(QChar(0x2026)), qPrintable(text));
  } else {
    QVERIFY2(text.count('\n') == 2, qPrintable(text));
    QVERIFY2(text.contains(locale == "de_DE" ? "Samstag, 20. September 2025" : "Saturday, September 20, 2025"),
             qPrintable(text));
  }
  const QRect needed = QFontMetrics(summary->font())
                           .boundingRect(QRect(0, 0, summary->width(), 10000), Qt::AlignLeft | Qt::TextWordWrap, text);
  QVERIFY2(needed.width() <= summary->width(), qPrintable(QString("%1 > %2").arg(needed.width()).arg(summary->width())));
  QVERIFY2(needed.height() <= summary->height(),
           qPrintable(QString("%1 > %2: %3").arg(needed.height()).arg(summary->height()).arg(text)));
}

void TstFrmBizDays::summarySaysWhatTheFilesCover_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("summary");
  // Today is Friday 1 March 2024.
  QTest::newRow("next only on business days")
      << QByteArray("2024-03-02\n2024-03-03\n2024-03-04\n2024-03-09\n2024-03-11\n2024-03-12\n2024-03-13\n")
      << "Holidays: 7, from 3/2/2024 to 3/13/2024.\nNext on a business day: 3/4/2024; 3/11/2024; 3/12/2024";
  QTest::newRow("the files end before today")
      << QByteArray("2023-12-25\n2023-12-26\n")
      << "Holidays: 2, from 12/25/2023 to 12/26/2023.\nNone of them falls on a business day from today on.\n"
         "Warning: the files hold no holidays after 12/26/2023; later days count as business days.";
  QTest::newRow("the files start after today")
      << QByteArray("2025-01-01\n")
      << "Holidays: 1, from 1/1/2025 to 1/1/2025.\nNext on a business day: 1/1/2025\n"
         "Warning: the files hold no holidays before 1/1/2025; earlier days count as business days.";
  QTest::newRow("only weekend days ahead")
      << QByteArray("2024-02-29\n2024-03-02\n2024-03-03\n")
      << "Holidays: 3, from 2/29/2024 to 3/3/2024.\nNone of them falls on a business day from today on.";
  QTest::newRow("a file without dates") << QByteArray("# none yet\n")
                                        << "The holiday files hold no dates: every day but the weekend is a business day.";
  QTest::newRow("an empty file") << QByteArray("")
                                 << "The holiday files hold no dates: every day but the weekend is a business day.";
}

void TstFrmBizDays::summarySaysWhatTheFilesCover() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, summary);
  Fixture f;
  const QString path = f.Write("days.txt", contents);
  f.Add(path);
  QCOMPARE(f.Summary(), summary);
  // Added either way; a file without dates is said so at once.
  QCOMPARE(HolidayFilesOf(f.settings).size(), std::size_t{1});
  const bool empty = summary.startsWith("The holiday files hold no dates");
  QCOMPARE(f.messages.shown.size(), std::size_t{empty ? 1u : 0u});
  if (empty) {
    QCOMPARE(QString::fromStdString(f.messages.shown[0]), NoHolidaysMessage(QDir::toNativeSeparators(path)));
  }
}

void TstFrmBizDays::publicCalendarChosenAndKept_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("code");
  QTest::newRow("a whole country") << "United States" << "US";
  QTest::newRow("a German state") << "Germany — Bavaria" << "DE-BY";
  QTest::newRow("a British nation") << "United Kingdom — Scotland" << "GB-SCT";
  QTest::newRow("a French region") << "France — Alsace-Moselle" << "FR-AM";
}

// The entry a user picks is stored as its code at once, said in the
// summary, shown again when the dialog opens next; None takes it back.
void TstFrmBizDays::publicCalendarChosenAndKept() {
  QFETCH(QString, entry);
  QFETCH(QString, code);
  Fixture f;
  QSignalSpy changed(f.dialog.get(), &FrmBizDays::settingsChanged);
  auto* list = Find<QComboBox>(*f.dialog, "cboCalendar");
  const int index = list->findText(entry);
  QVERIFY2(index > 0, qPrintable(entry));
  list->setCurrentIndex(index);
  QCOMPARE(QString::fromStdString(f.settings.bizCalendar), code);
  QVERIFY(f.settings.bizStored);
  QCOMPARE(changed.count(), 1);
  QVERIFY2(f.Summary().startsWith("Public holidays: " + entry + ".\n"), qPrintable(f.Summary()));

  f.Open();
  list = Find<QComboBox>(*f.dialog, "cboCalendar");
  QCOMPARE(list->currentText(), entry);
  list->setCurrentIndex(0);
  QCOMPARE(f.settings.bizCalendar, std::string());
  QCOMPARE(f.Summary(), QString("No holiday files: every day but the weekend is a business day."));
}

// None first, then each built-in calendar once, countries before their
// regions, in the order of their names.
void TstFrmBizDays::publicCalendarsAllListed() {
  Fixture f;
  auto* list = Find<QComboBox>(*f.dialog, "cboCalendar");
  QCOMPARE(list->itemText(0), QString("None"));
  QCOMPARE(list->count(), qsizetype(PublicCalendars().size()) + 1);
  QSet<QString> codes;
  for (int i = 1; i < list->count(); ++i) codes << list->itemData(i).toString();
  QCOMPARE(codes.size(), list->count() - 1);
  const int germany = list->findText("Germany");
  QVERIFY(germany > list->findText("France — Alsace-Moselle"));
  QCOMPARE(list->itemText(germany + 1), QString("Germany — Baden-Württemberg"));
  QCOMPARE(list->itemText(germany + 16), QString("Germany — Thuringia"));
  QCOMPARE(list->itemText(list->count() - 1), QString("United States"));
}

void TstFrmBizDays::publicSummaryNamesTheNextDaysOff_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<WeekendSet>("weekend");
  QTest::addColumn<QByteArray>("contents");  // empty: no file
  QTest::addColumn<QString>("summary");
  // Today is Friday 1 March 2024; Easter Sunday is 31 March.
  QTest::newRow("Bavaria alone")
      << "DE-BY" << WeekendSet{Saturday, Sunday} << QByteArray()
      << "Public holidays: Germany — Bavaria.\n"
         "Next on a business day: Good Friday (3/29/2024); Easter Monday (4/1/2024); Labour Day (5/1/2024)";
  QTest::newRow("Bavaria and a file, one day in both")
      << "DE-BY" << WeekendSet{Saturday, Sunday} << QByteArray("2024-03-04\n2024-03-29\n")
      << "Public holidays: Germany — Bavaria.\nDates in the holiday files: 2, from 3/4/2024 to 3/29/2024.\n"
         "Next on a business day: from a holiday file (3/4/2024); Good Friday (3/29/2024); Easter Monday (4/1/2024)";
  QTest::newRow("Friday off too: Good Friday changes nothing")
      << "DE-BY" << WeekendSet{Friday, Saturday, Sunday} << QByteArray()
      << "Public holidays: Germany — Bavaria.\n"
         "Next on a business day: Easter Monday (4/1/2024); Labour Day (5/1/2024); Ascension Day (5/9/2024)";
  QTest::newRow("a file that ended last year")
      << "DE-BY" << WeekendSet{Saturday, Sunday} << QByteArray("2023-12-27\n")
      << "Public holidays: Germany — Bavaria.\nDates in the holiday files: 1, from 12/27/2023 to 12/27/2023.\n"
         "Next on a business day: Good Friday (3/29/2024); Easter Monday (4/1/2024); Labour Day (5/1/2024)\n"
         "Warning: the files hold no holidays after 12/27/2023; later days count as business days.";
}

void TstFrmBizDays::publicSummaryNamesTheNextDaysOff() {
  QFETCH(QString, code);
  QFETCH(WeekendSet, weekend);
  QFETCH(QByteArray, contents);
  QFETCH(QString, summary);
  Fixture f;
  f.settings.bizCalendar = code.toStdString();
  f.settings.bizWeekend = BizWeekendOf(weekend);
  if (!contents.isEmpty()) f.settings.bizHolidays[0] = f.Write("days.txt", contents).toStdString();
  f.Open();
  QCOMPARE(f.Summary(), summary);
  QCOMPARE(test::AccessibleText(Find<QLabel>(*f.dialog, "lblSummary"), QAccessible::Name), summary);
}

void TstFrmBizDays::publicSummaryFits_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("code");
  QTest::newRow("English, the United Kingdom") << "en_US" << "GB-NIR";
  QTest::newRow("German, Bavaria") << "de_DE" << "DE-BY";
  QTest::newRow("German, the United States") << "de_DE" << "US";
}

// The public calendar with a file beside it and a warning about the file:
// the most the summary says, wholly visible in long dates too.
void TstFrmBizDays::publicSummaryFits() {
  QFETCH(QString, locale);
  QFETCH(QString, code);
  Fixture f;
  f.regional = RegionalFromLocale(QLocale(locale));
  f.settings.iDateFormat = 2;
  f.settings.bizCalendar = code.toStdString();
  f.settings.bizHolidays[0] = f.Write("a.txt", "2025-09-17\n2025-09-20\n2025-12-24\n").toStdString();
  f.Open();
  f.dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
  auto* summary = Find<QLabel>(*f.dialog, "lblSummary");
  const QString text = summary->text();
  QVERIFY2(text.contains("Warning:") && text.contains("Dates in the holiday files:"), qPrintable(text));
  const QRect needed = QFontMetrics(summary->font())
                           .boundingRect(QRect(0, 0, summary->width(), 10000), Qt::AlignLeft | Qt::TextWordWrap, text);
  QVERIFY2(needed.width() <= summary->width(), qPrintable(QString("%1 > %2").arg(needed.width()).arg(summary->width())));
  QVERIFY2(needed.height() <= summary->height(),
           qPrintable(QString("%1 > %2: %3").arg(needed.height()).arg(summary->height()).arg(text)));
}

void TstFrmBizDays::searchFindsWords_data() {
  QTest::addColumn<QString>("name");  // an entry's name, reading and code, as the search reads them
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("found");
  QTest::newRow("a region's first letters") << "United Kingdom — Scotland" << "Sco" << true;
  QTest::newRow("in any letter case") << "United Kingdom — Scotland" << "sCOT" << true;
  QTest::newRow("a German state") << "Deutschland — Bayern" << "Bay" << true;
  QTest::newRow("the country's own word") << "Deutschland — Bayern" << "deu" << true;
  QTest::newRow("two words as typed") << "United Kingdom — Scotland" << "united k" << true;
  QTest::newRow("after a hyphen") << "Germany — Baden-Württemberg" << "Württ" << true;
  QTest::newRow("without the accent") << "Germany — Baden-Württemberg" << "wurtt" << true;
  QTest::newRow("full-width letters") << "United Kingdom — Scotland" << "ｓｃｏ" << true;
  QTest::newRow("the code") << "Germany — Bavaria\n\nDE-BY" << "de-by" << true;
  QTest::newRow("inside a word: not a word") << "United Kingdom — Scotland" << "cot" << false;
  QTest::newRow("end of a word: not a word") << "Deutschland — Bayern" << "land" << false;
  QTest::newRow("nothing typed finds nothing") << "Spain" << "" << false;
  QTest::newRow("a reading in kana") << "日本\nにほん" << "にほん" << true;
  QTest::newRow("katakana typed as hiragana") << "スコットランド" << "すこ" << true;
  QTest::newRow("kana inside a name") << "イギリス・北アイルランド" << "アイル" << true;
  QTest::newRow("Chinese inside a name") << "英国 — 苏格兰" << "苏格" << true;
  QTest::newRow("another name") << "Spain" << "Sco" << false;
}

// The search's own rule, on names as the list shows them.
void TstFrmBizDays::searchFindsWords() {
  QFETCH(QString, name);
  QFETCH(QString, typed);
  QFETCH(bool, found);
  QCOMPARE(FindsWord(SearchKey(name), SearchKey(typed)), found);
}

namespace {

// Types into the public holidays' list as a person does: the keys go to
// the drop-down of the entries found while it is open.
void TypeIntoList(QComboBox& list, const QString& text) {
  for (const QChar c : text) {
    QWidget* target = QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget() : &list;
    QTest::keyClick(target, c.toLatin1() != 0 ? c.toLatin1() : ' ');
  }
}

// Alt+P, as a person reaches the list from the keyboard: its text is
// selected, and typing replaces it.
void FocusList(QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier); }

void PressKey(QComboBox& list, Qt::Key key) {
  QWidget* target = QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget() : &list;
  QTest::keyClick(target, key);
}

}  // namespace

void TstFrmBizDays::typedSearchChosenOnlyWhenConfirmed_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("confirm");  // the key that confirms
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("code");
  QTest::newRow("Scotland by a word, Enter") << "Sco" << int(Qt::Key_Return) << "United Kingdom — Scotland"
                                            << "GB-SCT";
  QTest::newRow("Scotland by a word, Tab away") << "Sco" << int(Qt::Key_Tab) << "United Kingdom — Scotland"
                                               << "GB-SCT";
  QTest::newRow("Bavaria by a word, Enter") << "bav" << int(Qt::Key_Return) << "Germany — Bavaria" << "DE-BY";
  QTest::newRow("the first of many, in list order") << "wales" << int(Qt::Key_Return)
                                                    << "United Kingdom — England and Wales" << "GB-EAW";
  QTest::newRow("a country, not its regions") << "germany" << int(Qt::Key_Enter) << "Germany" << "DE";
}

// While a search is typed, nothing is chosen or stored: "S" would be Spain
// and "Sc" nothing. The entries found drop down; the confirmed one is
// stored once.
void TstFrmBizDays::typedSearchChosenOnlyWhenConfirmed() {
  QFETCH(QString, typed);
  QFETCH(int, confirm);
  QFETCH(QString, entry);
  QFETCH(QString, code);
  Fixture f;
  QVERIFY(f.ShowActiveWithAFile());
  QSignalSpy changed(f.dialog.get(), &FrmBizDays::settingsChanged);
  auto* list = Find<QComboBox>(*f.dialog, "cboCalendar");
  FocusList(*f.dialog);
  TypeIntoList(*list, typed);
  QCOMPARE(list->currentIndex(), 0);
  QCOMPARE(f.settings.bizCalendar, std::string());
  QCOMPARE(changed.count(), 0);
  QCOMPARE(list->lineEdit()->text(), typed);
  QAbstractItemView* found = list->completer()->popup();
  QVERIFY(found->isVisible());
  QVERIFY2(found->model()->rowCount() >= 1, qPrintable(typed));
  QCOMPARE(found->model()->index(0, 0).data().toString(), entry);
  PressKey(*list, Qt::Key(confirm));
  QCOMPARE(QString::fromStdString(f.settings.bizCalendar), code);
  QCOMPARE(list->itemText(list->currentIndex()), entry);
  QCOMPARE(list->lineEdit()->text(), entry);
  QCOMPARE(changed.count(), 1);
  QVERIFY(!found->isVisible());
  QVERIFY2(f.Summary().startsWith("Public holidays: " + entry + ".\n"), qPrintable(f.Summary()));
  QVERIFY(f.dialog->isVisible());  // Enter chose, and closed nothing
}

void TstFrmBizDays::searchFindingNothingTakenBack() {
  Fixture f;
  f.settings.bizCalendar = "DE-BY";
  QVERIFY(f.ShowActiveWithAFile());
  auto* list = Find<QComboBox>(*f.dialog, "cboCalendar");
  FocusList(*f.dialog);
  TypeIntoList(*list, "zzz");
  PressKey(*list, Qt::Key_Tab);
  QCOMPARE(f.settings.bizCalendar, std::string("DE-BY"));
  QVERIFY(!f.settings.bizStored);
  QCOMPARE(list->lineEdit()->text(), QString("Germany — Bavaria"));
}

// Esc takes the search back and leaves the dialog open; a second Esc
// closes it with nothing stored.
void TstFrmBizDays::escapeTakesTheSearchBack() {
  Fixture f;
  QVERIFY(f.ShowActiveWithAFile());
  auto* list = Find<QComboBox>(*f.dialog, "cboCalendar");
  FocusList(*f.dialog);
  TypeIntoList(*list, "Sco");
  PressKey(*list, Qt::Key_Escape);  // the drop-down closes
  QVERIFY(!list->completer()->popup()->isVisible());
  QTest::keyClick(list, Qt::Key_Escape);
  QCOMPARE(list->lineEdit()->text(), QString("None"));
  QVERIFY(f.dialog->isVisible());
  QTest::keyClick(list, Qt::Key_Escape);
  QVERIFY(!f.dialog->isVisible());
  QCOMPARE(f.settings.bizCalendar, std::string());
  QVERIFY(!f.settings.bizStored);
}

// Down in the drop-down highlights the next entry found; Enter chooses it,
// not the first.
void TstFrmBizDays::highlightedEntryChosen() {
  Fixture f;
  QVERIFY(f.ShowActiveWithAFile());
  QSignalSpy changed(f.dialog.get(), &FrmBizDays::settingsChanged);
  auto* list = Find<QComboBox>(*f.dialog, "cboCalendar");
  FocusList(*f.dialog);
  TypeIntoList(*list, "united");
  QAbstractItemView* found = list->completer()->popup();
  QVERIFY(found->isVisible());
  QCOMPARE(found->model()->rowCount(), 4);  // the kingdom's three nations, the states
  PressKey(*list, Qt::Key_Down);
  PressKey(*list, Qt::Key_Down);
  QCOMPARE(found->currentIndex().data().toString(), QString("United Kingdom — Northern Ireland"));
  QCOMPARE(f.settings.bizCalendar, std::string());
  PressKey(*list, Qt::Key_Return);
  QCOMPARE(f.settings.bizCalendar, std::string("GB-NIR"));
  QCOMPARE(list->itemText(list->currentIndex()), QString("United Kingdom — Northern Ireland"));
  QCOMPARE(changed.count(), 1);
}

void TstFrmBizDays::noneClearsAnUnknownCode_data() {
  QTest::addColumn<QString>("typed");  // before Enter; empty: Enter on None as shown
  QTest::newRow("Enter on None as it opened") << "";
  QTest::newRow("None typed") << "none";
}

// A code this version does not know opens as None and is kept while
// nothing is chosen; choosing None, though it is shown already, clears it.
void TstFrmBizDays::noneClearsAnUnknownCode() {
  QFETCH(QString, typed);
  Fixture f;
  f.settings.bizCalendar = "XX-ZZ";
  QVERIFY(f.ShowActiveWithAFile());
  auto* list = Find<QComboBox>(*f.dialog, "cboCalendar");
  QCOMPARE(list->currentIndex(), 0);
  QCOMPARE(f.settings.bizCalendar, std::string("XX-ZZ"));
  QVERIFY(!f.settings.bizStored);
  FocusList(*f.dialog);
  if (!typed.isEmpty()) TypeIntoList(*list, typed);
  PressKey(*list, Qt::Key_Return);
  QCOMPARE(f.settings.bizCalendar, std::string());
  QVERIFY(f.settings.bizStored);
  QCOMPARE(list->currentIndex(), 0);
}

QTEST_MAIN(TstFrmBizDays)
#include "tst_frm_biz_days.moc"
