// A window as the desktop the test runs on sees it, measured without the
// code under test, and a keyboard that types as a person does. On X11 the
// outer rectangle comes from the X server (the client area's place on the
// root window and the window manager's _NET_FRAME_EXTENTS), and keys go
// through the X server (XTest), so they reach whatever window X gives the
// focus to. On Windows the rectangle is the system's window rectangle. Offscreen, the rectangle is Qt's and keys go to Qt's focus
// window.
#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#ifdef TOLVANE_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>

#include <cmath>
#endif

namespace tolvane::test {

inline bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
inline bool OnWindows() { return QGuiApplication::platformName() == QLatin1String("windows"); }

#ifdef Q_OS_WIN
// A native window's rectangles as Windows has them, in Qt's pixels: the
// window rectangle (frame included) and the client area on the screen.
inline QRect WindowsRect(const QWindow& window, bool outer) {
  const auto native = reinterpret_cast<HWND>(window.winId());
  RECT rect{};
  if (outer) {
    if (!GetWindowRect(native, &rect)) return {};
  } else {
    POINT origin{0, 0};
    if (!GetClientRect(native, &rect) || !ClientToScreen(native, &origin)) return {};
    OffsetRect(&rect, origin.x, origin.y);
  }
  const double ratio = window.devicePixelRatio() > 0 ? window.devicePixelRatio() : 1.0;
  const auto qt = [ratio](long pixels) { return static_cast<int>(std::lround(static_cast<double>(pixels) / ratio)); };
  return QRect(QPoint(qt(rect.left), qt(rect.top)), QPoint(qt(rect.right) - 1, qt(rect.bottom) - 1));
}
#endif

#ifdef TOLVANE_HAVE_XCB

inline xcb_connection_t* X11() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

inline xcb_window_t X11Root() { return xcb_setup_roots_iterator(xcb_get_setup(X11())).data->root; }

template <typename T>
using XReply = std::unique_ptr<T, decltype(&std::free)>;

inline xcb_atom_t X11Atom(const char* name) {
  const XReply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(X11(), xcb_intern_atom(X11(), 0, static_cast<std::uint16_t>(qstrlen(name)), name),
                            nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

inline std::vector<std::uint32_t> X11Property(xcb_window_t window, const char* name, xcb_atom_t type) {
  const XReply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(X11(), xcb_get_property(X11(), 0, window, X11Atom(name), type, 0, 64), nullptr),
      &std::free);
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

#endif

inline bool WindowManagerRuns() {
#ifdef TOLVANE_HAVE_XCB
  if (OnX11()) return !X11Property(X11Root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty();
#endif
  return false;
}

// The running window manager's own name (_NET_WM_NAME on its check
// window); empty without one.
inline QString WindowManagerName() {
#ifdef TOLVANE_HAVE_XCB
  if (OnX11()) {
    const std::vector<std::uint32_t> check = X11Property(X11Root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    if (check.empty()) return {};
    const XReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(X11(), xcb_get_property(X11(), 0, check[0], X11Atom("_NET_WM_NAME"),
                                                      X11Atom("UTF8_STRING"), 0, 64),
                               nullptr),
        &std::free);
    if (!reply) return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
  }
#endif
  return {};
}

#ifdef TOLVANE_HAVE_XCB
// The window's parent in the X server's tree; XCB_NONE when the server
// does not say.
inline xcb_window_t X11Parent(xcb_window_t window) {
  const XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(X11(), xcb_query_tree(X11(), window), nullptr),
                                            &std::free);
  return tree ? tree->parent : XCB_NONE;
}

// The X window's own rectangle on the screen, as the X server has it;
// empty when the server does not say.
inline QRect X11ScreenRect(xcb_window_t window) {
  const XReply<xcb_translate_coordinates_reply_t> place(
      xcb_translate_coordinates_reply(X11(), xcb_translate_coordinates(X11(), window, X11Root(), 0, 0), nullptr),
      &std::free);
  const XReply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(X11(), xcb_get_geometry(X11(), window), nullptr),
                                              &std::free);
  if (!place || !size) return {};
  return QRect(place->dst_x, place->dst_y, size->width, size->height);
}
#endif

// The window's outer rectangle on the screen, frame included.
inline QRect MeasuredOuterRect(const QWindow& window) {
#ifdef TOLVANE_HAVE_XCB
  if (OnX11()) {
    const auto id = static_cast<xcb_window_t>(window.winId());
    QRect outer = X11ScreenRect(id);
    if (outer.isNull()) return {};
    const std::vector<std::uint32_t> extents = X11Property(id, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (extents.size() == 4 && WindowManagerRuns()) {
      outer.adjust(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                   static_cast<int>(extents[3]));
    }
    return outer;
  }
#endif
#ifdef Q_OS_WIN
  if (OnWindows()) return WindowsRect(window, true);
#endif
  return window.frameGeometry();
}

inline QRect MeasuredOuterRect(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle != nullptr ? MeasuredOuterRect(*handle) : window.frameGeometry();
}

// Whether the keys typed now reach the window: on X11, whether the
// server's input focus is the window or lies inside it (Qt may already
// count a window active that the window manager has yet to focus);
// elsewhere, whether it is Qt's focus window.
inline bool KeysGoTo(const QWidget& window) {
#ifdef TOLVANE_HAVE_XCB
  if (OnX11()) {
    const XReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(X11(), xcb_get_input_focus(X11()), nullptr), &std::free);
    if (!focus) return false;
    const auto id = static_cast<xcb_window_t>(window.winId());
    for (xcb_window_t at = focus->focus; at != XCB_NONE && at != XCB_INPUT_FOCUS_POINTER_ROOT && at != X11Root();
         at = X11Parent(at)) {
      if (at == id) return true;
    }
    return false;
  }
#endif
  return QGuiApplication::focusWindow() == window.windowHandle();
}

// Types keys as a person would: through the X server on X11, into Qt's
// focus window offscreen. Keys X would send nowhere are lost, as they are
// for a person.
class DesktopKeyboard {
 public:
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
#ifdef TOLVANE_HAVE_XCB
    if (OnX11()) {
      std::vector<std::uint8_t> held;
      if (modifiers & Qt::AltModifier) held.push_back(KeyCode(0xffe9));      // Alt_L
      if (modifiers & Qt::ControlModifier) held.push_back(KeyCode(0xffe3));  // Control_L
      if (modifiers & Qt::ShiftModifier) held.push_back(KeyCode(0xffe1));    // Shift_L
      for (const std::uint8_t code : held) Fake(XCB_KEY_PRESS, code);
      const std::uint8_t code = KeyCode(KeySym(key));
      Fake(XCB_KEY_PRESS, code);
      Fake(XCB_KEY_RELEASE, code);
      for (auto it = held.rbegin(); it != held.rend(); ++it) Fake(XCB_KEY_RELEASE, *it);
      // A round trip: the server has dealt out the keys before this returns.
      std::free(xcb_get_input_focus_reply(X11(), xcb_get_input_focus(X11()), nullptr));
      QTest::qWait(20);
      return;
    }
#endif
    if (QWindow* focus = QGuiApplication::focusWindow()) QTest::keyClick(focus, key, modifiers);
    QTest::qWait(5);
  }

  // Letters, digits, '/', '-', ' ' and '.'.
  void Type(const QString& text) {
    for (const QChar c : text) Key(KeyOf(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
  }

 private:
  static Qt::Key KeyOf(QChar c) {
    if (c.isLetter()) return static_cast<Qt::Key>(Qt::Key_A + (c.toLower().unicode() - 'a'));
    return static_cast<Qt::Key>(c.unicode());  // digits and the punctuation above share their code
  }

#ifdef TOLVANE_HAVE_XCB
  static std::uint32_t KeySym(Qt::Key key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'a' + (key - Qt::Key_A);
    switch (key) {
      case Qt::Key_Return: return 0xff0d;
      case Qt::Key_Escape: return 0xff1b;
      case Qt::Key_Tab: return 0xff09;
      case Qt::Key_Backspace: return 0xff08;
      case Qt::Key_Left: return 0xff51;
      case Qt::Key_Up: return 0xff52;
      case Qt::Key_Right: return 0xff53;
      case Qt::Key_Down: return 0xff54;
      case Qt::Key_End: return 0xff57;
      case Qt::Key_Home: return 0xff50;
      default: return static_cast<std::uint32_t>(key);  // Latin-1 keys: the character itself
    }
  }

  std::uint8_t KeyCode(std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(X11());
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const XReply<xcb_get_keyboard_mapping_reply_t> map(
        xcb_get_keyboard_mapping_reply(X11(), xcb_get_keyboard_mapping(X11(), setup->min_keycode, count), nullptr),
        &std::free);
    if (!map) return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int i = 0; i < count; ++i) {
      if (syms[i * map->keysyms_per_keycode] == keysym) return static_cast<std::uint8_t>(setup->min_keycode + i);
    }
    return 0;
  }

  static void Fake(std::uint8_t type, std::uint8_t code) {
    xcb_test_fake_input(X11(), type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, XCB_NONE);
  }
#endif
};

}  // namespace tolvane::test
