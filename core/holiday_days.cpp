#include "core/holiday_days.h"

#include <algorithm>
#include <bit>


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

}  // namespace

HolidayDays::HolidayDays() = default;

// The words are made when the first day comes: a set that stays empty (a
// calendar without files) costs nothing.
void HolidayDays::Allocate() {
  words_.assign(kWordCount, 0);
  full_.assign((kWordCount + 63) / 64, 0);
  // The bits past the range's last day in the last word count as days
  // held, so that the word can be full.
  const auto used = static_cast<unsigned>(kDayCount % 64);
  if (used != 0) words_.back() = ~BitsBetween(0, used);
}

void HolidayDays::AddRange(std::int64_t first, std::int64_t last) {
  first = std::max<std::int64_t>(first, kFirstDayNumber) - kFirstDayNumber;
  last = std::min<std::int64_t>(last, kLastDayNumber) - kFirstDayNumber;
  if (first <= last && words_.empty()) Allocate();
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
  if (day < kFirstDayNumber || day > kLastDayNumber || words_.empty()) return false;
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
  if (words_.empty()) return std::max<std::int64_t>(from, kFirstDayNumber);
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

}  // namespace tolvane
