// Placing a window in the middle of the screen or over another window.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/screen_metrics.h"

class QWidget;

namespace tolvane {

struct TwipsBounds {
  float left = 0, top = 0, width = 0, height = 0;  // outer bounds, twips
};

enum class WindowState { Normal = 0, Minimised = 1, Maximised = 2 };

// The new outer left and top edge in twips; nullopt when the window is
// not in the normal state and must not be moved. reference == nullptr
// means "centre on the screen".
std::optional<std::pair<std::int32_t, std::int32_t>> CenterPosition(TwipsBounds window, const TwipsBounds* reference,
                                                                   WindowState state, float screenWidth,
                                                                   float screenHeight);

// Passing the same window twice centres it on the screen.
void CenterForm(QWidget& window, QWidget& reference, const ScreenMetrics& metrics);

}  // namespace tolvane
