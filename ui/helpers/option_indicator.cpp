/*
 * Proxy styles that draw radio and check indicators as the base style does and, on a dark window
 * background, add a one-pixel outline in a colour halfway between background and text.
 * OptionIndicatorStyle builds on that: it caps the radio indicator's height at the widget's height
 * less a pixel above and below, and draws a radio rectangle wider than it is high as a centred
 * square. KeepIndicatorReadable and FitOptionIndicator give the widget its own style instance,
 * parented to the widget.
 */
#include "ui/helpers/option_indicator.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

#include "ui/helpers/contrast.h"

namespace tolvane {
namespace {

constexpr int kMargin = 1;  // pixels kept free above and below the indicator

}  // namespace

ReadableIndicatorStyle::ReadableIndicatorStyle() = default;

void ReadableIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                           const QWidget* widget) const {
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  const bool indicator = element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox;
  if (!indicator || option == nullptr || painter == nullptr) return;
  const QColor window = option->palette.color(QPalette::Window);
  if (!IsDarkBackground(window)) return;
  const QColor text = option->palette.color(QPalette::WindowText);
  // The channel mean of background and text: window (30,30,30) with text (230,230,230) gives
  // (130,130,130), which stands out against the background without matching the text.
  const QColor outline((window.red() + text.red()) / 2, (window.green() + text.green()) / 2,
                       (window.blue() + text.blue()) / 2);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(QPen(outline, 1));
  painter->setBrush(Qt::NoBrush);
  // The half-pixel inset puts the 1-pixel pen on pixel centres, so the anti-aliased line stays
  // inside the indicator rectangle.
  const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
  if (element == PE_IndicatorRadioButton) {
    const qreal side = std::min(box.width(), box.height());
    painter->drawEllipse(QRectF(0, 0, side, side).translated(box.center() - QPointF(side / 2, side / 2)));
  } else {
    painter->drawRect(box);
  }
  painter->restore();
}

void KeepIndicatorReadable(QWidget& button) {
  auto* style = new ReadableIndicatorStyle;
  style->setParent(&button);
  button.setStyle(style);
}

OptionIndicatorStyle::OptionIndicatorStyle() = default;

int OptionIndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  const int value = QProxyStyle::pixelMetric(metric, option, widget);
  if (metric != PM_ExclusiveIndicatorHeight || widget == nullptr) return value;
  // With a widget 16 pixels high the indicator is at most 14; a style value of 13 stays 13; a
  // widget 2 pixels high gets 1.
  return std::clamp(widget->height() - 2 * kMargin, 1, value);
}

void OptionIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                         const QWidget* widget) const {
  if (element != PE_IndicatorRadioButton || option == nullptr || option->rect.width() <= option->rect.height()) {
    ReadableIndicatorStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // Styles size the circle by the rectangle's width: a square keeps it
  // within the height.
  QStyleOptionButton square;
  if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
    square = *button;
  } else {
    // A plain option fills only the base fields; the button fields keep their defaults.
    static_cast<QStyleOption&>(square) = *option;
  }
  const int side = option->rect.height();
  square.rect = QRect(0, 0, side, side);
  square.rect.moveCenter(option->rect.center());
  ReadableIndicatorStyle::drawPrimitive(element, &square, painter, widget);
}

void FitOptionIndicator(QWidget& optionButton) {
  auto* style = new OptionIndicatorStyle;
  style->setParent(&optionButton);
  optionButton.setStyle(style);
}

}  // namespace tolvane
