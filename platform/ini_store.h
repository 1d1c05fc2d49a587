// Profile files ("INI" files): sections of key=text lines. Our own
// reading and writing, with the observable behaviour of the classic
// profile functions: section and key names match without regard to
// letter case, blanks around "=" are ignored when reading, a new key
// becomes the last line of its section, a new section goes at the end of
// the file, and every other line keeps its bytes and its line ending.
// Texts are bytes (UTF-8 here); paths are UTF-8.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_lock.h"
#include "platform/file_problem.h"

namespace tolvane {

// The classic read buffer holds 512 characters, the last for the zero.
inline constexpr std::size_t kProfileReadLimit = 511;

// The text of key in section, or defaultText when the file, the section or
// the key is missing or the file cannot be read. Either is cut to its
// first 511 bytes, never inside a UTF-8 character. The first of repeated
// sections or keys counts; lines starting with ";" are comments.
// storedBytes, when given, receives the stored text's whole length, 0 when
// the default was given, so that a caller can tell a text that was cut.
std::string GetProfileText(const std::string& section, const std::string& key,
                           const std::string& defaultText, const std::string& fileName,
                           std::size_t* storedBytes = nullptr);

// Stores text for key in section as "key=text" (an empty text leaves
// nothing after "="), creating the file and the section when missing.
// The file is replaced whole or not at all: false when it could not be
// read or written, and the old file is then left as it was. The read, the
// change and the replacement hold the file's lock ("<file>.lock"); false
// too when another program held it for all of lockWait.
bool WriteProfileText(const std::string& section, const std::string& key,
                      const std::string& text, const std::string& fileName,
                      std::chrono::milliseconds lockWait = kSettingsLockWait);

// Stores every key=text pair of texts in section in one read, change and
// replacement of the file under one lock, waiting at most lockWait for it
// in all: all of them or, when anything failed, none. The problem that
// kept them from the file (kind None when they are stored).
using ProfileTexts = std::vector<std::pair<std::string, std::string>>;
FileProblem WriteProfileTexts(const std::string& section, const ProfileTexts& texts, const std::string& fileName,
                              std::chrono::milliseconds lockWait = kSettingsLockWait);

// The same two on a file's bytes, without the file: what a read finds
// (uncut: the 511-byte limit is the file read's), and the bytes after a
// write.
std::string ProfileTextIn(std::string_view bytes, std::string_view section, std::string_view key,
                          const std::string& defaultText);
std::string WithProfileText(std::string_view bytes, const std::string& section, const std::string& key,
                            const std::string& text);

}  // namespace tolvane
