#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/atomic_file.h"
#include "platform/os_lock.h"

namespace tolvane::os {

namespace {

// Never follows a link, never waits on a FIFO, never leaks into a child.
constexpr int kOpenFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

bool SameFile(int fd, const std::string& path) {
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) != 0 || ::lstat(path.c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// The mode a new lock file is given: the guarded file's read and write
// bits, and always the owner's (a store at 0200 or 0400 must not give a
// lock file its own owner cannot open again), 0600 for a private one;
// nullopt: the usual mode, less the umask.
std::optional<::mode_t> LockMode(const std::string& guardedPath, bool ownerOnly) {
  struct stat guarded {};
  if (!guardedPath.empty() && ::stat(guardedPath.c_str(), &guarded) == 0 && S_ISREG(guarded.st_mode)) {
    return (guarded.st_mode & 0666) | S_IRUSR | S_IWUSR;
  }
  if (ownerOnly) return 0600;
  return std::nullopt;
}

LockTry Fail(FileProblem& problem, FileProblem::Kind kind, const std::string& path, int error = 0) {
  problem.kind = kind;
  problem.path = path;
  problem.detail = error != 0 ? std::strerror(error) : "";
  return LockTry::Failed;
}

// What stands at path, when opening it failed or found no regular file.
LockTry NotAFile(FileProblem& problem, const std::string& path, int error) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return error == ENOENT ? LockTry::Gone : Fail(problem, FileProblem::Kind::System, path, error);
  if (S_ISLNK(info.st_mode)) return Fail(problem, FileProblem::Kind::Link, path);
  if (S_ISDIR(info.st_mode)) return Fail(problem, FileProblem::Kind::Folder, path);
  if (!S_ISREG(info.st_mode)) return Fail(problem, FileProblem::Kind::Special, path);
  return Fail(problem, FileProblem::Kind::System, path, error);
}

// A lock file that this user may not even read. The user's own is given
// back its owner's read and write bits, never removed: a holder that
// opened it before its mode changed may be alive, and its lock must still
// count. Another user's, in a folder this user owns, holds nothing of this
// user's and is removed, so that a new one can be made. True when it can
// be opened again.
bool MendUnopenable(const std::string& path) {
  struct stat folder {};
  struct stat file {};
  if (::lstat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return false;
  if (file.st_uid == ::geteuid()) return ::chmod(path.c_str(), (file.st_mode & 0666) | S_IRUSR | S_IWUSR) == 0;
  if (::stat(FolderOf(path).c_str(), &folder) != 0 || folder.st_uid != ::geteuid()) return false;
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

// Opens the lock file, making it with the guarded file's mode when it is
// missing; -1 with errno set when it cannot be opened.
int OpenLockFile(const std::string& path, const std::string& guardedPath, bool ownerOnly) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::optional<::mode_t> mode = LockMode(guardedPath, ownerOnly);
    int fd = ::open(path.c_str(), kOpenFlags | O_CREAT | O_EXCL, mode.value_or(0666));
    if (fd >= 0) {
      // The umask applies at creation; the guarded file's mode is set as it is.
      if (mode) ::fchmod(fd, *mode);
      return fd;
    }
    if (errno != EEXIST) return -1;
    fd = ::open(path.c_str(), kOpenFlags);
    if (fd >= 0 || errno != ENOENT) return fd;
    // Removed between the two opens: make it again.
  }
  errno = ENOENT;
  return -1;
}

}  // namespace

// flock() and not fcntl(): fcntl locks belong to the process, so a second
// lock of the same file in one process would succeed, and closing either
// descriptor would drop both. Read access is enough for flock().
LockTry TryLockFile(const std::string& path, const std::string& guardedPath, bool ownerOnly, LockHandle& handle,
                    FileProblem& problem) {
  int fd = OpenLockFile(path, guardedPath, ownerOnly);
  if (fd < 0 && (errno == EACCES || errno == EPERM) && MendUnopenable(path)) {
    fd = OpenLockFile(path, guardedPath, ownerOnly);
  }
  if (fd < 0) {
    const int error = errno;
    if (error == EINTR) return LockTry::Gone;
    return NotAFile(problem, path, error);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int error = errno;
    ::close(fd);
    return NotAFile(problem, path, error);
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return LockTry::Busy;
    if (error == EINTR) return LockTry::Gone;
    return Fail(problem, FileProblem::Kind::System, path, error);
  }
  if (!SameFile(fd, path)) {
    ::close(fd);
    return LockTry::Gone;
  }
  handle = fd;
  return LockTry::Held;
}

void ReleaseLockFile(const std::string& path, LockHandle handle) {
  ::unlink(path.c_str());
  ::close(static_cast<int>(handle));
}

}  // namespace tolvane::os
