#include "core/holiday_list.h"

#include <algorithm>

#include "core/conversions.h"
#include "core/line_walk.h"
#include "core/quoted_line.h"

namespace tolvane {
namespace {

// Blanks, tabs and the carriage return of a CR LF line.
std::string_view TrimLine(std::string_view s) { return TrimChars(s, " \t\r"); }

}  // namespace

bool LooksLikeUtf32(std::string_view text) {
  using namespace std::string_view_literals;
  if (text.starts_with("\xFF\xFE\0\0"sv) || text.starts_with("\0\0\xFE\xFF"sv)) return true;
  // Without a mark: ASCII text in UTF-32 has three zero bytes beside each
  // of its characters, after it (little-endian) or ahead of it (big).
  const std::size_t n = std::min<std::size_t>(text.size(), 64) & ~std::size_t{3};
  if (n < 8) return false;
  bool little = true, big = true;
  for (std::size_t k = 0; k < n; k += 4) {
    little = little && text[k] != '\0' && text[k + 1] == '\0' && text[k + 2] == '\0' && text[k + 3] == '\0';
    big = big && text[k] == '\0' && text[k + 1] == '\0' && text[k + 2] == '\0' && text[k + 3] != '\0';
  }
  return little || big;
}

bool LooksLikeUtf16(std::string_view text) {
  if (LooksLikeUtf32(text)) return false;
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

}  // namespace tolvane
