#include "ui/helpers/twips.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {
namespace {

constexpr char kTwipsProperty[] = "tolvaneTwipsGeometry";
constexpr char kDialogFamily[] = "MS Sans Serif";
constexpr double kDialogPointSize = 8.25;

int TwipsToPixels(double twips, std::int16_t twipsPerPixel) {
  const double pixels = std::nearbyint(twips / std::max<int>(twipsPerPixel, 1));  // halves to even
  if (!std::isfinite(pixels)) return 0;
  constexpr double kMax = std::numeric_limits<int>::max() / 2;  // leaves room for QRect's right edge
  return static_cast<int>(std::clamp(pixels, -kMax, kMax));
}

}  // namespace

int TwipsToPixelsX(double twips, const ScreenMetrics& metrics) {
  return TwipsToPixels(twips, metrics.PixelTwipsX);
}

int TwipsToPixelsY(double twips, const ScreenMetrics& metrics) {
  return TwipsToPixels(twips, metrics.PixelTwipsY);
}

QRect TwipsRect(int left, int top, int width, int height, const ScreenMetrics& metrics) {
  return QRect(TwipsToPixelsX(left, metrics), TwipsToPixelsY(top, metrics), TwipsToPixelsX(width, metrics),
               TwipsToPixelsY(height, metrics));
}

void SetTwipsGeometry(QWidget& widget, int left, int top, int width, int height, const ScreenMetrics& metrics) {
  widget.setGeometry(TwipsRect(left, top, width, height, metrics));
  widget.setProperty(kTwipsProperty, QRect(left, top, width, height));
}

QRectF TwipsGeometry(const QWidget& widget, const ScreenMetrics& metrics) {
  const QVariant stored = widget.property(kTwipsProperty);
  if (stored.isValid()) {
    const QRect twips = stored.toRect();
    if (TwipsRect(twips.x(), twips.y(), twips.width(), twips.height(), metrics) == widget.geometry()) return twips;
  }
  const QRect pixels = widget.geometry();
  const double px = metrics.PixelTwipsX;
  const double py = metrics.PixelTwipsY;
  return QRectF(pixels.x() * px, pixels.y() * py, pixels.width() * px, pixels.height() * py);
}

QFont DialogFont() {
  QFont font;
#ifdef Q_OS_WIN
  // Windows keeps "MS Sans Serif" as a bitmap font Qt does not draw, and
  // Wine's stand-in under that name is wider: its TrueType successor,
  // then the dialog font of Wine and of older systems, keep every caption
  // within its control as the bitmap font did.
  for (const char* family : {"Microsoft Sans Serif", "Tahoma"}) {
    if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
      font.setFamily(QString::fromLatin1(family));
      font.setPointSizeF(kDialogPointSize);
      font.setBold(false);
      return font;
    }
  }
#endif
  if (QFontDatabase::hasFamily(kDialogFamily)) {
    font.setFamily(kDialogFamily);
  } else {
    // Ask the font matcher what it would draw for the missing family, so
    // the font carries a real family name rather than a missing one.
    QFont probe(kDialogFamily);
    probe.setStyleHint(QFont::SansSerif);
    font.setFamily(QFontInfo(probe).family());
  }
  font.setPointSizeF(kDialogPointSize);  // QFont(family, int) would truncate to 8
  font.setBold(false);  // set explicitly, so a control keeps it under a bold window
  return font;
}

}  // namespace tolvane
