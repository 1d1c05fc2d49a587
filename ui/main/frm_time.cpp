// frmTime's load, mode, paint, resize and activation steps, the fields'
// double-click and the four buttons.
#include "ui/main/frm_time.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPromise>
#include <QPushButton>
#include <QRadioButton>
#include <QThreadPool>
#include <algorithm>
#include <exception>

#include "core/conversions.h"
#include "core/today_text.h"
#include "platform/settings_codes.h"
#include "ui/dialogs/frm_biz_days.h"
#include "ui/dialogs/frm_opts.h"
#include "ui/helpers/dialog_keys.h"
#include "ui/helpers/bevel.h"
#include "ui/helpers/fit_caption.h"
#include "ui/helpers/center_form.h"
#include "ui/helpers/frame_guard.h"
#include "ui/helpers/twips.h"
#include "ui/helpers/xpm_pixmap.h"
#include "ui/main/window_texts.h"

namespace tolvane {

namespace {

// Each load step runs on its own: one that fails is skipped quietly.
template <typename Step>
void Guarded(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

std::int16_t ToTwips(int pixels, std::int16_t twipsPerPixel) {
  const long twips = static_cast<long>(pixels) * twipsPerPixel;
  return static_cast<std::int16_t>(std::clamp(twips, -32768L, 32767L));
}

// Qt's Windows plug-in probes the graphics card through Direct3D 9 when it
// makes the first window of type Qt::Window, to pick a screen for OpenGL,
// which this program never uses: under Wine that probe was most of the
// start-up time beyond a bare dialog's. A dialog-type window with the same
// hints gets the same frame, minimise box included, without the probe.
#ifdef Q_OS_WIN
constexpr Qt::WindowType kMainWindowType = Qt::Dialog;
#else
constexpr Qt::WindowType kMainWindowType = Qt::Window;
#endif

}  // namespace

FrmTime::FrmTime(Settings& settings, const ScreenMetrics& metrics, const Regional& regional, MessageSink& messages,
                 TodayFn today, QWidget* parent)
    : QDialog(parent, kMainWindowType | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      settings_(settings),
      metrics_(metrics),
      messages_(messages),
      today_(std::move(today)),
      model_(settings, regional, today_),
      popupOpener_([](QMenu& menu, const QPoint& pos) { menu.exec(pos); }),
      urlOpener_(DefaultUrlOpener()) {
  setObjectName(QStringLiteral("frmTime"));
  model_.SetTexts(texts_.Texts());
  setWindowTitle(QString::fromLatin1(kAppTitle));
  setWindowIcon(TolvaneIcon());
  setFont(DialogFont());
  // The resize step: this size is kept whatever the desktop does
  // (frame_guard.h). Fixed before the load step, which asks the desktop
  // which frame a window of fixed size gets.
  new FrameGuard(*this, TwipsRect(0, 0, 4500, 3300, metrics_).size(), Minimise::Allowed);
  CreateControls();
  FitCaptions(*this);
  CreateMenus();
  ConnectControls();
  NameControls();
  CreateKeys();
  reading_ = new QFutureWatcher<std::vector<CalendarMaker::FileRead>>(this);
  connect(reading_, &QFutureWatcherBase::finished, this, &FrmTime::FilesRead);
  model_.readElsewhere = [this](std::vector<std::string> files) { ReadElsewhere(std::move(files)); };
  Load();
}

// The window icon: XPM text compiled in as a resource, read without an
// image reader so that start-up looks for no image plugin.
QIcon TolvaneIcon() { return QIcon(XpmPixmap(QStringLiteral(":/res/tolvane.xpm"))); }

// A reading under way is told to stop; its watcher goes with the window,
// so nothing it read comes back. The worker holds nothing of the window.
FrmTime::~FrmTime() {
  stopReading_->store(true);
  model_.onLinesChanged = nullptr;
  model_.readElsewhere = nullptr;
}

void FrmTime::SetPopupOpener(PopupOpener opener) { popupOpener_ = std::move(opener); }

void FrmTime::SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

void FrmTime::Load() {
  Guarded([this] {
    fixedWidth_ = ToTwips(frameGeometry().width(), metrics_.PixelTwipsX);
    fixedHeight_ = ToTwips(frameGeometry().height(), metrics_.PixelTwipsY);
  });
  Guarded([this] { CenterForm(*this, *this, metrics_); });
  Guarded([this] {
    // Filling an empty list selects its first entry; the list starts with
    // none, so the stored unit alone decides.
    const QSignalBlocker blocker(combo1_);
    for (const Unit unit : kUnits) combo1_->addItem(UnitLabel(unit));
    combo1_->setCurrentIndex(-1);
  });
  Guarded([this] { SetFieldText(Field::Count, QString::fromStdString(settings_.interval)); });
  Guarded([this] { SetFieldText(Field::End, QString::fromStdString(settings_.endDate)); });
  Guarded([this] { SelectStoredUnit(); });
  Guarded([this] { ApplyStoredDefaultDate(); });
  Guarded([this] { (settings_.ClipCopy != 0 ? mnuClipCT_ : mnuClipCF_)->setChecked(true); });
  Guarded([this] {
    // Only a stored 0 or 1 names an option; any other leaves Interval selected.
    for (const Mode mode : {Mode::Interval, Mode::EndDate}) {
      if (settings_.intMode == IntModeOf(mode)) Option1(mode)->setChecked(true);
    }
  });
  Guarded([this] { ModeStep(); });
  // Selecting the stored option above was no click.
  modeStepByToggle_ = false;
}

// Step 6: -1 leaves the list without a selection; any other index
// outside 0..6, or a text that is no number, skips the step.
void FrmTime::SelectStoredUnit() {
  const std::optional<std::int16_t> index = WholeNumber(settings_.increment);
  if (!index || *index < -1 || *index >= combo1_->count()) return;
  combo1_->setCurrentIndex(*index);
}

void FrmTime::ApplyStoredDefaultDate() {
  if (settings_.DefDate != 0) {
    mnuDefDateL_->setChecked(true);
    SetFieldText(Field::Start, QString::fromStdString(settings_.initDate));
  } else {
    mnuDefDateC_->setChecked(true);
    SetFieldText(Field::Start, QString::fromStdString(TodayText(today_(), model_.RegionalSettings())));
  }
}

// Setting a field from code raises its change notification even when the
// text stays the same, so the working copy is stored and the results clear.
void FrmTime::SetFieldText(Field field, const QString& text) {
  QLineEdit* edit = Text1(field);
  if (edit->text() == text) {
    model_.FieldTextChanged(field, text.toStdString());
  } else {
    edit->setText(text);
  }
}

// Only which option is selected counts, never the index of the click.
void FrmTime::ModeStep() {
  const bool interval = Option1(Mode::Interval)->isChecked();
  settings_.intMode = IntModeOf(interval ? Mode::Interval : Mode::EndDate);
  Text1(Field::End)->setEnabled(!interval);
  Text1(Field::Count)->setEnabled(interval);
  combo1_->setEnabled(interval);
  label2_[2]->setVisible(interval || settings_.bizEndDate != 0);
  ShowCalendarLine();
  KeepTabOnSelectedOption();
  model_.ClearResults();
  repaint();
}

void FrmTime::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  DrawBevel(painter, *label4_, 1, kBevelRaised, 1, metrics_);
  DrawBevel(painter, *Text1(Field::Start), 1, kBevelSunken, 1, metrics_);
  if (Option1(Mode::Interval)->isChecked()) {
    DrawBevel(painter, *Text1(Field::Count), 1, kBevelSunken, 1, metrics_);
    DrawBevel(painter, *combo1_, 1, kBevelSunken, 1, metrics_);
  } else {
    DrawBevel(painter, *Text1(Field::End), 1, kBevelSunken, 1, metrics_);
  }
  for (QLabel* line : label2_) {
    if (!line->isHidden()) DrawBevel(painter, *line, 1, kBevelSunken, 1, metrics_);
  }
}

void FrmTime::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
  // A new colour scheme: the result lines' colours are measured against
  // the new background.
  if (event->type() == QEvent::PaletteChange) {
    for (int i = 0; i < 3; ++i) ShowLineColor(i);
  }
}

// A window manager need not activate a new window by itself; the first
// showing asks for it and runs the activation step, so the fields never
// stay hidden behind their frames.
void FrmTime::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activateWindow();
  Activate();
}

// The first activation also puts the focus into the start field with its
// text selected, so a date can be typed at once.
void FrmTime::Activate() {
  for (QLineEdit* field : text1_) field->setVisible(true);
  combo1_->setVisible(true);
  if (activated_) return;
  activated_ = true;
  Text1(Field::Start)->setFocus(Qt::TabFocusReason);
}

// Esc presses "E&xit", the window's cancel button. The window has no
// default button: Enter presses the button that has the focus and does
// nothing in a field.
void FrmTime::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    Command1(Command::Exit)->click();
    return;
  }
  if (PressFocusedButton(*this, *event)) return;
  QDialog::keyPressEvent(event);
}

void FrmTime::FieldDoubleClicked(Field field) {
  if (field == Field::Count || !Text1(field)->isEnabled()) return;
  SetFieldText(field, QString::fromStdString(TodayText(today_(), model_.RegionalSettings())));
}

void FrmTime::CommandClicked(Command command) {
  switch (command) {
    case Command::Calculate:
      RunCalculate();
      break;
    case Command::About:
      ShowAbout();
      break;
    case Command::Exit:
      close();
      break;
    case Command::Options:
      ShowOptions();
      break;
  }
}

void FrmTime::RunCalculate() {
  const CalcOutcome& outcome = model_.Calculate();
  ShowResultLines();
  if (!model_.CalendarFault().empty()) {
    messages_.Show(tr("The business calendar cannot be used:\n%1")
                       .arg(QString::fromStdString(model_.CalendarFault()))
                       .toStdString());
    return;
  }
  if (outcome.copyToClipboard) CopyToClipboard(QString::fromStdString(outcome.lines[0]));
  if (outcome.message == Message::None) return;
  // Copied before showing: the outcome is the model's, and the message
  // box runs the event loop.
  const Field focus = outcome.focus;
  messages_.Show(std::string(MessageText(outcome.message, model_.Texts())));
  if (focus != Field::None) Text1(focus)->setFocus(Qt::OtherFocusReason);
}

void FrmTime::ShowOptions() {
  {
    FrmOpts options(settings_, metrics_, this);
    connect(&options, &FrmOpts::settingsChanged, this, &FrmTime::UpdateCheckMarks);
    options.showBusinessDays = [this](FrmOpts& over) { ShowBusinessDays(over); };
    options.exec();
  }
  ActivateAfterDialog();
}

void FrmTime::ShowBusinessDays(QWidget& over) {
  FrmBizDays days(settings_, metrics_, model_.Calendar(), messages_, model_.RegionalSettings(), today_, &over, this);
  connect(&days, &FrmBizDays::settingsChanged, this, &FrmTime::CalendarChanged);
  days.exec();
}

// The End Date mode's third line shows when business days are counted;
// results of the calendar before are gone.
void FrmTime::CalendarChanged() {
  label2_[2]->setVisible(Option1(Mode::Interval)->isChecked() || settings_.bizEndDate != 0);
  model_.ClearResults();
  NameCalendar();
  repaint();
}

void FrmTime::ShowAbout() {
  {
    FrmGuilt about(metrics_, this, urlOpener_);
    about.exec();
  }
  ActivateAfterDialog();
}

// A window manager activates the window under a dialog that closes; with
// none, the X server hands the keyboard to the root window, and typed keys
// would go to whatever lies under the pointer. The window asks for it back,
// and its focus widget takes the keys again.
void FrmTime::ActivateAfterDialog() { activateWindow(); }

// The holiday files a calculation needs are read on a worker thread of
// the global pool, one after another, each with no state of the window or
// the model; the readings come back through the watcher on this thread.
void FrmTime::ReadElsewhere(std::vector<std::string> files) {
  auto promise = std::make_shared<QPromise<std::vector<CalendarMaker::FileRead>>>();
  reading_->setFuture(promise->future());
  promise->start();
  QThreadPool::globalInstance()->start(
      [promise, files = std::move(files), sources = model_.Calendar().Sources(), reader = readFile,
       stop = stopReading_] {
        std::vector<CalendarMaker::FileRead> reads;
        for (const std::string& path : files) {
          if (stop->load()) break;
          reads.push_back(reader(path, sources));
        }
        promise->addResult(std::move(reads));
        promise->finish();
      });
}

// The readings are the calendar's now; a calculation that waited for
// them runs again, as if Calculate had been pressed once more.
void FrmTime::FilesRead() {
  std::vector<CalendarMaker::FileRead> reads;
  if (reading_->future().resultCount() > 0) reads = reading_->result();
  if (model_.FilesRead(std::move(reads))) RunCalculate();
}

void FrmTime::ShowResultLines() {
  const std::array<std::string, 3>& lines = model_.Lines();
  for (int i = 0; i < 3; ++i) {
    label2_[i]->setText(i == 0 && model_.WaitingForFiles() ? tr("Reading the holiday files…")
                                                           : QString::fromStdString(lines[i]));
    KeepInkInside(*label2_[i]);
    NameResultLine(i);
  }
}

}  // namespace tolvane
