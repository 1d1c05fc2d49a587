/*
 * Takes Qt's default-button role from every push button of a window, and turns Enter or Return
 * into a click on the focused push button, using up the key even when none has the focus.
 */
#include "ui/helpers/dialog_keys.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tolvane {

void RemoveDefaultButtons(QWidget& window) {
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
}

bool PressFocusedButton(const QWidget& window, const QKeyEvent& event) {
  if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) return false;
  if (auto* button = qobject_cast<QPushButton*>(window.focusWidget())) button->click();
  return true;
}

}  // namespace tolvane
