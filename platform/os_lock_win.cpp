#include <windows.h>

#include <optional>

#include "platform/os_lock.h"
#include "platform/utf16_win.h"
#include "platform/windows_error.h"

namespace tolvane::os {

namespace {

HANDLE ToHandle(LockHandle handle) { return reinterpret_cast<HANDLE>(handle); }

// Every opener shares everything, deletion included, so that the holder
// can remove the file while others have it open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A link (any reparse point) is opened as itself, never followed; the
// handle is not inherited by child processes (no security attributes).
constexpr DWORD kOpenFlags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;

// The locked file is still the one at path. A holder's removal leaves a
// file that is gone from its folder (or cannot be opened until its last
// handle closes): a lock on it guards nothing.
bool SameFile(HANDLE held, const std::wstring& path) {
  const HANDLE named =
      CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING, kOpenFlags, nullptr);
  if (named == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION a{};
  BY_HANDLE_FILE_INFORMATION b{};
  const bool same = GetFileInformationByHandle(held, &a) && GetFileInformationByHandle(named, &b) &&
                    a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
                    a.nFileIndexLow == b.nFileIndexLow;
  CloseHandle(named);
  return same;
}

LockTry Fail(FileProblem& problem, FileProblem::Kind kind, const std::string& path, DWORD error = ERROR_SUCCESS) {
  problem.kind = kind;
  problem.path = path;
  problem.detail = error != ERROR_SUCCESS ? WindowsErrorText(error) : "";
  return LockTry::Failed;
}

// What stands at path by its attributes: a folder or a link is refused;
// nullopt for a plain file (or nothing).
std::optional<FileProblem::Kind> KindAt(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return FileProblem::Kind::Link;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return FileProblem::Kind::Folder;
  if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) return FileProblem::Kind::Special;
  return std::nullopt;
}

}  // namespace

// Windows has no modes: the folder's permissions pass to the lock file,
// as they do to the file it guards.
LockTry TryLockFile(const std::string& path, const std::string& /*guardedPath*/, bool /*ownerOnly*/,
                    LockHandle& handle, FileProblem& problem) {
  const std::optional<std::wstring> wide = WideFromUtf8(path);
  if (!wide) return Fail(problem, FileProblem::Kind::System, path, ERROR_INVALID_NAME);
  if (const std::optional<FileProblem::Kind> kind = KindAt(*wide)) return Fail(problem, *kind, path);
  const HANDLE file = CreateFileW(wide->c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                                  kOpenFlags, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // A folder or a link made since the look above.
    if (const std::optional<FileProblem::Kind> kind = KindAt(*wide)) return Fail(problem, *kind, path);
    // A file that its holder is removing refuses to open until its last
    // handle is closed, with the same error as a folder that refuses new
    // files: both are waited for.
    if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION) return LockTry::Busy;
    return Fail(problem, FileProblem::Kind::System, path, error);
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    CloseHandle(file);
    const std::optional<FileProblem::Kind> kind = KindAt(*wide);
    return Fail(problem, kind.value_or(FileProblem::Kind::Special), path);
  }
  OVERLAPPED first{};  // the lock covers the file's first byte
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &first)) {
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) return LockTry::Busy;
    return Fail(problem, FileProblem::Kind::System, path, error);
  }
  if (!SameFile(file, *wide)) {
    CloseHandle(file);
    return LockTry::Gone;
  }
  handle = reinterpret_cast<LockHandle>(file);
  return LockTry::Held;
}

void ReleaseLockFile(const std::string& path, LockHandle handle) {
  if (const std::optional<std::wstring> wide = WideFromUtf8(path)) DeleteFileW(wide->c_str());
  // Closing the handle drops the lock.
  CloseHandle(ToHandle(handle));
}

}  // namespace tolvane::os
