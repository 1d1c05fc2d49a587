#include "core/quoted_line.h"

#include <cstdint>

#include "core/input_bounds.h"
#include "core/utf8_letters.h"

namespace tolvane {
namespace {

// Characters a terminal or a window would act on or show misleadingly:
// the C0 and C1 controls, DEL, the line and paragraph separators and the
// bidirectional marks (U+061C, U+200E, U+200F), embeddings, overrides
// and isolates.
bool IsUnsafeChar(std::uint32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F || c == 0x2028 ||
         c == 0x2029 || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void AppendHex(std::string& out, std::uint32_t value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

// One character of line from i on, as a quote writes it; advances i.
void AppendQuotedChar(std::string_view line, std::size_t& i, Backslash backslash, std::string& out) {
  const std::size_t at = i;
  const std::uint32_t c = letters::NextUtf8Char(line, i);
  const std::size_t length = i - at;
  if (c > 0x10FFFF) {
    out += "\\x";
    AppendHex(out, static_cast<unsigned char>(line[at]), 2);
  } else if (c == '\\' && backslash == Backslash::Doubled) {
    out += "\\\\";
  } else if (c < 0x80 && IsUnsafeChar(c)) {
    out += "\\x";
    AppendHex(out, c, 2);
  } else if (IsUnsafeChar(c)) {
    out += "\\u";
    AppendHex(out, c, 4);
  } else {
    out.append(line.substr(at, length));
  }
}

}  // namespace

std::string QuotedText(std::string_view text, std::size_t maxChars, Backslash backslash) {
  std::string quoted;
  std::size_t i = 0;
  for (std::size_t chars = 0; i < text.size() && chars < maxChars; ++chars) AppendQuotedChar(text, i, backslash, quoted);
  if (i < text.size()) quoted += "...";
  return quoted;
}

std::string QuotedLine(std::string_view line) { return QuotedText(line, kMaxQuotedChars); }

std::string QuotedName(std::string_view name) { return QuotedText(name, kMaxQuotedNameChars, Backslash::AsIs); }

}  // namespace tolvane
