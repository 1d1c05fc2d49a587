// The start-up decisions: the program directory, the INI switch and the
// single-instance guard.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QLockFile;

namespace tolvane {

// The directory with a trailing separator added only where missing ("" gives
// the separator alone).
std::string AppDirFrom(std::string directory, char separator = '/');

// "/USEINI" anywhere in the upper-cased command line.
bool UseIniSwitch(std::string_view commandLine);

// The single-instance lock of the settings store the program uses:
// "<store file>.instance.lock" beside the INI file in appDir (useIni) or
// beside the registry's file hive. Two starts that would save the same
// store meet at the same lock, whatever their XDG_RUNTIME_DIR, TMPDIR or
// working folder; starts with different stores run side by side.
std::string InstanceLockPath(bool useIni, const std::string& appDir);

// One running instance per settings store, held by a lock file (see
// InstanceLockPath); its folder is made when missing (mode 0700). A lock
// left by a process that died is taken over. Acquired() is false only
// when another running process holds the lock; a lock file that cannot
// be created at all lets the program run unguarded.
class InstanceGuard {
 public:
  explicit InstanceGuard(const std::string& lockPath);
  ~InstanceGuard();
  InstanceGuard(const InstanceGuard&) = delete;
  InstanceGuard& operator=(const InstanceGuard&) = delete;

  bool Acquired() const { return acquired_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  bool acquired_ = false;
};

}  // namespace tolvane
