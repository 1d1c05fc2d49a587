// Option buttons whose round indicator fits their row. The window's rows
// are as high as its twips table makes them (13 pixels at 96 dpi), and a
// style's own indicator may be taller and so be cut off at the top and the
// bottom; this style draws it smaller, inside the row, and leaves the
// caption where the style put it.
#pragma once

#include <QProxyStyle>

namespace tolvane {

// Check boxes' and option buttons' indicators that stay visible on a dark
// colour scheme: styles outline them a shade darker than the window, which
// on a dark window is close to invisible. There they get an outline
// halfway between the window's colour and its text's; on a light scheme
// they are drawn as the style draws them, to the pixel.
class ReadableIndicatorStyle : public QProxyStyle {
 public:
  // Based on a fresh instance of the application's style, so the
  // application's own style is left as it is.
  ReadableIndicatorStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Gives a check box or option button the style above; the style is owned
// by the button.
void KeepIndicatorReadable(QWidget& button);

class OptionIndicatorStyle : public ReadableIndicatorStyle {
 public:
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
