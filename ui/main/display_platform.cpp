#include "ui/main/display_platform.h"

namespace tolvane {

namespace {

bool Named(const EnvironmentReader& env, const char* name) {
  const char* value = env(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

std::string PreferredDisplayPlatform(const EnvironmentReader& env) {
  if (Named(env, "QT_QPA_PLATFORM")) return {};
  if (Named(env, "WAYLAND_DISPLAY") && Named(env, "DISPLAY")) return "xcb;wayland";
  return {};
}

}  // namespace tolvane
