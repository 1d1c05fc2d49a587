// Keeps a top-level window at its one size and its frame to what the
// window allows, whatever the desktop offers or does.
//
// Window managers decide a frame's buttons by what they read on the
// window, and do not all read the same: xfwm4 takes the Motif hints' list
// of functions (Qt writes it from the window flags), openbox ignores
// that list for minimising and maximising and goes by the size hints
// (WM_NORMAL_HINTS with the least size equal to the largest: no resizing,
// and so no maximising) and by the window type (it lets every framed type
// minimise but menus and tool bars). Whatever a manager still allows, a
// pager, a key binding or a manager that reads none of it can do; the
// guard undoes that too.
#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>

class QWidget;

namespace tolvane {

enum class Minimise { Allowed, Refused };

// Fixes the window's size, for the desktop too (least and largest size
// alike), and watches it from then on:
// - a size the desktop gives it anyway is asked back at once, and again
//   until the desktop has it (a manager may drop the request while the
//   frame is being dragged); a minimised window keeps its state;
// - a maximised or full-screen state is dropped again;
// - with Minimise::Refused, a window minimised anyway is restored with
//   the windows it stands over, so that a dialog never takes its main
//   window off the screen with it. On X11 such a window is also typed as
//   a tool bar, ahead of the type Qt gives it: openbox then offers no
//   minimise; other managers read Qt's flags.
// Call before the window is first shown. The guard is owned by the window.
class FrameGuard : public QObject {
 public:
  FrameGuard(QWidget& window, QSize size, Minimise minimise);

  bool eventFilter(QObject* watched, QEvent* event) override;

  // How often a size the desktop has not yet given back is asked again,
  // and for how long after the last change of size.
  static constexpr int kRetryMilliseconds = 100;
  static constexpr int kRetries = 50;

 private:
  void SpringBack();
  void DropStates();

  QWidget& window_;
  QSize size_;
  Minimise minimise_;
  QTimer retry_;
  int retriesLeft_ = 0;
};

}  // namespace tolvane
