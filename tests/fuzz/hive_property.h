// What one write to a hive must do, whatever the file and the name: a
// name the hive cannot hold is refused with nothing changed; any other
// write reads back as written and leaves every other line byte for byte.
// Standard library and the hive text only, for the fuzz target and the
// Qt tests alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/hive_text.h"
#include "platform/text_lines.h"
#include "tests/fuzz/line_checks.h"

namespace tolvane::test {

// The lines under a key of their own in a hive of nothing else.
inline std::optional<HiveText> HiveOfLines(const std::vector<TextLine>& lines, std::size_t first, std::size_t end) {
  std::string bytes = std::string(kHiveHeader) + "\n[K]\n";
  for (std::size_t i = first; i < end; ++i) bytes += lines[i].text + "\n";
  return HiveText::Parse(bytes);
}

// "" when the write of text under keyPath\name to the hive `before` (which
// must parse) behaves; otherwise what went wrong.
inline std::string CheckHiveWrite(std::string_view before, const std::string& keyPath, const std::string& name,
                                  const std::string& text) {
  std::optional<HiveText> hive = HiveText::Parse(before);
  if (!hive) return "the hive before the write does not parse";
  if (hive->Render() != before) return "reading and rendering the hive changes it";
  const bool writable = HiveText::IsWritableName(keyPath) && HiveText::IsWritableName(name);
  const bool alreadyWritten = hive->Value(keyPath, name) == text + '\0';
  if (hive->SetString(keyPath, name, text) != writable) return "refused a writable name or took one that is not";
  const std::string after = hive->Render();
  if (!writable) return after == before ? "" : "a refused write changed the hive";

  const std::optional<HiveText> reread = HiveText::Parse(after);
  if (!reread) return "the hive after the write does not parse";
  if (reread->Value(keyPath, name) != text + '\0') return "the value does not read back as written";
  // A value that already read back as written may leave the file as it was.
  if (after == before) return alreadyWritten ? "" : "the write changed nothing";

  // Everything but one block of removed lines and one block of added ones
  // is the same; a last line without a line end may have gained one.
  const std::vector<TextLine> old = SplitLines(before);
  std::vector<TextLine> now = SplitLines(after);
  // A hive of blank lines only gets its header as the first line, ahead
  // of them; the rest of the change is at the end.
  bool blank = true;
  for (const TextLine& line : old) blank = blank && TrimBlanks(line.text).empty();
  if (blank && !old.empty() && !now.empty() && now.front().text == kHiveHeader) now.erase(now.begin());
  std::size_t prefix = 0;
  while (prefix < old.size() && prefix < now.size() &&
         (SameLine(old[prefix], now[prefix]) || (prefix + 1 == old.size() && GainedLineEnd(old[prefix], now[prefix])))) {
    ++prefix;
  }
  std::size_t suffix = 0;
  while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
         SameLine(old[old.size() - 1 - suffix], now[now.size() - 1 - suffix])) {
    ++suffix;
  }
  const std::size_t removedEnd = old.size() - suffix;
  const std::size_t addedEnd = now.size() - suffix;

  // The removed lines are exactly the one earlier value of that name: set
  // on their own, they give way to a single line.
  if (prefix < removedEnd) {
    std::optional<HiveText> removed = HiveOfLines(old, prefix, removedEnd);
    if (!removed || !removed->SetString("K", name, "probe")) return "lines that were no value were removed";
    HiveText probe = *HiveText::Parse(std::string(kHiveHeader) + "\n[K]\n");
    probe.SetString("K", name, "probe");
    if (removed->Render() != probe.Render()) return "lines other than the value's were removed";
  }
  // The added lines are the value's line, and a header, a blank line and
  // the key's section when they were missing.
  std::vector<TextLine> valueLines;
  for (std::size_t i = prefix; i < addedEnd; ++i) {
    const std::string& line = now[i].text;
    if (line.empty() || line == kHiveHeader || line == "[" + keyPath + "]") continue;
    valueLines.push_back(now[i]);
  }
  if (valueLines.size() != 1) return "other lines than the value's were added";
  const std::optional<HiveText> added = HiveOfLines(valueLines, 0, 1);
  if (!added || added->Value("K", name) != text + '\0') return "the added line is not the value";
  return "";
}

}  // namespace tolvane::test
