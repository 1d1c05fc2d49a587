// Twips (1/1440 inch) to pixels, and the font every window uses.
#pragma once

#include <QFont>
#include <QRect>

#include "app/startup.h"

namespace tolvane {

int TwipsToPixelsX(double twips, const ScreenMetrics& metrics);
int TwipsToPixelsY(double twips, const ScreenMetrics& metrics);
QRect TwipsRect(int left, int top, int width, int height, const ScreenMetrics& metrics);

// "MS Sans Serif" 8.25 pt where the system has it, else the sans-serif
// the system substitutes, at the same size.
QFont DialogFont();

}  // namespace tolvane
