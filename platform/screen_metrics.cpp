#include "platform/screen_metrics.h"

#include "core/conversions.h"

namespace tolvane {

namespace {

// A screen of 120 dpi (12 twips per pixel) is drawn like one of 96 dpi.
std::int16_t PixelTwips(double twipsPerPixel) {
  if (twipsPerPixel == 12.0) return 15;
  return RoundToInt16(twipsPerPixel).value_or(15);
}

}  // namespace

ScreenMetrics InitScreenMetrics(double twipsPerPixelX, double twipsPerPixelY) {
  ScreenMetrics metrics;
  metrics.HighlightColor = 0xFFFFFF;
  metrics.ShadowColor = 0x808080;
  metrics.PixelTwipsX = PixelTwips(twipsPerPixelX);
  metrics.PixelTwipsY = PixelTwips(twipsPerPixelY);
  return metrics;
}

}  // namespace tolvane
