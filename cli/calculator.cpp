#include "cli/calculator.h"

#include <charconv>
#include <system_error>

#include "core/calendar.h"
#include "core/conversions.h"
#include "core/date_format.h"

namespace tolvane::cli {
namespace {

constexpr std::array<std::string_view, 3> kDayWords{"yesterday", "today", "tomorrow"};

std::string& AppendNumber(std::string& out, std::int32_t n) {
  std::array<char, 16> digits;
  const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), n);
  return out.append(digits.data(), ec == std::errc{} ? static_cast<std::size_t>(end - digits.data()) : 0);
}

}  // namespace

Calculator::Calculator(const CalcOptions& options)
    : options_(options),
      rewritesInterval_(options.isoDate != IsoDate::Off || options.weekLine == WeekLine::Iso),
      extendsDistance_(options.weekdaysLine || options.ymdLine) {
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
  if (options_.isoDate != IsoDate::Off) {
    std::string& date = outcome_.lines[0];
    date.clear();
    AppendIsoDate(date, outcome_.result, options_.isoDate == IsoDate::DateTime);
  }
  if (options_.weekLine == WeekLine::Iso) {
    const IsoWeek iso = IsoWeekOf(outcome_.result);
    std::string& week = outcome_.lines[1];
    week.assign("Week ");
    AppendNumber(week, iso.week).append(" of year ");
    AppendNumber(week, iso.year);
  }
}

// The line after the last one written.
std::string& Calculator::NextLine() {
  std::string& line = *lines_[static_cast<std::size_t>(lineCount_++)];
  line.clear();
  return line;
}

void Calculator::AddDistanceLines() {
  if (options_.weekdaysLine) {
    const BusinessCalendar& calendar = options_.calendar != nullptr ? *options_.calendar : mondayToFriday_;
    AppendNumber(NextLine(), calendar.BusinessDaysBetween(outcome_.start, outcome_.result)).append(" weekdays");
  }
  if (options_.ymdLine) {
    const MonthsAndDays distance = MonthsAndDaysBetween(outcome_.start, outcome_.result);
    std::string& line = NextLine();
    // Division toward zero keeps the sign of each part.
    AppendNumber(line, distance.months / 12).append(" years, ");
    AppendNumber(line, distance.months % 12).append(" months and ");
    AppendNumber(line, distance.days).append(" days");
  }
}

}  // namespace tolvane::cli
