// The start-up decisions: the program directory, the INI switch and the
// single-instance guard.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_problem.h"
#include "platform/os_lock.h"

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

// One running instance per settings store, held by an advisory lock on a
// lock file (see InstanceLockPath; flock or LockFileEx, as the write lock
// beside a settings file), whose folder is made when missing (mode 0700
// when ownerOnly). Who holds the lock decides, never what the file says:
// a file no running program holds is taken over, whatever it contains
// (nothing, garbage, another machine's process), and the system drops
// the lock of a program that dies. Acquired() is false only when another
// running program holds the lock; when the lock cannot be taken or
// checked at all (a folder, a FIFO or a link in its place, no rights),
// Problem() says why and the program runs unguarded.
class InstanceGuard {
 public:
  // ownerOnly: the store is private (the registry's hive), and so is a new
  // lock file when the store's file does not exist yet; otherwise the lock
  // file takes the store file's mode.
  explicit InstanceGuard(const std::string& lockPath, bool ownerOnly = true);
  ~InstanceGuard();
  InstanceGuard(const InstanceGuard&) = delete;
  InstanceGuard& operator=(const InstanceGuard&) = delete;

  bool Acquired() const { return acquired_; }
  // Why the guard could not take or check its lock (kind None otherwise).
  const FileProblem& Problem() const { return problem_; }
  // Lets the lock go before the program ends, so that a new start is not
  // refused while the ending one still waits on the user.
  void Release();

 private:
  std::string lockPath_;
  os::LockHandle handle_ = os::kNoLock;
  bool acquired_ = false;
  FileProblem problem_;
};

}  // namespace tolvane
