// What the three dialogs share: the options, the business days and the
// about dialog.
#pragma once

#include <QDialog>
#include <QImage>
#include <cstdint>

#include "platform/screen_metrics.h"

namespace tolvane {

// A modal dialog over the window that opened it (the main window, or the
// options dialog for the business days) with a fixed client area, the dialog
// font and no default button: Enter presses only the focused button. Its
// frame offers no resizing, maximising or minimising (frame_guard.h), and
// where nothing frames windows a captioned dialog edges itself. It takes
// the keyboard when shown, its first control focused, a tool frame or
// not. It keeps what is drawn on its surface: the background and the
// bevel, drawn once when it loads and copied back on every paint.
class BaseDialog : public QDialog {
  Q_OBJECT

 protected:
  // parent is the window the dialog opens over, and the one Load centres it
  // over (a dialog may centre itself again afterwards); nullptr centres it
  // on the screen. The client area is given in twips.
  BaseDialog(const ScreenMetrics& metrics, QWidget* parent, int clientWidth, int clientHeight);

  // The load step, once the controls exist: no push button is a default
  // button, check boxes and option buttons keep their indicators visible
  // on dark schemes (option_indicator.h), the bevel around framed (a control lying directly on the
  // dialog) goes onto the kept surface, and the dialog is centred.
  void Load(const QWidget& framed, std::int16_t gap, std::int16_t style, std::int16_t lines);

  const ScreenMetrics& Metrics() const { return metrics_; }
  // The kept drawing, for what a dialog adds to it after Load.
  QImage& KeptSurface() { return surface_; }

  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TakeKeyboard();

  ScreenMetrics metrics_;
  QImage surface_;
};

}  // namespace tolvane
