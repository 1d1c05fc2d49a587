// The number readers against a plain reference reader written here from
// their documented grammar: LeadingNumber (blanks anywhere, the full stop
// only, the longest number at the start), IsNumericText (the whole text
// one number, under three decimal separators), and RoundToInt16 and
// WholeNumber on what they give.
//   input: decimal separator (1 byte), the text
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/conversions.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tolvane;
using namespace tolvane::fuzz;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Reference {
  std::size_t length = 0;  // bytes of the number at the start; 0 for none
  std::string plain;       // the number with '.' as separator, for strtod
};

// [+-]? (digits (sep digits*)? | sep digits) ([eE] [+-]? digits)?
Reference LongestNumber(std::string_view s, std::string_view separator) {
  Reference ref;
  std::size_t i = 0;
  std::string plain;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) plain += s[i++], ++digits;
  if (s.substr(i).starts_with(separator)) {
    std::size_t j = i + separator.size();
    std::string fraction = ".";
    while (j < s.size() && IsDigit(s[j])) fraction += s[j++], ++digits;
    if (digits > 0) plain += fraction, i = j;
  }
  if (digits == 0) return ref;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) exponent += s[j++];
      plain += exponent, i = j;
    }
  }
  ref.length = i;
  ref.plain = plain;
  return ref;
}

// The value of a reference number; nullopt beyond double range. Results
// too small for a double may come out as zero.
struct Value {
  std::optional<double> value;
  bool underflow = false;
};

Value ValueOf(const std::string& plain) {
  if (plain.empty()) return {0.0, false};
  errno = 0;
  const double value = std::strtod(plain.c_str(), nullptr);
  if (errno == ERANGE && std::fabs(value) > 1.0) return {std::nullopt, false};
  return {value, errno == ERANGE};
}

bool Agrees(const std::optional<double>& actual, const Value& expected) {
  if (!expected.value || !actual) return !expected.value && !actual;
  return *actual == *expected.value || (expected.underflow && *actual == 0.0);
}

std::string Text(std::optional<double> value) {
  if (!value) return "nullopt";
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", *value);
  return text;
}

void CheckLeadingNumber(std::string_view text) {
  std::string squeezed;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') squeezed += c;
  }
  const Value expected = ValueOf(LongestNumber(squeezed, ".").plain);
  const std::optional<double> actual = LeadingNumber(text);
  FUZZ_CHECK(Agrees(actual, expected), Shown(text) + " gave " + Text(actual) + ", not " + Text(expected.value));

  // WholeNumber is LeadingNumber then RoundToInt16.
  const std::optional<std::int16_t> whole = WholeNumber(text);
  FUZZ_CHECK(whole == (actual ? RoundToInt16(*actual) : std::nullopt), Shown(text));
  if (!actual) return;
  const std::optional<std::int16_t> rounded = RoundToInt16(*actual);
  if (rounded) {
    const double distance = std::fabs(*actual - *rounded);
    FUZZ_CHECK(distance < 0.5 || (distance == 0.5 && *rounded % 2 == 0), Shown(text) + " rounded wrongly");
    FUZZ_CHECK(WholeNumber(DecimalText(*rounded)) == rounded, DecimalText(*rounded));
  } else {
    FUZZ_CHECK(std::isnan(*actual) || *actual <= -32768.5 || *actual >= 32767.5, Shown(text) + " not rounded");
  }
}

void CheckIsNumericText(std::string_view text, std::string_view separator) {
  std::string_view trimmed = text;
  while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
  const Reference ref = LongestNumber(trimmed, separator);
  const bool expected = !trimmed.empty() && ref.length == trimmed.size() && ValueOf(ref.plain).value.has_value();
  FUZZ_CHECK(IsNumericText(text, separator) == expected,
             Shown(text) + " with separator " + Shown(separator) + (expected ? " is a number" : " is none"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  static constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB"};  // the last: Arabic
  const std::string_view separator = kSeparators[input.Byte() % 3];
  const std::string_view text = input.Rest();
  CheckLeadingNumber(text);
  CheckIsNumericText(text, separator);
  return 0;
}
