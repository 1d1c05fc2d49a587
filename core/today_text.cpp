// Today's date as the date fields show it. It writes and reads dates
// through the formatter and the reader, so it stands above both.
#include "core/today_text.h"

#include <optional>

#include "core/calendar.h"
#include "core/date_format.h"
#include "core/date_text.h"

namespace tolvane {
namespace {

// Calls f(start, length) for each run of 'y' outside quoted text of a date
// pattern (see regional.h).
template <class F>
void ForEachYearRun(std::string_view pattern, F f) {
  bool quoted = false;
  for (std::size_t i = 0; i < pattern.size();) {
    if (pattern[i] == '\'') quoted = !quoted;
    if (quoted || pattern[i] != 'y') {
      ++i;
      continue;
    }
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == 'y') ++run;
    f(i, run);
    i += run;
  }
}

// True when a year run of the pattern writes two digits.
bool HasShortYear(std::string_view pattern) {
  bool found = false;
  ForEachYearRun(pattern, [&found](std::size_t, std::size_t run) { found = found || run <= 2; });
  return found;
}

// The pattern with every year run made "yyyy".
std::string WithFourDigitYears(std::string_view pattern) {
  std::string out;
  std::size_t copied = 0;
  ForEachYearRun(pattern, [&](std::size_t start, std::size_t run) {
    out.append(pattern.substr(copied, start - copied)).append("yyyy");
    copied = start + run;
  });
  return out.append(pattern.substr(copied));
}

}  // namespace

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

std::string TodayText(std::chrono::year_month_day today, const Regional& regional) {
  const std::optional<DateTime> date =
      MakeDateTime(int(today.year()), unsigned(today.month()), unsigned(today.day()));
  if (regional.order == DateOrder::MonthDayYear || !date) return TodayText(today);
  std::string text;
  if (HasShortYear(regional.shortDatePattern)) {
    Regional fourDigits = regional;
    fourDigits.shortDatePattern = WithFourDigitYears(regional.shortDatePattern);
    AppendFormattedDate(text, *date, DateStyle::Short, fourDigits);
  } else {
    AppendFormattedDate(text, *date, DateStyle::Short, regional);
  }
  if (ReadDateText(text, regional, int(today.year())) == date) return text;
  text.clear();
  AppendIsoDate(text, *date, false);
  return text;
}

}  // namespace tolvane
