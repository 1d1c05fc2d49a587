#include "core/holiday_days.h"

#include <algorithm>
#include <bit>

#include "core/conversions.h"
#include "core/input_bounds.h"
#include "core/line_walk.h"
#include "core/utf8_letters.h"

namespace tolvane {
namespace {

constexpr std::int64_t kDayCount = std::int64_t{kLastDayNumber} - kFirstDayNumber + 1;
constexpr std::size_t kWordCount = static_cast<std::size_t>((kDayCount + 63) / 64);
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// The bits [from, to) of a word, 0 <= from < to <= 64.
std::uint64_t BitsBetween(unsigned from, unsigned to) {
  const std::uint64_t upTo = to == 64 ? kAllOnes : (std::uint64_t{1} << to) - 1;
  return upTo & ~((std::uint64_t{1} << from) - 1);
}

// Blanks, tabs and the carriage return of a CR LF line.
std::string_view TrimLine(std::string_view s) { return TrimChars(s, " \t\r"); }

}  // namespace

HolidayDays::HolidayDays() : words_(kWordCount, 0), full_((kWordCount + 63) / 64, 0) {
  // The bits past the range's last day in the last word count as days
  // held, so that the word can be full.
  const auto used = static_cast<unsigned>(kDayCount % 64);
  if (used != 0) words_.back() = ~BitsBetween(0, used);
}

void HolidayDays::AddRange(std::int64_t first, std::int64_t last) {
  first = std::max<std::int64_t>(first, kFirstDayNumber) - kFirstDayNumber;
  last = std::min<std::int64_t>(last, kLastDayNumber) - kFirstDayNumber;
  while (first <= last) {
    const auto w = static_cast<std::size_t>(first / 64);
    const auto from = static_cast<unsigned>(first % 64);
    const auto to = static_cast<unsigned>(std::min<std::int64_t>(last - (first - from), 63)) + 1;
    const std::uint64_t added = BitsBetween(from, to) & ~words_[w];
    count_ += static_cast<std::size_t>(std::popcount(added));
    words_[w] |= added;
    if (words_[w] == kAllOnes) full_[w / 64] |= std::uint64_t{1} << (w % 64);
    first += to - from;
  }
}

bool HolidayDays::Contains(std::int64_t day) const {
  if (day < kFirstDayNumber || day > kLastDayNumber) return false;
  const std::int64_t i = day - kFirstDayNumber;
  return ((words_[static_cast<std::size_t>(i / 64)] >> (i % 64)) & 1u) != 0;
}

std::optional<HolidayDays::Span> HolidayDays::Held() const {
  if (count_ == 0) return std::nullopt;
  const std::int32_t first = DaysFrom(kFirstDayNumber, 1).front();
  // The bits past the range in the last word count as held; they are no day.
  const auto used = static_cast<unsigned>(kDayCount % 64);
  for (std::size_t w = words_.size(); w-- > 0;) {
    const std::uint64_t bits = w + 1 == words_.size() && used != 0 ? words_[w] & BitsBetween(0, used) : words_[w];
    if (bits != 0) {
      const std::int64_t last = kFirstDayNumber + static_cast<std::int64_t>(w * 64) + 63 - std::countl_zero(bits);
      return Span{first, static_cast<std::int32_t>(last)};
    }
  }
  return std::nullopt;
}

std::vector<std::int32_t> HolidayDays::DaysFrom(std::int64_t from, std::size_t n, WeekendSet skipped) const {
  std::vector<std::int32_t> days;
  // In batches of at least 64 days, so that a set of weekends alone (a
  // file of every Saturday) is passed over in few steps.
  const std::size_t batchSize = std::max<std::size_t>(n, 64);
  while (days.size() < n) {
    const std::vector<std::int32_t> batch = DaysFrom(from, batchSize);
    for (const std::int32_t day : batch) {
      if (!skipped.Contains(WeekdayOfDay(day)) && days.size() < n) days.push_back(day);
    }
    if (batch.size() < batchSize) break;
    from = std::int64_t{batch.back()} + 1;
  }
  return days;
}

std::int64_t HolidayDays::FirstMissingFrom(std::int64_t from) const {
  if (from > kLastDayNumber) return std::max(from, kPastEnd);
  std::int64_t i = std::max<std::int64_t>(from, kFirstDayNumber) - kFirstDayNumber;
  auto w = static_cast<std::size_t>(i / 64);
  // The rest of the first word.
  const std::uint64_t missing = ~words_[w] & BitsBetween(static_cast<unsigned>(i % 64), 64);
  if (missing != 0) return kFirstDayNumber + static_cast<std::int64_t>(w * 64) + std::countr_zero(missing);
  // Then the first word that is not full, 64 words at a time.
  ++w;
  while (w < words_.size()) {
    const std::size_t f = w / 64;
    const std::uint64_t notFull = ~full_[f] & BitsBetween(static_cast<unsigned>(w % 64), 64);
    if (notFull != 0) {
      w = f * 64 + static_cast<std::size_t>(std::countr_zero(notFull));
      if (w >= words_.size()) break;
      const std::int64_t day =
          kFirstDayNumber + static_cast<std::int64_t>(w * 64) + std::countr_zero(~words_[w]);
      return std::min(day, kPastEnd);
    }
    w = (f + 1) * 64;
  }
  return kPastEnd;
}

std::vector<std::int32_t> HolidayDays::DaysFrom(std::int64_t from, std::size_t n) const {
  std::vector<std::int32_t> days;
  std::int64_t i = std::max<std::int64_t>(from, kFirstDayNumber) - kFirstDayNumber;
  for (auto w = static_cast<std::size_t>(i / 64); w < words_.size() && days.size() < n; ++w) {
    std::uint64_t bits = words_[w];
    if (w == static_cast<std::size_t>(i / 64)) bits &= BitsBetween(static_cast<unsigned>(i % 64), 64);
    while (bits != 0 && days.size() < n) {
      const std::int64_t day = kFirstDayNumber + static_cast<std::int64_t>(w * 64) + std::countr_zero(bits);
      if (day > kLastDayNumber) return days;
      days.push_back(static_cast<std::int32_t>(day));
      bits &= bits - 1;
    }
  }
  return days;
}

std::vector<std::int32_t> HolidayDays::Days() const { return DaysFrom(kFirstDayNumber, count_); }

namespace {

// Characters a terminal or a window would act on or show misleadingly:
// the C0 and C1 controls, DEL, the line and paragraph separators and the
// bidirectional embeddings, overrides and isolates.
bool IsUnsafeChar(std::uint32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

void AppendHex(std::string& out, std::uint32_t value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

// One character of line from i on, as a quote writes it; advances i.
void AppendQuotedChar(std::string_view line, std::size_t& i, std::string& out) {
  const std::size_t at = i;
  const std::uint32_t c = letters::NextUtf8Char(line, i);
  const std::size_t length = i - at;
  if (c > 0x10FFFF) {
    out += "\\x";
    AppendHex(out, static_cast<unsigned char>(line[at]), 2);
  } else if (c == '\\') {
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

std::string QuotedLine(std::string_view line) {
  std::string quoted;
  std::size_t i = 0;
  for (std::size_t chars = 0; i < line.size() && chars < kMaxQuotedChars; ++chars) AppendQuotedChar(line, i, quoted);
  if (i < line.size()) quoted += "...";
  return quoted;
}

bool LooksLikeUtf16(std::string_view text) {
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
  // Without a mark: ASCII text in UTF-16 has a zero byte beside each of
  // its characters, which no text of dates has.
  const std::size_t n = std::min<std::size_t>(text.size(), 64) & ~std::size_t{1};
  if (n < 4) return false;
  std::size_t zeroEven = 0, zeroOdd = 0;
  for (std::size_t k = 0; k < n; ++k) (k % 2 == 0 ? zeroEven : zeroOdd) += text[k] == '\0' ? 1 : 0;
  return zeroEven == n / 2 || zeroOdd == n / 2;
}

std::optional<HolidayTextError> ReadHolidayList(std::string_view text, HolidayDays& days) {
  std::optional<HolidayTextError> error;
  ForEachLine(WithoutBom(text), [&](std::string_view line, std::size_t number) {
    line = TrimLine(line.substr(0, line.find('#')));
    if (line.empty()) return true;
    const std::optional<DateTime> date = ReadIsoDate(line);
    if (!date) {
      std::string quote = QuotedLine(line);
      error = HolidayTextError{number, "not a date from 0100-01-01 to 9999-12-31 as YYYY-MM-DD: " + quote,
                               HolidayProblem::NotADate, quote};
      return false;
    }
    days.Add(date->days);
    return true;
  });
  return error;
}

bool LooksLikeICalendar(std::string_view text) {
  bool calendar = false;
  ForEachLine(WithoutBom(text), [&](std::string_view line, std::size_t) {
    line = TrimLine(line);
    if (line.empty()) return true;
    calendar = EqualsNoCase(line, "BEGIN:VCALENDAR");
    return false;
  });
  return calendar;
}

}  // namespace tolvane
