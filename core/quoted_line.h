// Quoting outside text for a message: a line of a file, a stored code, a
// command-line argument, a file's name. The one way such text reaches a
// terminal, a window or standard error.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane {

// Whether a quote doubles a backslash. Doubled, "\x1B" in the text cannot
// pass for the escape of a control byte; a file's name keeps its own, as
// a Windows path is read.
enum class Backslash { Doubled, AsIs };

// text as a message quotes it, safe to print on a terminal or in a
// window: at most its first maxChars characters, "..." after it when
// there was more. Control characters (C0, C1, DEL), the line and
// paragraph separators, the bidirectional marks, embeddings, overrides
// and isolates and bytes that are no UTF-8 are written as escapes (\x1B,
// \u202E); each counts as the one character it stands for, and a
// character is never split.
std::string QuotedText(std::string_view text, std::size_t maxChars, Backslash backslash = Backslash::Doubled);

// A bad line of a file, a stored code or an argument: at most
// kMaxQuotedChars (80) characters, backslashes doubled.
std::string QuotedLine(std::string_view line);

// A file's name or path: at most kMaxQuotedNameChars, backslashes as
// they are.
std::string QuotedName(std::string_view name);

}  // namespace tolvane
