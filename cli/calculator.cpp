#include "cli/calculator.h"

#include "core/conversions.h"
#include "core/date_format.h"

namespace tolvane::cli {
namespace {

constexpr std::array<std::string_view, 3> kDayWords{"yesterday", "today", "tomorrow"};

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

Calculator::Calculator(const CalcOptions& options) : options_(options) {
  if (!options_.today) return;
  for (std::size_t i = 0; i < dayWords_.size(); ++i) {
    // ISO year-first dates are read under every regional order; a day
    // outside the range keeps an empty text, which reads as no date.
    if (const auto day = DateFromDays(std::int64_t{options_.today->days} + static_cast<int>(i) - 1)) {
      AppendIsoDate(dayWords_[i], *day, false);
    }
  }
}

// The text itself, or the ISO text that a word for a day stands for.
std::string_view Calculator::DayWord(std::string_view text) const {
  const std::string_view word = TrimSpaces(text);
  for (std::size_t i = 0; i < kDayWords.size(); ++i) {
    if (EqualsNoCase(word, kDayWords[i])) return dayWords_[i];
  }
  return text;
}

void Calculator::RewriteIntervalLines() {
  std::string& date = outcome_.lines[0];
  date.clear();
  AppendIsoDate(date, outcome_.result, options_.isoDate == IsoDate::DateTime);
}

}  // namespace tolvane::cli
