// The screen's measures as the windows use them: twips per pixel on each
// axis and the two bevel colours. A plain value; the window layer fills it
// from the primary screen at start-up.
#pragma once

#include <cstdint>

namespace tolvane {

struct ScreenMetrics {
  std::uint32_t HighlightColor = 0xFFFFFF;  // red in the lowest byte
  std::uint32_t ShadowColor = 0x808080;
  std::int16_t PixelTwipsX = 15;
  std::int16_t PixelTwipsY = 15;
};

// Twips per pixel on each axis (1440 / the screen's logical dpi): 12 is
// taken as 15, otherwise rounded, halves to even. A value that is not a
// number or out of the 16-bit range gives 15.
ScreenMetrics InitScreenMetrics(double twipsPerPixelX, double twipsPerPixelY);

}  // namespace tolvane
