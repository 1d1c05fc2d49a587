#include "platform/file_lock.h"

#include <algorithm>
#include <thread>

#include "platform/atomic_file.h"

namespace tolvane {

namespace {

// Between two tries. A pause that grows with each try lets one writer
// starve the other under steady contention; short even pauses take turns
// fairly.
constexpr std::chrono::milliseconds kRetryPause{5};

}  // namespace

std::string WriteLockPath(const std::string& filePath) { return filePath + ".lock"; }

SettingsFileLock::SettingsFileLock(const std::string& filePath, bool ownerOnly, std::chrono::milliseconds wait)
    : lockPath_(WriteLockPath(filePath)) {
  problem_.file = filePath;
  if (!MakeFolderFor(filePath, ownerOnly)) {
    problem_.kind = FileProblem::Kind::NoFolder;
    problem_.path = filePath;
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    os::LockHandle handle = os::kNoLock;
    const os::LockTry result = os::TryLockFile(lockPath_, filePath, ownerOnly, handle, problem_);
    if (result == os::LockTry::Held) {
      handle_ = handle;
      problem_ = FileProblem{};
      return;
    }
    // Only a lock that another program holds is worth waiting for.
    if (result == os::LockTry::Failed) return;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
      problem_.kind = FileProblem::Kind::Busy;
      problem_.path = lockPath_;
      return;
    }
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kRetryPause, deadline - now));
  }
}

SettingsFileLock::~SettingsFileLock() {
  if (handle_ != os::kNoLock) os::ReleaseLockFile(lockPath_, handle_);
}

}  // namespace tolvane
