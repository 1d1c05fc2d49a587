// Byte-level helpers shared by the two text stores: lines that keep their
// own terminators. Blank trimming and letter-case-blind names come from
// the core's text conversions, cutting a text to a byte budget from its
// UTF-8 reading (Utf8Prefix).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/conversions.h"
#include "core/utf8_letters.h"

namespace tolvane {

// One line of a text file: its bytes without the terminator, and the
// terminator it had ("\r\n", "\n", or "" for a last line without one).
struct TextLine {
  std::string text;
  std::string eol;
};

// Splits at every "\n"; a "\r" just before it belongs to the terminator.
// Joining the lines again gives the input byte for byte.
std::vector<TextLine> SplitLines(std::string_view bytes);
std::string JoinLines(const std::vector<TextLine>& lines);

// The terminator of the first terminated line; platformEol when none is.
std::string FirstEol(const std::vector<TextLine>& lines, std::string_view platformEol = "\n");

}  // namespace tolvane
