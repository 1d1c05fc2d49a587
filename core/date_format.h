// Writing a date in one of the three named formats of the regional settings.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/calendar.h"
#include "core/regional.h"

namespace tolvane {

// The named formats "Short Date" (the regional short pattern), "Medium
// Date" (dd-MMM-yy) and "Long Date" (the regional long pattern).
enum class DateStyle { Short, Medium, Long };
// The medium date's pattern, the same under every regional setting.
inline constexpr std::string_view kMediumPattern = "dd-MMM-yy";
inline constexpr std::size_t kDateStyleCount = 3;
constexpr std::size_t Index(DateStyle style) { return static_cast<std::size_t>(style); }
static_assert(Index(DateStyle::Long) + 1 == kDateStyleCount, "Long is the last style");
// Every style in order: kDateStyles[Index(s)] == s.
inline constexpr std::array<DateStyle, kDateStyleCount> kDateStyles{DateStyle::Short, DateStyle::Medium,
                                                                    DateStyle::Long};
static_assert(Index(kDateStyles[0]) == 0 && Index(kDateStyles[1]) == 1 && Index(kDateStyles[2]) == 2);

// Walks a date pattern (the letters of regional.h) as the formatter reads
// it: onField(letter, run) for each run of d, M or y, however long;
// onLiteral(c) for each other character shown, with quoting resolved
// (text in single quotes stands as it is, '' is one quote, an unclosed
// quote runs to the end). The writer, the step list and the pattern
// reader all read patterns through it, so they read them alike.
template <typename OnField, typename OnLiteral>
void WalkDatePattern(std::string_view pattern, OnField&& onField, OnLiteral&& onLiteral) {
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == 'd' || c == 'M' || c == 'y') {
      std::size_t run = 1;
      while (i + run < pattern.size() && pattern[i + run] == c) ++run;
      onField(c, run);
      i += run;
    } else if (c != '\'') {
      onLiteral(c);
      ++i;
    } else if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
      onLiteral('\'');
      i += 2;
    } else {
      for (++i; i < pattern.size(); ++i) {
        if (pattern[i] != '\'') {
          onLiteral(pattern[i]);
        } else if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
          onLiteral('\'');
          ++i;
        } else {
          ++i;
          break;
        }
      }
    }
  }
}

// The date in the style; the date only, never a time.
std::string FormatDate(DateTime d, DateStyle style, const Regional& regional);
// The same, appended to out (no allocation once out has the capacity).
void AppendFormattedDate(std::string& out, DateTime d, DateStyle style, const Regional& regional);

// A date style's pattern read once into a list of steps, for callers that
// write many dates under one style (tolvane-calc --batch): it writes what
// AppendFormattedDate writes, straight into the caller's buffer, without
// reading the pattern again.
class DateFormatter {
 public:
  DateFormatter(DateStyle style, const Regional& regional);

  // The most Write can write: out must have room for that many chars. It
  // includes kSlack, which Write may fill with bytes past the end it
  // returns, since it copies texts in whole blocks.
  std::size_t MaxLength() const { return (maxLength_ > kDayText ? maxLength_ : kDayText) + kSlack; }
  static constexpr std::size_t kSlack = 16;

  // Writes d, whose calendar date is c, at out; returns the end.
  char* Write(char* out, DateTime d, const CivilDay& c) const;
  char* Write(char* out, DateTime d) const { return Write(out, d, CivilFromDays(d.days)); }

 private:
  // Day2 and Month2 zero-padded to two digits.
  enum class Kind : std::uint8_t {
    Text, Day, Day2, Month, Month2, Year2, Year4, DayName, DayAbbrev, MonthName, MonthAbbrev
  };
  struct Step {
    Kind kind;
    std::uint16_t size;  // Text: its length
    std::uint32_t at;    // Text: where in texts_
  };
  struct Name {
    std::uint32_t at;  // in texts_
    std::uint32_t size;
  };
  void AddText(std::string_view text);
  void AddField(char letter, std::size_t run);
  template <std::size_t N>
  std::array<Name, N> AddNames(const std::array<std::string, N>& names);
  char* Put(char* out, std::size_t at, std::size_t size) const;
  char* WriteStep(const Step& step, char* out, DateTime d, unsigned year, unsigned month, unsigned day) const;
  void BuildDayTexts();

  // A pattern without weekday names and of at most kDayText chars is
  // written ahead for every month and day, with the year left to fill in:
  // a date is then one block copy and its year's digits.
  static constexpr std::size_t kDayText = 32;
  struct DayText {
    char text[kDayText];
    std::uint8_t size;
    std::uint8_t yearCount;      // year fields, [0, 2]
    std::uint8_t yearAt[2];      // where each year field starts
    bool fourDigits[2];          // yyyy, or yy
  };
  std::vector<DayText> dayTexts_;  // [(month - 1) * 31 + day - 1]; empty: written step by step

  std::vector<Step> steps_;
  // The literal texts and the names, each followed by kSlack spare bytes
  // for Put's block copies.
  std::string texts_;
  std::array<Name, 12> monthNames_{}, monthAbbrevs_{};
  std::array<Name, 7> dayNames_{}, dayAbbrevs_{};  // by DayNameIndex
  std::size_t maxLength_ = 0;
};

// The date as ISO 8601 writes it, the same under any regional settings:
// YYYY-MM-DD with a four-digit year (0100-01-01), and with withTime the
// time of day after it, YYYY-MM-DDTHH:MM:SS. Appended to out.
void AppendIsoDate(std::string& out, DateTime d, bool withTime);

}  // namespace tolvane
