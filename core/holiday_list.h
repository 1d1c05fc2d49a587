// The plain holiday list, one ISO date a line: its reader, and the test
// that tells a UTF-16 or UTF-32 text, which must be saved as UTF-8, from one. The
// reader takes text and gives days or the line that is wrong; reading
// files is the platform's (holiday_files).
#pragma once

#include <optional>
#include <string_view>

#include "core/holiday_days.h"
#include "core/holiday_problem.h"

namespace tolvane {

// True when the text is UTF-16 (a byte order mark, or a zero byte beside
// each of its first ASCII characters): read as UTF-8 it would be no dates.
// A UTF-32 text, whose marks and zero bytes look the same at first, is
// not UTF-16.
bool LooksLikeUtf16(std::string_view text);
// True when the text is UTF-32 (a byte order mark, or three zero bytes
// beside each of its first ASCII characters).
bool LooksLikeUtf32(std::string_view text);

// The plain holiday list: one date a line as YYYY-MM-DD from 0100-01-01 to
// 9999-12-31, blanks around it allowed; "#" starts a comment that runs to
// the end of its line, and a blank or comment line holds no date. A byte
// order mark ahead is skipped. Every date goes into days; nullopt when
// every line was read.
std::optional<HolidayTextError> ReadHolidayList(std::string_view text, HolidayDays& days);

}  // namespace tolvane
