#include "ui/helpers/contrast.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// Walking to 5.5:1 rather than to the bare 4.5:1 leaves room for the edges
// of anti-aliased glyphs, which are fainter than the stems, while a
// coloured text keeps its colour.
constexpr double kComfortableContrast = 5.5;

double Linear(double channel) {  // sRGB channel 0..1 to linear light 0..1
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkBackground(const QColor& background) {
  return ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background);
}

QColor ReadableColor(const QColor& wanted, const QColor& background) {
  if (ContrastRatio(wanted, background) >= kReadableContrast) return wanted;
  // Away from the background: up towards white on a dark one (whose
  // contrast with white is the larger), down towards black on a light one.
  const bool lighten = IsDarkBackground(background);
  // A colour without a hue only turns into a paler grey, which beside the
  // scheme's own text reads as disabled: it takes the far end instead, as
  // black does on a light background.
  if (wanted.toHsl().hslSaturation() == 0) return lighten ? QColor(Qt::white) : QColor(Qt::black);
  const QColor hsl = wanted.toHsl();
  const int hue = hsl.hslHue();
  const int saturation = hsl.hslSaturation();
  QColor best = wanted;
  for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255; lightness += lighten ? 5 : -5) {
    const QColor candidate = QColor::fromHsl(hue, saturation, lightness).toRgb();
    if (ContrastRatio(candidate, background) > ContrastRatio(best, background)) best = candidate;
    if (ContrastRatio(candidate, background) >= kComfortableContrast) return candidate;
  }
  const QColor end = lighten ? QColor(Qt::white) : QColor(Qt::black);
  return ContrastRatio(end, background) > ContrastRatio(best, background) ? end : best;
}

}  // namespace tolvane
