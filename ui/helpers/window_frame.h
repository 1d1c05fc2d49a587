// The frame a desktop puts around a top-level window, and moving a window
// by its outer corner. Before a window is first shown Qt knows only its
// client area; on X11 the window manager can be asked beforehand which
// frame it will draw, and on Windows the system lays the frame out when
// it makes the native window, so that the window is placed right from the
// start.
#pragma once

#include <QColor>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <chrono>
#include <optional>

class QWidget;

namespace tolvane {

// How long a window waits, before its first show, for the window manager
// to say how wide a frame it will get. Window managers that answer do so
// within a few milliseconds; one that does not answer in time is handled
// as one that cannot tell.
inline constexpr std::chrono::milliseconds kFramePatience{250};

// Finds out, before the window is shown, which frame it will wear, and
// keeps the answer on the window for OuterGeometry and MoveOuterTo.
// On X11 with a window manager this creates the native window and asks
// the manager (_NET_REQUEST_FRAME_EXTENTS), waiting at most `patience`;
// on X11 without one there is no frame. On Windows this creates the native
// window and reads its window rectangle around its client area. Gives nullopt when the frame
// cannot be known before the first show: a window manager that does not
// offer or give the answer, or another platform (offscreen, Wayland),
// whose frame shows only once the window is.
std::optional<QMargins> LearnFrame(QWidget& window, std::chrono::milliseconds patience = kFramePatience);

// The frame of a shown window as the desktop reports it now: on X11 what
// the window manager has set on the window (none without a manager), on
// Windows the native window's rectangle around its client area, on other
// platforms what Qt reports. nullopt while a window manager has not
// said yet.
std::optional<QMargins> ShownFrame(const QWidget& window);

// Keeps a frame on the window for OuterGeometry and MoveOuterTo, when the
// desktop's first answer turned out not to be the frame it drew.
void RememberFrame(QWidget& window, QMargins frame);
// The frame kept on the window; none when nothing was kept.
QMargins RememberedFrame(const QWidget& window);

// The window's outer rectangle, frame and caption included, in screen
// pixels: its client area and its frame. A shown window counts the frame
// the desktop reports, a hidden one the frame kept for it.
QRect OuterGeometry(const QWidget& window);

// Moves the window so that its outer top-left corner lands on corner; its
// size stays. Works whether or not the window exists on the desktop yet.
void MoveOuterTo(QWidget& window, QPoint corner);

// The size the desktop gives the window now: on X11 the X window's own,
// which Qt may not have heard of yet; elsewhere the size Qt last heard.
// nullopt before the window exists on the desktop.
std::optional<QSize> DesktopSize(const QWidget& window);

// Whether the desktop draws a frame around top-level windows: on X11
// only while a window manager runs; every other platform does.
bool DesktopDrawsFrames(const QWidget& window);

// Edges a shown window that nothing frames with a one-pixel line of the
// colour just outside its client area, which stays where it is (X11
// without a window manager: the X server's own window border). Elsewhere
// nothing is done.
void EdgeUnframedWindow(QWidget& window, const QColor& colour);

}  // namespace tolvane
