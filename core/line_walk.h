// Walking the lines of a text without copying them: the one line walker,
// for the holiday readers (a line ends at LF, CR LF or a CR alone) and the
// settings stores (a line ends at LF only, and is written back with the
// terminator it had).
#pragma once

#include <cstddef>
#include <string_view>

namespace tolvane {

// Whether a CR that no LF follows ends a line (old Mac files) or is part
// of the line's text.
enum class LoneCr : bool { IsText, EndsLine };

// Calls visit(text, eol) for each line until visit returns false: text
// without its terminator, eol the terminator ("\r\n", "\n", "\r" or "" for
// a last line without one), so that the lines' text and eol joined give
// the input byte for byte. Nothing follows a final terminator.
template <LoneCr kLoneCr, typename Visit>
void WalkLines(std::string_view text, Visit visit) {
  constexpr std::size_t kNone = std::string_view::npos;
  const std::size_t size = text.size();
  // Most texts hold no CR: they cost one memchr-fast search a line. The
  // next CR is looked for again only once passed.
  std::size_t cr = kLoneCr == LoneCr::EndsLine ? text.find('\r') : kNone;
  for (std::size_t start = 0; start < size;) {
    std::size_t end = text.find('\n', start);
    if (cr != kNone) {
      if (cr < start) cr = text.find('\r', start);
      if (cr < end) end = cr;
    }
    if (end > size) end = size;
    std::size_t next = end < size ? end + 1 : size;
    if (end < size && text[end] == '\r' && next < size && text[next] == '\n') ++next;
    std::size_t textEnd = end;
    if (kLoneCr == LoneCr::IsText && end < size && textEnd > start && text[textEnd - 1] == '\r') --textEnd;
    if (!visit(text.substr(start, textEnd - start), text.substr(textEnd, next - textEnd))) return;
    start = next;
  }
}

// Calls visit(line, number) for each line of a text whose lines end at
// LF, CR LF or a CR alone, numbered from 1 as messages name them, until
// visit returns false.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  std::size_t number = 0;
  WalkLines<LoneCr::EndsLine>(text, [&](std::string_view line, std::string_view) { return visit(line, ++number); });
}

}  // namespace tolvane
