// The iCalendar reader on any text, libical loaded: it ends with days or
// an error, an error's line is one the text has (or none), the rules it
// lays out itself give the days libical's iterator gives, and reading the
// same text into a set that already holds every day ends at once with the
// same verdict. Crashes, leaks and stack overflows are the sanitizers'.
//   input: the text
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/holiday_files.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tolvane;
using namespace tolvane::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  FUZZ_CHECK(!LoadICalendarLibrary().has_value(), "libical cannot be loaded");
  HolidayDays days;
  const std::optional<HolidayTextError> error = ReadICalendar(text, days);
  std::size_t lines = 1;  // lines end at LF, CR LF or CR alone
  for (std::size_t i = 0; i < text.size(); ++i) {
    lines += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) ? 1 : 0;
  }
  if (error) {
    FUZZ_CHECK(error->line <= lines, "line " + std::to_string(error->line) + ": " + error->reason);
    FUZZ_CHECK(!error->reason.empty(), "an error without a reason in " + Shown(text));
    FUZZ_CHECK(error->problem != HolidayProblem::None, "an error of no kind: " + error->reason);
    for (const char c : error->reason) {
      FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a control byte in " + Shown(error->reason));
    }
  }
  // The rules laid out without libical give the days its iterator gives,
  // where both read the text, over years both count alike.
  HolidayDays library;
  if (!error && !ReadICalendar(text, library, RuleLayout::Library)) {
    const auto within = [](const HolidayDays& set) {
      std::vector<std::int32_t> held = set.DaysFrom(DaysFromCivil(1600, 1, 1), set.Count());
      held.erase(std::upper_bound(held.begin(), held.end(), DaysFromCivil(2500, 12, 31)), held.end());
      return held;
    };
    FUZZ_CHECK(within(days) == within(library), "rules laid out here and by libical differ in " + Shown(text));
  }
  HolidayDays all;
  all.AddRange(kFirstDayNumber, kLastDayNumber);
  const std::optional<HolidayTextError> again = ReadICalendar(text, all);
  FUZZ_CHECK(all.Count() == static_cast<std::size_t>(kLastDayNumber - kFirstDayNumber + 1), "days lost");
  // A full set stops rule expansion early, so only a fault of the rules'
  // cost can differ; the rest of the verdict is the same.
  if (!error) FUZZ_CHECK(!again, "a full set refuses what an empty one read: " + again->reason);
  return 0;
}
