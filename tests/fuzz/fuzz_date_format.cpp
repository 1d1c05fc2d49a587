// The date formatter on any day of the calendar and any pattern. Both of
// its forms give the same text. Under the regional settings of real
// locales the short date reads back as the same day; a long date, and a
// medium date within the two-digit year window 1930..2029, read back as
// the same day or not at all (some locales write words the reader does
// not know around them), never as another day. Patterns from the input
// (letters, quotes, anything) never break the formatter.
//   input: regional setting (1 byte), style (1 byte), day (4 bytes),
//   flags (1 byte: 1 = patterns from the input), short pattern, long
//   pattern (each ending at a zero byte)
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
  if (ownPatterns) return 0;

  const int year = int(DateOf(date).year());
  if (style == DateStyle::Medium && (year < 1930 || year > 2029)) return 0;
  const std::optional<DateTime> read = ReadDateText(text, regional, 2024);
  const bool sameDay = read == DateTime{date.days, 0};
  FUZZ_CHECK(sameDay || (style != DateStyle::Short && !read),
             Shown(text) + " reads back " + (read ? "as another day" : "as no date") + ", regional " +
                 Shown(regional.shortDatePattern));
  return 0;
}
