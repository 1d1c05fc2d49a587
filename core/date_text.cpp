// Reading a date text. One pass over the bytes with string_view and small
// integers: no allocation, no locale calls, linear in the text's length,
// so it never hangs on long input and stays fast in batch use. (The
// pattern reader behind it walks a bounded number of steps.)
//
// Accepted forms (blanks at both ends ignored):
//   numbers     3/15/2024  15.03.24  3-15  (regional order; two numbers are
//               month and day), 2024-03-15 (year first when the first of
//               three numbers has four digits); blanks may follow each
//               separator and a full stop may close the date, as regional
//               short dates such as "2024. 03. 15." do
//   month name  March 15, 2024  15 Mar 2024  15-Mar-24  15. März  (full
//               name, regional abbreviation or first three letters, any
//               letter case, before or after the day, then the year)
//   time        one or more blanks, h:mm or h:mm:ss, then optionally AM or
//               PM or the regional texts (hours 1..12 with them, 0..23
//               without)
//   weekday     a weekday name ahead of any of these, full or regional
//               abbreviation, then a comma or blanks, as long dates write
//               it ("Friday, March 15, 2024"); it must be the date's own
//               weekday
//   shown forms the regional long date and the medium date as the program
//               writes them ("2024年3月15日金曜日", "15-3月-24",
//               "2024. március 15., péntek"), read by their patterns
//               (date_pattern.h) after the numeric fast paths and before
//               the forms above; the long date also without its weekday,
//               when nothing else reads the text
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/conversions.h"
#include "core/date_format.h"
#include "core/date_pattern.h"
#include "core/date_text.h"
#include "core/utf8_letters.h"

namespace tolvane {

namespace {

using letters::IsAsciiLetter;
using letters::IsDigit;
using letters::NextChar;
using letters::SameLetters;
using letters::WithoutFinalDot;

constexpr int kMaxFields = 3;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// Month names are letters; any byte of a multi-byte UTF-8 character counts.
bool IsWordByte(char c) { return IsAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80; }
bool IsSeparator(char c) { return IsBlank(c) || c == '/' || c == '-' || c == '.' || c == ','; }


// The month [1, 12] that word names, or 0. A full name or the regional
// abbreviation wins; the first three letters count only when they name
// one month alone (French "jui" could be June or July).
unsigned MonthFromWord(std::string_view word, const Regional& regional) {
  for (unsigned m = 0; m < 12; ++m) {
    if (SameLetters(word, regional.monthNames[m])) return m + 1;
    const std::string_view abbrev = WithoutFinalDot(regional.monthAbbrevs[m]);
    if (!abbrev.empty() && SameLetters(word, abbrev)) return m + 1;
  }
  unsigned found = 0;
  for (unsigned m = 0; m < 12; ++m) {
    if (!regional.monthNames[m].empty() && SameLetters(word, regional.monthNames[m], 3)) {
      if (found != 0) return 0;
      found = m + 1;
    }
  }
  return found;
}

// A number or a month name, with the separators that follow it.
struct DateField {
  bool isMonthName = false;
  int value = 0;   // the number, or the month [1, 12]
  int digits = 0;  // [1, 4] for a number
  // The separators after it: how many, the first one, and whether all
  // after the first are blanks ("15. 3. 2024" and "2024. 03. 15." are
  // regional short dates).
  std::size_t separatorCount = 0;
  char firstSeparator = 0;
  bool restBlanks = true;
};

struct DatePart {
  DateField fields[kMaxFields];
  int count = 0;
  int monthNames = 0;
  std::size_t end = 0;  // index after the date part's last separator
};

// Reads one field at s[i]; false for anything but a digit run of at most
// four digits or a run of letters naming a month (with an optional dot).
bool ReadField(std::string_view s, std::size_t& i, DateField& f, const Regional& regional) {
  const std::size_t start = i;
  if (IsDigit(s[i])) {
    while (i < s.size() && IsDigit(s[i]) && i - start < 5) f.value = f.value * 10 + (s[i++] - '0');
    f.digits = static_cast<int>(i - start);
    return f.digits <= 4;
  }
  while (i < s.size() && IsWordByte(s[i])) ++i;
  if (i == start) return false;
  f.isMonthName = true;
  f.value = static_cast<int>(MonthFromWord(s.substr(start, i - start), regional));
  if (i < s.size() && s[i] == '.') ++i;  // abbreviations such as "Jan."
  return f.value != 0;
}

void ReadSeparators(std::string_view s, std::size_t& i, DateField& f) {
  const std::size_t start = i;
  while (i < s.size() && IsSeparator(s[i])) {
    if (i > start) f.restBlanks = f.restBlanks && IsBlank(s[i]);
    ++i;
  }
  f.separatorCount = i - start;
  f.firstSeparator = f.separatorCount > 0 ? s[start] : 0;
}

// Reads fields until the end of the text or the start of a time of day (a
// number followed by a colon). False on any character that fits neither.
bool ReadDatePart(std::string_view s, DatePart& part, const Regional& regional) {
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t j = i;
    while (j < s.size() && IsDigit(s[j])) ++j;
    if (j > i && j < s.size() && s[j] == ':') break;
    if (part.count == kMaxFields) return false;
    DateField& f = part.fields[part.count++];
    if (!ReadField(s, i, f, regional)) return false;
    part.monthNames += f.isMonthName ? 1 : 0;
    ReadSeparators(s, i, f);
  }
  part.end = i;
  return true;
}

// The numeric forms typed and pasted most ("3/15/2024", "15.03.24",
// "2024-03-15"): two or three runs of 1..4 digits joined by single '/',
// '-' or '.', and nothing else. Fills part in one pass exactly as
// ReadDatePart does for such a text; false for any other text, which
// then takes the general reader.
bool ReadPlainNumericPart(std::string_view s, DatePart& part) {
  std::size_t i = 0;
  for (;;) {
    if (part.count == kMaxFields) return false;
    DateField& f = part.fields[part.count++];
    const std::size_t start = i;
    int value = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
      if (i - start == 4) return false;
      value = value * 10 + (s[i] - '0');
    }
    f.value = value;
    f.digits = static_cast<int>(i - start);
    if (f.digits == 0) return false;
    if (i == s.size()) break;
    f.firstSeparator = s[i++];
    f.separatorCount = 1;
    if (f.firstSeparator != '/' && f.firstSeparator != '-' && f.firstSeparator != '.') return false;
  }
  part.end = i;
  return part.count >= 2;
}

int WidenYear(const DateField& f) {
  if (f.digits > 2) return f.value;
  return YearOfTwoDigits(f.value);
}

struct Ymd {
  int year = 0;
  int month = 0;
  int day = 0;
};

// Numbers only: each separator between them is one '/', '-' or '.',
// perhaps followed by blanks. The year comes first when the first of three
// numbers has four digits or the regional order says so, last otherwise;
// day and month have at most two digits.
bool NumericDate(const DatePart& part, const Regional& regional, int currentYear, Ymd& ymd) {
  const DateField* f = part.fields;
  for (int k = 0; k + 1 < part.count; ++k) {
    const char sep = f[k].firstSeparator;
    if ((sep != '/' && sep != '-' && sep != '.') || !f[k].restBlanks) return false;
  }
  // Under a year-first order, a four-digit last number after a short
  // first one can only be a year: such a text is month, day, year, the
  // form of today's date text that fills the date fields by default.
  const bool yearLast = f[0].digits <= 2 && f[part.count - 1].digits == 4;
  const bool yearFirst =
      part.count == 3 && (f[0].digits == 4 || (regional.order == DateOrder::YearMonthDay && !yearLast));
  const int yearAt = part.count == 2 ? -1 : (yearFirst ? 0 : 2);
  for (int k = 0; k < part.count; ++k) {
    if (k != yearAt && f[k].digits > 2) return false;
  }
  const int year = yearAt < 0 ? currentYear : WidenYear(f[yearAt]);
  const int first = yearFirst ? 1 : 0;  // month and day follow the year
  if (yearFirst || regional.order != DateOrder::DayMonthYear) {
    ymd = {year, f[first].value, f[first + 1].value};
  } else {
    ymd = {year, f[1].value, f[0].value};
  }
  return true;
}

// One month name, first or second, with the day next to it and the year
// after both.
bool NamedDate(const DatePart& part, int currentYear, Ymd& ymd) {
  const DateField* f = part.fields;
  if (part.count == 3 && f[2].isMonthName) return false;
  for (int k = 0; k + 1 < part.count; ++k) {
    if (f[k].separatorCount == 0) return false;
  }
  const int monthAt = f[0].isMonthName ? 0 : 1;
  const DateField& dayField = f[monthAt == 0 ? 1 : 0];
  ymd = {part.count == 3 ? WidenYear(f[2]) : currentYear, f[monthAt].value, dayField.value};
  return dayField.digits <= 2;
}

bool ReadDate(const DatePart& part, const Regional& regional, int currentYear, Ymd& ymd) {
  if (part.count < 2 || part.monthNames > 1) return false;
  if (part.monthNames == 0) return NumericDate(part, regional, currentYear, ymd);
  return NamedDate(part, currentYear, ymd);
}

// One or two digits at s[i]; -1 when there are none or more than two.
int ReadSmallNumber(std::string_view s, std::size_t& i) {
  const std::size_t start = i;
  int value = 0;
  while (i < s.size() && IsDigit(s[i]) && i - start < 3) value = value * 10 + (s[i++] - '0');
  const std::size_t n = i - start;
  return n >= 1 && n <= 2 ? value : -1;
}

// "h:mm" or "h:mm:ss", then blanks and an AM or PM text or nothing.
// Seconds since midnight [0, 86399], or -1 for anything else.
std::int32_t ReadTime(std::string_view s, const Regional& regional) {
  std::size_t i = 0;
  int hour = ReadSmallNumber(s, i);
  if (i >= s.size() || s[i++] != ':') return -1;
  const int minute = ReadSmallNumber(s, i);
  int second = 0;
  if (i < s.size() && s[i] == ':') second = ReadSmallNumber(s, ++i);
  if (hour < 0 || minute < 0 || minute > 59 || second < 0 || second > 59) return -1;
  const std::string_view marker = TrimBlanks(s.substr(i));
  if (!marker.empty()) {
    const bool am = (!regional.amText.empty() && SameLetters(marker, regional.amText)) || SameLetters(marker, "AM");
    const bool pm = !am && ((!regional.pmText.empty() && SameLetters(marker, regional.pmText)) ||
                            SameLetters(marker, "PM"));
    if ((!am && !pm) || hour < 1 || hour > 12) return -1;
    hour = hour % 12 + (pm ? 12 : 0);  // 12 AM is midnight, 12 PM noon
  }
  if (hour > 23) return -1;
  return hour * 3600 + minute * 60 + second;
}

// The date of a date part read from s, with the time of day after it.
std::optional<DateTime> DateOfPart(std::string_view s, const DatePart& part, const Regional& regional,
                                   int currentYear) {
  Ymd ymd;
  if (!ReadDate(part, regional, currentYear, ymd)) return std::nullopt;
  // After the date: the end, or blanks and a time of day; either may come
  // after a full stop that closes the date ("15.3.2024.").
  const DateField& last = part.fields[part.count - 1];
  const char first = last.firstSeparator;
  if (!last.restBlanks || (first != 0 && first != '.' && !IsBlank(first))) return std::nullopt;
  const std::size_t blanks = last.separatorCount - (first == '.' ? 1 : 0);
  std::int32_t seconds = 0;
  if (part.end < s.size()) {
    if (blanks == 0) return std::nullopt;
    seconds = ReadTime(s.substr(part.end), regional);
    if (seconds < 0) return std::nullopt;
  } else if (blanks != 0) {
    return std::nullopt;
  }
  auto date = MakeDateTime(ymd.year, static_cast<unsigned>(ymd.month), static_cast<unsigned>(ymd.day));
  if (date) date->seconds = seconds;
  return date;
}

// The date without a weekday name ahead of it; plainTried when s is known
// not to be a plain numeric date.
std::optional<DateTime> ReadDateOnly(std::string_view s, const Regional& regional, int currentYear,
                                     bool plainTried = false) {
  DatePart part;
  if (plainTried || !ReadPlainNumericPart(s, part)) {
    part = DatePart{};
    if (!ReadDatePart(s, part, regional)) return std::nullopt;
  }
  return DateOfPart(s, part, regional, currentYear);
}

// Where a month abbreviation is a number (Dzongkha writes December "12"),
// a medium date such as "21-12-01" is also a plain numeric date, read in
// another order. The program shows it in the medium form, so under such
// settings a numeric text of that shape is read by that form first.
bool MayBeNumericMedium(const DatePart& part, const Regional& regional) {
  const DateField* f = part.fields;
  if (part.count != 3 || f[0].digits != 2 || f[2].digits != 2) return false;
  if (f[0].firstSeparator != '-' || f[1].firstSeparator != '-') return false;
  for (const std::string& abbrev : regional.monthAbbrevs) {
    if (!abbrev.empty() && IsDigit(abbrev[0])) return true;
  }
  return false;
}

// A pattern's reading of s with the time of day after it; false when the
// pattern does not fit or the time is none.
bool WithTimeOfDay(const PatternReading& reading, std::string_view s, const Regional& regional, DateTime& date) {
  if (reading.fit != PatternFit::Date) return false;
  date = reading.date;
  if (reading.end < s.size()) date.seconds = ReadTime(s.substr(reading.end), regional);
  return date.seconds >= 0;
}

enum class Verdict { Date, NoDate, Undecided };

// The text read by the long and the medium form the program writes, with
// a time of day after it. A text of the long form whose weekday is not
// its date's is no date; a text of neither form stays undecided.
Verdict ReadShownForm(std::string_view s, const Regional& regional, int currentYear, DateTime& date) {
  for (const std::string_view pattern : {std::string_view(regional.longDatePattern), kMediumPattern}) {
    const PatternReading reading = ReadByPattern(s, pattern, regional, currentYear);
    if (reading.fit == PatternFit::OtherWeekday) return Verdict::NoDate;
    if (WithTimeOfDay(reading, s, regional, date)) return Verdict::Date;
  }
  return Verdict::Undecided;
}

// The weekday that s's first word names, full or abbreviated, with the
// rest of s after the comma or blanks that must follow it; nullopt when the
// first word is no weekday name.
std::optional<std::chrono::weekday> LeadingWeekday(std::string_view s, const Regional& regional, std::string_view& rest) {
  std::size_t i = 0;
  while (i < s.size() && IsWordByte(s[i])) ++i;
  const std::string_view word = s.substr(0, i);
  if (i < s.size() && s[i] == '.') ++i;  // "Fri., March 15"
  const std::size_t afterWord = i;
  if (i < s.size() && s[i] == ',') ++i;
  while (i < s.size() && IsBlank(s[i])) ++i;
  if (word.empty() || i == afterWord) return std::nullopt;
  for (unsigned d = 0; d < 7; ++d) {
    const std::chrono::weekday day{d};
    const std::size_t n = DayNameIndex(day);
    if (SameLetters(word, regional.dayNames[n]) || SameLetters(word, WithoutFinalDot(regional.dayAbbrevs[n]))) {
      rest = s.substr(i);
      return day;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<DateTime> ReadDateText(std::string_view text, const Regional& regional, int currentYear) {
  const std::string_view s = TrimBlanks(text);
  // The ISO form "2024-03-15" that scripts write, read at once. Every
  // locale reads it so, year first, so this gives what the general reader
  // gives.
  if (IsIsoDateShape(s)) return ReadIsoDate(s);
  if (DatePart part; ReadPlainNumericPart(s, part)) {
    if (MayBeNumericMedium(part, regional)) {
      const PatternReading medium = ReadByPattern(s, kMediumPattern, regional, currentYear);
      if (medium.fit == PatternFit::Date && medium.end == s.size()) return medium.date;
    }
    return DateOfPart(s, part, regional, currentYear);
  }
  DateTime shown;
  switch (ReadShownForm(s, regional, currentYear, shown)) {
    case Verdict::Date:
      return shown;
    case Verdict::NoDate:
      return std::nullopt;
    case Verdict::Undecided:
      break;
  }
  std::string_view rest;
  if (const std::optional<std::chrono::weekday> weekday = LeadingWeekday(s, regional, rest)) {
    // Some languages share a word between a weekday and a month (Spanish
    // "mar"), so a text that is no date after the weekday is read whole.
    if (auto date = ReadDateOnly(rest, regional, currentYear)) {
      if (WeekdayOf(*date) == *weekday) return date;
      return std::nullopt;
    }
  }
  if (auto date = ReadDateOnly(s, regional, currentYear, true)) return date;
  // Last, as it is typed more than shown: the long form without its weekday.
  const PatternReading bare = ReadByPatternWithoutWeekday(s, regional.longDatePattern, regional, currentYear);
  if (DateTime date; WithTimeOfDay(bare, s, regional, date)) return date;
  return std::nullopt;
}

bool IsDateText(std::string_view text, const Regional& regional, int currentYear) {
  return ReadDateText(text, regional, currentYear).has_value();
}

}  // namespace tolvane
