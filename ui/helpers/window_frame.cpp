#include "ui/helpers/window_frame.h"

#include <QGuiApplication>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <thread>
#include <vector>

#ifdef TOLVANE_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

#ifdef Q_OS_WIN
#include <windows.h>

#include <cmath>
#endif

namespace tolvane {
namespace {

// The learnt frame, kept on the window as QRect(left, top, right, bottom).
constexpr char kFrameProperty[] = "tolvaneFrameExtents";

#ifdef TOLVANE_HAVE_XCB

template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* X11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const XcbReply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(connection,
                            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                            nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Up to `count` 32-bit values of a window property of the given type; an
// absent property or one of another type or format gives none.
std::vector<std::uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type, std::uint32_t count) {
  const XcbReply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, count), nullptr),
      &std::free);
  if (!reply || reply->type != type || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return std::vector<std::uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  const XcbReply<xcb_query_tree_reply_t> reply(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
  return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A window manager runs when the root names its check window.
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
  return !Property32(connection, root, Atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1).empty();
}

bool WindowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
  for (const std::uint32_t atom :
       Property32(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024)) {
    if (atom == feature) return true;
  }
  return false;
}

// _NET_FRAME_EXTENTS holds left, right, top, bottom.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
  const std::vector<std::uint32_t> values = Property32(connection, window, extents, XCB_ATOM_CARDINAL, 4);
  if (values.size() != 4) return std::nullopt;
  return QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
                  static_cast<int>(values[3]));
}

// Asks the window manager to set _NET_FRAME_EXTENTS on the unmapped window
// as it would frame it now, and waits for the property. Qt's own event
// reader sees the answer as well; only the property is read here.
std::optional<QMargins> AskWindowManager(xcb_connection_t* connection, xcb_window_t window,
                                         std::chrono::milliseconds patience) {
  const xcb_window_t root = RootOf(connection, window);
  if (root == XCB_WINDOW_NONE) return std::nullopt;
  if (!WindowManagerRuns(connection, root)) return QMargins();  // nothing frames the window
  const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !WindowManagerSupports(connection, root, request)) {
    return std::nullopt;
  }
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = request;
  xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (const auto frame = FrameExtents(connection, window, extents)) return frame;
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

#endif  // TOLVANE_HAVE_XCB

#ifdef Q_OS_WIN
// The frame as Windows has laid out the native window: its window
// rectangle around its client area, which it knows from the moment the
// window exists, shown or not. Qt's own frame margins are worked out from
// the window's styles and can differ from what the system draws.
std::optional<QMargins> NativeFrame(const QWidget& window) {
  if (QGuiApplication::platformName() != QLatin1String("windows")) return std::nullopt;
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr) return std::nullopt;
  const auto native = reinterpret_cast<HWND>(handle->winId());
  RECT outer{};
  RECT client{};
  POINT origin{0, 0};
  if (!GetWindowRect(native, &outer) || !GetClientRect(native, &client) || !ClientToScreen(native, &origin)) {
    return std::nullopt;
  }
  // Device pixels to Qt's pixels.
  const double ratio = handle->devicePixelRatio() > 0 ? handle->devicePixelRatio() : 1.0;
  const auto qt = [ratio](long pixels) { return static_cast<int>(std::lround(static_cast<double>(pixels) / ratio)); };
  return QMargins(qt(origin.x - outer.left), qt(origin.y - outer.top), qt(outer.right - (origin.x + client.right)),
                  qt(outer.bottom - (origin.y + client.bottom)));
}
#endif

}  // namespace

std::optional<QMargins> LearnFrame(QWidget& window, std::chrono::milliseconds patience) {
#ifdef TOLVANE_HAVE_XCB
  if (xcb_connection_t* connection = X11Connection()) {
    // The native window carries the type, the decorations and the owner
    // the window manager decides the frame by; Qt sets them all when it
    // creates the window.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::optional<QMargins> frame = AskWindowManager(connection, id, patience);
    if (frame) RememberFrame(window, *frame);
    return frame;
  }
#else
  static_cast<void>(patience);
#endif
#ifdef Q_OS_WIN
  // Windows lays out the frame when it makes the native window: once that
  // exists its frame is known, before it is shown.
  if (QGuiApplication::platformName() == QLatin1String("windows")) {
    static_cast<void>(window.winId());
    const std::optional<QMargins> frame = NativeFrame(window);
    if (frame) RememberFrame(window, *frame);
    return frame;
  }
#endif
  static_cast<void>(window);
  return std::nullopt;
}

std::optional<QMargins> ShownFrame(const QWidget& window) {
#ifdef TOLVANE_HAVE_XCB
  if (xcb_connection_t* connection = X11Connection()) {
    // Qt keeps the frame it read last; the window manager's property is
    // what it draws now.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = RootOf(connection, id);
    if (root == XCB_WINDOW_NONE) return std::nullopt;
    if (!WindowManagerRuns(connection, root)) return QMargins();
    return FrameExtents(connection, id, Atom(connection, "_NET_FRAME_EXTENTS"));
  }
#endif
#ifdef Q_OS_WIN
  if (const std::optional<QMargins> frame = NativeFrame(window)) return frame;
#endif
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr) return std::nullopt;
  return handle->frameMargins();
}

void RememberFrame(QWidget& window, QMargins frame) {
  window.setProperty(kFrameProperty, QRect(QPoint(frame.left(), frame.top()), QPoint(frame.right(), frame.bottom())));
}

QMargins RememberedFrame(const QWidget& window) {
  const QVariant stored = window.property(kFrameProperty);
  if (!stored.isValid()) return {};
  const QRect r = stored.toRect();
  return QMargins(r.left(), r.top(), r.right(), r.bottom());
}

namespace {

// A shown window wears the frame the desktop reports. Before the first
// show Qt counts no frame (and, for a window whose top-level data does not
// exist yet, one pixel too few), so a hidden window counts the kept one.
QMargins FrameOf(const QWidget& window) {
  if (window.isVisible()) {
    if (const auto shown = ShownFrame(window)) return *shown;
  }
  return RememberedFrame(window);
}

}  // namespace

QRect OuterGeometry(const QWidget& window) { return window.geometry().marginsAdded(FrameOf(window)); }

std::optional<QSize> DesktopSize(const QWidget& window) {
  if (!window.testAttribute(Qt::WA_WState_Created)) return std::nullopt;
#ifdef TOLVANE_HAVE_XCB
  if (xcb_connection_t* connection = X11Connection()) {
    const auto id = static_cast<xcb_window_t>(window.winId());
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    if (!geometry) return std::nullopt;
    return QSize(geometry->width, geometry->height);
  }
#endif
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr) return std::nullopt;
  return handle->size();
}

bool DesktopDrawsFrames(const QWidget& window) {
#ifdef TOLVANE_HAVE_XCB
  if (xcb_connection_t* connection = X11Connection()) {
    const xcb_window_t root = RootOf(connection, static_cast<xcb_window_t>(window.winId()));
    return root != XCB_WINDOW_NONE && WindowManagerRuns(connection, root);
  }
#endif
  static_cast<void>(window);
  return true;
}

void EdgeUnframedWindow(QWidget& window, const QColor& colour) {
#ifdef TOLVANE_HAVE_XCB
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || DesktopDrawsFrames(window)) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const XcbReply<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
  if (!geometry || geometry->border_width != 0) return;
  // A border pixel in the window's visual: 0xRRGGBB, opaque where the
  // visual has an alpha channel.
  const std::uint32_t pixel = (geometry->depth == 32 ? 0xFF000000u : 0u) | (colour.rgb() & 0xFFFFFFu);
  xcb_change_window_attributes(connection, id, XCB_CW_BORDER_PIXEL, &pixel);
  // X places a window by the outer corner of its border: one pixel up and
  // left keeps the client area where it was.
  const std::uint32_t values[] = {static_cast<std::uint32_t>(geometry->x - 1),
                                  static_cast<std::uint32_t>(geometry->y - 1), 1};
  xcb_configure_window(connection, id,
                       XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_BORDER_WIDTH, values);
  xcb_flush(connection);
#else
  static_cast<void>(window);
  static_cast<void>(colour);
#endif
}

void MoveOuterTo(QWidget& window, QPoint corner) {
#ifdef Q_OS_WIN
  // Windows' own plug-in would take the corner of a window not yet created
  // for its client area's; created, the window knows its frame before it
  // is shown, and is placed as any created window.
  if (!window.testAttribute(Qt::WA_WState_Created)) LearnFrame(window);
#endif
  // A window not yet created is placed by its outer corner: Qt hands the
  // corner to the desktop, which puts the frame there.
  if (!window.testAttribute(Qt::WA_WState_Created)) {
    window.move(corner);
    return;
  }
  // A created window is placed by its client area. move() adds the frame
  // Qt believes in (geometry() - pos()); that is taken back out, and the
  // frame the desktop told is put in instead.
  const QMargins frame = FrameOf(window);
  const QPoint qtFrame = window.geometry().topLeft() - window.pos();
  window.move(corner + QPoint(frame.left(), frame.top()) - qtFrame);
}

}  // namespace tolvane
