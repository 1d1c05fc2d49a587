// Profile files ("INI" files): sections of key=text lines. Our own
// reading and writing, with the observable behaviour of the classic
// profile functions: section and key names match without regard to
// letter case, blanks around "=" are ignored when reading, a new key
// becomes the last line of its section, a new section goes at the end of
// the file, and every other line keeps its bytes and its line ending.
// Texts are bytes (UTF-8 here); paths are UTF-8.
#pragma once

#include <cstddef>
#include <string>

namespace tolvane {

// The classic read buffer holds 512 characters, the last for the zero.
inline constexpr std::size_t kProfileReadLimit = 511;

// The text of key in section, or defaultText when the file, the section or
// the key is missing or the file cannot be read. Either is cut to its
// first 511 bytes, never inside a UTF-8 character. The first of repeated
// sections or keys counts; lines starting with ";" are comments.
std::string GetProfileText(const std::string& section, const std::string& key,
                           const std::string& defaultText, const std::string& fileName);

// Stores text for key in section as "key=text" (an empty text leaves
// nothing after "="), creating the file and the section when missing.
// The file is replaced whole or not at all: false when it could not be
// read or written, and the old file is then left as it was.
bool WriteProfileText(const std::string& section, const std::string& key,
                      const std::string& text, const std::string& fileName);

}  // namespace tolvane
