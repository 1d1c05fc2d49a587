// Text colours that stay readable on whatever background the desktop's
// colour scheme gives a window, by the contrast ratio of relative
// luminances (the measure screen-reading guidelines use: 1:1 for the same
// colour up to 21:1 for black on white).
#pragma once

#include <QColor>

namespace tolvane {

// The least contrast at which a colour is kept as it is; normal text is
// readable from 4.5:1 on.
inline constexpr double kReadableContrast = 4.5;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white); alpha is
// ignored.
double RelativeLuminance(const QColor& colour);
// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1 to 21, whichever
// colour is given first.
double ContrastRatio(const QColor& a, const QColor& b);

// Whether white reads better on the background than black does.
bool IsDarkBackground(const QColor& background);

// The colour itself when it reaches kReadableContrast on the background;
// otherwise the same hue made lighter on a dark background (darker on a
// light one) until it reaches 5.5:1, or as far as it goes. A colour without
// a hue (black, a grey) becomes white on a dark background and black on a
// light one: a paler grey would look disabled. So black and dark red keep
// their look on light schemes and turn into white and a light red on dark
// ones.
QColor ReadableColor(const QColor& wanted, const QColor& background);

}  // namespace tolvane
