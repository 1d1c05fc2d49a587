#include "platform/text_lines.h"

namespace tolvane {

std::vector<TextLine> SplitLines(std::string_view bytes) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t newline = bytes.find('\n', start);
    if (newline == std::string_view::npos) {
      lines.push_back({std::string(bytes.substr(start)), ""});
      break;
    }
    std::size_t textEnd = newline;
    if (textEnd > start && bytes[textEnd - 1] == '\r') --textEnd;
    lines.push_back({std::string(bytes.substr(start, textEnd - start)),
                     std::string(bytes.substr(textEnd, newline + 1 - textEnd))});
    start = newline + 1;
  }
  return lines;
}

std::string JoinLines(const std::vector<TextLine>& lines) {
  std::string bytes;
  for (const TextLine& line : lines) bytes += line.text + line.eol;
  return bytes;
}

std::string FirstEol(const std::vector<TextLine>& lines, std::string_view platformEol) {
  for (const TextLine& line : lines) {
    if (!line.eol.empty()) return line.eol;
  }
  return std::string(platformEol);
}

namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // A byte 10xxxxxx continues the character before it: the cut may not
  // fall just ahead of one. A UTF-8 character has at most three such
  // bytes after its lead byte; anything else is no UTF-8 (8-bit text of
  // another program) and is cut where the limit says.
  std::size_t cut = maxBytes;
  std::size_t back = 0;
  while (back < 3 && cut > 0 && IsContinuation(text[cut])) {
    --cut;
    ++back;
  }
  if (back > 0 && static_cast<unsigned char>(text[cut]) < 0xC0) cut = maxBytes;
  return text.substr(0, cut);
}

}  // namespace tolvane
