#include "ui/helpers/bevel.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "ui/helpers/contrast.h"
#include "ui/helpers/twips.h"

namespace tolvane {
namespace {

constexpr int kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr int kInt16Max = std::numeric_limits<std::int16_t>::max();

// a ÷ b: both operands rounded to whole numbers (halves to even), then the
// quotient truncated toward zero. A divisor that rounds to 0 gives 0.
long long RoundedDiv(double a, double b) {
  const double dividend = std::nearbyint(a);
  const double divisor = std::nearbyint(b);
  if (divisor == 0 || !std::isfinite(dividend) || !std::isfinite(divisor)) return 0;
  return static_cast<long long>(std::trunc(dividend / divisor));
}

// The pixel rectangle is 16-bit: edges beyond its range are held at its
// limits, which then fail the twips range test and draw nothing.
std::int16_t ToInt16(long long value) {
  return static_cast<std::int16_t>(std::clamp<long long>(value, kInt16Min, kInt16Max));
}

bool FitsInt16(int value) { return value >= kInt16Min && value <= kInt16Max; }

QColor ToQColor(std::uint32_t color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

int Sign(int value) { return (value > 0) - (value < 0); }

// Draws the pixels from (x1, y1) up to but not including (x2, y2). Qt's
// aliased drawLine paints both end points, so the line stops one pixel
// short along its longer axis; a line of one pixel becomes a point.
void DrawLineWithoutEnd(QPainter& painter, int x1, int y1, int x2, int y2) {
  const int dx = x2 - x1;
  const int dy = y2 - y1;
  if (dx == 0 && dy == 0) return;
  if (std::abs(dx) >= std::abs(dy)) {
    x2 -= Sign(dx);
  } else {
    y2 -= Sign(dy);
  }
  if (x1 == x2 && y1 == y2) {
    painter.drawPoint(x1, y1);
  } else {
    painter.drawLine(x1, y1, x2, y2);
  }
}

}  // namespace

BevelPixelRect BevelRect(double left, double top, double width, double height, std::int16_t gap,
                         const ScreenMetrics& metrics) {
  const double px = metrics.PixelTwipsX;
  const double py = metrics.PixelTwipsY;
  return {ToInt16(RoundedDiv(left, px) - gap), ToInt16(RoundedDiv(top, py) - gap),
          ToInt16(RoundedDiv(left + width - 1, px) + gap), ToInt16(RoundedDiv(top + height - 1, py) + gap)};
}

std::vector<BevelLine> BevelLines(std::int16_t style, std::int16_t lines, BevelPixelRect rect,
                                  const ScreenMetrics& metrics) {
  if (style != kBevelRaised && style != kBevelSunken) return {};
  const int px = metrics.PixelTwipsX;
  const int py = metrics.PixelTwipsY;
  // The twips rectangle is 16-bit as well; a control outside that range
  // cannot be framed.
  const int l = rect.left * px, t = rect.top * py, r = rect.right * px, b = rect.bottom * py;
  if (!FitsInt16(l) || !FitsInt16(t) || !FitsInt16(r) || !FitsInt16(b)) return {};
  const std::uint32_t lightColor = style == kBevelRaised ? metrics.HighlightColor : metrics.ShadowColor;
  const std::uint32_t darkColor = style == kBevelRaised ? metrics.ShadowColor : metrics.HighlightColor;
  std::vector<BevelLine> result;
  result.reserve(static_cast<std::size_t>(std::max<int>(lines, 0)) * 4);
  for (int ring = 0, dx = 0, dy = 0; ring < lines; ++ring, dx += px, dy += py) {
    result.push_back({l - dx, t - dy, l - dx, b + dy, lightColor});       // left
    result.push_back({l - dx, t - dy, r + dx, t - dy, lightColor});       // top
    result.push_back({r + dx, t - dy, r + dx, b + dy + py, darkColor});   // right, down to the corner pixel
    result.push_back({l - dx, b + dy, r + dx + px, b + dy, darkColor});   // bottom, across to the corner pixel
  }
  return result;
}

void DrawBevelLines(QPainter& painter, std::int16_t style, std::int16_t lines, BevelPixelRect rect,
                    const ScreenMetrics& metrics) {
  const std::vector<BevelLine> bevel = BevelLines(style, lines, rect, metrics);
  if (bevel.empty()) return;
  const QPen savedPen = painter.pen();
  const bool savedAntialiasing = painter.testRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const int px = std::max<int>(metrics.PixelTwipsX, 1);
  const int py = std::max<int>(metrics.PixelTwipsY, 1);
  for (const BevelLine& line : bevel) {
    painter.setPen(QPen(ToQColor(line.color), 1));
    DrawLineWithoutEnd(painter, line.x1 / px, line.y1 / py, line.x2 / px, line.y2 / py);
  }
  painter.setPen(savedPen);
  painter.setRenderHint(QPainter::Antialiasing, savedAntialiasing);
}

ScreenMetrics BevelColoursOn(const ScreenMetrics& metrics, const QColor& background) {
  ScreenMetrics result = metrics;
  if (RelativeLuminance(ToQColor(metrics.ShadowColor)) < RelativeLuminance(background)) return result;
  const QColor rgb = background.toRgb();
  // Each channel 0..255 to another 0..255, rounded down; red in the lowest
  // byte.
  const auto each = [&rgb](auto channel) {
    return static_cast<std::uint32_t>(channel(rgb.red()) | channel(rgb.green()) << 8 | channel(rgb.blue()) << 16);
  };
  result.HighlightColor = each([](int value) { return value + (255 - value) * 2 / 5; });
  result.ShadowColor = each([](int value) { return value * 2 / 5; });
  return result;
}

void DrawBevel(QPainter& painter, const QWidget& control, std::int16_t gap, std::int16_t style, std::int16_t lines,
               const ScreenMetrics& metrics) {
  const QRectF bounds = TwipsGeometry(control, metrics);
  const QWidget* parent = control.parentWidget();
  const ScreenMetrics colours =
      parent != nullptr ? BevelColoursOn(metrics, parent->palette().color(QPalette::Window)) : metrics;
  const BevelPixelRect rect = BevelRect(bounds.x(), bounds.y(), bounds.width(), bounds.height(), gap, metrics);
  DrawBevelLines(painter, style, lines, rect, colours);
}

QImage KeptBevelSurface(const QWidget& control, std::int16_t gap, std::int16_t style, std::int16_t lines,
                        const ScreenMetrics& metrics) {
  const QWidget& parent = *control.parentWidget();
  QImage surface(parent.size(), QImage::Format_RGB32);
  surface.fill(parent.palette().color(QPalette::Window));
  QPainter painter(&surface);
  DrawBevel(painter, control, gap, style, lines, metrics);
  return surface;
}

}  // namespace tolvane
