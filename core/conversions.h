// Small conversions between texts and numbers, and the plain text
// comparisons, shared by the settings stores, the calculation, the main
// window and the command-line calculator. Standard library only.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/regional.h"

namespace tolvane {

// Today's date as MM-DD-YYYY, always ten characters, whatever the
// regional settings (5 March 2024 gives "03-05-2024").
std::string TodayText(std::chrono::year_month_day today);

// Today's date in the user's order, as the date fields show it: under a
// month-first order the MM-DD-YYYY text above, which the settings store
// and month-first readers have always taken; under day-first and
// year-first orders the regional short date with a four-digit year
// ("05.03.2024"), which ReadDateText reads back as today under the same
// settings. Should a short pattern not read back, the ISO form
// "2024-03-05", which every order reads. A day outside the calendar's
// range gives the MM-DD-YYYY text.
std::string TodayText(std::chrono::year_month_day today, const Regional& regional);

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

// Plain decimal digits, "-" ahead of a negative number.
std::string DecimalText(long long n);

// The characters of `chars` removed at both ends; the one trimming of the
// program, whatever it trims.
std::string_view TrimChars(std::string_view text, std::string_view chars);
// Blanks and tabs removed at both ends.
inline std::string_view TrimBlanks(std::string_view text) { return TrimChars(text, " \t"); }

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
