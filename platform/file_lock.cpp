#include "platform/file_lock.h"

#include <QDeadlineTimer>
#include <QLockFile>

#include <algorithm>
#include <thread>

#include "platform/atomic_file.h"

namespace tolvane {

namespace {

// Between two tries. QLockFile's own wait doubles its pause from 100 ms,
// so under steady contention one writer starves the other; short even
// pauses take turns fairly.
constexpr std::chrono::milliseconds kRetryPause{5};

}  // namespace

std::string WriteLockPath(const std::string& filePath) { return filePath + ".lock"; }

SettingsFileLock::SettingsFileLock(const std::string& filePath, bool ownerOnly, std::chrono::milliseconds wait)
    : lock_(std::make_unique<QLockFile>(QString::fromStdString(WriteLockPath(filePath)))) {
  if (!MakeFolderFor(filePath, ownerOnly)) return;
  // Staleness by age is off: a lock is stale only when the program that
  // holds it has gone, which QLockFile checks by its process id.
  lock_->setStaleLockTime(0);
  const QDeadlineTimer deadline(wait);
  for (;;) {
    locked_ = lock_->tryLock(0);
    // Only a lock that another program holds is worth waiting for.
    if (locked_ || lock_->error() != QLockFile::LockFailedError || deadline.hasExpired()) return;
    std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(kRetryPause, deadline.remainingTimeAsDuration()));
  }
}

SettingsFileLock::~SettingsFileLock() {
  if (locked_) lock_->unlock();
}

}  // namespace tolvane
