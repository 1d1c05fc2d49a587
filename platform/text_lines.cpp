#include "platform/text_lines.h"

#include "core/line_walk.h"

namespace tolvane {

std::vector<TextLine> SplitLines(std::string_view bytes) {
  std::vector<TextLine> lines;
  WalkLines<LoneCr::IsText>(bytes, [&lines](std::string_view text, std::string_view eol) {
    lines.push_back({std::string(text), std::string(eol)});
    return true;
  });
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

}  // namespace tolvane
