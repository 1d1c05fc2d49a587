#include <windows.h>

#include <optional>

#include "platform/lock_file_os.h"
#include "platform/utf16_win.h"

namespace tolvane::os {

namespace {

HANDLE ToHandle(LockHandle handle) { return reinterpret_cast<HANDLE>(handle); }

// Every opener shares everything, deletion included, so that the holder
// can remove the file while others have it open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The locked file is still the one at path. A holder's removal leaves a
// file that is gone from its folder (or cannot be opened until its last
// handle closes): a lock on it guards nothing.
bool SameFile(HANDLE held, const std::wstring& path) {
  const HANDLE named = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
  if (named == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION a{};
  BY_HANDLE_FILE_INFORMATION b{};
  const bool same = GetFileInformationByHandle(held, &a) && GetFileInformationByHandle(named, &b) &&
                    a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
                    a.nFileIndexLow == b.nFileIndexLow;
  CloseHandle(named);
  return same;
}

}  // namespace

LockTry TryLockFile(const std::string& path, LockHandle& handle) {
  const std::optional<std::wstring> wide = WideFromUtf8(path);
  if (!wide) return LockTry::Failed;
  const HANDLE file = CreateFileW(wide->c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    // A file that its holder is removing refuses to open until its last
    // handle is closed, with the same error as a folder that refuses new
    // files: both are waited for.
    const DWORD error = GetLastError();
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ? LockTry::Busy : LockTry::Failed;
  }
  OVERLAPPED first{};  // the lock covers the file's first byte
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &first)) {
    const DWORD error = GetLastError();
    CloseHandle(file);
    return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? LockTry::Busy : LockTry::Failed;
  }
  if (!SameFile(file, *wide)) {
    CloseHandle(file);
    return LockTry::Busy;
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
