#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/lock_file_os.h"

namespace tolvane::os {

namespace {

bool SameFile(int fd, const std::string& path) {
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) != 0 || ::stat(path.c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

// flock() and not fcntl(): fcntl locks belong to the process, so a second
// lock of the same file in one process would succeed, and closing either
// descriptor would drop both.
LockTry TryLockFile(const std::string& path, LockHandle& handle) {
  // Read access is enough for flock(), so a lock file another user made
  // can still be locked.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return errno == EINTR ? LockTry::Busy : LockTry::Failed;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK || error == EINTR ? LockTry::Busy : LockTry::Failed;
  }
  if (!SameFile(fd, path)) {
    ::close(fd);
    return LockTry::Busy;
  }
  handle = fd;
  return LockTry::Held;
}

void ReleaseLockFile(const std::string& path, LockHandle handle) {
  ::unlink(path.c_str());
  ::close(static_cast<int>(handle));
}

}  // namespace tolvane::os
