// The settings files on Windows: the wide file functions on UTF-8 paths
// converted at the edge, and ReplaceFileW for the all-or-nothing
// replacement.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <optional>

#include "platform/atomic_file.h"
#include "platform/utf16_win.h"
#include "platform/windows_error.h"

namespace tolvane {

namespace {

constexpr DWORD kNoAttributes = INVALID_FILE_ATTRIBUTES;
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Another program (a virus scanner, a reader of the file) may have the
// file open for a moment; a replacement waits this many times 10 ms.
constexpr int kReplaceTries = 50;

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != kNoAttributes && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The folder part of path, either separator: "" for a bare name.
std::wstring FolderOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"/\\");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

// Drive letters ("C:") and roots need no making.
bool MakeFolder(const std::wstring& folder) {
  if (folder.empty() || folder.back() == L':' || IsFolder(folder)) return true;
  const std::wstring parent = FolderOf(folder);
  if (parent != folder && !MakeFolder(parent)) return false;
  return CreateDirectoryW(folder.c_str(), nullptr) || (GetLastError() == ERROR_ALREADY_EXISTS && IsFolder(folder));
}

bool WriteAll(HANDLE file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

// "<file>.<pid>-<n>.tmp", made exclusively: never an existing file.
HANDLE CreateTemporary(const std::wstring& target, std::wstring& name) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter++) + L".tmp";
    const HANDLE file =
        CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// ReplaceFileW keeps what the old file had besides its bytes (its
// security, its creation time); a file made just now has nothing to keep.
// Where it fails (Wine refuses relative paths), a plain move still
// replaces the file whole.
bool MoveOver(const std::wstring& temporary, const std::wstring& target, bool exists) {
  for (int attempt = 0; attempt < kReplaceTries; ++attempt) {
    if (exists && ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                               nullptr, nullptr)) {
      return true;
    }
    if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return true;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) return false;
    Sleep(10);
  }
  return false;
}

}  // namespace

FileBytes ReadFileBytes(const std::string& path) {
  FileBytes result;
  const std::optional<std::wstring> wide = WideFromUtf8(path);
  if (!wide) {
    result.state = FileBytes::State::Unreadable;
    result.description = "The path is not UTF-8: " + path;
    return result;
  }
  WIN32_FILE_ATTRIBUTE_DATA info{};
  if (!GetFileAttributesExW(wide->c_str(), GetFileExInfoStandard, &info)) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return result;
    result.state = FileBytes::State::Unreadable;
    result.description = WindowsErrorText(error) + ": " + path;
    return result;
  }
  result.state = FileBytes::State::Unreadable;
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    result.description = "Not a file: " + path;
    return result;
  }
  // Others may read, write, rename or replace the file while it is open
  // here, as on POSIX systems.
  const HANDLE file = CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    result.description = WindowsErrorText(GetLastError()) + ": " + path;
    return result;
  }
  std::string bytes;
  char block[8192];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, block, sizeof block, &got, nullptr)) {
      result.description = WindowsErrorText(GetLastError()) + ": " + path;
      CloseHandle(file);
      return result;
    }
    if (got == 0) break;
    bytes.append(block, got);
  }
  CloseHandle(file);
  result.state = FileBytes::State::Read;
  result.bytes = std::move(bytes);
  return result;
}

bool MakeFolderFor(const std::string& path, bool /*ownerOnly: no modes here*/) {
  const std::optional<std::wstring> wide = WideFromUtf8(path);
  return wide && MakeFolder(FolderOf(*wide));
}

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes, bool ownerOnly) {
  const std::optional<std::wstring> target = WideFromUtf8(path);
  if (!target || !MakeFolderFor(path, ownerOnly)) return false;
  const DWORD attributes = GetFileAttributesW(target->c_str());
  const bool exists = attributes != kNoAttributes;
  if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) return false;
  std::wstring temporary;
  const HANDLE file = CreateTemporary(*target, temporary);
  if (file == INVALID_HANDLE_VALUE) return false;
  // The replacement keeps the old file's attributes (a hidden file stays
  // hidden), as a POSIX replacement keeps the mode: not every
  // ReplaceFileW carries them over (Wine's does not).
  if (exists) SetFileAttributesW(temporary.c_str(), attributes & kKeptAttributes);
  // A full disk may show only when the buffers are flushed: the
  // replacement waits for that.
  const bool written = WriteAll(file, bytes) && FlushFileBuffers(file);
  if (CloseHandle(file) && written && MoveOver(temporary, *target, exists)) return true;
  DeleteFileW(temporary.c_str());
  return false;
}

}  // namespace tolvane
