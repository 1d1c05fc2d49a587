#include "ui/helpers/option_indicator.h"

#include <QStyleOption>
#include <QWidget>
#include <algorithm>

namespace tolvane {
namespace {

constexpr int kMargin = 1;  // pixels kept free above and below the indicator

}  // namespace

OptionIndicatorStyle::OptionIndicatorStyle() = default;

int OptionIndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  const int value = QProxyStyle::pixelMetric(metric, option, widget);
  if (metric != PM_ExclusiveIndicatorHeight || widget == nullptr) return value;
  return std::clamp(widget->height() - 2 * kMargin, 1, value);
}

void OptionIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                         const QWidget* widget) const {
  if (element != PE_IndicatorRadioButton || option == nullptr || option->rect.width() <= option->rect.height()) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // Styles size the circle by the rectangle's width: a square keeps it
  // within the height.
  QStyleOptionButton square;
  if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
    square = *button;
  } else {
    static_cast<QStyleOption&>(square) = *option;
  }
  const int side = option->rect.height();
  square.rect = QRect(0, 0, side, side);
  square.rect.moveCenter(option->rect.center());
  QProxyStyle::drawPrimitive(element, &square, painter, widget);
}

void FitOptionIndicator(QWidget& optionButton) {
  auto* style = new OptionIndicatorStyle;
  style->setParent(&optionButton);
  optionButton.setStyle(style);
}

}  // namespace tolvane
