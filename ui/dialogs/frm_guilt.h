// The about and donation dialog.
#pragma once

#include <QUrl>
#include <array>
#include <functional>

#include "platform/screen_metrics.h"
#include "ui/dialogs/base_dialog.h"

class QLabel;
class QPushButton;

namespace tolvane {

// Opens a web address without waiting; tests pass a recorder.
using UrlOpener = std::function<bool(const QUrl&)>;
// QDesktopServices::openUrl for http and https addresses with a host;
// anything else (a local file, another scheme, an invalid address) is
// refused and gives false without opening anything.
UrlOpener DefaultUrlOpener();

// The maker's home page and its donation page "/tl_donate.html", as
// configured at build time (TOLVANE_HOME_URL, TOLVANE_DONATE_URL).
QUrl HomePageUrl();
QUrl DonationPageUrl();

class FrmGuilt : public BaseDialog {
  Q_OBJECT

 public:
  FrmGuilt(const ScreenMetrics& metrics, QWidget* mainWindow, UrlOpener opener = DefaultUrlOpener());

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void WatchPointer(QWidget& control);
  void NameControls();
  void DrawOwnEdge();
  void CommandClicked(int index);
  void Open(const QUrl& url);
  void SetLinkColour(const QColor& colour);

  UrlOpener opener_;
  QLabel* dispPic_ = nullptr;
  std::array<QPushButton*, 3> command1_{};
  std::array<QLabel*, 2> label1_{};
  bool labelDoubleClicked_ = false;  // the release that ends a double click is no second click
};

}  // namespace tolvane
