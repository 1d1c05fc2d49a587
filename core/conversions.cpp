#include "core/conversions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "core/utf8_letters.h"

namespace tolvane {
namespace {

using letters::IsDigit;

bool IsLeadingNumberBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Where the normalised number text goes: a stack buffer for every number of
// ordinary length, so the per-line callers never allocate. A text longer
// than the buffer (hundreds of digits) is rescanned into a std::string.
class NumberBuffer {
 public:
  static constexpr std::size_t kCapacity = 128;
  void push_back(char c) {
    if (size_ < kCapacity) chars_[size_] = c;
    ++size_;  // counts on past the end so the caller can see the overflow
  }
  void resize(std::size_t n) { size_ = n; }
  std::size_t size() const { return size_; }
  bool Overflowed() const { return size_ > kCapacity; }
  const char* data() const { return chars_.data(); }

 private:
  std::array<char, kCapacity> chars_{};
  std::size_t size_ = 0;
};

struct ScanResult {
  std::size_t consumed = 0;  // bytes of the text taken, blanks skipped inside included
  bool hasDigits = false;    // false: the text does not begin with a number
  // Decimal exponent of the first significant digit (1 for "5", 0 for ".5",
  // -2 for "0.005"); only meaningful when the value is not zero. Tells an
  // overflow from an underflow.
  long long magnitude = 0;
  bool zero = true;
};

// Far beyond any double's decimal exponent (about +-324), small enough
// never to overflow a long long when added up.
constexpr long long kExponentLimit = 1LL << 30;

// Reads an optional sign, digits with at most one separator and an optional
// exponent from the start of a text. `out` receives the number in the form
// std::from_chars reads: '.' as separator, no '+'. An exponent without
// digits is not part of the number ("1e" reads as 1).
template <class Out>
class NumberScanner {
 public:
  NumberScanner(std::string_view text, std::string_view separator, bool skipBlanks, Out& out)
      : text_(text), separator_(separator), skipBlanks_(skipBlanks), out_(out) {}

  ScanResult Scan() {
    SkipBlanks();
    if (Sign() == '-') out_.push_back('-');
    long long digits = Digits(false);
    if (text_.substr(i_).starts_with(separator_)) {
      i_ += separator_.size();
      out_.push_back('.');
      digits += Digits(true);
    }
    if (digits == 0) return ScanResult{};
    result_.hasDigits = true;
    result_.consumed = i_;
    Exponent();
    return result_;
  }

 private:
  void SkipBlanks() {
    while (skipBlanks_ && i_ < text_.size() && IsLeadingNumberBlank(text_[i_])) ++i_;
  }
  bool AtDigit() const { return i_ < text_.size() && IsDigit(text_[i_]); }

  // '+', '-' or 0 for none; blanks after it are skipped.
  char Sign() {
    if (i_ >= text_.size() || (text_[i_] != '+' && text_[i_] != '-')) return 0;
    char sign = text_[i_++];
    SkipBlanks();
    return sign;
  }

  // Appends a run of digits, tracking the magnitude of the first
  // significant one; `fraction`: the digits follow the separator.
  long long Digits(bool fraction) {
    long long count = 0;
    for (SkipBlanks(); AtDigit(); SkipBlanks()) {
      char c = text_[i_++];
      out_.push_back(c);
      ++count;
      if (result_.zero && c != '0') {
        result_.zero = false;
        result_.magnitude = fraction ? -(count - 1) : 1;
      } else if (!result_.zero && !fraction) {
        ++result_.magnitude;
      }
    }
    return count;
  }

  void Exponent() {
    std::size_t outMark = out_.size();
    SkipBlanks();
    if (i_ >= text_.size() || (text_[i_] != 'e' && text_[i_] != 'E')) return;
    out_.push_back('e');
    ++i_;
    SkipBlanks();
    bool negative = Sign() == '-';
    if (negative) out_.push_back('-');
    if (!AtDigit()) {
      out_.resize(outMark);
      return;
    }
    long long exponent = 0;
    for (; AtDigit(); SkipBlanks()) {
      out_.push_back(text_[i_]);
      if (exponent < kExponentLimit) exponent = exponent * 10 + (text_[i_] - '0');
      ++i_;
    }
    result_.magnitude += negative ? -exponent : exponent;
    result_.consumed = i_;
  }

  std::string_view text_;
  std::string_view separator_;
  bool skipBlanks_;
  Out& out_;
  std::size_t i_ = 0;
  ScanResult result_;
};

template <class Out>
ScanResult ScanNumber(std::string_view text, std::string_view separator, bool skipBlanks, Out& out) {
  return NumberScanner<Out>(text, separator, skipBlanks, out).Scan();
}

// nullopt when the value lies beyond double range; an underflow gives zero.
std::optional<double> ToDouble(const char* first, const char* last, const ScanResult& scan) {
  double value = 0.0;
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (scan.magnitude > 0) return std::nullopt;
    return (first != last && *first == '-') ? -0.0 : 0.0;
  }
  if (ec != std::errc{} || ptr != last) return 0.0;  // cannot happen for a scanned number
  return value;
}

// Scans and converts; `consumed` tells the caller how much of text was read.
std::optional<double> ReadNumber(std::string_view text, std::string_view separator, bool skipBlanks,
                                 ScanResult& scan) {
  NumberBuffer small;
  scan = ScanNumber(text, separator, skipBlanks, small);
  if (!scan.hasDigits) return 0.0;
  if (!small.Overflowed()) return ToDouble(small.data(), small.data() + small.size(), scan);
  std::string big;
  scan = ScanNumber(text, separator, skipBlanks, big);
  return ToDouble(big.data(), big.data() + big.size(), scan);
}

// Digits that a plain integer may have: every such value lies below 2^53,
// so it is exact as a double.
constexpr int kPlainDigits = 15;

// The value of a plain integer at the start of text: an optional sign and
// 1..15 digits, with blanks skipped around them when kSkipBlanks, just as
// the scanner skips them. `end` receives the index after what was read.
// Counts are almost always such integers, and their value is exactly what
// the scanner and from_chars would give, at a fraction of the cost. nullopt
// when the text does not begin so; the caller then takes the general path.
template <bool kSkipBlanks>
std::optional<double> PlainInteger(std::string_view text, std::size_t& end) {
  const std::size_t size = text.size();
  std::size_t i = 0;
  const auto skip = [&] {
    if constexpr (kSkipBlanks) {
      while (i < size && IsLeadingNumberBlank(text[i])) ++i;
    }
  };
  skip();
  const bool negative = i < size && text[i] == '-';
  if (i < size && (text[i] == '-' || text[i] == '+')) ++i;
  long long value = 0;
  int digits = 0;
  for (skip(); i < size && IsDigit(text[i]); skip()) {
    if (++digits > kPlainDigits) return std::nullopt;
    value = value * 10 + (text[i++] - '0');
  }
  if (digits == 0) return std::nullopt;
  end = i;
  const auto magnitude = static_cast<double>(value);
  return negative ? -magnitude : magnitude;  // "-0" gives -0.0, as from_chars does
}

// True when the text after a plain integer could continue the number with
// a full stop or an exponent, which the general path must read.
bool MayContinueNumber(std::string_view rest) {
  return !rest.empty() && (rest[0] == '.' || rest[0] == 'e' || rest[0] == 'E');
}

}  // namespace

bool IsNumericText(std::string_view text, std::string_view decimalSeparator) {
  text = TrimSpaces(text);
  if (text.empty()) return false;
  if (decimalSeparator.empty()) decimalSeparator = ".";
  std::size_t end = 0;
  if (PlainInteger<false>(text, end) && end == text.size()) return true;
  ScanResult scan;
  std::optional<double> value = ReadNumber(text, decimalSeparator, false, scan);
  return scan.hasDigits && scan.consumed == text.size() && value.has_value();
}

std::optional<double> LeadingNumber(std::string_view text) {
  std::size_t end = 0;
  if (auto value = PlainInteger<true>(text, end); value && !MayContinueNumber(text.substr(end))) return value;
  ScanResult scan;
  return ReadNumber(text, ".", true, scan);
}

std::optional<std::int16_t> RoundToInt16(double x) {
  // Anything outside (-32769, 32768) rounds outside the range; NaN fails too.
  if (!(x > -32769.0 && x < 32768.0)) return std::nullopt;
  // A whole number in this range is its own rounding; counts mostly are.
  if (const auto whole = static_cast<std::int32_t>(x); whole == x) return static_cast<std::int16_t>(whole);
  double low = std::floor(x);
  double fraction = x - low;  // exact: [0, 1)
  double rounded = low;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(low, 2.0) != 0.0)) rounded = low + 1.0;
  if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

std::optional<std::int16_t> WholeNumber(std::string_view text) {
  const std::optional<double> number = LeadingNumber(text);
  if (!number) return std::nullopt;
  return RoundToInt16(*number);
}

std::string DecimalText(long long n) {
  std::array<char, 24> digits{};
  auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), n);
  (void)ec;  // 24 characters hold every long long
  return std::string(digits.data(), end);
}

std::string_view TrimStart(std::string_view text, std::string_view chars) {
  const std::size_t first = text.find_first_not_of(chars);
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view TrimEnd(std::string_view text, std::string_view chars) {
  const std::size_t last = text.find_last_not_of(chars);
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (letters::AsciiUpper(a[i]) != letters::AsciiUpper(b[i])) return false;
  }
  return true;
}

}  // namespace tolvane
