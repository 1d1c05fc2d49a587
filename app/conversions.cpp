#include "app/conversions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ctime>
#include <system_error>

namespace tolvane {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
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
// exponent from the start of text. `out` receives the number in the form
// std::from_chars reads: '.' as separator, no '+'. An exponent without
// digits is not part of the number ("1e" reads as 1).
template <class Out>
ScanResult ScanNumber(std::string_view text, std::string_view separator, bool skipBlanks, Out& out) {
  ScanResult r;
  std::size_t i = 0;
  auto skip = [&] {
    while (skipBlanks && i < text.size() && IsLeadingNumberBlank(text[i])) ++i;
  };
  // Appends a run of digits; `fraction` says whether they follow the separator.
  auto digits = [&](bool fraction, long long& count) {
    for (skip(); i < text.size() && IsDigit(text[i]); skip()) {
      char c = text[i++];
      out.push_back(c);
      ++count;
      if (r.zero && c != '0') {
        r.zero = false;
        r.magnitude = fraction ? -(count - 1) : 1;
      } else if (!r.zero && !fraction) {
        ++r.magnitude;
      }
    }
  };
  skip();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') out.push_back('-');
    ++i;
    skip();
  }
  long long intDigits = 0, fracDigits = 0;
  digits(false, intDigits);
  if (text.substr(i).starts_with(separator)) {
    i += separator.size();
    out.push_back('.');
    digits(true, fracDigits);
  }
  if (intDigits + fracDigits == 0) return ScanResult{};
  r.hasDigits = true;
  r.consumed = i;
  std::size_t outMark = out.size();
  skip();
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    out.push_back('e');
    ++i;
    skip();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negative = text[i] == '-';
      if (negative) out.push_back('-');
      ++i;
    }
    long long exponent = 0, expDigits = 0;
    for (skip(); i < text.size() && IsDigit(text[i]); skip()) {
      out.push_back(text[i]);
      if (exponent < kExponentLimit) exponent = exponent * 10 + (text[i] - '0');
      ++i;
      ++expDigits;
    }
    if (expDigits == 0) {
      out.resize(outMark);
      return r;
    }
    r.magnitude += negative ? -exponent : exponent;
    r.consumed = i;
  }
  return r;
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

}  // namespace

std::chrono::year_month_day LocalToday() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) {
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  }
  return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

std::string TodayText(std::chrono::year_month_day today) {
  unsigned month = static_cast<unsigned>(today.month()) % 100;
  unsigned day = static_cast<unsigned>(today.day()) % 100;
  int year = static_cast<int>(today.year());
  unsigned y = static_cast<unsigned>(year < 0 ? 0 : year) % 10000;  // the clock never leaves 0..9999
  std::string text = "MM-DD-YYYY";
  text[0] = static_cast<char>('0' + month / 10);
  text[1] = static_cast<char>('0' + month % 10);
  text[3] = static_cast<char>('0' + day / 10);
  text[4] = static_cast<char>('0' + day % 10);
  for (int k = 9; k >= 6; --k, y /= 10) text[k] = static_cast<char>('0' + y % 10);
  return text;
}

std::string TodayText() { return TodayText(LocalToday()); }

bool IsNumericText(std::string_view text, std::string_view decimalSeparator) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (decimalSeparator.empty()) decimalSeparator = ".";
  ScanResult scan;
  std::optional<double> value = ReadNumber(text, decimalSeparator, false, scan);
  return scan.hasDigits && scan.consumed == text.size() && value.has_value();
}

std::optional<double> LeadingNumber(std::string_view text) {
  ScanResult scan;
  return ReadNumber(text, ".", true, scan);
}

std::optional<std::int16_t> RoundToInt16(double x) {
  // Anything outside (-32769, 32768) rounds outside the range; NaN fails too.
  if (!(x > -32769.0 && x < 32768.0)) return std::nullopt;
  double low = std::floor(x);
  double fraction = x - low;  // exact: [0, 1)
  double rounded = low;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(low, 2.0) != 0.0)) rounded = low + 1.0;
  if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

std::string DecimalText(long long n) {
  std::array<char, 24> digits{};
  auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), n);
  (void)ec;  // 24 characters hold every long long
  return std::string(digits.data(), end);
}

}  // namespace tolvane
