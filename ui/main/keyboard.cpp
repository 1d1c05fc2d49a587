// What the window offers beyond the mouse: the names and descriptions a
// screen reader reads for its controls, and the keys that reach what the
// mouse reaches through the labels, the result lines and the double-click.
//
//   Shift+F10 or Menu  in the start date field: the Start Date menu;
//                      anywhere else: the Results menu
//   Ctrl+1, 2, 3       copy result line 1, 2 or 3, as pressing it does
//   Ctrl+;             today's date into the focused date field
//   Left and Right     on the mode options: as Up and Down
//
// None of them is an access key of a button (Alt+C, O, A, X) or a key the
// fields use themselves.
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <array>

#include "platform/settings_codes.h"
#include "ui/dialogs/calendar_names.h"
#include "ui/main/frm_time.h"

namespace tolvane {

namespace {

constexpr const char* kContext = "tolvane::FrmTime";

struct AccessibleText {
  const char* control;      // objectName
  const char* name;         // empty: the control's own caption
  const char* description;  // empty: none
};

constexpr const char* kUnitDescription =
    QT_TRANSLATE_NOOP("tolvane::FrmTime", "Unit of the count: hours, days, weeks, weekdays, months, quarters or years");

constexpr std::array<AccessibleText, 16> kAccessibleTexts{{
    {"Label1(0)", "", QT_TRANSLATE_NOOP("tolvane::FrmTime", "Opens the default start date menu")},
    {"Text1(0)", QT_TRANSLATE_NOOP("tolvane::FrmTime", "Start date"),
     QT_TRANSLATE_NOOP("tolvane::FrmTime",
                       "The date to count from. Ctrl+; puts in today's date; Shift+F10 opens the default "
                       "start date menu")},
    {"Option1(0)", QT_TRANSLATE_NOOP("tolvane::FrmTime", "Interval"),
     QT_TRANSLATE_NOOP("tolvane::FrmTime", "Adds the count of units to the start date")},
    {"Text1(1)", QT_TRANSLATE_NOOP("tolvane::FrmTime", "Count"),
     QT_TRANSLATE_NOOP("tolvane::FrmTime", "How many units to add; a negative count goes back")},
    {"Combo1", QT_TRANSLATE_NOOP("tolvane::FrmTime", "Unit"), kUnitDescription},
    {"Label1(1)", "", ""},
    {"Option1(1)", QT_TRANSLATE_NOOP("tolvane::FrmTime", "End Date"),
     QT_TRANSLATE_NOOP("tolvane::FrmTime", "Measures the time from the start date to the end date")},
    {"Text1(2)", QT_TRANSLATE_NOOP("tolvane::FrmTime", "End date"),
     QT_TRANSLATE_NOOP("tolvane::FrmTime", "The date to measure to. Ctrl+; puts in today's date")},
    {"Label1(2)", "",
     QT_TRANSLATE_NOOP("tolvane::FrmTime", "Opens the automatic copy menu; Shift+F10 outside the start date field")},
    {"Label2(0)", "", QT_TRANSLATE_NOOP("tolvane::FrmTime", "Ctrl+1 copies this line")},
    {"Label2(1)", "", QT_TRANSLATE_NOOP("tolvane::FrmTime", "Ctrl+2 copies this line")},
    {"Label2(2)", "", QT_TRANSLATE_NOOP("tolvane::FrmTime", "Ctrl+3 copies this line")},
    {"Command1(0)", QT_TRANSLATE_NOOP("tolvane::FrmTime", "Calculate"),
     QT_TRANSLATE_NOOP("tolvane::FrmTime", "Calculates the results")},
    {"Command1(3)", QT_TRANSLATE_NOOP("tolvane::FrmTime", "Options"),
     QT_TRANSLATE_NOOP("tolvane::FrmTime", "Opens the options")},
    {"Command1(1)", QT_TRANSLATE_NOOP("tolvane::FrmTime", "About"),
     QT_TRANSLATE_NOOP("tolvane::FrmTime", "Tells who made Tolvane")},
    {"Command1(2)", QT_TRANSLATE_NOOP("tolvane::FrmTime", "Exit"),
     QT_TRANSLATE_NOOP("tolvane::FrmTime", "Closes Tolvane; Esc does the same")},
}};

QString Translated(const char* text) { return QCoreApplication::translate(kContext, text); }

}  // namespace

void FrmTime::NameControls() {
  for (const AccessibleText& entry : kAccessibleTexts) {
    QWidget* widget = findChild<QWidget*>(QString::fromLatin1(entry.control));
    if (widget == nullptr) continue;
    if (*entry.name != '\0') widget->setAccessibleName(Translated(entry.name));
    if (*entry.description != '\0') widget->setAccessibleDescription(Translated(entry.description));
  }
  for (int i = 0; i < 3; ++i) NameResultLine(i);
  NameCalendar();
}

// The days off, the public holidays and the holiday files in one line.
QString FrmTime::CalendarInForce(const QString& off, const QStringList& files) const {
  const QString list = QLocale().createSeparatedList(files);
  if (const PublicCalendarInfo* info = PublicCalendarInForce(settings_)) {
    const QString name = CalendarName(*info);
    return files.isEmpty() ? tr("Business days: %1 off; public holidays of %2; no holiday files.").arg(off, name)
                           : tr("Business days: %1 off; public holidays of %2; holidays from %3.").arg(off, name, list);
  }
  return files.isEmpty() ? tr("Business days: %1 off; no holiday files.").arg(off)
                         : tr("Business days: %1 off; holidays from %2.").arg(off, list);
}

// A calendar other than Monday to Friday without holidays changes what
// Weekdays give, so the unit list names it in its tooltip and after its
// description, and the calendar line names it while a result counts by it.
void FrmTime::NameCalendar() {
  QWidget* unit = combo1_;
  if (unit == nullptr) return;
  const QString plain = Translated(kUnitDescription);
  if (IsPlainWeek(settings_)) {
    unit->setToolTip(QString());
    unit->setAccessibleDescription(plain);
    ShowCalendarLine();
    return;
  }
  const QLocale locale;
  QStringList daysOff;
  const WeekendSet weekend = WeekendInForce(settings_);
  for (const std::chrono::weekday day : kWeekMondayFirst) {
    if (weekend.Contains(day)) daysOff << locale.dayName(static_cast<int>(day.iso_encoding()), QLocale::LongFormat);
  }
  QStringList files;
  for (const std::string& file : HolidayFilesOf(settings_)) files << QFileInfo(QString::fromStdString(file)).fileName();
  const QString off = daysOff.isEmpty() ? tr("no day") : locale.createSeparatedList(daysOff);
  const QString calendar = CalendarInForce(off, files);
  unit->setToolTip(calendar);
  unit->setAccessibleDescription(plain + QLatin1Char('\n') + calendar);
  ShowCalendarLine();
}

// A result line is named by its place and its text, so a screen reader
// reads both, and it says so again whenever the text changes.
void FrmTime::NameResultLine(int index) {
  QLabel* line = label2_[index];
  const QString place = tr("Result line %1").arg(index + 1);
  const QString name = line->text().isEmpty() ? place : tr("%1: %2").arg(place, line->text());
  if (line->accessibleName() != name) line->setAccessibleName(name);
}

void FrmTime::CreateKeys() {
  auto* menuKey = new QShortcut(this);
  menuKey->setKeys({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
  connect(menuKey, &QShortcut::activated, this, &FrmTime::OpenMenuByKeyboard);
  const std::array<Qt::Key, 3> digits{Qt::Key_1, Qt::Key_2, Qt::Key_3};
  for (int i = 0; i < 3; ++i) {
    auto* copyKey = new QShortcut(QKeySequence(Qt::CTRL | digits[i]), this);
    connect(copyKey, &QShortcut::activated, this, [this, i] { CopyLineByKeyboard(i); });
  }
  auto* todayKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Semicolon), this);
  connect(todayKey, &QShortcut::activated, this, &FrmTime::TodayByKeyboard);
}

// The menu opens below its label, where a press on the label would have
// opened it, with its first entry highlighted as every menu opened from
// the keyboard is: Enter or Right then opens that entry, the arrow keys
// move on. It is highlighted as the Down key does it, which leaves a
// submenu closed until it is asked for.
void FrmTime::OpenMenuByKeyboard() {
  const Caption caption = focusWidget() == Text1(Field::Start) ? Caption::StartDate : Caption::Results;
  QMenu* menu = caption == Caption::StartDate ? mnuDef_ : mnuClip_;
  const QMetaObject::Connection highlight = connect(menu, &QMenu::aboutToShow, menu, [menu] {
    QTimer::singleShot(0, menu, [menu] {
      if (!menu->isVisible() || menu->activeAction() != nullptr) return;
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QCoreApplication::sendEvent(menu, &down);
    });
  });
  QLabel* label = label1_[Index(caption)];
  Label1Pressed(caption, label->mapToGlobal(QPoint(0, label->height())));
  disconnect(highlight);  // opened by the mouse, it highlights nothing
}

// The two options lie one above the other, and an option's own arrow keys
// move only towards a neighbour in the key's direction: Left and Right
// are sent on as Up and Down, so all four arrows switch the mode.
bool FrmTime::OptionArrowKey(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const bool isOption = watched == Option1(Mode::Interval) || watched == Option1(Mode::EndDate);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (!isOption || (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right)) return false;
  QKeyEvent vertical(QEvent::KeyPress, key->key() == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down, key->modifiers(),
                     key->text(), key->isAutoRepeat(), static_cast<ushort>(key->count()));
  QCoreApplication::sendEvent(watched, &vertical);
  return true;
}

// As a press on the line: dark red while its copy menu is open (the line is
// on the clipboard from the moment the menu opens), black again once it
// has closed, as the release of the button makes it. A hidden or empty
// line does nothing.
void FrmTime::CopyLineByKeyboard(int index) {
  QLabel* line = label2_[index];
  if (line->isHidden() || line->text().isEmpty()) return;
  Label2Pressed(index, line->mapToGlobal(QPoint(0, line->height())));
  Label2Released(index);
}

// The same as a double-click on the focused date field; the count field
// and the other controls take nothing.
void FrmTime::TodayByKeyboard() {
  for (const Field field : {Field::Start, Field::End}) {
    if (focusWidget() == Text1(field)) FieldDoubleClicked(field);
  }
}

// Tab stops on the selected option only, as in any group of options; the
// arrow keys still move to the other one and select it.
void FrmTime::KeepTabOnSelectedOption() {
  for (QRadioButton* option : option1_) option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace tolvane
