// The date reader on any text under several regional settings. Reading
// never fails outright; a date read lies in the calendar's range, is the
// same with blanks around the text, agrees with IsDateText, and written
// in the ISO form (which every regional setting reads) reads back as the
// same day.
//   input: regional setting (1 byte), current year (2 bytes), the text
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/date_text.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/regionals.h"

using namespace tolvane;
using namespace tolvane::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  const Regional& regional = RegionalAt(input.Byte());
  const int currentYear = 100 + (input.Byte() << 8 | input.Byte()) % 9900;  // [100, 9999]
  const std::string_view text = input.Rest();

  const std::optional<DateTime> date = ReadDateText(text, regional, currentYear);
  FUZZ_CHECK(IsDateText(text, regional, currentYear) == date.has_value(), Shown(text));
  if (!date) return 0;

  FUZZ_CHECK(date->seconds >= 0 && date->seconds <= 86399, Shown(text));
  const std::chrono::year_month_day ymd = DateOf(*date);
  FUZZ_CHECK(ymd.ok() && int(ymd.year()) >= 100 && int(ymd.year()) <= 9999, Shown(text));

  const std::string padded = " \t" + std::string(text) + "\t ";
  FUZZ_CHECK(ReadDateText(padded, regional, currentYear) == date, Shown(text));

  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
  FUZZ_CHECK(ReadDateText(iso, regional, currentYear) == (DateTime{date->days, 0}), Shown(text) + " as " + iso);
  return 0;
}
