// Checks the bevel rings on a grabbed image, pixel by pixel.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace tolvane::test {

// The colour ring k of a bevel around box (l, t, r, b) gives pixel (x, y):
// row t-k over columns l-k..r+k-1 and column l-k over rows t-k..b+k-1 are
// light; column r+k over rows t-k..b+k and row b+k over columns l-k..r+k
// are dark. Anything else keeps the background.
inline QRgb ExpectedRingPixel(int x, int y, QRect box, int rings, QRgb light, QRgb dark, QRgb background) {
  const int l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
  for (int k = 0; k < rings; ++k) {
    if (y == t - k && x >= l - k && x <= r + k - 1) return light;
    if (x == l - k && y >= t - k && y <= b + k - 1) return light;
    if (x == r + k && y >= t - k && y <= b + k) return dark;
    if (y == b + k && x >= l - k && x <= r + k) return dark;
  }
  return background;
}

// Every pixel from margin pixels outside the outermost ring inward, except
// those of skip (the control, which paints itself), must be as the rings
// say. Returns the first mismatch, or an empty text.
inline QString CheckRings(const QImage& image, QRect box, int rings, QRgb light, QRgb dark, QRgb background,
                          int margin, QRect skip = QRect()) {
  const int reach = rings - 1 + margin;
  for (int y = box.top() - reach; y <= box.bottom() + reach; ++y) {
    for (int x = box.left() - reach; x <= box.right() + reach; ++x) {
      if (skip.contains(x, y)) continue;
      const QRgb want = ExpectedRingPixel(x, y, box, rings, light, dark, background);
      const QRgb got = image.pixel(x, y) | 0xFF000000;
      if (got != want) {
        return QString("pixel (%1, %2) is %3, expected %4").arg(x).arg(y).arg(got, 8, 16).arg(want, 8, 16);
      }
    }
  }
  return {};
}

}  // namespace tolvane::test
