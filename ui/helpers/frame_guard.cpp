#include "ui/helpers/frame_guard.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "ui/helpers/window_frame.h"

namespace tolvane {

namespace {

constexpr Qt::WindowStates kSizeStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Whether the window and the desktop both have it at `size`.
bool AtSize(const QWidget& window, QSize size) {
  if (window.size() != size) return false;
  const std::optional<QSize> desktop = DesktopSize(window);
  return !desktop || *desktop == size;
}

// Asks for `size` back when the window or its desktop counterpart has
// another; a minimised window is left alone.
void AskForSize(QWidget& window, QSize size) {
  if (window.windowState() & Qt::WindowMinimized) return;
  if (window.size() != size) window.resize(size);
  // Qt may already count the window at its size while the desktop still
  // shows another: QWidget::resize then asks nothing, the window handle
  // does.
  const std::optional<QSize> desktop = DesktopSize(window);
  if (desktop && *desktop != size && window.windowHandle() != nullptr) window.windowHandle()->resize(size);
}

}  // namespace

FrameGuard::FrameGuard(QWidget& window, QSize size, Minimise minimise)
    : QObject(&window), window_(window), size_(size), minimise_(minimise) {
  window.setFixedSize(size);
  retry_.setSingleShot(true);
  retry_.setInterval(kRetryMilliseconds);
  connect(&retry_, &QTimer::timeout, this, [this] {
    if (window_.windowState() & Qt::WindowMinimized) return;
    SpringBack();
    // What was drawn for the size Qt believed in is drawn again for the
    // one the desktop gives.
    window_.update();
  });
  window.installEventFilter(this);
}

bool FrameGuard::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    if (event->type() == QEvent::WinIdChange && minimise_ == Minimise::Refused) {
      // Qt writes the type onto a native window that exists, and a window
      // made anew (new flags) starts without it: written each time.
      window_.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, false);
      window_.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, true);
    } else if (event->type() == QEvent::Resize) {
      retriesLeft_ = kRetries;
      SpringBack();
    } else if (event->type() == QEvent::WindowStateChange) {
      // Changed from within the handler would be changed back by Qt as
      // it finishes the change it reports: one turn of the loop later.
      QTimer::singleShot(0, this, [this] { DropStates(); });
    }
  }
  return QObject::eventFilter(watched, event);
}

void FrameGuard::SpringBack() {
  AskForSize(window_, size_);
  if (!AtSize(window_, size_) && !(window_.windowState() & Qt::WindowMinimized) && retriesLeft_-- > 0) {
    retry_.start();
  }
}

void FrameGuard::DropStates() {
  Qt::WindowStates state = window_.windowState();
  const bool minimised = (state & Qt::WindowMinimized) && minimise_ == Minimise::Refused;
  if (!(state & kSizeStates) && !minimised) return;
  state &= ~kSizeStates;
  if (minimised) {
    state &= ~Qt::WindowMinimized;
    // The windows it stands over come back first, so that it lands on top.
    for (QWidget* owner = window_.parentWidget(); owner != nullptr; owner = owner->parentWidget()) {
      QWidget* top = owner->window();
      if (top->windowState() & Qt::WindowMinimized) top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
      owner = top;
    }
  }
  window_.setWindowState(state);
  if (minimised) window_.activateWindow();
  retriesLeft_ = kRetries;
  SpringBack();
}

}  // namespace tolvane
