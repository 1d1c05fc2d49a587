// An advisory lock beside a settings file, held while the file is read,
// changed and replaced, so that two programs writing the same file at
// once cannot lose each other's changes: the second waits until the
// first has replaced the file, then reads the new one.
#pragma once

#include <chrono>
#include <string>

#include "platform/os_lock.h"

namespace tolvane {

// How long a write waits for another program's write to finish. A write
// takes milliseconds; a lock held this long belongs to a program that
// hangs, and the write gives up rather than wait for ever.
inline constexpr std::chrono::milliseconds kSettingsLockWait{5000};

// "<file>.lock", in the same folder as the file.
std::string WriteLockPath(const std::string& filePath);

class SettingsFileLock {
 public:
  // Creates the file's folder when missing (mode 0700 when ownerOnly),
  // then waits up to `wait` for "<file>.lock". A lock left by a program
  // that died is taken over. Only a lock that another program holds is
  // waited for: anything else in the lock file's place fails at once.
  SettingsFileLock(const std::string& filePath, bool ownerOnly,
                   std::chrono::milliseconds wait = kSettingsLockWait);
  // Releases the lock and removes its file.
  ~SettingsFileLock();
  SettingsFileLock(const SettingsFileLock&) = delete;
  SettingsFileLock& operator=(const SettingsFileLock&) = delete;

  // False when another program held the lock for the whole wait, or the
  // lock file could not be made (no folder, no rights, a full disk): the
  // write must not go ahead.
  bool Locked() const { return handle_ != os::kNoLock; }
  // Why it is not locked (file: the guarded file).
  const FileProblem& Problem() const { return problem_; }

 private:
  std::string lockPath_;
  FileProblem problem_;
  os::LockHandle handle_ = os::kNoLock;
};

}  // namespace tolvane
