// The options dialog: default start date, result format, automatic copy.
#pragma once

#include <QDialog>

#include "app/settings.h"
#include "app/startup.h"

namespace tolvane {

class FrmOpts : public QDialog {
  Q_OBJECT

 public:
  // mainWindow is the window it centres over.
  FrmOpts(Settings& settings, const ScreenMetrics& metrics, QWidget* mainWindow);

 signals:
  // DefDate, iDateFormat or ClipCopy was written; the main window updates
  // its menu check marks from the settings.
  void settingsChanged();

 private:
  Settings& settings_;
};

}  // namespace tolvane
