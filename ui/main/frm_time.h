// The calculator window frmTime: start, count and end fields, the unit
// list, the two mode options, three result lines and four buttons, with
// hidden popup menus behind its labels.
//
// Map of the pieces: layout.cpp builds the controls from the twips table;
// frm_time.cpp holds the load, mode, paint and activation steps (the
// resize step is a FrameGuard's, frame_guard.h)
// and the buttons; popup_menus.cpp the three popup menus, the result-line
// highlight and the clipboard commands; keyboard.cpp the names a screen
// reader reads and the keys that reach what the mouse reaches. The working
// copies and the calculation live in MainModel (main_model.h); this window
// only forwards notifications to it and applies what comes back.
#pragma once

#include <QDialog>
#include <QFutureWatcher>
#include <QIcon>
#include <QColor>
#include <QLocale>
#include <QPoint>
#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "platform/screen_metrics.h"
#include "ui/main/main_model.h"
#include "ui/main/window_texts.h"
#include "core/regional.h"
#include "ui/dialogs/frm_guilt.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace tolvane {

// Shows a popup menu at a global position and returns once it has closed
// and the chosen entry's action has run. The default is QMenu::exec; tests
// pass one that chooses an entry.
using PopupOpener = std::function<void(QMenu& menu, const QPoint& globalPos)>;

// The buttons Command1 by index. The index is part of each button's name
// ("Command1(3)"), not its place: on screen they read Calculate, Options,
// About, Exit.
enum class Command { Calculate = 0, About = 1, Exit = 2, Options = 3 };
inline constexpr std::size_t kCommandCount = 4;
inline constexpr std::array<Command, kCommandCount> kCommands{Command::Calculate, Command::About, Command::Exit,
                                                              Command::Options};
constexpr std::size_t Index(Command command) { return static_cast<std::size_t>(command); }

// The labels Label1 by index: the captions of the start row, the mode
// options and the result lines. Only the first and last open a menu.
enum class Caption { StartDate = 0, Or = 1, Results = 2 };
inline constexpr std::size_t kCaptionCount = 3;
constexpr std::size_t Index(Caption caption) { return static_cast<std::size_t>(caption); }

// Dark red of a pressed result line, and the black of the reset. On a
// background too dark for them they are shown lighter (contrast.h).
inline constexpr QRgb kPressedLineColor = 0xFFC00000;
inline constexpr QRgb kResultLineColor = 0xFF000000;

class FrmTime : public QDialog {
  Q_OBJECT

 public:
  // Runs the load step: the window is complete but not yet shown. The
  // settings, metrics, regional settings and sink must outlive it.
  FrmTime(Settings& settings, const ScreenMetrics& metrics, const Regional& regional, MessageSink& messages,
          TodayFn today = LocalToday, QWidget* parent = nullptr);
  ~FrmTime() override;

  void SetPopupOpener(PopupOpener opener);
  void SetUrlOpener(UrlOpener opener);

  // The outer size captured at load, in twips.
  std::int16_t FixedWidth() const { return fixedWidth_; }
  std::int16_t FixedHeight() const { return fixedHeight_; }
  // The result line last pressed while it held text, 0..2.
  std::int16_t CopyIndex() const { return copyIndex_; }
  const MainModel& Model() const { return model_; }

  // Reads one holiday file for a calculation, on a worker thread, never
  // the window's: CalendarMaker::ReadFile unless a test puts a reader of
  // its own here. A window closed during a reading stops after the file
  // in hand, and what was read is dropped.
  using FileReader = std::function<CalendarMaker::FileRead(const std::string& path, HolidaySources sources)>;
  FileReader readFile = CalendarMaker::ReadFile;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // layout.cpp
  void CreateControls();
  void ConnectControls();
  void OptionClicked();

  // keyboard.cpp
  void NameControls();
  void CreateKeys();
  void OpenMenuByKeyboard();
  bool OptionArrowKey(QObject* watched, QEvent* event);
  void CopyLineByKeyboard(int index);
  void TodayByKeyboard();
  void KeepTabOnSelectedOption();
  void NameResultLine(int index);
  void NameCalendar();
  QString CalendarInForce(const QString& off, const QStringList& files) const;

  // calendar_line.cpp
  void ShowCalendarLine();
  bool CalendarLineWanted() const;
  QString CalendarLineText(QLocale::FormatType dayNames) const;

  // frm_time.cpp
  void Load();
  void SelectStoredUnit();
  void ApplyStoredDefaultDate();
  void ModeStep();
  void Activate();
  void SetFieldText(Field field, const QString& text);
  void FieldDoubleClicked(Field field);
  void CommandClicked(Command command);
  void RunCalculate();
  void ShowBusinessDays(QWidget& over);
  void CalendarChanged();
  void ShowOptions();
  void ShowAbout();
  void ActivateAfterDialog();
  void ShowResultLines();
  void ReadElsewhere(std::vector<std::string> files);
  void FilesRead();

  // popup_menus.cpp
  void CreateMenus();
  void UpdateCheckMarks();
  void Label1Pressed(Caption caption, const QPoint& globalPos);
  void Label2Pressed(int index, const QPoint& globalPos);
  void Label2Released(int index);
  void Label2Moved();
  void SetDefDate(std::int16_t value);
  void SetClipCopy(std::int16_t value);
  void CopyChosenLine();
  void SetLineColor(int index, QRgb color);
  void ShowLineColor(int index);
  void OpenPopup(QMenu& menu, const QPoint& globalPos);

  // Members of the control arrays by what they stand for.
  QLineEdit* Text1(Field field) const { return text1_[Index(field)]; }
  QRadioButton* Option1(Mode mode) const { return option1_[Index(mode)]; }
  QPushButton* Command1(Command command) const { return command1_[Index(command)]; }

  Settings& settings_;
  const ScreenMetrics& metrics_;
  MessageSink& messages_;
  TodayFn today_;
  TranslatedResultTexts texts_;  // before the model, which points into it
  MainModel model_;
  PopupOpener popupOpener_;
  UrlOpener urlOpener_;

  std::array<QLabel*, kCaptionCount> label1_{};
  std::array<QLineEdit*, kFieldCount> text1_{};  // by Field
  std::array<QRadioButton*, kModeCount> option1_{};  // by Mode
  QComboBox* combo1_ = nullptr;
  std::array<QLabel*, 3> label2_{};  // the result lines
  std::array<QPushButton*, kCommandCount> command1_{};
  QLabel* label4_ = nullptr;
  QLabel* calendarLine_ = nullptr;  // lblCalendar

  QMenu* mnuDef_ = nullptr;
  QMenu* mnuClip_ = nullptr;
  QMenu* mnuCopyClip_ = nullptr;
  QAction* mnuDefDateC_ = nullptr;
  QAction* mnuDefDateL_ = nullptr;
  QAction* mnuClipCT_ = nullptr;
  QAction* mnuClipCF_ = nullptr;
  QAction* mnuCopyClip1_ = nullptr;

  // Each result line's colour as set; none: the window-text colour.
  std::array<std::optional<QRgb>, 3> lineColors_{};
  // A click that selects an option runs the mode step through toggled;
  // its clicked signal then runs no second one.
  bool modeStepByToggle_ = false;

  std::int16_t fixedWidth_ = 0;
  std::int16_t fixedHeight_ = 0;
  std::int16_t copyIndex_ = 0;
  bool activated_ = false;

  // The reading under way for a calculation, and its stop when the
  // window goes first.
  QFutureWatcher<std::vector<CalendarMaker::FileRead>>* reading_ = nullptr;
  std::shared_ptr<std::atomic<bool>> stopReading_ = std::make_shared<std::atomic<bool>>(false);
};

// The window and application icon: a 32 x 32 calendar sheet.
QIcon TolvaneIcon();

// Empties the clipboard, then puts the text on it as plain text.
void CopyToClipboard(const QString& text);

}  // namespace tolvane
