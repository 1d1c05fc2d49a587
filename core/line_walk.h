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

// How the walker looks for a line end: the first `byte` at or after `from`,
// npos when there is none. A test passes a finder that counts the bytes
// each search passes over.
struct FindByte {
  std::size_t operator()(std::string_view text, char byte, std::size_t from) const { return text.find(byte, from); }
};

// Calls visit(text, eol) for each line until visit returns false: text
// without its terminator, eol the terminator ("\r\n", "\n", "\r" or "" for
// a last line without one), so that the lines' text and eol joined give
// the input byte for byte. Nothing follows a final terminator.
//
// Linear in the text whatever ends its lines: the next LF and the next CR
// are each looked for again only once the walk has passed them, so every
// byte is searched over at most once for each (a text of CRs alone, or of
// LFs alone, costs one search to its end for the byte it lacks).
template <LoneCr kLoneCr, typename Visit, typename Find = FindByte>
void WalkLines(std::string_view text, Visit visit, Find find = {}) {
  constexpr std::size_t kNone = std::string_view::npos;
  const std::size_t size = text.size();
  std::size_t lf = find(text, '\n', 0);
  std::size_t cr = kLoneCr == LoneCr::EndsLine ? find(text, '\r', 0) : kNone;
  for (std::size_t start = 0; start < size;) {
    if (lf < start) lf = find(text, '\n', start);
    if (cr < start) cr = find(text, '\r', start);
    std::size_t end = lf < cr ? lf : cr;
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
