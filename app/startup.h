// The start-up decisions: screen metrics, the program directory, the INI
// switch and the single-instance guard.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QLockFile;

namespace tolvane {

struct ScreenMetrics {
  std::uint32_t HighlightColor = 0xFFFFFF;  // red in the lowest byte
  std::uint32_t ShadowColor = 0x808080;
  std::int16_t PixelTwipsX = 15;
  std::int16_t PixelTwipsY = 15;
};

// Twips per pixel on each axis (1440 / the screen's logical dpi): 12 is
// taken as 15, otherwise rounded, halves to even. A value that is not a
// number or out of the 16-bit range gives 15.
ScreenMetrics InitScreenMetrics(double twipsPerPixelX, double twipsPerPixelY);

// The directory with a trailing separator added only where missing ("" gives
// the separator alone).
std::string AppDirFrom(std::string directory, char separator = '/');

// "/USEINI" anywhere in the upper-cased command line.
bool UseIniSwitch(std::string_view commandLine);

// One running instance per user: a lock file in the runtime directory.
// A lock left by a process that died is taken over. Acquired() is false
// only when another running process holds the lock; a lock file that
// cannot be created at all lets the program run unguarded.
class InstanceGuard {
 public:
  explicit InstanceGuard(const std::string& lockPath = DefaultLockPath());
  ~InstanceGuard();
  InstanceGuard(const InstanceGuard&) = delete;
  InstanceGuard& operator=(const InstanceGuard&) = delete;

  bool Acquired() const { return acquired_; }
  static std::string DefaultLockPath();

 private:
  std::unique_ptr<QLockFile> lock_;
  bool acquired_ = false;
};

}  // namespace tolvane
