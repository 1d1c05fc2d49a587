// Letters of UTF-8 texts as the date readers compare them: one character
// at a time, in any letter case, with no allocation and no locale calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tolvane::letters {

// The ASCII digits and letters; every other byte, UTF-8 lead and
// continuation bytes included, is neither.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The other case of an ASCII letter; every other byte as it is.
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; }
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c; }

// Decodes one UTF-8 character at s[i] and advances i past it. A byte that
// does not start a well-formed sequence gives a value above U+10FFFF and
// advances by one, so invalid bytes never match a letter.
inline std::uint32_t NextChar(std::string_view s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) return lead;
  const std::size_t tail = lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2
                                                          : lead >= 0xF0 && lead <= 0xF4 ? 3 : 0;
  if (tail == 0 || s.size() - i < tail) return 0x110000 + lead;
  std::uint32_t c = lead & (0x3F >> tail);
  for (std::size_t k = 0; k < tail; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0x110000 + lead;
    c = c << 6 | (b & 0x3F);
  }
  i += tail;
  return c;
}

// NextChar for well-formed UTF-8 only: an overlong form, a surrogate or a
// value past U+10FFFF is no character either, and gives a value above
// U+10FFFF and advances by one byte, so that each byte of it stands alone.
inline std::uint32_t NextUtf8Char(std::string_view s, std::size_t& i) {
  const std::size_t at = i;
  const std::uint32_t c = NextChar(s, i);
  const std::size_t length = i - at;
  const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
  if (c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF) && !overlong) return c;
  i = at + 1;
  return 0x110000 + static_cast<unsigned char>(s[at]);
}

// Lower case for the scripts month names are commonly written in: ASCII,
// Latin-1, Latin Extended-A, Greek and Cyrillic capitals. Others unchanged.
inline std::uint32_t FoldCase(std::uint32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
  if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && (c & 1)) return c + 1;
  if (c == 0x178) return 0xFF;
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

// Blanks a date may be written with: space, tab, and the no-break and
// thin spaces some locales put between a date's parts.
inline bool IsBlankChar(std::uint32_t c) { return c == ' ' || c == '\t' || c == 0xA0 || c == 0x2009 || c == 0x202F; }

// The index after `name` where it starts `text` at pos, compared in any
// letter case (FoldCase): all of name, or with limit > 0 its first limit
// characters (all of it, if shorter). npos when text does not start so.
// The one case-insensitive matching of names: month and day names, the
// AM and PM markers, a pattern's names.
inline std::size_t MatchLetters(std::string_view text, std::size_t pos, std::string_view name, int limit = 0) {
  std::size_t j = 0;
  for (int taken = 0; j < name.size() && (limit == 0 || taken < limit); ++taken) {
    if (pos >= text.size()) return std::string_view::npos;
    if (FoldCase(NextChar(text, pos)) != FoldCase(NextChar(name, j))) return std::string_view::npos;
  }
  return pos;
}

// True when word is name (or its first limit characters) in any letter case.
inline bool SameLetters(std::string_view word, std::string_view name, int limit = 0) {
  return MatchLetters(word, 0, name, limit) == word.size();
}

// An abbreviation without the full stop some locales end it with.
constexpr std::string_view WithoutFinalDot(std::string_view s) {
  if (!s.empty() && s.back() == '.') s.remove_suffix(1);
  return s;
}

}  // namespace tolvane::letters

namespace tolvane {

// The longest prefix of at most maxBytes bytes that ends no well-formed
// UTF-8 character part way: the one place texts are cut to a byte budget.
// A byte that is no UTF-8 (8-bit text of another program) is a character
// of its own, as NextUtf8Char reads it.
inline std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // The character the cut falls in starts at most three bytes before it.
  std::size_t lead = maxBytes;
  while (lead > 0 && maxBytes - lead < 3 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
  std::size_t end = lead;
  letters::NextUtf8Char(text, end);
  return text.substr(0, end > maxBytes ? lead : maxBytes);
}

}  // namespace tolvane
