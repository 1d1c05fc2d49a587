// The settings files on POSIX systems: plain open/read/write, and rename()
// for the all-or-nothing replacement.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/atomic_file.h"

namespace tolvane {

namespace {

std::string ErrorText(int error, const std::string& path) { return std::strerror(error) + (": " + path); }

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Every missing folder above is made with the usual mode (0777 less the
// umask); only the last one is private when ownerOnly.
bool MakeFolder(const std::string& folder, bool ownerOnly) {
  if (folder.empty() || IsFolder(folder)) return true;
  const std::string parent = FolderOf(folder);
  if (parent != folder && !MakeFolder(parent, false)) return false;
  if (::mkdir(folder.c_str(), ownerOnly ? 0700 : 0777) != 0) return errno == EEXIST && IsFolder(folder);
  return !ownerOnly || ::chmod(folder.c_str(), 0700) == 0;
}

// A file-size limit (ulimit -f) sends SIGXFSZ to a write past it, which
// would end the program, its settings unsaved, with no word. Ignored while
// a settings file is written, the write fails with EFBIG instead, and the
// save says it could not be saved, as for a full disk.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    saved_ = ::sigaction(SIGXFSZ, &ignore, &previous_) == 0;
  }
  ~FileSizeSignalIgnored() {
    if (saved_) ::sigaction(SIGXFSZ, &previous_, nullptr);
  }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction previous_ {};
  bool saved_ = false;
};

bool WriteAll(int fd, const std::string& bytes) {
  const FileSizeSignalIgnored ignored;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = ENOSPC;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// A settings file kept as a link elsewhere (a folder of dotfiles) is
// replaced where it lies, and the link stays.
std::string ReplacedPath(const std::string& path) {
  char resolved[PATH_MAX];
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// "<file>.<pid>-<n>.tmp", made exclusively: never an existing file.
int CreateTemporary(const std::string& target, ::mode_t mode, std::string& name) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// When the process with this id started, in seconds since the epoch, from
// /proc; nullopt when that cannot be told.
std::optional<double> ProcessStart(unsigned long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(stat, text)) return std::nullopt;
  // The name in parentheses may hold blanks: count fields after its end.
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(text.substr(close + 1));
  std::string field;
  unsigned long long ticks = 0;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
    if (i == 22) ticks = std::stoull(field);
  }
  std::ifstream system("/proc/stat");
  unsigned long long boot = 0;
  for (std::string line; std::getline(system, line);) {
    if (line.rfind("btime ", 0) == 0) boot = std::stoull(line.substr(6));
  }
  const long perSecond = ::sysconf(_SC_CLK_TCK);
  if (ticks == 0 || boot == 0 || perSecond <= 0) return std::nullopt;
  return static_cast<double>(boot) + static_cast<double>(ticks) / static_cast<double>(perSecond);
}

// The process that wrote a temporary file last written at `written` is
// gone: no process has its id, or the one that has it started later (the
// id was used again).
bool WriterGone(unsigned long pid, const struct timespec& written) {
  if (pid == 0 || pid > static_cast<unsigned long>(INT_MAX)) return false;
  if (::kill(static_cast<pid_t>(pid), 0) != 0) return errno == ESRCH;
  const std::optional<double> started = ProcessStart(pid);
  // Process start times are counted in ticks: a second's margin.
  return started && *started > static_cast<double>(written.tv_sec) + 1.0;
}

// Removes the temporary files of writers that are gone beside target.
void RemoveLeftovers(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string base = target.substr(target.find_last_of('/') + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::optional<unsigned long> pid = TemporaryFileWriter(base, entry->d_name);
    if (!pid) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (WriterGone(*pid, info.st_mtim)) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

FileBytes ReadFileBytes(const std::string& path) {
  FileBytes result;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    // A link whose target is gone is something, though nothing readable.
    if (::lstat(path.c_str(), &info) != 0) return result;
    result.state = FileBytes::State::Unreadable;
    result.reason = "Not a file";
    result.description = "Not a file: " + path;
    return result;
  }
  result.state = FileBytes::State::Unreadable;
  if (!S_ISREG(info.st_mode)) {
    result.reason = "Not a file";
    result.description = "Not a file: " + path;
    result.folder = S_ISDIR(info.st_mode);
    return result;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.reason = std::strerror(errno);
    result.description = ErrorText(errno, path);
    return result;
  }
  std::string bytes;
  char block[8192];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.reason = std::strerror(errno);
      result.description = ErrorText(errno, path);
      ::close(fd);
      return result;
    }
    if (got == 0) break;
    bytes.append(block, static_cast<std::size_t>(got));
  }
  ::close(fd);
  result.state = FileBytes::State::Read;
  result.bytes = std::move(bytes);
  return result;
}

bool MakeFolderFor(const std::string& path, bool ownerOnly) { return MakeFolder(FolderOf(path), ownerOnly); }

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes, bool ownerOnly, std::string* why) {
  const auto failed = [why](int error) {
    if (why != nullptr) *why = std::strerror(error);
    return false;
  };
  if (!MakeFolderFor(path, ownerOnly)) return failed(errno);
  const std::string target = ReplacedPath(path);
  // A file made read-only stays as it is; the new file keeps the old
  // one's mode.
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return failed(EISDIR);
  if (exists && ::access(target.c_str(), W_OK) != 0) return failed(errno);
  const ::mode_t mode = ownerOnly ? 0600 : exists ? (old.st_mode & 07777) : 0666;
  std::string temporary;
  const int fd = CreateTemporary(target, mode, temporary);
  if (fd < 0) return failed(errno);
  // The umask applies at creation; a kept or private mode is set as is.
  bool written = (!ownerOnly && !exists) || ::fchmod(fd, mode) == 0;
  // A full disk may show only at fsync() or close(): the rename waits for both.
  written = written && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && ::rename(temporary.c_str(), target.c_str()) == 0) {
    RemoveLeftovers(target);
    return true;
  }
  if (written) error = errno;
  ::unlink(temporary.c_str());
  return failed(error != 0 ? error : EIO);
}

}  // namespace tolvane
