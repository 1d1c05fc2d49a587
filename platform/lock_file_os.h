// The operating system's side of SettingsFileLock: one try at an
// exclusive lock on a lock file, and its release. POSIX takes flock() on
// the file (lock_file_posix.cpp), Windows LockFileEx (lock_file_win.cpp).
// Either way the system drops the lock of a process that dies, so a lock
// file left behind by a killed writer is simply locked again.
#pragma once

#include <cstdint>
#include <string>

namespace tolvane::os {

// An open lock file: a file descriptor, or a Windows HANDLE.
using LockHandle = std::intptr_t;
inline constexpr LockHandle kNoLock = -1;

enum class LockTry {
  Held,    // the handle holds the lock
  Busy,    // another holder has it, or is just removing its file: try again
  Failed,  // the lock file cannot be made or locked at all (no rights, no room)
};

// Opens path, creating it when missing, and locks it without waiting.
// Held only when the locked file is still the one at path: a holder that
// removed it after this call opened it leaves a lock that guards nothing.
LockTry TryLockFile(const std::string& path, LockHandle& handle);

// Removes the file at path, then releases the lock and closes the handle;
// in that order, so that nobody can lock the file just before it goes.
void ReleaseLockFile(const std::string& path, LockHandle handle);

}  // namespace tolvane::os
