#include "core/calculation.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "core/business_calendar.h"
#include "core/civil.h"
#include "core/conversions.h"
#include "core/date_format.h"
#include "core/date_text.h"
#include "core/utf8_letters.h"

namespace tolvane {
namespace {

// The count is accepted strictly inside (-10000, 10000): 9999.5 passes and
// rounds to 10000, although the message words the range as -9999..9999.
constexpr double kCountLimit = 10000.0;

const Regional& UsEnglish() {
  static const Regional regional;
  return regional;
}

// A result line put together on the stack and handed to its string in one
// append, since the lines are written for every calculation. 64 characters
// hold the longest line, two 32-bit numbers and the words around them;
// anything that would not fit is left out rather than written out of
// bounds.
class LineBuilder {
 public:
  // A string literal: its length is known here, so the copy is inlined.
  template <std::size_t N>
  LineBuilder& Text(const char (&text)[N]) {
    constexpr std::size_t length = N - 1;
    if (length <= chars_.size() - size_) {
      std::memcpy(chars_.data() + size_, text, length);
      size_ += length;
    }
    return *this;
  }

  // Plain decimal digits, '-' ahead of a negative number.
  LineBuilder& Number(std::int32_t n) {
    char* const last = chars_.data() + chars_.size();
    const auto [end, ec] = std::to_chars(chars_.data() + size_, last, n);
    if (ec == std::errc{}) size_ = static_cast<std::size_t>(end - chars_.data());
    return *this;
  }

  void AppendTo(std::string& out) const { out.append(chars_.data(), size_); }

 private:
  std::array<char, 64> chars_;
  std::size_t size_ = 0;
};

void ResetOutcome(CalcOutcome& out) {
  out.ok = false;
  out.lineCount = 0;
  for (std::string& line : out.lines) line.clear();
  out.message = Message::None;
  out.focus = Field::None;
  out.copyToClipboard = false;
  out.initDateWritten = false;
  out.intervalWritten = false;
}

void Reject(CalcOutcome& out, Message message, Field focus) {
  out.message = message;
  out.focus = focus;
}

// A count as it is mostly typed: blanks, an optional sign, one to four
// digits and blanks. Such a text is numeric under any decimal separator,
// both readers in ReadCount give its own value, and it is inside the
// range, so it needs neither of them. nullopt for any other text.
std::optional<std::int16_t> PlainCount(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t firstDigit = i;
  int value = 0;
  for (; i < text.size() && letters::IsDigit(text[i]); ++i) {
    if (i - firstDigit == 4) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  if (i == firstDigit) return std::nullopt;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return std::nullopt;
  return static_cast<std::int16_t>(negative ? -value : value);
}

// The count text rounded to a whole number, or nullopt when it is rejected:
// not numeric, unreadable or not strictly between -10000 and 10000. A
// numeric text holds the regional separator at most once and no full stop
// beside another separator, so with that one separator made a full stop
// LeadingNumber reads the number the user wrote ("1,5" is 1.5 under a
// comma).
std::optional<std::int16_t> ReadCount(std::string_view countText, const Regional& regional) {
  if (auto plain = PlainCount(countText)) return plain;
  const std::string& separator = regional.decimalSeparator;
  if (!IsNumericText(countText, separator)) return std::nullopt;
  std::optional<double> value;
  if (const std::size_t at = countText.find(separator); separator != "." && !separator.empty() &&
                                                                at != std::string_view::npos) {
    // Put together rather than replaced in place: GCC 12 warns of an
    // overlap inside std::string::replace that cannot happen.
    std::string text(countText.substr(0, at));
    text += '.';
    text += countText.substr(at + separator.size());
    value = LeadingNumber(text);
  } else {
    value = LeadingNumber(countText);
  }
  if (!value || !(*value > -kCountLimit && *value < kCountLimit)) return std::nullopt;
  return RoundToInt16(*value);
}

// The year of a date in the range and its 1 January, from the date's day
// of the year.
struct YearStart {
  int year;
  DateTime first;
};
YearStart YearStartOf(DateTime d) {
  const CivilDay c = CivilFromDays(d.days);
  return {c.year, DateTime{d.days - static_cast<std::int32_t>(c.dayOfYear), 0}};
}

// The start moved by count units; nullopt when no unit is chosen, as for a
// result outside the range.
std::optional<DateTime> AddCount(const CalcInput& in, std::int32_t count, DateTime start) {
  if (!in.unit) return std::nullopt;
  return MoveByCount(*in.unit, count, start, in.calendar);
}

// Why a count of business days that left the range did: days are left
// that way but no business day among them (one step already fails), or
// no day is left at all, or too few business days.
Message RangeMessageOf(const CalcInput& in, std::int32_t count, DateTime start) {
  if (in.unit != Unit::Weekdays || in.calendar == nullptr || count == 0) return Message::Range;
  const bool daysLeft = count > 0 ? start.days < kLastDayNumber : start.days > kFirstDayNumber;
  if (daysLeft && !in.calendar->Walk(count > 0 ? 1 : -1, start)) return Message::NoBusinessDay;
  return Message::Range;
}

// The template with %1 and %2 replaced by the numbers (see ResultTexts),
// appended to out: no allocation once out has the capacity.
void AppendFilled(std::string& out, std::string_view pattern, std::int32_t first, std::int32_t second) {
  std::size_t i = 0;
  while (i < pattern.size()) {
    const std::size_t mark = pattern.find('%', i);
    if (mark == std::string_view::npos || mark + 1 == pattern.size()) break;
    const char which = pattern[mark + 1];
    if (which != '1' && which != '2') {
      out.append(pattern.substr(i, mark + 1 - i));
      i = mark + 1;
      continue;
    }
    out.append(pattern.substr(i, mark - i));
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, which == '1' ? first : second);
    out.append(digits, ec == std::errc{} ? static_cast<std::size_t>(end - digits) : 0);
    i = mark + 2;
  }
  out.append(pattern.substr(i));
}

// Result line texts in Interval mode: the date, its week and its day of year.
void WriteIntervalLines(const CalcInput& in, const Regional& regional, DateTime result, CalcOutcome& out) {
  AppendFormattedDate(out.lines[0], result, in.dateStyle, regional);
  const auto [year, first] = YearStartOf(result);
  LineBuilder week;
  week.Text("Week ").Number(CalendarWeeksBetween(first, result)).Text(" of year ").Number(year);
  week.AppendTo(out.lines[1]);
  LineBuilder day;
  day.Text("Day ").Number(DaysBetween(first, result)).Text(" of year ").Number(year);
  day.AppendTo(out.lines[2]);
  out.lineCount = 3;
}

// Result line texts in End Date mode: signed days, then signed weeks and
// unsigned remaining days. The remainder is the days from the start to the
// end moved back by the whole weeks, which is the distance less 7 per week.
void WriteEndDateLines(DateTime start, DateTime end, CalcOutcome& out) {
  std::int32_t days = DaysBetween(start, end);
  std::int32_t weeks = WeeksBetween(start, end);
  std::int32_t rest = days - 7 * weeks;
  LineBuilder dayLine;
  dayLine.Number(days).Text(" days");
  dayLine.AppendTo(out.lines[0]);
  LineBuilder weekLine;
  weekLine.Number(weeks).Text(" weeks and ").Number(std::abs(rest)).Text(" days");
  weekLine.AppendTo(out.lines[1]);
  out.lineCount = 2;
}

// The lines above with the words of texts in place of the English ones,
// written over them: the same numbers, filled into the templates. Out of
// line, so that the English lines, which tolvane-calc writes for every
// line of a batch, keep their short path.
[[gnu::noinline]] void RewriteLines(const ResultTexts& texts, Mode mode, CalcOutcome& out) {
  if (mode == Mode::EndDate) {
    const std::int32_t days = DaysBetween(out.start, out.result);
    const std::int32_t weeks = WeeksBetween(out.start, out.result);
    out.lines[0].clear();
    AppendFilled(out.lines[0], texts.days, days, 0);
    out.lines[1].clear();
    AppendFilled(out.lines[1], texts.weeksAndDays, weeks, std::abs(days - 7 * weeks));
    return;
  }
  const auto [year, first] = YearStartOf(out.result);
  out.lines[1].clear();
  AppendFilled(out.lines[1], texts.weekOfYear, CalendarWeeksBetween(first, out.result), year);
  out.lines[2].clear();
  AppendFilled(out.lines[2], texts.dayOfYear, DaysBetween(first, out.result), year);
}

}  // namespace

std::string_view MessageText(Message m, const ResultTexts& texts) {
  switch (m) {
    case Message::Date:
      return texts.dateMessage;
    case Message::Number:
      return texts.numberMessage;
    case Message::Range:
      return texts.rangeMessage;
    case Message::NoBusinessDay:
      return texts.noBusinessDayMessage;
    case Message::None:
      break;
  }
  return {};
}

std::optional<DateTime> MoveByCount(Unit unit, std::int32_t count, DateTime start, const BusinessCalendar* calendar) {
  if (unit == Unit::Weekdays) {
    static const BusinessCalendar mondayToFriday;
    return (calendar != nullptr ? *calendar : mondayToFriday).Walk(count, start);
  }
  return AddToDate(unit, count, start);
}

namespace {

// [0, 9999] in plain decimal, two digits at a time.
inline char* PutNumber(char* out, unsigned n) {
  if (n < 10) {
    *out = static_cast<char>('0' + n);
    return out + 1;
  }
  if (n < 100) {
    std::memcpy(out, &kDigitPairs[2 * n], 2);
    return out + 2;
  }
  if (n < 1000) {
    *out = static_cast<char>('0' + n / 100);
    std::memcpy(out + 1, &kDigitPairs[2 * (n % 100)], 2);
    return out + 3;
  }
  std::memcpy(out, &kDigitPairs[2 * (n / 100)], 2);
  std::memcpy(out + 2, &kDigitPairs[2 * (n % 100)], 2);
  return out + 4;
}

}  // namespace

IntervalLines::IntervalLines(DateStyle style, const Regional& regional) : date_(style, regional) {
  const auto lead = [](Lead& l, const char* word, unsigned n) {
    std::memset(l.text, 0, sizeof l.text);
    char* end = l.text;
    for (const char* w = word; *w != '\0'; ++w) *end++ = *w;
    end = PutNumber(end, n);
    for (const char* w = " of year "; *w != '\0'; ++w) *end++ = *w;
    l.size = static_cast<std::size_t>(end - l.text);
  };
  for (unsigned w = 0; w < weekLeads_.size(); ++w) lead(weekLeads_[w], "Week ", w);
  for (unsigned d = 0; d < dayLeads_.size(); ++d) lead(dayLeads_[d], "Day ", d);
}

// The week is CalendarWeeksBetween(1 January, result): the Sundays after
// 1 January up to the result, which is the day of the year plus the
// weekday of 1 January (0 Sunday), over 7.
char* IntervalLines::Write(char* out, DateTime result, char separator) const {
  const CivilDay c = CivilFromDays(result.days);
  const std::int32_t first = result.days - static_cast<std::int32_t>(c.dayOfYear);
  const unsigned firstWeekday = WeekdayOfDay(first).c_encoding();  // [0, 6], 0 Sunday
  const auto year = static_cast<unsigned>(c.year);
  out = date_.Write(out, result, c);
  *out++ = separator;
  const Lead& week = weekLeads_[(c.dayOfYear + firstWeekday) / 7];
  std::memcpy(out, week.text, sizeof week.text);
  out = PutNumber(out + week.size, year);
  *out++ = separator;
  const Lead& day = dayLeads_[c.dayOfYear];
  std::memcpy(out, day.text, sizeof day.text);
  return PutNumber(out + day.size, year);
}

void Calculate(const CalcInput& in, CalcOutcome& out) {
  ResetOutcome(out);
  const Regional& regional = in.regional != nullptr ? *in.regional : UsEnglish();
  std::optional<DateTime> start = ReadDateText(in.startText, regional, in.currentYear);
  if (!start) return Reject(out, Message::Date, Field::Start);
  out.initDateWritten = true;
  out.initDate.assign(in.startText);
  if (in.mode == Mode::EndDate) {
    std::optional<DateTime> end = ReadDateText(in.endDate, regional, in.currentYear);
    if (!end) return Reject(out, Message::Date, Field::End);
    WriteEndDateLines(*start, *end, out);
    out.result = *end;
    if (in.businessDaysLine) {
      const BusinessCalendar mondayToFriday;
      const BusinessCalendar& calendar = in.calendar != nullptr ? *in.calendar : mondayToFriday;
      AppendFilled(out.lines[2], (in.texts != nullptr ? *in.texts : kEnglishTexts).businessDays,
                   calendar.BusinessDaysBetween(*start, *end), 0);
      out.lineCount = 3;
    }
  } else {
    std::optional<std::int16_t> count = ReadCount(in.countText, regional);
    if (!count) return Reject(out, Message::Number, Field::Count);
    out.intervalWritten = true;
    out.interval.assign(in.countText);
    std::optional<DateTime> result = AddCount(in, *count, *start);
    if (!result) return Reject(out, RangeMessageOf(in, *count, *start), Field::None);
    WriteIntervalLines(in, regional, *result, out);
    out.result = *result;
  }
  out.start = *start;
  out.ok = true;
  out.copyToClipboard = in.clipCopy;
  if (in.texts != nullptr) RewriteLines(*in.texts, in.mode, out);
}

CalcOutcome Calculate(const CalcInput& in) {
  CalcOutcome out;
  Calculate(in, out);
  return out;
}

}  // namespace tolvane
