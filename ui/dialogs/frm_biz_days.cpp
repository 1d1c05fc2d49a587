#include "ui/dialogs/frm_biz_days.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <algorithm>
#include <bit>
#include <chrono>

#include "core/date_format.h"
#include "platform/holiday_files.h"
#include "platform/settings_codes.h"
#include "ui/dialogs/holiday_messages.h"
#include "ui/helpers/bevel.h"
#include "ui/helpers/center_form.h"
#include "ui/helpers/fit_caption.h"
#include "ui/helpers/native_path.h"
#include "ui/helpers/twips.h"

namespace tolvane {
namespace {

constexpr int kClientWidth = 4800;  // twips
constexpr int kClientHeight = 3780;
// The registry keeps values of up to 254 bytes.
constexpr qsizetype kMaxPathBytes = 254;

QLabel* AddLabel(QWidget& parent, const char* name, const QString& caption, QRect twips,
                 const ScreenMetrics& metrics) {
  auto* label = new QLabel(caption, &parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetTwipsGeometry(*label, twips.x(), twips.y(), twips.width(), twips.height(), metrics);
  return label;
}

QPushButton* AddButton(QWidget& parent, const char* name, const QString& caption, QRect twips,
                       const ScreenMetrics& metrics) {
  auto* button = new QPushButton(caption, &parent);
  button->setObjectName(name);
  SetTwipsGeometry(*button, twips.x(), twips.y(), twips.width(), twips.height(), metrics);
  return button;
}

}  // namespace

FrmBizDays::FrmBizDays(Settings& settings, const ScreenMetrics& metrics, HolidayCalendar& calendar,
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
  chooseFile = [](QWidget& over) {
    return QFileDialog::getOpenFileName(&over, tr("Add a holiday file"), QString(),
                                        tr("Holiday files (*.txt *.ics);;All files (*)"));
  };
  CreateControls();
  Load(*picture1_, 2, kBevelRaised, 2);
  if (centreOver != nullptr) CenterForm(*this, *centreOver->window(), Metrics());
  FillControls();
  FitCaptions(*this);
}

void FrmBizDays::CreateControls() {
  const ScreenMetrics& metrics = Metrics();
  picture1_ = new QWidget(this);
  picture1_->setObjectName("Picture1");
  SetTwipsGeometry(*picture1_, 120, 120, 4560, 3120, metrics);

  weekendLabel_ = AddLabel(*picture1_, "Label1(0)", tr("&Weekend"), {180, 120, 4200, 255}, metrics);
  // Monday first, as the week is stored; the names in the user's language.
  const QLocale locale;
  for (int i = 0; i < 7; ++i) {
    auto* box = new QCheckBox(locale.dayName(i + 1, QLocale::ShortFormat), picture1_);
    box->setObjectName(QStringLiteral("chkWeekend(%1)").arg(i));
    SetTwipsGeometry(*box, 180 + (i % 4) * 1080, 420 + (i / 4) * 300, 1020, 255, metrics);
    weekend_[i] = box;
  }
  weekendLabel_->setBuddy(weekend_[0]);

  filesLabel_ = AddLabel(*picture1_, "Label1(1)", tr("&Holiday files"), {180, 1080, 2880, 255}, metrics);
  files_ = new QListWidget(picture1_);
  files_->setObjectName("lstHolidays");
  SetTwipsGeometry(*files_, 180, 1340, 2880, 840, metrics);
  filesLabel_->setBuddy(files_);
  add_ = AddButton(*picture1_, "cmdAdd", tr("&Add…"), {3180, 1340, 1200, 300}, metrics);
  remove_ = AddButton(*picture1_, "cmdRemove", tr("&Remove"), {3180, 1700, 1200, 300}, metrics);

  summary_ = AddLabel(*picture1_, "lblSummary", QString(), {180, 2260, 4200, 450}, metrics);
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::NoTextInteraction);

  endDate_ = new QCheckBox(tr("&Count business days in End Date mode"), picture1_);
  endDate_->setObjectName("chkEndDate");
  SetTwipsGeometry(*endDate_, 180, 2780, 4200, 255, metrics);

  close_ = AddButton(*this, "cmdClose", tr("&OK"), {3940, 3360, 740, 300}, metrics);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);

  QWidget* previous = weekend_[0];
  for (QWidget* next : std::initializer_list<QWidget*>{weekend_[1], weekend_[2], weekend_[3], weekend_[4], weekend_[5],
                                                       weekend_[6], files_, add_, remove_, endDate_, close_}) {
    setTabOrder(previous, next);
    previous = next;
  }
  NameControls();
  weekend_[0]->setFocus();
}

void FrmBizDays::NameControls() {
  picture1_->setAccessibleName(tr("Business days"));
  const QLocale locale;
  for (int i = 0; i < 7; ++i) {
    weekend_[i]->setAccessibleName(tr("%1 is a weekend day").arg(locale.dayName(i + 1, QLocale::LongFormat)));
    weekend_[i]->setAccessibleDescription(tr("Ticked days are no business days; one day at least stays a business day"));
  }
  files_->setAccessibleName(tr("Holiday files"));
  files_->viewport()->setAccessibleName(tr("Holiday files"));
  files_->setAccessibleDescription(tr("Lists of dates or iCalendar files whose days are no business days"));
  add_->setAccessibleName(tr("Add a holiday file"));
  add_->setAccessibleDescription(tr("Chooses a file of holidays; a file that cannot be read is refused"));
  remove_->setAccessibleName(tr("Remove the holiday file"));
  remove_->setAccessibleDescription(tr("Takes the selected file off the list"));
  summary_->setAccessibleName(tr("What the calendar gives"));
  endDate_->setAccessibleName(tr("Count business days in End Date mode"));
  endDate_->setAccessibleDescription(tr("Adds a third result line with the business days from the start to the end"));
  close_->setAccessibleName(tr("OK"));
  close_->setAccessibleDescription(tr("Closes the business days; every change is already in effect"));
}

// The controls show the settings; the notifications are connected only
// afterwards, so filling them writes nothing back.
void FrmBizDays::FillControls() {
  const WeekendDays weekend = WeekendOfSetting(settings_.bizWeekend);
  for (int i = 0; i < 7; ++i) weekend_[i]->setChecked(((weekend >> i) & 1u) != 0);
  for (const std::string& file : HolidayFilesOf(settings_)) files_->addItem(NativePath(QString::fromStdString(file)));
  if (files_->count() > 0) files_->setCurrentRow(0);
  endDate_->setChecked(settings_.bizEndDate != 0);
  WeekendSwitched();  // enables the boxes
  ShowSummary();
  for (QCheckBox* box : weekend_) connect(box, &QCheckBox::toggled, this, [this] {
      WeekendSwitched();
      Changed();
    });
  connect(add_, &QPushButton::clicked, this, &FrmBizDays::AddFile);
  connect(remove_, &QPushButton::clicked, this, &FrmBizDays::RemoveFile);
  connect(endDate_, &QCheckBox::stateChanged, this, &FrmBizDays::EndDateSwitched);
}

// All seven days cannot be days off: with six ticked, the seventh box
// cannot be ticked.
void FrmBizDays::WeekendSwitched() {
  WeekendDays bits = 0;
  for (int i = 0; i < 7; ++i) {
    if (weekend_[i]->isChecked()) bits |= static_cast<WeekendDays>(1u << i);
  }
  const bool full = std::popcount(static_cast<unsigned>(bits)) >= 6;
  for (QCheckBox* box : weekend_) box->setEnabled(!full || box->isChecked());
  settings_.bizWeekend = bits == kSaturdaySunday ? std::string() : WeekendSetting(bits);
  remove_->setEnabled(files_->count() > 0);
}

void FrmBizDays::AddFile() {
  const QString path = NativePath(chooseFile ? chooseFile(*this) : QString());
  if (path.isEmpty()) return;
  const std::string file = path.toStdString();
  const std::vector<std::string> files = HolidayFilesOf(settings_);
  if (std::find(files.begin(), files.end(), file) != files.end()) return;
  if (files.size() >= kMaxHolidayFiles) {
    messages_.Show(tr("At most %1 holiday files can be chosen.").arg(kMaxHolidayFiles).toStdString());
    return;
  }
  if (const QString unkept = UnkeptPathMessage(path); !unkept.isEmpty()) {
    messages_.Show(unkept.toStdString());
    return;
  }
  HolidayDays days;
  if (const std::optional<HolidayFileError> error = ReadHolidayFile(file, days)) {
    messages_.Show(tr("This holiday file cannot be used:\n%1").arg(HolidayFileMessage(*error)).toStdString());
    return;
  }
  if (days.Count() == 0) messages_.Show(NoHolidaysMessage(path).toStdString());
  std::vector<std::string> kept = files;
  kept.push_back(file);
  settings_.bizHolidays = {};
  std::copy(kept.begin(), kept.end(), settings_.bizHolidays.begin());
  files_->addItem(path);
  files_->setCurrentRow(files_->count() - 1);
  remove_->setEnabled(true);
  Changed();
}

void FrmBizDays::RemoveFile() {
  const int row = files_->currentRow();
  if (row < 0) return;
  std::vector<std::string> kept = HolidayFilesOf(settings_);
  if (static_cast<std::size_t>(row) < kept.size()) kept.erase(kept.begin() + row);
  settings_.bizHolidays = {};
  std::copy(kept.begin(), kept.end(), settings_.bizHolidays.begin());
  delete files_->takeItem(row);
  remove_->setEnabled(files_->count() > 0);
  (files_->count() > 0 ? static_cast<QWidget*>(files_) : add_)->setFocus();
  Changed();
}

void FrmBizDays::EndDateSwitched(int state) {
  settings_.bizEndDate = state == Qt::Checked ? 1 : 0;
  Changed();
}

void FrmBizDays::Changed() {
  settings_.bizStored = true;
  ShowSummary();
  emit settingsChanged();
}

// The number of holidays in the files and the next three from today, in
// the result date format; or why the calendar cannot be had.
void FrmBizDays::ShowSummary() {
  if (HolidayFilesOf(settings_).empty()) {
    summary_->setText(tr("No holiday files: every day but the weekend is a business day."));
    return;
  }
  const HolidayCalendar::Outcome outcome = calendar_.Get(settings_);
  if (!outcome.calendar) {
    summary_->setText(outcome.error ? HolidayFileMessage(*outcome.error) : QString());
    return;
  }
  const std::vector<std::int32_t>& days = calendar_.Days();
  const auto today = static_cast<std::int32_t>(std::chrono::sys_days{today_()}.time_since_epoch().count());
  QStringList next;
  for (auto it = std::lower_bound(days.begin(), days.end(), today); it != days.end() && next.size() < 3; ++it) {
    next << QString::fromStdString(FormatDate(DateTime{*it, 0}, DateStyleOf(settings_.iDateFormat), regional_));
  }
  const QString count = QLocale().toString(static_cast<qlonglong>(days.size()));
  summary_->setText(next.isEmpty() ? tr("Holidays: %1; none from today on.").arg(count)
                                   : tr("Holidays: %1; next: %2").arg(count, next.join(QStringLiteral(", "))));
  summary_->setAccessibleDescription(summary_->text());
}

}  // namespace tolvane
