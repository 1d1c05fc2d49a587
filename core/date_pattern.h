// Reading a date text by one of the date patterns the formatter writes
// with, so that every date the program shows reads back, whatever words,
// names and punctuation the locale puts around its numbers.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/calendar.h"
#include "core/regional.h"

namespace tolvane {

enum class PatternFit {
  None,          // the text does not have the pattern's form
  Date,          // it does, and names a date in the range
  OtherWeekday,  // it does, but its weekday is not the date's own
};

struct PatternReading {
  PatternFit fit = PatternFit::None;
  DateTime date{};      // with Date: the date, at midnight
  std::size_t end = 0;  // with Date: where the time of day starts, or the text's size
};

// Reads the start of text by pattern (the letters of regional.h): number
// fields take one or two digits (yy two, yyyy one to four, two-digit
// years in 1930..2029), name fields the regional full or abbreviated
// names in any letter case (longest first, so names holding digits, blanks
// or punctuation are read whole), weekday fields a weekday name that must
// be the date's own; literal text matches in any letter case, any run of
// blanks as any run of blanks. The date must end the text or be followed
// by blanks and a digit (a time of day, for the caller to read). Where
// names make the text fit more than one way, the first fit that names a
// date wins. A pattern without a year takes currentYear. Never throws;
// text and pattern of any length, in any bytes, give a reading.
PatternReading ReadByPattern(std::string_view text, std::string_view pattern, const Regional& regional,
                             int currentYear);

// The same by the pattern without its weekday field, as a long date is
// typed without its weekday ("2024年3月15日", "2024. március 15."): the
// commas and blanks that join the weekday to the date go with it, and so
// does literal text beyond it at either end of the pattern. None for a
// pattern without a weekday field.
PatternReading ReadByPatternWithoutWeekday(std::string_view text, std::string_view pattern,
                                           const Regional& regional, int currentYear);

}  // namespace tolvane
