// Option buttons whose round indicator fits their row. The window's rows
// are as high as its twips table makes them (13 pixels at 96 dpi), and a
// style's own indicator may be taller and so be cut off at the top and the
// bottom; this style draws it smaller, inside the row, and leaves the
// caption where the style put it.
#pragma once

#include <QProxyStyle>

namespace tolvane {

class OptionIndicatorStyle : public QProxyStyle {
 public:
  // Based on a fresh instance of the application's style, so the
  // application's own style is left as it is.
  OptionIndicatorStyle();

  // The indicator's height, at most the button's height less one pixel
  // above and below.
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  // The indicator as a circle in a square as high as its rectangle,
  // centred where the style's wider one would be.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Gives the button the style above; the style is owned by the button.
void FitOptionIndicator(QWidget& optionButton);

}  // namespace tolvane
