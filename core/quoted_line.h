// Quoting a line of a file for a message.
#pragma once

#include <string>
#include <string_view>

namespace tolvane {

// A bad line as a message quotes it, safe to print on a terminal or in a
// window: at most its first 80 characters, "..." after it when there was
// more. Control characters, bidirectional overrides and bytes that are no
// UTF-8 are written as escapes (\x1B, \u202E), a backslash as \\; each
// counts as the one character it stands for.
std::string QuotedLine(std::string_view line);

}  // namespace tolvane
