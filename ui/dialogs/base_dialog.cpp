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

BaseDialog::BaseDialog(const ScreenMetrics& metrics, QWidget* parent, int clientWidth, int clientHeight)
    : QDialog(parent), metrics_(metrics) {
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
  QWidget* opener = parentWidget();
  CenterForm(*this, opener != nullptr ? *opener->window() : static_cast<QWidget&>(*this), metrics_);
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
  // Queued: the native window is shown only after this event, and a
  // window that is not yet shown cannot be activated.
  QMetaObject::invokeMethod(this, &BaseDialog::TakeKeyboard, Qt::QueuedConnection);
  if (!(windowFlags() & Qt::WindowTitleHint)) return;
  const QColor background = palette().color(QPalette::Window);
  const QColor text = palette().color(QPalette::WindowText);
  EdgeUnframedWindow(*this, QColor((background.red() + text.red()) / 2, (background.green() + text.green()) / 2,
                                   (background.blue() + text.blue()) / 2));
}

// A dialog the user opened takes the keyboard. Tool-framed windows are
// shown without activation by Qt's Windows plug-in (SW_SHOWNOACTIVATE),
// which left the caption grey and every key with the main window; asking
// for activation keeps the tool frame. The control the dialog chose (or
// the first of its tab chain) gets the focus.
void BaseDialog::TakeKeyboard() {
  if (!isVisible()) return;
  activateWindow();
  QWidget* first = focusWidget();
  if (first == nullptr || first == this) {
    first = nextInFocusChain();
    while (first != this && !(first->isVisibleTo(this) && first->isEnabled() && (first->focusPolicy() & Qt::TabFocus)))
      first = first->nextInFocusChain();
  }
  if (first != this) first->setFocus(Qt::ActiveWindowFocusReason);
}

void BaseDialog::keyPressEvent(QKeyEvent* event) {
  if (!PressFocusedButton(*this, *event)) QDialog::keyPressEvent(event);
}

}  // namespace tolvane
