// Which of Qt's display platforms the window asks for. A Wayland
// compositor places every window itself and ignores where a program puts
// one; where an X server is at hand as well (XWayland), the window uses X
// so that it lands where it means to. A platform the user chose
// (QT_QPA_PLATFORM) is always kept.
#pragma once

#include <functional>
#include <string>

namespace tolvane {

// The value of an environment variable, or nullptr when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// "xcb;wayland" (X first, Wayland should X fail to start) when both a
// Wayland and an X display are named and the user chose no platform;
// otherwise empty: Qt's own choice.
std::string PreferredDisplayPlatform(const EnvironmentReader& env);

}  // namespace tolvane
