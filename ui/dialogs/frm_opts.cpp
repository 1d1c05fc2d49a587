#include "ui/dialogs/frm_opts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/settings_codes.h"
#include "ui/dialogs/dialog_controls.h"
#include "ui/helpers/bevel.h"
#include "ui/helpers/fit_caption.h"

namespace tolvane {
namespace {

constexpr int kClientWidth = 3840;  // twips
constexpr int kClientHeight = 2115;

// Picture1's controls lie on the panel, the buttons below it on the dialog.
constexpr std::array<ControlPlace, 8> kLayout{{
    {"Picture1", 120, 120, 3615, 1475},
    {"Label1(0)", 180, 120, 3375, 315},
    {"cbStartDate", 1920, 95, 1575, 315},
    {"Label1(2)", 180, 600, 3315, 315},
    {"cbFormat", 1920, 560, 1575, 315},
    {"Check1", 180, 1080, 2655, 255},
    {"cmdClose(2)", 3050, 1740, 740, 300},
    {"cmdBizDays", 120, 1740, 1800, 300},
}};
static_assert(NamesDistinct(kLayout));

}  // namespace

FrmOpts::FrmOpts(Settings& settings, const ScreenMetrics& metrics, QWidget* mainWindow)
    : BaseDialog(metrics, mainWindow, kClientWidth, kClientHeight), settings_(settings) {
  setObjectName("frmOpts");
  setWindowTitle(tr("Options"));
  // A small caption with a close box only: no minimise, maximise or help.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  CreateControls();
  Load(*picture1_, 2, kBevelRaised, 2);
  FillLists();
  FitCaptions(*this);
  ConnectNotifications();
}

void FrmOpts::CreateControls() {
  const ScreenMetrics& metrics = Metrics();
  picture1_ = new QWidget(this);  // a plain panel: no border of its own
  PlaceControl(*picture1_, PlaceOf(kLayout, "Picture1"), metrics);
  // Labels first, so the lists lie over the labels' right-hand parts.
  QLabel* startDateLabel = AddLabel(*picture1_, PlaceOf(kLayout, "Label1(0)"), tr("Default start date"), metrics);
  cbStartDate_ = AddList(*picture1_, PlaceOf(kLayout, "cbStartDate"), metrics);
  QLabel* formatLabel = AddLabel(*picture1_, PlaceOf(kLayout, "Label1(2)"), tr("Results date format"), metrics);
  cbFormat_ = AddList(*picture1_, PlaceOf(kLayout, "cbFormat"), metrics);
  // Screen readers name each list by its label (the labels have no access
  // key, so this adds none).
  startDateLabel->setBuddy(cbStartDate_);
  formatLabel->setBuddy(cbFormat_);
  check1_ = AddCheckBox(*picture1_, PlaceOf(kLayout, "Check1"), tr("Copy results to clipboard"), metrics);

  QPushButton* cmdClose = AddButton(*this, PlaceOf(kLayout, "cmdClose(2)"), tr("&OK"), metrics);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);  // Esc and the close box reject: the same close

  // In the strip left of "&OK": nothing else on the dialog moves.
  QPushButton* cmdBizDays = AddButton(*this, PlaceOf(kLayout, "cmdBizDays"), tr("&Business days…"), metrics);
  connect(cmdBizDays, &QPushButton::clicked, this, [this] {
    if (showBusinessDays) showBusinessDays(*this);
  });

  NameControls(*cmdClose, *cmdBizDays);

  setTabOrder(cbStartDate_, cbFormat_);
  setTabOrder(cbFormat_, check1_);
  setTabOrder(check1_, cmdBizDays);
  setTabOrder(cmdBizDays, cmdClose);
  cbStartDate_->setFocus();
}

// What a screen reader reads: each list by the label beside it, and what
// a change does.
void FrmOpts::NameControls(QPushButton& cmdClose, QPushButton& cmdBizDays) {
  picture1_->setAccessibleName(tr("Options"));
  cbStartDate_->setAccessibleName(tr("Default start date"));
  cbStartDate_->setAccessibleDescription(tr("The start date the main window shows when Tolvane starts"));
  cbFormat_->setAccessibleName(tr("Results date format"));
  cbFormat_->setAccessibleDescription(tr("The form of the dates in the result lines"));
  check1_->setAccessibleName(tr("Copy results to clipboard"));
  check1_->setAccessibleDescription(tr("Puts result line 1 on the clipboard after each calculation"));
  cmdBizDays.setAccessibleName(tr("Business days"));
  cmdBizDays.setAccessibleDescription(tr("The weekend and the holidays that Weekdays and End Date mode count by"));
  cmdClose.setAccessibleName(tr("OK"));
  cmdClose.setAccessibleDescription(tr("Closes the options; every change is already in effect"));
}

// The lists show the entry the rest of the program acts on: a stored
// DefDate other than 0 means the last selected date, an iDateFormat other
// than 0 or 1 the long date. Selecting it writes nothing back, since the
// notifications are connected only afterwards. A ClipCopy other than -1
// leaves the box unticked.
void FrmOpts::FillLists() {
  cbStartDate_->addItems({tr("Current Date"), tr("Last Selected")});
  cbStartDate_->setCurrentIndex(settings_.DefDate == 0 ? 0 : 1);
  cbFormat_->addItems({tr("Short date"), tr("Medium date"), tr("Long date")});
  cbFormat_->setCurrentIndex(static_cast<int>(Index(DateStyleOf(settings_.iDateFormat))));
  check1_->setChecked(settings_.ClipCopy == -1);
}

void FrmOpts::ConnectNotifications() {
  connect(cbStartDate_, &QComboBox::currentIndexChanged, this, &FrmOpts::StartDateChosen);
  connect(cbFormat_, &QComboBox::currentIndexChanged, this, &FrmOpts::FormatChosen);
  connect(check1_, &QCheckBox::stateChanged, this, &FrmOpts::CopySwitched);
}

void FrmOpts::StartDateChosen(int index) {
  if (index < 0) return;
  settings_.DefDate = static_cast<std::int16_t>(index);
  emit settingsChanged();
}

void FrmOpts::FormatChosen(int index) {
  if (index < 0) return;
  settings_.iDateFormat = IDateFormatOf(static_cast<DateStyle>(index));
  emit settingsChanged();
}

void FrmOpts::CopySwitched(int state) {
  settings_.ClipCopy = state == Qt::Checked ? -1 : 0;
  emit settingsChanged();
}

}  // namespace tolvane
