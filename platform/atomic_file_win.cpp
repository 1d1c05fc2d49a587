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

// The process that wrote a temporary file last written at `written` is
// gone: no process has its id, or the one that has it started later (the
// id was used again).
bool WriterGone(unsigned long pid, const FILETIME& written) {
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
  if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
  FILETIME created{}, exited{}, kernel{}, user{};
  DWORD code = 0;
  bool gone = false;
  if (GetExitCodeProcess(process, &code) && code != STILL_ACTIVE) {
    gone = true;
  } else if (GetProcessTimes(process, &created, &exited, &kernel, &user)) {
    gone = CompareFileTime(&created, &written) > 0;
  }
  CloseHandle(process);
  return gone;
}

// Removes the temporary files of writers that are gone beside target.
void RemoveLeftovers(const std::wstring& target) {
  const std::wstring folder = FolderOf(target);
  const std::wstring base = target.substr(folder.empty() ? 0 : folder.size() + 1);
  const std::optional<std::string> baseUtf8 = Utf8FromWide(base);
  if (!baseUtf8) return;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW((target + L".*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) continue;
    const std::optional<std::string> name = Utf8FromWide(found.cFileName);
    if (!name) continue;
    const std::optional<unsigned long> pid = TemporaryFileWriter(*baseUtf8, *name);
    if (!pid || !WriterGone(*pid, found.ftLastWriteTime)) continue;
    DeleteFileW(((folder.empty() ? L"" : folder + L"\\") + found.cFileName).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

}  // namespace

FileBytes ReadFileBytes(const std::string& path) {
  FileBytes result;
  const std::optional<std::wstring> wide = WideFromUtf8(path);
  if (!wide) {
    result.state = FileBytes::State::Unreadable;
    result.reason = "The path is not UTF-8";
    result.description = "The path is not UTF-8: " + path;
    return result;
  }
  WIN32_FILE_ATTRIBUTE_DATA info{};
  if (!GetFileAttributesExW(wide->c_str(), GetFileExInfoStandard, &info)) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return result;
    result.state = FileBytes::State::Unreadable;
    result.reason = WindowsErrorText(error);
    result.description = result.reason + ": " + path;
    return result;
  }
  result.state = FileBytes::State::Unreadable;
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    result.reason = "Not a file";
    result.description = "Not a file: " + path;
    result.folder = true;
    return result;
  }
  // Others may read, write, rename or replace the file while it is open
  // here, as on POSIX systems.
  const HANDLE file = CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    result.reason = WindowsErrorText(GetLastError());
    result.description = result.reason + ": " + path;
    return result;
  }
  std::string bytes;
  char block[8192];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, block, sizeof block, &got, nullptr)) {
      result.reason = WindowsErrorText(GetLastError());
      result.description = result.reason + ": " + path;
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

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes, bool ownerOnly, std::string* why) {
  const auto failed = [why](DWORD error) {
    if (why != nullptr) *why = WindowsErrorText(error);
    return false;
  };
  const std::optional<std::wstring> target = WideFromUtf8(path);
  if (!target) return failed(ERROR_INVALID_NAME);
  if (!MakeFolderFor(path, ownerOnly)) return failed(GetLastError());
  const DWORD attributes = GetFileAttributesW(target->c_str());
  const bool exists = attributes != kNoAttributes;
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return failed(ERROR_DIRECTORY);
  if (exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0) return failed(ERROR_ACCESS_DENIED);
  std::wstring temporary;
  const HANDLE file = CreateTemporary(*target, temporary);
  if (file == INVALID_HANDLE_VALUE) return failed(GetLastError());
  // The replacement keeps the old file's attributes (a hidden file stays
  // hidden), as a POSIX replacement keeps the mode: not every
  // ReplaceFileW carries them over (Wine's does not).
  if (exists) SetFileAttributesW(temporary.c_str(), attributes & kKeptAttributes);
  // A full disk may show only when the buffers are flushed: the
  // replacement waits for that.
  const bool written = WriteAll(file, bytes) && FlushFileBuffers(file);
  DWORD error = written ? ERROR_SUCCESS : GetLastError();
  if (CloseHandle(file) && written && MoveOver(temporary, *target, exists)) {
    RemoveLeftovers(*target);
    return true;
  }
  if (error == ERROR_SUCCESS) error = GetLastError();
  DeleteFileW(temporary.c_str());
  return failed(error != ERROR_SUCCESS ? error : ERROR_WRITE_FAULT);
}

}  // namespace tolvane
