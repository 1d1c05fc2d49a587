// The UTF-8 <-> UTF-16 conversions at the edge of the Windows calls:
// every character crosses both ways unchanged, and bytes or units that
// have no form on the other side are refused, never replaced.
#include <string>

#include "platform/utf16_win.h"
#include "tests/windows/check.h"
#include "tests/windows/win_fixtures.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

struct TextRow {
  const char* name;
  std::u8string_view utf8;
  std::u16string_view utf16;
};

TEST_CASE(textsCrossBothWays) {
  using namespace std::string_view_literals;
  // The sv literals keep their full length, so the row with a zero inside checks that the
  // conversion does not stop at the first zero.
  const TextRow rows[] = {
      {"empty", u8""sv, u""sv},
      {"ASCII", u8"12/15/2026"sv, u"12/15/2026"sv},
      {"two-byte characters", u8"d\u00E9cembre"sv, u"d\u00E9cembre"sv},
      {"three-byte characters", u8"12\u67085\u65E5"sv, u"12\u67085\u65E5"sv},
      {"four-byte character: a surrogate pair", u8"\U0001F4C5"sv, u"\U0001F4C5"sv},
      {"last character", u8"\U0010FFFF"sv, u"\U0010FFFF"sv},
      {"zero inside kept", u8"a\0b"sv, u"a\0b"sv},
      {"byte-order mark kept", u8"\uFEFFx"sv, u"\uFEFFx"sv},
  };
  for (const TextRow& row : rows) {
    ROW(row.name);
    // Each side must convert to exactly the other; a refused conversion gives an empty optional,
    // which fails the comparison instead of matching an empty string.
    CHECK_EQ(WideFromUtf8(Bytes(row.utf8)), std::optional<std::wstring>(Wide(row.utf16)));
    CHECK_EQ(Utf8FromWide(Wide(row.utf16)), std::optional<std::string>(Bytes(row.utf8)));
  }
}

struct BytesRow {
  const char* name;
  std::string bytes;
};

TEST_CASE(bytesThatAreNotUtf8AreRefused) {
  // Each row must give an empty optional. The rows cover bytes of another code page, cut or stray
  // sequences, overlong forms, encoded surrogates and code points past U+10FFFF.
  const BytesRow rows[] = {
      {"Latin-1 e acute", "d\xE9" "cembre"},
      {"lone continuation byte", "\x80"},
      {"two-byte start at the end", "abc\xC3"},
      {"three-byte start cut", "\xE6\x9C"},
      {"overlong slash", "\xC0\xAF"},
      {"overlong three-byte zero", "\xE0\x80\x80"},
      {"encoded high surrogate", "\xED\xA0\x80"},
      {"encoded low surrogate", "\xED\xB0\x80"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
      {"FF byte", "a\xFF"},
  };
  for (const BytesRow& row : rows) {
    ROW(row.name);
    CHECK_EQ(WideFromUtf8(row.bytes), std::optional<std::wstring>());
  }
}

struct UnitsRow {
  const char* name;
  std::u16string_view units;
};

TEST_CASE(brokenSurrogatesAreRefused) {
  using namespace std::string_view_literals;
  // Only a high surrogate followed by a low one makes a character, so a lone unit or a reversed
  // pair must be refused.
  const UnitsRow rows[] = {
      {"lone high surrogate at the end", u"ab\xD83D"sv},
      {"lone high surrogate before a letter", u"\xD83Dx"sv},
      {"lone low surrogate", u"\xDCC5"sv},
      {"pair in the wrong order", u"\xDCC5\xD83D"sv},
  };
  for (const UnitsRow& row : rows) {
    ROW(row.name);
    CHECK_EQ(Utf8FromWide(Wide(row.units)), std::optional<std::string>());
  }
}

// The encodings written out by hand, to compare the system's with.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // Two bytes hold 11 bits: for U+00E9, 0xC0 | (0xE9 >> 6) gives 0xC3 and 0x80 | (0xE9 & 0x3F)
    // gives 0xA9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendUtf16(std::wstring& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<wchar_t>(c);
  } else {
    // For U+1F4C5, 0x1F4C5 - 0x10000 = 0xF4C5. Its top ten bits, 0x3D, give 0xD83D, and its low
    // ten bits, 0xC5, give 0xDCC5, the pair the rows above expect.
    out += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
    out += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  }
}

TEST_CASE(everyCharacterCrossesUnchanged) {
  std::string utf8;
  std::wstring utf16;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    // Skipping U+D800 to U+DFFF keeps both strings valid, so one call converts every character at
    // once.
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // surrogates are no characters
    AppendUtf8(utf8, c);
    AppendUtf16(utf16, c);
  }
  // The plane-0 characters other than the 0x800 surrogates take one unit each, and the 0x100000
  // characters above take two units each.
  CHECK_EQ(utf16.size(), std::size_t{0x10000 - 0x800 + 2 * 0x100000});
  const std::optional<std::wstring> wide = WideFromUtf8(utf8);
  // The optional is checked before it is dereferenced, so a refusal fails the check instead of
  // being read.
  CHECK(wide && *wide == utf16);
  const std::optional<std::string> narrow = Utf8FromWide(utf16);
  CHECK(narrow && *narrow == utf8);
}

}  // namespace

TEST_MAIN()
