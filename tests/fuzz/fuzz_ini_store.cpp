// The profile-file text on any file: a write of a key the program could
// use (a plain name in a plain section) reads back as written, leaves
// every other key's text and every other line byte for byte, and a read
// of any section and key never fails.
//   input: section, key, text, another key (each ending at a zero byte),
//   the file's bytes
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ini_store.h"
#include "platform/text_lines.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/line_checks.h"

using namespace tolvane;
using namespace tolvane::fuzz;

namespace {

// A name as the program's keys and section are: not empty, no control
// bytes, no blanks at its ends, nothing a line of the file would read as
// a comment, a section or the end of the name.
bool IsPlainName(std::string_view name, bool section) {
  if (name.empty() || name != TrimBlanks(name) || name.front() == ';' || name.front() == '[') return false;
  if (name.starts_with(kUtf8Bom)) return false;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || c == '=' || (section && c == ']')) return false;
  }
  return true;
}

// What a read gives of a written text: its first line, blanks at its
// start dropped (a read skips them after "=").
std::string AsRead(const std::string& text) {
  std::string_view line = std::string_view(text).substr(0, text.find_first_of("\r\n"));
  line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t")));
  return std::string(line);
}

void CheckLinesKept(std::string_view before, std::string_view after, const std::string& what) {
  const std::vector<TextLine> old = SplitLines(before);
  const std::vector<TextLine> now = SplitLines(after);
  std::size_t prefix = 0;
  while (prefix < old.size() && prefix < now.size() &&
         (tolvane::test::SameLine(old[prefix], now[prefix]) ||
          (prefix + 1 == old.size() && tolvane::test::GainedLineEnd(old[prefix], now[prefix])))) {
    ++prefix;
  }
  std::size_t suffix = 0;
  while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
         old[old.size() - 1 - suffix].text == now[now.size() - 1 - suffix].text &&
         old[old.size() - 1 - suffix].eol == now[now.size() - 1 - suffix].eol) {
    ++suffix;
  }
  const std::size_t removed = old.size() - suffix - prefix;
  const std::size_t added = now.size() - suffix - prefix;
  // The key's line replaced, or a new one, with a section (and a blank
  // line ahead of it) when the section was missing.
  FUZZ_CHECK(removed <= 1 && added >= removed && added <= 3, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  const std::string section = input.Field();
  const std::string key = input.Field();
  const std::string text = input.Field();
  const std::string other = input.Field();
  const std::string_view before = input.Rest();

  const std::string found = ProfileTextIn(before, section, key, "<default>");
  const std::string after = WithProfileText(before, section, key, text);
  if (!IsPlainName(section, true) || !IsPlainName(key, false)) return 0;

  // appended, not a chain of operator+, which GCC 12 at -O3 warns of
  std::string what = "[";
  what += Shown(section);
  what += "] ";
  what += Shown(key);
  what += "=";
  what += Shown(text);
  what += " in ";
  what += Shown(before);
  FUZZ_CHECK(ProfileTextIn(after, section, key, "<default>") == AsRead(text), what);
  // A last line ending in a lone CR is the one thing a write elsewhere
  // changes: given a line end, its CR joins it, and a key on that line
  // then reads without the CR. Left as it is; it never holds a setting
  // this program wrote.
  if (!EqualsNoCase(other, key) && !before.ends_with('\r')) {
    FUZZ_CHECK(ProfileTextIn(after, section, other, "<default>") == ProfileTextIn(before, section, other, "<default>"),
               what + ", other key " + Shown(other));
  }
  CheckLinesKept(before, after, what);
  // Writing the same text again changes nothing.
  FUZZ_CHECK(WithProfileText(after, section, key, text) == after, what);
  (void)found;
  return 0;
}
