// Whole-file reads and all-or-nothing replacement for the settings files.
// Paths are UTF-8 on every system (Windows converts them to its wide
// paths). POSIX systems in atomic_file_posix.cpp, Windows in
// atomic_file_win.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

struct FileBytes {
  enum class State { Missing, Read, Unreadable };
  State state = State::Missing;
  std::string bytes;        // the content when state is Read
  std::string description;  // why it could not be read, when Unreadable
  std::string reason;       // the same without the path
  bool folder = false;      // Unreadable: a folder stands there
};

// Missing when nothing exists at the path; Unreadable when something does
// but it is not a readable regular file (permissions, a folder, I/O error).
FileBytes ReadFileBytes(const std::string& path);

#ifndef _WIN32
// The folder part of a path: "." for a bare name (the current folder),
// "/" for a file in the root. The one such cut of the POSIX stores.
std::string FolderOf(const std::string& path);
#endif

// Creates the folder that holds path, with every missing folder above it
// (the last one mode 0700 when ownerOnly). True when it exists afterwards.
bool MakeFolderFor(const std::string& path, bool ownerOnly);

// Writes the bytes to a temporary file beside the target and renames it
// over the target (POSIX rename; Windows ReplaceFileW, MoveFileExW for a
// new file), so a crash or a full disk leaves either the old file or the
// new one, never part of one. Missing folders are created (mode 0700 when
// ownerOnly). ownerOnly also gives the file mode 0600; otherwise the
// replacement keeps the old file's mode. Windows has no modes: there the folder of
// the user's profile keeps the files private. A read-only file is not
// replaced. False when anything failed; the old file is then untouched,
// and why (when given) holds the system's words for the failure.
//
// Temporary files are named "<file>.<process id>-<n>.tmp". After a
// successful replacement, such files beside the target whose writer is
// gone (no process has that id any more, or the one that has it started
// after the file was last written) are removed: a writer killed in the
// middle of a save leaves nothing behind for long. Nothing else is ever
// removed.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes, bool ownerOnly,
                           std::string* why = nullptr);

// The process id in the name of one of our temporary files beside
// target ("<target>.<pid>-<n>.tmp"); nullopt for any other name.
inline std::optional<unsigned long> TemporaryFileWriter(std::string_view target, std::string_view name) {
  constexpr std::string_view kEnd = ".tmp";
  if (name.size() <= target.size() + 1 + kEnd.size() || name.substr(0, target.size()) != target ||
      name[target.size()] != '.' || name.substr(name.size() - kEnd.size()) != kEnd) {
    return std::nullopt;
  }
  const std::string_view middle = name.substr(target.size() + 1, name.size() - target.size() - 1 - kEnd.size());
  const std::size_t dash = middle.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == middle.size() || dash > 10 ||
      middle.size() - dash - 1 > 10) {
    return std::nullopt;
  }
  unsigned long pid = 0;
  for (std::size_t i = 0; i < middle.size(); ++i) {
    if (i == dash) continue;
    if (middle[i] < '0' || middle[i] > '9') return std::nullopt;
    if (i < dash) pid = pid * 10 + static_cast<unsigned long>(middle[i] - '0');
  }
  return pid;
}

}  // namespace tolvane
