// The three named date formats, written from a date pattern of the
// letters d, M and y (see regional.h) straight into the caller's string.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "core/date_format.h"

#include "core/conversions.h"

namespace tolvane {

namespace {

// Collects the formatted text on the stack and hands it to the string in
// one append for a date of ordinary length, instead of a call per
// character; longer texts (long names, long literals) go out in pieces.
class DateWriter {
 public:
  explicit DateWriter(std::string& out) : out_(out) {}

  void Put(char c) {
    if (size_ == chars_.size()) Flush();
    chars_[size_++] = c;
  }

  void Put(std::string_view text) {
    if (text.size() > chars_.size() - size_) {
      Flush();
      if (text.size() > chars_.size()) return void(out_.append(text));
    }
    std::memcpy(chars_.data() + size_, text.data(), text.size());
    size_ += text.size();
  }

  // value in decimal, zero-padded to at least width digits; value is
  // [0, 99999] and width [1, 4], so five places suffice. Two digits at a
  // time: a date's numbers are mostly one or two pairs.
  void Number(unsigned value, std::size_t width) {
    std::size_t n = value >= 10000 ? 5 : value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
    if (n < width) n = width;
    if (chars_.size() - size_ < n) Flush();
    size_ += n;
    char* digit = chars_.data() + size_;
    for (; n >= 2; n -= 2, value /= 100) {
      digit -= 2;
      std::memcpy(digit, &kDigitPairs[2 * (value % 100)], 2);
    }
    if (n == 1) *--digit = static_cast<char>('0' + value % 10);
  }

  // Hands what is collected to the string; the owner calls it once more
  // at the end.
  void Flush() {
    out_.append(chars_.data(), size_);
    size_ = 0;
  }

 private:
  std::string& out_;
  std::array<char, 64> chars_;
  std::size_t size_ = 0;
};

struct DateParts {
  DateTime date;   // for the weekday, which only names need
  unsigned year;   // [100, 9999]
  unsigned month;  // [1, 12]
  unsigned day;    // [1, 31]
};

std::size_t DayIndex(const DateParts& p) { return DayNameIndex(WeekdayOf(p.date)); }

void AppendField(DateWriter& out, char letter, std::size_t run, const DateParts& p, const Regional& regional) {
  switch (letter) {
    case 'd':
      if (run <= 2) out.Number(p.day, run);
      else out.Put(run == 3 ? regional.dayAbbrevs[DayIndex(p)] : regional.dayNames[DayIndex(p)]);
      break;
    case 'M':
      if (run <= 2) out.Number(p.month, run);
      else out.Put(run == 3 ? regional.monthAbbrevs[p.month - 1] : regional.monthNames[p.month - 1]);
      break;
    default:  // 'y': one or two letters give the last two digits, more the whole year
      if (run <= 2) out.Number(p.year % 100, 2);
      else out.Number(p.year, 4);
      break;
  }
}

void AppendPattern(DateWriter& out, std::string_view pattern, const DateParts& p, const Regional& regional) {
  // Runs longer than four read as the longest form.
  const auto field = [&](char letter, std::size_t run) {
    AppendField(out, letter, letter == 'y' ? run : (run > 4 ? 4 : run), p, regional);
  };
  WalkDatePattern(pattern, field, [&out](char c) { out.Put(c); });
}

// A value outside the enumeration, which no caller makes, reads as Short.
std::string_view PatternOf(DateStyle style, const Regional& regional) {
  switch (style) {
    case DateStyle::Medium:
      return kMediumPattern;
    case DateStyle::Long:
      return regional.longDatePattern;
    case DateStyle::Short:
      break;
  }
  return regional.shortDatePattern;
}

}  // namespace

DateFormatter::DateFormatter(DateStyle style, const Regional& regional)
    : monthNames_(AddNames(regional.monthNames)),
      monthAbbrevs_(AddNames(regional.monthAbbrevs)),
      dayNames_(AddNames(regional.dayNames)),
      dayAbbrevs_(AddNames(regional.dayAbbrevs)) {
  WalkDatePattern(
      PatternOf(style, regional), [this](char letter, std::size_t run) { AddField(letter, run); },
      [this](char c) { AddText(std::string_view(&c, 1)); });
  if (!steps_.empty() && steps_.back().kind == Kind::Text) texts_.append(kSlack, '\0');
  BuildDayTexts();
}

// Each month and day written with the steps in a leap year, and where
// its year fields fell.
void DateFormatter::BuildDayTexts() {
  int years = 0;
  for (const Step& step : steps_) {
    if (step.kind == Kind::DayName || step.kind == Kind::DayAbbrev) return;
    years += step.kind == Kind::Year2 || step.kind == Kind::Year4;
  }
  if (maxLength_ > kDayText || years > 2) return;
  dayTexts_.resize(12 * 31);
  for (unsigned month = 1; month <= 12; ++month) {
    for (unsigned day = 1; day <= 31; ++day) {
      DayText& t = dayTexts_[(month - 1) * 31 + day - 1];
      char buffer[kDayText + kSlack];
      char* out = buffer;
      t.yearCount = 0;
      for (const Step& step : steps_) {
        if (step.kind == Kind::Year2 || step.kind == Kind::Year4) {
          t.yearAt[t.yearCount] = static_cast<std::uint8_t>(out - buffer);
          t.fourDigits[t.yearCount++] = step.kind == Kind::Year4;
        }
        out = WriteStep(step, out, DateTime{}, 2000, month, day);  // no weekday name is asked for
      }
      t.size = static_cast<std::uint8_t>(out - buffer);
      std::memcpy(t.text, buffer, kDayText);
    }
  }
}

template <std::size_t N>
std::array<DateFormatter::Name, N> DateFormatter::AddNames(const std::array<std::string, N>& names) {
  std::array<Name, N> refs;
  for (std::size_t k = 0; k < N; ++k) {
    refs[k] = {static_cast<std::uint32_t>(texts_.size()), static_cast<std::uint32_t>(names[k].size())};
    texts_.append(names[k]).append(kSlack, '\0');
  }
  return refs;
}

// Joined to the step before when that is text too; a text step's slack
// follows it when the next step is a field.
void DateFormatter::AddText(std::string_view text) {
  if (steps_.empty() || steps_.back().kind != Kind::Text) {
    steps_.push_back({Kind::Text, 0, static_cast<std::uint32_t>(texts_.size())});
  }
  texts_.append(text);
  steps_.back().size = static_cast<std::uint16_t>(steps_.back().size + text.size());
  maxLength_ += text.size();
}

void DateFormatter::AddField(char letter, std::size_t run) {
  if (!steps_.empty() && steps_.back().kind == Kind::Text) texts_.append(kSlack, '\0');
  const auto longest = [](const auto& names) {
    std::uint32_t n = 0;
    for (const Name& name : names) n = std::max(n, name.size);
    return n;
  };
  if (letter == 'y') {
    steps_.push_back({run <= 2 ? Kind::Year2 : Kind::Year4, 0, 0});
    maxLength_ += 4;
    return;
  }
  if (run > 4) run = 4;  // runs longer than four read as the longest form
  const bool day = letter == 'd';
  if (run <= 2) {
    steps_.push_back({day ? (run == 2 ? Kind::Day2 : Kind::Day) : (run == 2 ? Kind::Month2 : Kind::Month), 0, 0});
    maxLength_ += 2;
  } else if (day) {
    steps_.push_back({run == 3 ? Kind::DayAbbrev : Kind::DayName, 0, 0});
    maxLength_ += longest(run == 3 ? dayAbbrevs_ : dayNames_);
  } else {
    steps_.push_back({run == 3 ? Kind::MonthAbbrev : Kind::MonthName, 0, 0});
    maxLength_ += longest(run == 3 ? monthAbbrevs_ : monthNames_);
  }
}

// A text of the pool: short ones as one block of kSlack bytes, which the
// pool and the caller's room both hold, longer ones as they are.
char* DateFormatter::Put(char* out, std::size_t at, std::size_t size) const {
  if (size <= kSlack) std::memcpy(out, texts_.data() + at, kSlack);
  else std::memcpy(out, texts_.data() + at, size);
  return out + size;
}

namespace {

// [0, 99] in two digits.
char* PutPair(char* out, unsigned value) {
  std::memcpy(out, &kDigitPairs[2 * value], 2);
  return out + 2;
}

// [0, 99] without a leading zero.
char* PutSmall(char* out, unsigned value) {
  if (value >= 10) return PutPair(out, value);
  *out = static_cast<char>('0' + value);
  return out + 1;
}

}  // namespace

char* DateFormatter::WriteStep(const Step& step, char* out, DateTime d, unsigned year, unsigned month,
                               unsigned day) const {
  switch (step.kind) {
    case Kind::Text:
      return Put(out, step.at, step.size);
    case Kind::Day:
      return PutSmall(out, day);
    case Kind::Day2:
      return PutPair(out, day);
    case Kind::Month:
      return PutSmall(out, month);
    case Kind::Month2:
      return PutPair(out, month);
    case Kind::Year2:
      return PutPair(out, year % 100);
    case Kind::Year4:
      return PutPair(PutPair(out, year / 100), year % 100);
    case Kind::DayName:
    case Kind::DayAbbrev: {
      const auto& names = step.kind == Kind::DayName ? dayNames_ : dayAbbrevs_;
      const Name& name = names[DayNameIndex(WeekdayOf(d))];
      return Put(out, name.at, name.size);
    }
    case Kind::MonthName:
    case Kind::MonthAbbrev: {
      const Name& name = (step.kind == Kind::MonthName ? monthNames_ : monthAbbrevs_)[month - 1];
      return Put(out, name.at, name.size);
    }
  }
  return out;
}

char* DateFormatter::Write(char* out, DateTime d, const CivilDay& c) const {
  const auto year = static_cast<unsigned>(c.year);  // [100, 9999]
  const unsigned month = c.month;
  const unsigned day = c.day;
  if (!dayTexts_.empty()) {
    const DayText& t = dayTexts_[(month - 1) * 31 + day - 1];
    std::memcpy(out, t.text, kDayText);
    for (unsigned k = 0; k < t.yearCount; ++k) {
      char* at = out + t.yearAt[k];
      if (t.fourDigits[k]) at = PutPair(at, year / 100);
      PutPair(at, year % 100);
    }
    return out + t.size;
  }
  for (const Step& step : steps_) out = WriteStep(step, out, d, year, month, day);
  return out;
}

void AppendFormattedDate(std::string& out, DateTime d, DateStyle style, const Regional& regional) {
  const CivilDay c = CivilFromDays(d.days);
  const DateParts parts{d, static_cast<unsigned>(c.year), c.month, c.day};
  DateWriter writer(out);
  AppendPattern(writer, PatternOf(style, regional), parts, regional);
  writer.Flush();
}

void AppendIsoDate(std::string& out, DateTime d, bool withTime) {
  const CivilDay c = CivilFromDays(d.days);
  DateWriter writer(out);
  writer.Number(static_cast<unsigned>(c.year), 4);
  writer.Put('-');
  writer.Number(c.month, 2);
  writer.Put('-');
  writer.Number(c.day, 2);
  if (withTime) {
    const auto seconds = static_cast<unsigned>(d.seconds);  // [0, 86399]
    writer.Put('T');
    writer.Number(seconds / 3600, 2);
    writer.Put(':');
    writer.Number(seconds / 60 % 60, 2);
    writer.Put(':');
    writer.Number(seconds % 60, 2);
  }
  writer.Flush();
}

std::string FormatDate(DateTime d, DateStyle style, const Regional& regional) {
  std::string out;
  AppendFormattedDate(out, d, style, regional);
  return out;
}

}  // namespace tolvane
