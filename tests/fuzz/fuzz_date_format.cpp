// The date formatter on any day of the calendar and any pattern. Both of
// its forms give the same text. Under the regional settings of real
// locales every form reads back as the same day: the short and the long
// date always, the medium date within the two-digit year window
// 1930..2029; outside it, a medium date reads as the day of the same
// month and two-digit year in the window. Patterns from the input
// (letters, quotes, anything) never break the formatter, and the reader
// reads the texts they give as a day in the range or as none.
//   input: regional setting (1 byte), style (1 byte), day (4 bytes),
//   time of day (4 bytes), flags (1 byte: 1 = patterns from the input),
//   short pattern, long pattern (each ending at a zero byte)
#include <cstdint>
#include <string>

#include "core/date_format.h"
#include "core/date_text.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/regionals.h"

using namespace tolvane;
using namespace tolvane::fuzz;

namespace {

// Every day of the calendar, from 1 January 100 on.
DateTime DayOf(std::uint32_t choice, std::uint32_t seconds) {
  static const std::int32_t first = FirstOfYear(100)->days;
  static const std::int32_t last = FirstOfYear(9999)->days + 364;
  const auto span = static_cast<std::uint32_t>(last - first + 1);
  return *DateFromDays(first + static_cast<std::int32_t>(choice % span), static_cast<std::int32_t>(seconds % 86400));
}

// The day a medium date names: its day and month, its year moved into
// the window 1930..2029 by whole centuries. A leap day stays one: a year
// divisible by four keeps two digits divisible by four, and 00 is 2000.
std::optional<DateTime> MediumDay(DateTime date) {
  const std::chrono::year_month_day ymd = DateOf(date);
  const int twoDigits = int(ymd.year()) % 100;
  const int year = twoDigits < 30 ? 2000 + twoDigits : 1900 + twoDigits;
  return MakeDateTime(year, unsigned(ymd.month()), unsigned(ymd.day()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  Regional regional = RegionalAt(input.Byte());
  const DateStyle style = kDateStyles[input.Byte() % kDateStyleCount];
  const std::uint32_t dayChoice = input.Word();
  const DateTime date = DayOf(dayChoice, input.Word());
  const bool ownPatterns = (input.Byte() & 1) != 0;
  if (ownPatterns) {
    regional.shortDatePattern = input.Field();
    regional.longDatePattern = input.Field();
  }

  const std::string text = FormatDate(date, style, regional);
  std::string appended = "kept";
  AppendFormattedDate(appended, date, style, regional);
  FUZZ_CHECK(appended == "kept" + text, Shown(text) + " against " + Shown(appended));

  const std::optional<DateTime> read = ReadDateText(text, regional, 2024);
  FUZZ_CHECK(IsDateText(text, regional, 2024) == read.has_value(), Shown(text));
  if (ownPatterns) {
    FUZZ_CHECK(!read || (read->days >= kFirstDayNumber && read->days <= kLastDayNumber && read->seconds >= 0 &&
                         read->seconds <= 86399),
               Shown(text) + " under the long pattern " + Shown(regional.longDatePattern));
    return 0;
  }
  const std::optional<DateTime> expected = style == DateStyle::Medium ? MediumDay(date) : DateTime{date.days, 0};
  FUZZ_CHECK(read == expected, Shown(text) + " reads back " + (read ? "as another day" : "as no date") +
                                   ", regional " + Shown(regional.shortDatePattern));
  return 0;
}
