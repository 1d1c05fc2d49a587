// Small conversions between texts and numbers shared by the settings
// stores, the calculation and the main window. Standard library only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

// Where today's date comes from; tests pass a fixed date.
using TodayFn = std::function<std::chrono::year_month_day()>;

// Today's local date from the system clock.
std::chrono::year_month_day LocalToday();

// Today's date as MM-DD-YYYY, always ten characters, whatever the
// regional settings (5 March 2024 gives "03-05-2024").
std::string TodayText(std::chrono::year_month_day today);
std::string TodayText();  // from LocalToday()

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

}  // namespace tolvane
