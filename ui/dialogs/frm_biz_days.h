// The "Business days" dialog: the weekend, the holiday files and whether
// End Date mode counts business days. Reached from the options dialog;
// every change is written to the settings at once, as there.
#pragma once

#include <functional>

#include <QString>

#include "core/regional.h"
#include "platform/clock.h"
#include "platform/holiday_calendar.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "platform/screen_metrics.h"
#include "ui/dialogs/base_dialog.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace tolvane {

class FrmBizDays : public BaseDialog {
  Q_OBJECT

 public:
  // The dialog opens over parent (the options dialog) and is centred over
  // centreOver (the main window), as the options dialog is. calendar reads
  // the files for the summary line; a file that is refused when added is
  // reported through messages.
  FrmBizDays(Settings& settings, const ScreenMetrics& metrics, HolidayCalendar& calendar, MessageSink& messages,
             const Regional& regional, TodayFn today, QWidget* parent, QWidget* centreOver);

  // Asks for a holiday file to add; the empty text when none was chosen.
  // A file chooser unless replaced (tests replace it).
  std::function<QString(QWidget& over)> chooseFile;

 signals:
  // The weekend, the files or the End Date box changed in the settings.
  void settingsChanged();

 private:
  void CreateControls();
  void NameControls();
  void FillControls();
  void WeekendSwitched();
  void AddFile();
  void RemoveFile();
  void EndDateSwitched(int state);
  void Changed();
  void ShowSummary();

  Settings& settings_;
  HolidayCalendar& calendar_;
  MessageSink& messages_;
  const Regional& regional_;
  TodayFn today_;
  QWidget* picture1_ = nullptr;
  QCheckBox* weekend_[7] = {};
  QLabel* weekendLabel_ = nullptr;
  QLabel* filesLabel_ = nullptr;
  QListWidget* files_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QLabel* summary_ = nullptr;
  QCheckBox* endDate_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace tolvane
