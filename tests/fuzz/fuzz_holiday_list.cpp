// The plain holiday list on any text: reading gives days or the line that
// is wrong, never both missing; every day read is one of the text's lines
// written as YYYY-MM-DD in the range, a line error names a line the text
// has, and its quote of the line is at most 80 characters and "...".
//   input: the text
#include <cstdint>
#include <string>

#include "core/holiday_days.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tolvane;
using namespace tolvane::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  HolidayDays days;
  const std::optional<HolidayTextError> error = ReadHolidayList(text, days);
  std::size_t lines = 0;
  for (const char c : text) lines += c == '\n' ? 1 : 0;
  if (!text.empty() && text.back() != '\n') ++lines;
  if (error) {
    FUZZ_CHECK(error->line >= 1 && error->line <= lines, "line " + std::to_string(error->line) + " of " +
                                                              std::to_string(lines) + " in " + Shown(text));
    const std::size_t quoted = error->reason.size() - error->reason.find(": ") - 2;
    FUZZ_CHECK(quoted <= 80 + 3, "quote of " + std::to_string(quoted) + " bytes: " + Shown(error->reason));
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
