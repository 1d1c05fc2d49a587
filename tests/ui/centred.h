// Whether a window is centred over another, as the dialogs place
// themselves over the main window: the centres at most a pixel apart on
// each axis (twips and halves are rounded on the way).
#pragma once

#include <QRect>
#include <QtGlobal>
#include <cstdlib>

namespace tolvane {

inline bool CentredOver(const QRect& window, const QRect& reference) {
  // Twice the centres, to stay in whole pixels.
  const int dx = (window.left() * 2 + window.width()) - (reference.left() * 2 + reference.width());
  const int dy = (window.top() * 2 + window.height()) - (reference.top() * 2 + reference.height());
  if (std::abs(dx) <= 2 && std::abs(dy) <= 2) return true;
  qWarning("%d,%d %dx%d is not centred over %d,%d %dx%d", window.x(), window.y(), window.width(), window.height(),
           reference.x(), reference.y(), reference.width(), reference.height());
  return false;
}

}  // namespace tolvane
