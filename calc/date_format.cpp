// The three named date formats, written from a date pattern of the
// letters d, M and y (see regional.h) straight into the caller's string.
#include <cstddef>

#include "calc/calendar.h"

namespace tolvane {

namespace {

constexpr std::string_view kMediumPattern = "dd-MMM-yy";

// Appends value in decimal, zero-padded to at least width digits.
// value is [0, 9999] here, so five places always suffice.
void AppendNumber(std::string& out, unsigned value, std::size_t width) {
  char digits[8];
  std::size_t n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0 && n < sizeof digits);
  for (; n < width && n < sizeof digits; ++n) digits[n] = '0';
  while (n > 0) out.push_back(digits[--n]);
}

struct DateParts {
  unsigned year;     // [100, 9999]
  unsigned month;    // [1, 12]
  unsigned day;      // [1, 31]
  unsigned weekday;  // [0, 6], 0 Sunday
};

void AppendField(std::string& out, char letter, std::size_t run, const DateParts& p, const Regional& regional) {
  switch (letter) {
    case 'd':
      if (run <= 2) AppendNumber(out, p.day, run);
      else out += run == 3 ? regional.dayAbbrevs[p.weekday] : regional.dayNames[p.weekday];
      break;
    case 'M':
      if (run <= 2) AppendNumber(out, p.month, run);
      else out += run == 3 ? regional.monthAbbrevs[p.month - 1] : regional.monthNames[p.month - 1];
      break;
    default:  // 'y': one or two letters give the last two digits, more the whole year
      if (run <= 2) AppendNumber(out, p.year % 100, 2);
      else AppendNumber(out, p.year, 4);
      break;
  }
}

// Copies a quoted literal starting after its opening quote; '' inside it
// is one quote. Returns the index after the closing quote (or the end,
// for an unterminated literal).
std::size_t AppendQuoted(std::string& out, std::string_view pattern, std::size_t i) {
  while (i < pattern.size()) {
    if (pattern[i] != '\'') {
      out.push_back(pattern[i++]);
    } else if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
      out.push_back('\'');
      i += 2;
    } else {
      return i + 1;
    }
  }
  return i;
}

void AppendPattern(std::string& out, std::string_view pattern, const DateParts& p, const Regional& regional) {
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == 'd' || c == 'M' || c == 'y') {
      std::size_t run = 1;
      while (i + run < pattern.size() && pattern[i + run] == c) ++run;
      // Runs longer than four read as the longest form.
      AppendField(out, c, c == 'y' ? run : (run > 4 ? 4 : run), p, regional);
      i += run;
    } else if (c == '\'') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
        out.push_back('\'');
        i += 2;
      } else {
        i = AppendQuoted(out, pattern, i + 1);
      }
    } else {
      out.push_back(c);
      ++i;
    }
  }
}

}  // namespace

void AppendFormattedDate(std::string& out, DateTime d, std::string_view formatName, const Regional& regional) {
  const std::chrono::year_month_day ymd = DateOf(d);
  const DateParts parts{static_cast<unsigned>(int(ymd.year())), unsigned(ymd.month()), unsigned(ymd.day()),
                        static_cast<unsigned>(WeekdayOf(d) - 1)};
  std::string_view pattern = regional.shortDatePattern;
  if (formatName == "Medium Date") pattern = kMediumPattern;
  else if (formatName == "Long Date") pattern = regional.longDatePattern;
  AppendPattern(out, pattern, parts, regional);
}

std::string FormatDate(DateTime d, std::string_view formatName, const Regional& regional) {
  std::string out;
  AppendFormattedDate(out, d, formatName, regional);
  return out;
}

}  // namespace tolvane
