// Twips (1/1440 inch) to pixels, and the font every window uses.
#pragma once

#include <QFont>
#include <QRect>
#include <QRectF>

#include "platform/screen_metrics.h"

class QWidget;

namespace tolvane {

// Rounded to the nearest pixel, halves to even. A metric below 1 twip
// per pixel is taken as 1.
int TwipsToPixelsX(double twips, const ScreenMetrics& metrics);
int TwipsToPixelsY(double twips, const ScreenMetrics& metrics);
QRect TwipsRect(int left, int top, int width, int height, const ScreenMetrics& metrics);

// Places a control at its twips bounds and remembers them, so that
// TwipsGeometry reads back the twips values it was given (as the bevel
// arithmetic needs) rather than the pixel size they were rounded to.
void SetTwipsGeometry(QWidget& widget, int left, int top, int width, int height, const ScreenMetrics& metrics);
// The widget's bounds relative to its parent, in twips: the remembered
// twips bounds while the widget still sits where they put it, otherwise
// its pixel geometry times the twips per pixel.
QRectF TwipsGeometry(const QWidget& widget, const ScreenMetrics& metrics);

// "MS Sans Serif" 8.25 pt where the system has it, else the sans-serif
// the system substitutes, at the same size. On Windows "Microsoft Sans
// Serif" or Tahoma at that size (twips.cpp says why).
QFont DialogFont();

}  // namespace tolvane
