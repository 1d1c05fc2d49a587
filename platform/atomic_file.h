// Whole-file reads and all-or-nothing replacement for the settings files.
// Paths are UTF-8 on every system (Windows converts them to its wide
// paths). POSIX systems in atomic_file_posix.cpp, Windows in
// atomic_file_win.cpp.
#pragma once

#include <string>

namespace tolvane {

struct FileBytes {
  enum class State { Missing, Read, Unreadable };
  State state = State::Missing;
  std::string bytes;        // the content when state is Read
  std::string description;  // why it could not be read, when Unreadable
};

// Missing when nothing exists at the path; Unreadable when something does
// but it is not a readable regular file (permissions, a folder, I/O error).
FileBytes ReadFileBytes(const std::string& path);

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
// replaced. False when anything failed; the old file is then untouched.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes, bool ownerOnly);

}  // namespace tolvane
