#include "ui/helpers/center_form.h"

#include <QBasicTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <limits>

#include "ui/helpers/twips.h"
#include "ui/helpers/window_frame.h"

namespace tolvane {
namespace {

using Position = std::pair<std::int32_t, std::int32_t>;

// Rounds to the nearest whole number, halves to the even neighbour. A value
// that is not a number or does not fit 32 bits gives nullopt: the step that
// needed it is skipped and its coordinate keeps the value it had.
std::optional<std::int32_t> Near(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(rounded);
}

// Integer division by 2 of a rounded value; C++ truncates toward zero.
std::optional<std::int32_t> NearHalf(double value) {
  const auto rounded = Near(value);
  if (!rounded) return std::nullopt;
  return *rounded / 2;
}

std::optional<std::int32_t> CentreOver(double refStart, double refSize, double size) {
  const auto refHalf = NearHalf(refSize);
  const auto half = NearHalf(size);
  if (!refHalf || !half) return std::nullopt;
  return Near(refStart + static_cast<double>(*refHalf) - static_cast<double>(*half));
}

// Pulls one coordinate back onto the screen: a negative edge goes to 0;
// otherwise a far edge past the screen (strictly) puts the window flush
// with the screen's far edge, which is negative for a window larger than
// the screen.
std::int32_t KeepOnScreen(std::int32_t edge, double size, double screenSize) {
  if (edge < 0) return 0;
  if (static_cast<double>(edge) + size > screenSize) return Near(screenSize - size).value_or(edge);
  return edge;
}

WindowState StateOf(const QWidget& window) {
  const Qt::WindowStates state = window.windowState();
  if (state & Qt::WindowMinimized) return WindowState::Minimised;
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return WindowState::Maximised;
  return WindowState::Normal;
}

TwipsBounds OuterBoundsTwips(const QWidget& window, const ScreenMetrics& metrics) {
  const QRect frame = OuterGeometry(window);
  const float px = metrics.PixelTwipsX;
  const float py = metrics.PixelTwipsY;
  return {static_cast<float>(frame.x()) * px, static_cast<float>(frame.y()) * py,
          static_cast<float>(frame.width()) * px, static_cast<float>(frame.height()) * py};
}

// Steps 1 to 5 with the bounds as the desktop reports them now.
void Centre(QWidget& window, QWidget& reference, const ScreenMetrics& metrics) {
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QSize screenSize = screen->geometry().size();
  const TwipsBounds bounds = OuterBoundsTwips(window, metrics);
  const TwipsBounds referenceBounds = OuterBoundsTwips(reference, metrics);
  const auto position =
      CenterPosition(bounds, &window == &reference ? nullptr : &referenceBounds, StateOf(window),
                     static_cast<float>(screenSize.width()) * static_cast<float>(metrics.PixelTwipsX),
                     static_cast<float>(screenSize.height()) * static_cast<float>(metrics.PixelTwipsY));
  if (!position) return;
  MoveOuterTo(window, QPoint(TwipsToPixelsX(position->first, metrics), TwipsToPixelsY(position->second, metrics)));
}

// Centres a window again after its first show when the frame the desktop
// drew is not the one it was placed by: where the frame could not be
// learnt beforehand, or the window manager's answer was not what it drew.
// From the show on it looks every few milliseconds; once the window is on
// the screen it watches a little longer, as a window manager may correct
// the frame while it takes the window in.
class CentreWhenFramed : public QObject {
 public:
  CentreWhenFramed(QWidget& window, QWidget& reference, const ScreenMetrics& metrics)
      : QObject(&window), window_(window), reference_(&reference), metrics_(metrics) {
    setObjectName(QLatin1String(kName));
    window.installEventFilter(this);
  }

  static constexpr char kName[] = "tolvaneCentreWhenFramed";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) {
      window_.removeEventFilter(this);
      timer_.start(kInterval, this);
    }
    return false;
  }

  void timerEvent(QTimerEvent* event) override {
    if (event->timerId() != timer_.timerId()) return;
    ++ticks_;
    const QWindow* handle = window_.windowHandle();
    if (handle != nullptr && handle->isExposed()) {
      if (exposedAt_ == 0) exposedAt_ = ticks_;
      const std::optional<QMargins> shown = ShownFrame(window_);
      if (shown && *shown != RememberedFrame(window_) && reference_ != nullptr) {
        RememberFrame(window_, *shown);
        Centre(window_, *reference_, metrics_);
      }
    }
    if ((exposedAt_ != 0 && ticks_ - exposedAt_ >= kSettleTicks) || ticks_ >= kMaxTicks) {
      timer_.stop();
      deleteLater();
    }
  }

 private:
  static constexpr int kInterval = 10;     // milliseconds
  static constexpr int kSettleTicks = 30;  // watched this long once on the screen
  static constexpr int kMaxTicks = 200;    // and never longer than this

  QWidget& window_;
  QPointer<QWidget> reference_;
  ScreenMetrics metrics_;
  QBasicTimer timer_;
  int ticks_ = 0;
  int exposedAt_ = 0;
};

}  // namespace

std::optional<Position> CenterPosition(TwipsBounds window, const TwipsBounds* reference, WindowState state,
                                       float screenWidth, float screenHeight) {
  std::int32_t x = 0;
  std::int32_t y = 0;
  if (reference == nullptr) {
    x = NearHalf(static_cast<double>(screenWidth) - window.width).value_or(x);
    y = NearHalf(static_cast<double>(screenHeight) - window.height).value_or(y);
  } else {
    x = CentreOver(reference->left, reference->width, window.width).value_or(x);
    y = CentreOver(reference->top, reference->height, window.height).value_or(y);
  }
  if (state != WindowState::Normal) return std::nullopt;
  x = KeepOnScreen(x, window.width, screenWidth);
  y = KeepOnScreen(y, window.height, screenHeight);
  return Position{x, y};
}

// A window not yet shown is placed by the frame the desktop will give it.
// Where that cannot be known beforehand it is placed by what is known, and
// placed again at once after its first show, when the frame is there.
void CenterForm(QWidget& window, QWidget& reference, const ScreenMetrics& metrics) {
  if (!window.isVisible()) {
    LearnFrame(window);
    if (window.findChild<QObject*>(QLatin1String(CentreWhenFramed::kName), Qt::FindDirectChildrenOnly) == nullptr) {
      new CentreWhenFramed(window, reference, metrics);
    }
  }
  Centre(window, reference, metrics);
}

}  // namespace tolvane
