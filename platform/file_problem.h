// What kept a settings file or the lock beside it from being used, as
// plain values: the window turns them into its own words (and language),
// naming the file.
#pragma once

#include <string>

namespace tolvane {

struct FileProblem {
  enum class Kind {
    None,
    Busy,      // another program held the lock for the whole wait
    Link,      // a symbolic link stands where a lock file belongs
    Folder,    // a folder stands where a file belongs
    Special,   // a pipe, a device or a socket stands where a file belongs
    NoFolder,  // the folder that holds the file cannot be made
    Damaged,   // the file holds no settings and could not be moved aside
    System,    // the system refused: detail holds its words
  };
  Kind kind = Kind::None;
  std::string file;    // the file that was to be written, or the lock file of the guard
  std::string path;    // where the fault lies: the file itself or its lock file
  std::string detail;  // the system's own words for a System problem

  explicit operator bool() const { return kind != Kind::None; }
};

}  // namespace tolvane
