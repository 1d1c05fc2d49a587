#include "ui/dialogs/base_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>

#include "ui/helpers/bevel.h"
#include "ui/helpers/center_form.h"
#include "ui/helpers/dialog_keys.h"
#include "ui/helpers/frame_guard.h"
#include "ui/helpers/option_indicator.h"
#include "ui/helpers/twips.h"
#include "ui/helpers/window_frame.h"

namespace tolvane {

BaseDialog::BaseDialog(const ScreenMetrics& metrics, QWidget* mainWindow, int clientWidth, int clientHeight)
    : QDialog(mainWindow), metrics_(metrics) {
  setFont(DialogFont());
  new FrameGuard(*this, QSize(TwipsToPixelsX(clientWidth, metrics_), TwipsToPixelsY(clientHeight, metrics_)),
                 Minimise::Refused);
}

void BaseDialog::Load(const QWidget& framed, std::int16_t gap, std::int16_t style, std::int16_t lines) {
  RemoveDefaultButtons(*this);
  for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
    if (qobject_cast<QCheckBox*>(button) != nullptr || qobject_cast<QRadioButton*>(button) != nullptr) {
      KeepIndicatorReadable(*button);
    }
  }
  surface_ = KeptBevelSurface(framed, gap, style, lines, metrics_);
  QWidget* mainWindow = parentWidget();
  CenterForm(*this, mainWindow != nullptr ? *mainWindow->window() : static_cast<QWidget&>(*this), metrics_);
}

void BaseDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, surface_);
}

// A dialog with a caption expects the desktop's frame around it; where
// nothing frames windows it would melt into the main window beneath, so
// it gets a thin edge of its own, halfway between its background and its
// text.
void BaseDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!(windowFlags() & Qt::WindowTitleHint)) return;
  const QColor background = palette().color(QPalette::Window);
  const QColor text = palette().color(QPalette::WindowText);
  EdgeUnframedWindow(*this, QColor((background.red() + text.red()) / 2, (background.green() + text.green()) / 2,
                                   (background.blue() + text.blue()) / 2));
}

void BaseDialog::keyPressEvent(QKeyEvent* event) {
  if (!PressFocusedButton(*this, *event)) QDialog::keyPressEvent(event);
}

}  // namespace tolvane
