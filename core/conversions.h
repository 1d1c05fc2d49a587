// Small conversions between texts and numbers, and the plain text
// comparisons, shared by the settings stores, the calculation, the main
// window and the command-line calculator. Standard library only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

// True when the whole text, blanks at both ends ignored, is one number:
// optional sign, digits with at most one decimal separator, optional
// exponent. False for empty or blank text, extra characters, or a value
// beyond double precision.
bool IsNumericText(std::string_view text, std::string_view decimalSeparator = ".");

// The number at the start of the text after removing blanks, tabs and
// line feeds anywhere in it; the full stop is the only decimal separator.
// A text that does not begin with a number gives 0. nullopt when the
// number read is too large for a double.
std::optional<double> LeadingNumber(std::string_view text);

// Nearest whole number, halves to even; nullopt outside -32768..32767.
std::optional<std::int16_t> RoundToInt16(double x);

// The whole number a stored text stands for: LeadingNumber, then
// RoundToInt16 ("1.5" gives 2, "abc" gives 0); nullopt when either fails.
std::optional<std::int16_t> WholeNumber(std::string_view text);

// "00", "01", .. "99" back to back, for writing numbers two digits at a
// time.
inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t k = 0; k < 100; ++k) {
    pairs[2 * k] = static_cast<char>('0' + k / 10);
    pairs[2 * k + 1] = static_cast<char>('0' + k % 10);
  }
  return pairs;
}();

// Plain decimal digits, "-" ahead of a negative number.
std::string DecimalText(long long n);

// The characters of `chars` removed at both ends; the one trimming of the
// program, whatever it trims. TrimStart and TrimEnd remove them at one end.
std::string_view TrimStart(std::string_view text, std::string_view chars);
std::string_view TrimEnd(std::string_view text, std::string_view chars);
inline std::string_view TrimChars(std::string_view text, std::string_view chars) {
  return TrimEnd(TrimStart(text, chars), chars);
}
// Blanks and tabs removed at both ends.
inline std::string_view TrimBlanks(std::string_view text) { return TrimChars(text, " \t"); }
// Spaces removed at both ends; tabs kept.
inline std::string_view TrimSpaces(std::string_view text) { return TrimChars(text, " "); }

// ASCII letters compared without regard to case; other bytes exactly.
bool EqualsNoCase(std::string_view a, std::string_view b);

// The byte-order mark some editors put ahead of a UTF-8 file's first line;
// no part of that line's text.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The line without a leading byte-order mark.
inline std::string_view WithoutBom(std::string_view line) {
  return line.starts_with(kUtf8Bom) ? line.substr(kUtf8Bom.size()) : line;
}

}  // namespace tolvane
