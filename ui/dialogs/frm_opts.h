// The options dialog: default start date, result format, automatic copy.
#pragma once

#include <QDialog>
#include <QImage>

#include "platform/settings.h"
#include "platform/screen_metrics.h"

class QCheckBox;
class QComboBox;
class QWidget;

namespace tolvane {

class FrmOpts : public QDialog {
  Q_OBJECT

 public:
  // mainWindow is the window it centres over. Every change is written to
  // settings the moment it is made; closing by any means keeps it.
  FrmOpts(Settings& settings, const ScreenMetrics& metrics, QWidget* mainWindow);

 signals:
  // DefDate, iDateFormat or ClipCopy was written; the main window updates
  // its menu check marks from the settings.
  void settingsChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void FillLists();
  void ConnectNotifications();
  void DrawFrame();
  void StartDateChosen(int index);
  void FormatChosen(int index);
  void CopySwitched(int state);

  Settings& settings_;
  ScreenMetrics metrics_;
  QImage surface_;  // the dialog's kept drawing: background and bevel
  QWidget* picture1_ = nullptr;
  QComboBox* cbStartDate_ = nullptr;
  QComboBox* cbFormat_ = nullptr;
  QCheckBox* check1_ = nullptr;
};

}  // namespace tolvane
