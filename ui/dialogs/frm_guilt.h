// The about and donation dialog.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

#include "app/startup.h"

namespace tolvane {

// Opens a web address without waiting; tests pass a recorder.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener DefaultUrlOpener();  // QDesktopServices::openUrl, http and https only

class FrmGuilt : public QDialog {
  Q_OBJECT

 public:
  FrmGuilt(const ScreenMetrics& metrics, QWidget* mainWindow, UrlOpener opener = DefaultUrlOpener());
};

}  // namespace tolvane
