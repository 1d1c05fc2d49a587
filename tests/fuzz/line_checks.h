// Comparing the lines of a settings file before and after one write.
#pragma once

#include <string>

#include "platform/text_lines.h"

namespace tolvane::test {

inline bool SameLine(const TextLine& a, const TextLine& b) { return a.text == b.text && a.eol == b.eol; }

// The file's last line, which had no line end, kept byte for byte with
// the file's line end added ("a\r" given "\n" becomes "a\r\n", which
// then reads as "a" and CRLF).
inline bool GainedLineEnd(const TextLine& old, const TextLine& now) {
  const std::string bytes = now.text + now.eol;
  return old.eol.empty() && !now.eol.empty() && (bytes == old.text + "\n" || bytes == old.text + "\r\n");
}

}  // namespace tolvane::test
