// The plain holiday list on any text: reading gives days or the line that
// is wrong, never both missing; every day read is one of the text's lines
// written as YYYY-MM-DD in the range, a line error names a line the text
// has, and its quote of the line is at most 80 characters and "...".
//   input: the text
#include <cstdint>
#include <string>

#include "core/holiday_days.h"
#include "core/holiday_list.h"
#include "core/utf8_letters.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tolvane;
using namespace tolvane::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  HolidayDays days;
  const std::optional<HolidayTextError> error = ReadHolidayList(text, days);
  // Lines end at LF, CR LF or CR alone.
  std::size_t lines = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++lines;
  }
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') ++lines;
  if (error) {
    FUZZ_CHECK(error->line >= 1 && error->line <= lines, "line " + std::to_string(error->line) + " of " +
                                                              std::to_string(lines) + " in " + Shown(text));
    // The quote is safe to print: no control byte, nothing that is no
    // UTF-8, at most 80 characters of at most 6 bytes each (\u202E).
    FUZZ_CHECK(error->quote.size() <= 80 * 6 + 3, "quote of " + std::to_string(error->quote.size()) + " bytes");
    FUZZ_CHECK(error->reason.ends_with(error->quote), "the reason does not end with the quote: " + Shown(error->reason));
    for (std::size_t i = 0; i < error->quote.size();) {
      const std::uint32_t c = letters::NextChar(error->quote, i);
      FUZZ_CHECK(c >= 0x20 && c != 0x7F && c <= 0x10FFFF && !(c >= 0x80 && c <= 0x9F),
                 "unsafe character " + std::to_string(c) + " in " + Shown(error->quote));
    }
  }
  // Each day in the set is written somewhere in the text.
  for (const std::int32_t day : days.DaysFrom(kFirstDayNumber, 64)) {
    const std::optional<DateTime> date = DateFromDays(day);
    FUZZ_CHECK(date.has_value(), "a day outside the range: " + std::to_string(day));
    const auto ymd = DateOf(*date);
    char iso[16];
    std::snprintf(iso, sizeof iso, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
    FUZZ_CHECK(text.find(iso) != std::string_view::npos, std::string(iso) + " is not in " + Shown(text));
  }
  return 0;
}
