// The holiday files of --holidays: a text file of ISO dates, one a line,
// or an iCalendar file, whose all-day events are holidays, recurring ones
// included. The iCalendar file is read by libical; nothing else of
// tolvane-calc links it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::cli {

// Why a holiday file gave no holidays: its exit status (kExitNoInput for a
// file that cannot be read, kExitDataError for one that holds something
// other than dates) and the message, which names the file, and the line
// where there is one ("holidays.txt:3: ...").
struct HolidayError {
  int exitCode = 0;
  std::string message;
};

// Reads the file at path and appends its holidays to days as day numbers
// (days since 1970-01-01), in no particular order and maybe repeated.
// A file whose first line that is not blank is BEGIN:VCALENDAR is read as
// iCalendar, any other as text. nullopt when the whole file was read.
std::optional<HolidayError> ReadHolidayFile(const std::string& path, std::vector<std::int32_t>& days);

// A text file's contents: one date a line as YYYY-MM-DD from 0100-01-01
// to 9999-12-31, blanks around it allowed; "#" starts a comment that runs
// to the end of its line, and a line that is blank or only a comment holds
// no date. name is the file's name for messages.
std::optional<HolidayError> ReadHolidayText(std::string_view text, std::string_view name,
                                            std::vector<std::int32_t>& days);

// An iCalendar file's contents: every day of every all-day event (VEVENT
// with a DTSTART of VALUE=DATE) from its start up to its end, each
// occurrence of its RRULEs and RDATEs, less its EXDATEs, as far as the
// range reaches. Events with a time of day and cancelled events are no
// holidays. An event whose dates or rule cannot be read is an error at
// the line of its BEGIN:VEVENT.
std::optional<HolidayError> ReadICalendar(std::string_view text, std::string_view name,
                                          std::vector<std::int32_t>& days);

}  // namespace tolvane::cli
