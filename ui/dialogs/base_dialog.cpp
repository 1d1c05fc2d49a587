#include "ui/dialogs/base_dialog.h"

#include <QPainter>

#include "ui/helpers/bevel.h"
#include "ui/helpers/center_form.h"
#include "ui/helpers/dialog_keys.h"
#include "ui/helpers/twips.h"

namespace tolvane {

BaseDialog::BaseDialog(const ScreenMetrics& metrics, QWidget* mainWindow, int clientWidth, int clientHeight)
    : QDialog(mainWindow), metrics_(metrics) {
  setFont(DialogFont());
  setFixedSize(TwipsToPixelsX(clientWidth, metrics_), TwipsToPixelsY(clientHeight, metrics_));
}

void BaseDialog::Load(const QWidget& framed, std::int16_t gap, std::int16_t style, std::int16_t lines) {
  RemoveDefaultButtons(*this);
  surface_ = KeptBevelSurface(framed, gap, style, lines, metrics_);
  QWidget* mainWindow = parentWidget();
  CenterForm(*this, mainWindow != nullptr ? *mainWindow->window() : static_cast<QWidget&>(*this), metrics_);
}

void BaseDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, surface_);
}

void BaseDialog::keyPressEvent(QKeyEvent* event) {
  if (!PressFocusedButton(*this, *event)) QDialog::keyPressEvent(event);
}

}  // namespace tolvane
