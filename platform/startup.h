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
