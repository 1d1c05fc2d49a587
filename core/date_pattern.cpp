// Reading a date text by a date pattern. The pattern is split once into
// fields and literals on the stack (quotes resolved, as the formatter
// resolves them), then a depth-first walk fits them to the text from its
// start: a number field tries the longest digit run first, a name field
// every regional name that starts the text there, longest first. So
// "15-3月-24" reads as March although "1月" would fit a name too, and
// Dzongkha's December abbreviation "12" reads as a month where the pattern
// has its month name, while "1" is tried after it. A budget of steps
// keeps the walk short on any text and any pattern.
#include "core/date_pattern.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "core/date_format.h"
#include "core/utf8_letters.h"

namespace tolvane {

namespace {

using letters::AsciiLower;
using letters::FoldCase;
using letters::IsAsciiLetter;
using letters::IsBlankChar;
using letters::IsDigit;
using letters::MatchLetters;
using letters::NextChar;
using letters::WithoutFinalDot;

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::size_t kMaxElements = 24;
constexpr std::size_t kMaxLiteralBytes = 256;
// Patterns of real locales fit in a few dozen steps; names that start
// the text in several ways multiply them.
constexpr int kMaxSteps = 2000;

enum class Kind : std::uint8_t { Literal, Day, Month, MonthName, ShortYear, Year, Weekday };

// Trivial, so the pattern's array of them costs nothing until filled.
struct Element {
  Kind kind;
  const char* data;  // a literal's characters, quotes resolved
  std::size_t size;

  std::string_view Text() const { return {data, size}; }
  void SetText(std::string_view text) {
    data = text.data();
    size = text.size();
  }
};

struct Pattern {
  std::array<Element, kMaxElements> elements;
  std::size_t count = 0;
  std::array<char, kMaxLiteralBytes> literals;
  std::size_t literalBytes = 0;
  std::size_t literalStart = 0;  // where the literal being collected starts
  bool held = true;              // false when the pattern is too long to hold
};

void AddElement(Pattern& p, Kind kind, std::string_view text = {}) {
  if (p.count == kMaxElements) return void(p.held = false);
  p.elements[p.count++] = {kind, text.data(), text.size()};
}

void AddLiteralByte(Pattern& p, char c) {
  if (p.literalBytes == kMaxLiteralBytes) return void(p.held = false);
  p.literals[p.literalBytes++] = c;
}

void CloseLiteral(Pattern& p) {
  if (p.literalBytes > p.literalStart) {
    AddElement(p, Kind::Literal, {p.literals.data() + p.literalStart, p.literalBytes - p.literalStart});
  }
  p.literalStart = p.literalBytes;
}

// As the formatter reads a run: d and dd the day, ddd and longer a weekday
// name, M and MM the month, MMM and longer a month name, y and yy two
// digits of the year, three y or more the whole year.
Kind FieldKind(char letter, std::size_t run) {
  switch (letter) {
    case 'd':
      return run <= 2 ? Kind::Day : Kind::Weekday;
    case 'M':
      return run <= 2 ? Kind::Month : Kind::MonthName;
    default:
      return run <= 2 ? Kind::ShortYear : Kind::Year;
  }
}

void Split(std::string_view pattern, Pattern& p) {
  WalkDatePattern(
      pattern,
      [&p](char letter, std::size_t run) {
        CloseLiteral(p);
        AddElement(p, FieldKind(letter, run));
      },
      [&p](char c) { AddLiteralByte(p, c); });
  CloseLiteral(p);
}

// Skips blanks at pos; returns how many there were.
std::size_t SkipBlanks(std::string_view s, std::size_t& pos) {
  std::size_t count = 0;
  for (std::size_t next = pos; pos < s.size() && IsBlankChar(NextChar(s, next)); pos = next) ++count;
  return count;
}

// The index after a literal at pos: letters in any letter case, each run
// of blanks in the literal as a run of one or more blanks in the text.
std::size_t MatchLiteral(std::string_view text, std::size_t pos, std::string_view literal) {
  std::size_t j = 0;
  while (j < literal.size()) {
    if (std::size_t at = j; IsBlankChar(NextChar(literal, at))) {
      SkipBlanks(literal, j);
      if (SkipBlanks(text, pos) == 0) return kNone;
      continue;
    }
    if (pos >= text.size()) return kNone;
    if (FoldCase(NextChar(text, pos)) != FoldCase(NextChar(literal, j))) return kNone;
  }
  return pos;
}

// The fields read so far; 0 for one not read yet.
struct Fields {
  int day = 0;
  int month = 0;
  int year = 0;
  std::optional<std::chrono::weekday> weekday;
};

// A field read twice must read the same both times.
bool Set(int& field, int value) {
  if (field != 0 && field != value) return false;
  field = value;
  return true;
}
bool Set(std::optional<std::chrono::weekday>& field, std::chrono::weekday value) {
  if (field && *field != value) return false;
  field = value;
  return true;
}

struct NameFit {
  std::size_t end;
  int index;  // into the month names [0, 11] or the day names [0, 6], Sunday first
};

// Characters that join a weekday to the rest of a date: blanks and the
// commas of the scripts long dates are written in.
bool IsJoiner(std::uint32_t c) {
  return IsBlankChar(c) || c == ',' || c == 0x060C || c == 0x1363 || c == 0x2E41 || c == 0x3001 || c == 0xFF0C;
}

std::string_view WithoutLeadingJoiners(std::string_view s) {
  std::size_t i = 0;
  for (std::size_t next = 0; i < s.size() && IsJoiner(NextChar(s, next)); i = next) {
  }
  return s.substr(i);
}

std::string_view WithoutTrailingJoiners(std::string_view s) {
  std::size_t end = 0;  // after the last character that is no joiner
  for (std::size_t i = 0; i < s.size();) {
    if (!IsJoiner(NextChar(s, i))) end = i;
  }
  return s.substr(0, end);
}

void RemoveElement(Pattern& p, std::size_t k) {
  std::copy(p.elements.begin() + k + 1, p.elements.begin() + p.count, p.elements.begin() + k);
  --p.count;
}

// Removes the first weekday field with its joiners, and the literals
// beyond it when no field lies on that side; false when there is none.
bool LeaveOutWeekday(Pattern& p) {
  std::size_t w = 0;
  while (w < p.count && p.elements[w].kind != Kind::Weekday) ++w;
  if (w == p.count) return false;
  const auto isLiteral = [&p](std::size_t k) { return p.elements[k].kind == Kind::Literal; };
  const bool fieldBefore = std::any_of(p.elements.begin(), p.elements.begin() + w,
                                       [](const Element& e) { return e.kind != Kind::Literal; });
  const bool fieldAfter = std::any_of(p.elements.begin() + w + 1, p.elements.begin() + p.count,
                                      [](const Element& e) { return e.kind != Kind::Literal; });
  // Literals alone beyond the weekday: only the weekday's own words.
  if (!fieldAfter) p.count = w + 1;
  if (!fieldBefore) {
    std::copy(p.elements.begin() + w, p.elements.begin() + p.count, p.elements.begin());
    p.count -= w;
    w = 0;
  }
  RemoveElement(p, w);
  if (w < p.count && isLiteral(w)) {
    p.elements[w].SetText(WithoutLeadingJoiners(p.elements[w].Text()));
    if (p.elements[w].size == 0) RemoveElement(p, w);
  }
  if (w > 0 && isLiteral(w - 1)) {
    p.elements[w - 1].SetText(WithoutTrailingJoiners(p.elements[w - 1].Text()));
    if (p.elements[w - 1].size == 0) RemoveElement(p, w - 1);
  }
  return true;
}

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// Longest end first, in the order found among equals: a few entries, so
// an insertion sort, which needs no buffer.
void SortLongestFirst(NameFit* fits, std::size_t count) {
  for (std::size_t i = 1; i < count; ++i) {
    const NameFit fit = fits[i];
    std::size_t j = i;
    for (; j > 0 && fits[j - 1].end < fit.end; --j) fits[j] = fits[j - 1];
    fits[j] = fit;
  }
}

class Fitter {
 public:
  Fitter(std::string_view text, const Pattern& pattern, const Regional& regional, int currentYear)
      : text_(text), pattern_(pattern), regional_(regional), currentYear_(currentYear) {}

  PatternReading Run() {
    Walk(0, 0, Fields{});
    if (steps_ > kMaxSteps) return {};
    if (reading_.fit == PatternFit::None && otherWeekday_) reading_.fit = PatternFit::OtherWeekday;
    return reading_;
  }

 private:
  // True once a date is found or the budget is spent: the walk stops.
  bool Walk(std::size_t pos, std::size_t k, Fields fields) {
    if (++steps_ > kMaxSteps) return true;
    if (k == pattern_.count) return Finish(pos, fields);
    const Element& e = pattern_.elements[k];
    switch (e.kind) {
      case Kind::Literal: {
        const std::size_t end = MatchLiteral(text_, pos, e.Text());
        return end != kNone && Walk(end, k + 1, fields);
      }
      case Kind::MonthName:
      case Kind::Weekday:
        return Names(pos, k, fields);
      default:
        return Number(pos, k, fields);
    }
  }

  // Day and month take one or two digits, a two-digit year two, a whole
  // year one to four; the longest run first.
  bool Number(std::size_t pos, std::size_t k, const Fields& fields) {
    const Kind kind = pattern_.elements[k].kind;
    const std::size_t most = kind == Kind::Year ? 4 : 2;
    const std::size_t least = kind == Kind::ShortYear ? 2 : 1;
    std::size_t digits = 0;
    while (digits < most && pos + digits < text_.size() && IsDigit(text_[pos + digits])) ++digits;
    for (std::size_t n = digits; n >= least && n > 0; --n) {
      int value = 0;
      for (std::size_t i = pos; i < pos + n; ++i) value = value * 10 + (text_[i] - '0');
      if (kind == Kind::ShortYear || (kind == Kind::Year && n <= 2)) {
        value = YearOfTwoDigits(value);
      } else if (kind == Kind::Year && value < 100) {
        continue;  // before the range; 0 would read as no year at all
      }
      Fields next = fields;
      int& field = kind == Kind::Day ? next.day : kind == Kind::Month ? next.month : next.year;
      if (Set(field, value) && Walk(pos + n, k + 1, next)) return true;
    }
    return false;
  }

  // Every full name, abbreviation and abbreviation without its final dot
  // that starts the text at pos, tried longest first.
  bool Names(std::size_t pos, std::size_t k, const Fields& fields) {
    const bool month = pattern_.elements[k].kind == Kind::MonthName;
    const std::string* full = month ? regional_.monthNames.data() : regional_.dayNames.data();
    const std::string* abbrevs = month ? regional_.monthAbbrevs.data() : regional_.dayAbbrevs.data();
    const int count = month ? 12 : 7;
    if (pos == text_.size()) return false;
    const char first = AsciiLower(text_[pos]);
    std::array<NameFit, 36> fits;
    std::size_t found = 0;
    const auto tryName = [&](std::string_view name, int index) {
      // Most names differ from the text in their first byte.
      if (name.empty() || (AsciiLower(name[0]) != first && IsAscii(first) && IsAscii(name[0]))) return;
      const std::size_t end = MatchLetters(text_, pos, name);
      for (std::size_t f = 0; f < found; ++f) {
        if (fits[f].end == end && fits[f].index == index) return;
      }
      if (end != kNone) fits[found++] = {end, index};
    };
    for (int v = 0; v < count; ++v) {
      tryName(full[v], v);
      tryName(abbrevs[v], v);
      if (const std::string_view bare = WithoutFinalDot(abbrevs[v]); bare.size() < abbrevs[v].size()) {
        tryName(bare, v);
      }
    }
    SortLongestFirst(fits.data(), found);
    for (std::size_t f = 0; f < found; ++f) {
      Fields next = fields;
      const bool set = month ? Set(next.month, fits[f].index + 1)
                             : Set(next.weekday, std::chrono::weekday{static_cast<unsigned>(fits[f].index)});
      if (set && Walk(fits[f].end, k + 1, next)) return true;
    }
    return false;
  }

  // The pattern is used up at pos: the text ends there or goes on with
  // blanks and a digit.
  bool Finish(std::size_t pos, const Fields& fields) {
    if (pos < text_.size() && (SkipBlanks(text_, pos) == 0 || pos == text_.size() || !IsDigit(text_[pos]))) {
      return false;
    }
    if (fields.day == 0 || fields.month == 0) return false;
    const auto date = MakeDateTime(fields.year != 0 ? fields.year : currentYear_, static_cast<unsigned>(fields.month),
                                   static_cast<unsigned>(fields.day));
    if (!date) return false;
    if (fields.weekday && *fields.weekday != WeekdayOf(*date)) {
      otherWeekday_ = true;
      return false;
    }
    reading_ = {PatternFit::Date, *date, pos};
    return true;
  }

  std::string_view text_;
  const Pattern& pattern_;
  const Regional& regional_;
  int currentYear_;
  int steps_ = 0;
  bool otherWeekday_ = false;
  PatternReading reading_;
};

// After a text's leading digits, which an opening number field takes
// (all of them, or the next character is a digit too), comes the
// pattern's next character when that is plain punctuation.
bool NextLiteralFits(std::string_view text, char next) {
  const auto u = static_cast<unsigned char>(next);
  const bool punctuation = u > ' ' && u < 0x7F && !IsDigit(next) && !IsAsciiLetter(next) && next != '\'';
  if (!punctuation) return true;
  std::size_t n = 0;
  while (n < text.size() && IsDigit(text[n])) ++n;
  return n < text.size() && text[n] == next;
}

template <std::size_t N>
bool AnyOpensWithDigit(const std::array<std::string, N>& names) {
  return std::any_of(names.begin(), names.end(), [](const std::string& n) { return !n.empty() && IsDigit(n[0]); });
}

// Whether the text's first character settles at once that it cannot fit
// a pattern that opens with a field: a number field wants a digit, and a
// name field no digit unless a name opens with one. Spares splitting the
// pattern for the texts of other forms.
bool OpensOtherwise(std::string_view text, std::string_view pattern, const Regional& regional) {
  if (text.empty() || pattern.empty()) return false;
  const char c = pattern[0];
  if (c != 'd' && c != 'M' && c != 'y') return false;
  std::size_t run = 1;
  while (run < pattern.size() && pattern[run] == c) ++run;
  const bool digit = IsDigit(text[0]);
  if (c == 'y' || run <= 2) return !digit || (run < pattern.size() && !NextLiteralFits(text, pattern[run]));
  if (!digit) return false;
  if (c == 'M') return !AnyOpensWithDigit(regional.monthNames) && !AnyOpensWithDigit(regional.monthAbbrevs);
  return !AnyOpensWithDigit(regional.dayNames) && !AnyOpensWithDigit(regional.dayAbbrevs);
}

}  // namespace

PatternReading ReadByPattern(std::string_view text, std::string_view pattern, const Regional& regional,
                             int currentYear) {
  if (OpensOtherwise(text, pattern, regional)) return {};
  Pattern p;
  Split(pattern, p);
  if (!p.held) return {};
  return Fitter(text, p, regional, currentYear).Run();
}

PatternReading ReadByPatternWithoutWeekday(std::string_view text, std::string_view pattern,
                                           const Regional& regional, int currentYear) {
  Pattern p;
  Split(pattern, p);
  if (!p.held || !LeaveOutWeekday(p)) return {};
  return Fitter(text, p, regional, currentYear).Run();
}

}  // namespace tolvane
