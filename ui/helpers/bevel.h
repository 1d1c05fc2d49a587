// 3D frames of one-pixel rings around a control, drawn on its parent.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen_metrics.h"

#include <QColor>
#include <QImage>

class QPainter;
class QWidget;

namespace tolvane {

inline constexpr std::int16_t kBevelRaised = 0;
inline constexpr std::int16_t kBevelSunken = 1;

struct BevelPixelRect {
  std::int16_t left = 0, top = 0, right = 0, bottom = 0;  // inclusive, parent client pixels
};

struct BevelLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips; the end point itself is not painted
  std::uint32_t color = 0;             // red in the lowest byte
};

// The control's first and last pixel column and row, moved gap pixels out.
BevelPixelRect BevelRect(double left, double top, double width, double height, std::int16_t gap,
                         const ScreenMetrics& metrics);
// Four lines per ring, in drawing order; none for a style other than 0 or 1.
std::vector<BevelLine> BevelLines(std::int16_t style, std::int16_t lines, BevelPixelRect rect,
                                  const ScreenMetrics& metrics);
// Draws the lines on a painter of the parent, leaving its pen as it was.
void DrawBevelLines(QPainter& painter, std::int16_t style, std::int16_t lines, BevelPixelRect rect,
                    const ScreenMetrics& metrics);
// The metrics with bevel colours that read on the background. On every
// light scheme (a background lighter than the shadow) the colours stay as
// they are. On a darker one the fixed white and grey would read as a
// bright outline, or raised as sunken: the highlight becomes the
// background brought two fifths of the way to white, the shadow the
// background brought three fifths of the way to black, so raised and
// sunken keep their look at the scheme's own brightness.
ScreenMetrics BevelColoursOn(const ScreenMetrics& metrics, const QColor& background);
// Draws the bevel around the control on its parent's painter, in the
// colours BevelColoursOn gives for the parent's background.
void DrawBevel(QPainter& painter, const QWidget& control, std::int16_t gap, std::int16_t style, std::int16_t lines,
               const ScreenMetrics& metrics);
// A surface the size of the control's parent, in the parent's background
// colour, with the bevel drawn on it once: the drawing a dialog keeps and
// only copies back on paint.
QImage KeptBevelSurface(const QWidget& control, std::int16_t gap, std::int16_t style, std::int16_t lines,
                        const ScreenMetrics& metrics);

}  // namespace tolvane
