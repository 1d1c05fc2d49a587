// What a screen reader is told about a window's controls, read through
// Qt's accessibility interfaces.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QStringList>
#include <QWidget>

namespace tolvane::test {

inline QString AccessibleText(QWidget* widget, QAccessible::Text which) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  return iface != nullptr ? iface->text(which) : QString();
}

// The name a control is given. Qt on Linux names a drop-down list by its
// entry, as screen readers there expect, so a list's own name is read from
// the widget.
inline QString GivenName(QWidget* widget) {
#ifdef Q_OS_UNIX
  if (qobject_cast<QComboBox*>(widget) != nullptr) return widget->accessibleName();
#endif
  return AccessibleText(widget, QAccessible::Name);
}

// Every control the window shows, however deep, with its accessible name;
// those without one are listed as faults.
inline QStringList UnnamedControls(QWidget& window) {
  QStringList unnamed;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&window) || widget->objectName().isEmpty()) continue;
    if (AccessibleText(widget, QAccessible::Name).isEmpty()) unnamed << widget->objectName();
  }
  return unnamed;
}

}  // namespace tolvane::test
