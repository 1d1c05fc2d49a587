// The operating system's side of the locks beside the settings files: one
// try at an exclusive lock on a lock file, and its release. POSIX takes
// flock() on the file (os_lock_posix.cpp), Windows LockFileEx
// (os_lock_win.cpp). Either way the system drops the lock of a process
// that dies, so a lock file left behind by a killed program is simply
// locked again, whatever it holds.
//
// A lock file is only ever a regular file of ours: it is opened without
// following a symbolic link and without waiting (a FIFO would block the
// open), and anything but a regular file in its place is refused at once.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file_problem.h"

namespace tolvane::os {

// An open lock file: a file descriptor, or a Windows HANDLE.
using LockHandle = std::intptr_t;
inline constexpr LockHandle kNoLock = -1;

enum class LockTry {
  Held,    // the handle holds the lock
  Busy,    // another holder has it: worth waiting for
  Gone,    // the file was removed or replaced while it was being locked: try again at once
  Failed,  // the lock file cannot be made or locked at all: problem says why
};

// Opens path, creating it when missing, and locks it without waiting.
// Held only when the locked file is still the one at path: a holder that
// removed it after this call opened it leaves a lock that guards nothing.
// A new lock file gets the mode of guardedPath, or 0600 (ownerOnly) or the
// usual mode when that file is missing, the owner always able to read and
// write it. A lock file of this user's that it may not open is given its
// owner's bits back, never removed; another user's, in a folder this user
// owns, is replaced (POSIX). problem is set for Failed.
LockTry TryLockFile(const std::string& path, const std::string& guardedPath, bool ownerOnly, LockHandle& handle,
                    FileProblem& problem);

// Removes the file at path, then releases the lock and closes the handle;
// in that order, so that nobody can lock the file just before it goes.
void ReleaseLockFile(const std::string& path, LockHandle handle);

}  // namespace tolvane::os
