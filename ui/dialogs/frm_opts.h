// The options dialog: default start date, result format, automatic copy.
#pragma once

#include <functional>

#include "platform/settings.h"
#include "platform/screen_metrics.h"
#include "ui/dialogs/base_dialog.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QWidget;

namespace tolvane {

class FrmOpts : public BaseDialog {
  Q_OBJECT

 public:
  // mainWindow is the window it centres over. Every change is written to
  // settings the moment it is made; closing by any means keeps it.
  FrmOpts(Settings& settings, const ScreenMetrics& metrics, QWidget* mainWindow);

  // Opens the "Business days" dialog over this one; "&Business days…"
  // calls it. The main window sets it.
  std::function<void(FrmOpts& options)> showBusinessDays;

 signals:
  // DefDate, iDateFormat or ClipCopy was written; the main window updates
  // its menu check marks from the settings.
  void settingsChanged();

 private:
  void CreateControls();
  void NameControls(QPushButton& cmdClose, QPushButton& cmdBizDays);
  void FillLists();
  void ConnectNotifications();
  void StartDateChosen(int index);
  void FormatChosen(int index);
  void CopySwitched(int state);

  Settings& settings_;
  QWidget* picture1_ = nullptr;
  QComboBox* cbStartDate_ = nullptr;
  QComboBox* cbFormat_ = nullptr;
  QCheckBox* check1_ = nullptr;
};

}  // namespace tolvane
