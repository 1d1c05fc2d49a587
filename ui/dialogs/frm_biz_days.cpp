#include "ui/dialogs/frm_biz_days.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <array>
#include <chrono>

#include "core/date_format.h"
#include "platform/holiday_files.h"
#include "platform/stored_text.h"
#include "ui/dialogs/calendar_finder.h"
#include "ui/dialogs/calendar_names.h"
#include "ui/dialogs/dialog_controls.h"
#include "ui/dialogs/holiday_messages.h"
#include "ui/helpers/bevel.h"
#include "ui/helpers/center_form.h"
#include "ui/helpers/fit_caption.h"
#include "ui/helpers/native_path.h"

namespace tolvane {
namespace {

// The layout in twips, top to bottom inside Picture1; each block starts
// where the one above it ends, so a block added above the holiday files
// moves everything below it by its own height.
constexpr int kLeft = 180;
constexpr int kWidth = 4200;
constexpr int kLineHeight = 255;
constexpr int kWeekendTop = 120;  // Label1(0), then the boxes in two rows of four
constexpr int kBoxesTop = kWeekendTop + 300;
constexpr int kBoxesSecondTop = kBoxesTop + 300;
constexpr int kBoxWidth = 1020;
constexpr int kPublicTop = kBoxesTop + 660;  // Label1(2), the public holidays' list under it
constexpr int kPublicListTop = kPublicTop + 260;
constexpr int kPublicListHeight = 315;
constexpr int kFilesTop = kPublicListTop + kPublicListHeight + 85;  // Label1(1), the list, the buttons under it
constexpr int kListTop = kFilesTop + 260;
constexpr int kListHeight = 840;
constexpr int kButtonsTop = kListTop + kListHeight + 80;
constexpr int kButtonHeight = 300;
constexpr int kSummaryTop = kButtonsTop + kButtonHeight + 100;
// Ten lines of the dialog font: the count and span, three long dates in
// German wrapped over three lines, and a warning over three; or with public
// holidays, their calendar, the files' span, three named days over up to
// three lines, and the warning.
constexpr int kSummaryHeight = 1565 + 390;
constexpr int kEndDateTop = kSummaryTop + kSummaryHeight + 80;
constexpr int kPictureHeight = kEndDateTop + kLineHeight + 120;
constexpr int kClientWidth = 4800;
constexpr int kCloseTop = 120 + kPictureHeight + 120;
constexpr int kClientHeight = kCloseTop + kButtonHeight + 120;
constexpr int kPathRole = Qt::UserRole;
constexpr int kCodeRole = kCalendarCodeRole;

// Picture1's controls lie on the panel, OK below it on the dialog.
constexpr std::array<ControlPlace, 11> kLayout{{
    {"Picture1", 120, 120, 4560, kPictureHeight},
    {"Label1(0)", kLeft, kWeekendTop, kWidth, kLineHeight},
    {"Label1(2)", kLeft, kPublicTop, kWidth, kLineHeight},
    {"cboCalendar", kLeft, kPublicListTop, kWidth, kPublicListHeight},
    {"Label1(1)", kLeft, kFilesTop, kWidth, kLineHeight},
    {"lstHolidays", kLeft, kListTop, kWidth, kListHeight},
    {"cmdAdd", kLeft, kButtonsTop, 1200, kButtonHeight},
    {"cmdRemove", 1500, kButtonsTop, 1200, kButtonHeight},
    {"lblSummary", kLeft, kSummaryTop, kWidth, kSummaryHeight},
    {"chkEndDate", kLeft, kEndDateTop, kWidth, kLineHeight},
    {"cmdClose", 3940, kCloseTop, 740, kButtonHeight},
}};
static_assert(NamesDistinct(kLayout));

// Monday to Sunday, as kWeekMondayFirst lists them: four on the first row,
// three under them.
constexpr std::array<ControlPlace, 7> kWeekendBoxes{{
    {"chkWeekend(0)", kLeft, kBoxesTop, kBoxWidth, kLineHeight},
    {"chkWeekend(1)", 1260, kBoxesTop, kBoxWidth, kLineHeight},
    {"chkWeekend(2)", 2340, kBoxesTop, kBoxWidth, kLineHeight},
    {"chkWeekend(3)", 3420, kBoxesTop, kBoxWidth, kLineHeight},
    {"chkWeekend(4)", kLeft, kBoxesSecondTop, kBoxWidth, kLineHeight},
    {"chkWeekend(5)", 1260, kBoxesSecondTop, kBoxWidth, kLineHeight},
    {"chkWeekend(6)", 2340, kBoxesSecondTop, kBoxWidth, kLineHeight},
}};
static_assert(NamesDistinct(kWeekendBoxes));

}  // namespace

FrmBizDays::FrmBizDays(Settings& settings, const ScreenMetrics& metrics, CalendarMaker& calendar,
                       MessageSink& messages, const Regional& regional, TodayFn today, QWidget* parent,
                       QWidget* centreOver)
    : BaseDialog(metrics, parent, kClientWidth, kClientHeight),
      settings_(settings),
      calendar_(calendar),
      messages_(messages),
      regional_(regional),
      today_(today ? std::move(today) : TodayFn(LocalToday)) {
  setObjectName("frmBizDays");
  setWindowTitle(tr("Business days"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  chooseFile = [](QWidget& over, const QString& folder) {
    return QFileDialog::getOpenFileName(&over, tr("Add a holiday file"), folder,
                                        tr("Holiday files (*.txt *.ics);;All files (*)"));
  };
  CreateControls();
  Load(*picture1_, 2, kBevelRaised, 2);
  if (centreOver != nullptr) CenterForm(*this, *centreOver->window(), Metrics());
  FillControls();
  ConnectControls();
  FitCaptions(*this);
}

void FrmBizDays::CreateControls() {
  const ScreenMetrics& metrics = Metrics();
  picture1_ = new QWidget(this);
  PlaceControl(*picture1_, PlaceOf(kLayout, "Picture1"), metrics);
  CreateWeekend();
  CreatePublic();
  CreateFiles();
  summary_ = AddLabel(*picture1_, PlaceOf(kLayout, "lblSummary"), QString(), metrics);
  summary_->setTextFormat(Qt::PlainText);
  summary_->setWordWrap(true);
  // Reached by Tab and read as shown: a screen reader names a label by its
  // text when it is given no name of its own.
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  summary_->setFocusPolicy(Qt::StrongFocus);

  endDate_ =
      AddCheckBox(*picture1_, PlaceOf(kLayout, "chkEndDate"), tr("&Count business days in End Date mode"), metrics);

  close_ = AddButton(*this, PlaceOf(kLayout, "cmdClose"), tr("&OK"), metrics);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  SetTabOrder();
  NameControls();
  weekend_[0]->setFocus();
}

// Monday first, as the week is stored; the names in the user's language.
// The label's access key focuses the first box: a check box as buddy would
// be ticked by it.
void FrmBizDays::CreateWeekend() {
  const ScreenMetrics& metrics = Metrics();
  weekendLabel_ = AddLabel(*picture1_, PlaceOf(kLayout, "Label1(0)"), tr("&Weekend"), metrics);
  const QLocale locale;
  for (std::size_t i = 0; i < kWeekendBoxes.size(); ++i) {
    const std::chrono::weekday day = kWeekMondayFirst[i];
    weekend_[i] = AddCheckBox(*picture1_, kWeekendBoxes[i],
                              locale.dayName(static_cast<int>(day.iso_encoding()), QLocale::ShortFormat), metrics);
  }
  weekendFocus_ = new QWidget(picture1_);
  weekendFocus_->setGeometry(0, 0, 0, 0);
  weekendFocus_->setFocusPolicy(Qt::ClickFocus);  // not a stop of its own on the Tab path
  weekendFocus_->setFocusProxy(weekend_[0]);
  weekendLabel_->setBuddy(weekendFocus_);
}

// None first, then every built-in calendar by the user's name for it, each
// with its reading for the search (calendar_finder.h).
void FrmBizDays::CreatePublic() {
  const ScreenMetrics& metrics = Metrics();
  publicLabel_ = AddLabel(*picture1_, PlaceOf(kLayout, "Label1(2)"), tr("&Public holidays"), metrics);
  publicList_ = AddList(*picture1_, PlaceOf(kLayout, "cboCalendar"), metrics);
  publicList_->addItem(tr("None"), QString());
  for (const PublicCalendarInfo* info : CalendarsByName()) {
    publicList_->addItem(CalendarName(*info), QString::fromUtf8(info->code.data(), qsizetype(info->code.size())));
    publicList_->setItemData(publicList_->count() - 1, CalendarReading(*info), kCalendarReadingRole);
  }
  finder_ = new CalendarFinder(*publicList_);
  publicLabel_->setBuddy(publicList_);
}

void FrmBizDays::CreateFiles() {
  const ScreenMetrics& metrics = Metrics();
  filesLabel_ = AddLabel(*picture1_, PlaceOf(kLayout, "Label1(1)"), tr("&Holiday files"), metrics);
  files_ = new QListWidget(picture1_);
  files_->setTextElideMode(Qt::ElideMiddle);
  PlaceControl(*files_, PlaceOf(kLayout, "lstHolidays"), metrics);
  filesLabel_->setBuddy(files_);
  add_ = AddButton(*picture1_, PlaceOf(kLayout, "cmdAdd"), tr("&Add…"), metrics);
  remove_ = AddButton(*picture1_, PlaceOf(kLayout, "cmdRemove"), tr("&Remove"), metrics);
  auto* deleteKey = new QShortcut(QKeySequence::Delete, files_, nullptr, nullptr, Qt::WidgetShortcut);
  connect(deleteKey, &QShortcut::activated, this, &FrmBizDays::RemoveFile);
}

void FrmBizDays::SetTabOrder() {
  QWidget* previous = weekend_[0];
  for (QWidget* next : std::initializer_list<QWidget*>{weekend_[1], weekend_[2], weekend_[3], weekend_[4],
                                                       weekend_[5], weekend_[6], publicList_, files_, add_, remove_, summary_,
                                                       endDate_, close_}) {
    setTabOrder(previous, next);
    previous = next;
  }
}

void FrmBizDays::NameControls() {
  picture1_->setAccessibleName(tr("Business days"));
  const QLocale locale;
  for (int i = 0; i < 7; ++i) {
    const int isoDay = static_cast<int>(kWeekMondayFirst[static_cast<std::size_t>(i)].iso_encoding());
    weekend_[i]->setAccessibleName(tr("%1 is a weekend day").arg(locale.dayName(isoDay, QLocale::LongFormat)));
    weekend_[i]->setAccessibleDescription(
        tr("Ticked days are no business days; one day at least stays a business day"));
  }
  weekendFocus_->setAccessibleName(tr("Weekend"));
  publicList_->setAccessibleName(tr("Public holidays"));
  publicList_->setAccessibleDescription(tr("The public holidays of a country or region, which are no business days; "
                                           "type any word of its name to find it, Enter to choose it"));
  publicList_->lineEdit()->setAccessibleName(tr("Public holidays"));
  files_->setAccessibleName(tr("Holiday files"));
  files_->viewport()->setAccessibleName(tr("Holiday files"));
  files_->setAccessibleDescription(tr("Lists of dates or iCalendar files whose days are no business days"));
  add_->setAccessibleName(tr("Add a holiday file"));
  add_->setAccessibleDescription(tr("Chooses a file of holidays; a file that cannot be read is refused"));
  remove_->setAccessibleName(tr("Remove the holiday file"));
  remove_->setAccessibleDescription(tr("Takes the selected file off the list; the file itself stays"));
  endDate_->setAccessibleName(tr("Count business days in End Date mode"));
  endDate_->setAccessibleDescription(tr("Adds a third result line with the business days from the start to the end"));
  close_->setAccessibleName(tr("OK"));
  close_->setAccessibleDescription(tr("Closes the business days; every change is already in effect"));
}

// The controls show the settings. The notifications are connected only
// afterwards (ConnectControls), so filling them writes nothing back.
void FrmBizDays::FillControls() {
  const WeekendSet weekend = WeekendInForce(settings_);
  for (int i = 0; i < 7; ++i) weekend_[i]->setChecked(weekend.Contains(kWeekMondayFirst[static_cast<std::size_t>(i)]));
  if (const PublicCalendarInfo* info = PublicCalendarInForce(settings_)) {
    publicList_->setCurrentIndex(publicList_->findData(QString::fromUtf8(info->code.data(), qsizetype(info->code.size()))));
  }
  for (const std::string& file : HolidayFilesOf(settings_)) AddListEntry(QString::fromStdString(file));
  endDate_->setChecked(settings_.bizEndDate != 0);
  EnableWeekendBoxes();
  EnableRemove();
  ShowSummary();
}

void FrmBizDays::ConnectControls() {
  for (QCheckBox* box : weekend_) connect(box, &QCheckBox::toggled, this, &FrmBizDays::WeekendSwitched);
  // Chosen from the list or with the arrow keys, or confirmed after a
  // search; chosen again, an entry is still a choice (None clears a code
  // this version does not know).
  connect(publicList_, &QComboBox::currentIndexChanged, this, &FrmBizDays::PublicSwitched);
  connect(publicList_, &QComboBox::activated, this, &FrmBizDays::PublicSwitched);
  connect(finder_, &CalendarFinder::confirmed, this, &FrmBizDays::PublicSwitched);
  connect(add_, &QPushButton::clicked, this, &FrmBizDays::AddFile);
  connect(remove_, &QPushButton::clicked, this, &FrmBizDays::RemoveFile);
  connect(files_, &QListWidget::itemSelectionChanged, this, &FrmBizDays::EnableRemove);
  connect(endDate_, &QCheckBox::stateChanged, this, &FrmBizDays::EndDateSwitched);
}

// All seven days cannot be days off: with six ticked, the seventh box
// cannot be ticked, and says why where everyone sees it.
void FrmBizDays::EnableWeekendBoxes() {
  const auto ticked = [](QCheckBox* box) { return box->isChecked(); };
  const bool full = std::count_if(std::begin(weekend_), std::end(weekend_), ticked) >= 6;
  for (QCheckBox* box : weekend_) {
    const bool enabled = !full || box->isChecked();
    box->setEnabled(enabled);
    box->setToolTip(enabled ? QString() : tr("One day of the week at least stays a business day."));
  }
}

void FrmBizDays::WeekendSwitched() {
  WeekendSet weekend;
  for (int i = 0; i < 7; ++i) {
    weekend = weekend.With(kWeekMondayFirst[static_cast<std::size_t>(i)], weekend_[i]->isChecked());
  }
  settings_.bizWeekend = BizWeekendOf(weekend);
  EnableWeekendBoxes();
  Changed();
}

// Stored when it differs from the code kept: the list leaves an unknown
// code on None without storing it (FillControls), so None chosen stores
// the empty code, and the code is not said again at the next start.
void FrmBizDays::PublicSwitched() {
  const std::string code = publicList_->currentData(kCodeRole).toString().toStdString();
  if (code == settings_.bizCalendar) return;
  settings_.bizCalendar = code;
  Changed();
}

void FrmBizDays::AddFile() {
  const QString path = NativePath(chooseFile ? chooseFile(*this, QString::fromStdString(settings_.bizFolder)) : QString());
  if (path.isEmpty()) return;
  // The chooser opens where the user last found a file, added or not; a
  // folder the stores cannot keep as it is is not kept.
  if (const QString folder = NativePath(QFileInfo(path).absolutePath());
      StoredTextFaultOf(folder.toStdString()) == StoredTextFault::None) {
    settings_.bizFolder = folder.toStdString();
    settings_.bizStored = true;
  }
  const std::string file = path.toStdString();
  const std::vector<std::string> files = HolidayFilesOf(settings_);
  if (std::find(files.begin(), files.end(), file) != files.end() || Refused(path, file)) return;
  std::vector<std::string> kept = files;
  kept.push_back(file);
  settings_.bizHolidays = {};
  std::copy(kept.begin(), kept.end(), settings_.bizHolidays.begin());
  AddListEntry(path);
  Changed();
  // An empty file is no fault (next year's list, not filled in yet), but
  // one that changes nothing is worth a word.
  if (calendar_.DaysIn(file) == 0) messages_.Show(NoHolidaysMessage(path).toStdString());
}

// True, with a message, for a file that cannot be kept or read.
bool FrmBizDays::Refused(const QString& path, const std::string& file) {
  if (HolidayFilesOf(settings_).size() >= kMaxHolidayFiles) {
    messages_.Show(tr("At most %1 holiday files can be chosen.").arg(kMaxHolidayFiles).toStdString());
    return true;
  }
  if (const QString unkept = UnkeptPathMessage(path); !unkept.isEmpty()) {
    messages_.Show(unkept.toStdString());
    return true;
  }
  // Read through the calendar, which keeps it: the summary that follows
  // does not read it again.
  if (const std::optional<HolidayFileError> error = calendar_.Read(file)) {
    messages_.Show(tr("This holiday file cannot be used:\n%1").arg(HolidayFileMessage(*error)).toStdString());
    return true;
  }
  return false;
}

// The file's name first, its folder after (the list shortens that in the
// middle); the whole path as tooltip and for screen readers.
void FrmBizDays::AddListEntry(const QString& path) {
  const QFileInfo info(path);
  const QString full = QDir::toNativeSeparators(path);
  const QString folder = QDir::toNativeSeparators(info.path());
  auto* item = new QListWidgetItem(QStringLiteral("%1 — %2").arg(info.fileName(), folder));
  item->setData(kPathRole, path);
  item->setToolTip(full);
  item->setData(Qt::AccessibleDescriptionRole, full);
  files_->addItem(item);
}

void FrmBizDays::RemoveFile() {
  const QList<QListWidgetItem*> selected = files_->selectedItems();
  if (selected.isEmpty()) return;
  const std::string path = selected.front()->data(kPathRole).toString().toStdString();
  std::vector<std::string> kept = HolidayFilesOf(settings_);
  std::erase(kept, path);
  settings_.bizHolidays = {};
  std::copy(kept.begin(), kept.end(), settings_.bizHolidays.begin());
  delete files_->takeItem(files_->row(selected.front()));
  files_->clearSelection();
  (files_->count() > 0 ? static_cast<QWidget*>(files_) : add_)->setFocus();
  EnableRemove();
  Changed();
}

// Remove acts on a file the user selected, never on one the list happens
// to point at.
void FrmBizDays::EnableRemove() { remove_->setEnabled(!files_->selectedItems().isEmpty()); }

void FrmBizDays::EndDateSwitched(int state) {
  settings_.bizEndDate = state == Qt::Checked ? 1 : 0;
  Changed();
}

void FrmBizDays::Changed() {
  settings_.bizStored = true;
  ShowSummary();
  emit settingsChanged();
}

}  // namespace tolvane
