// Holiday files: a plain list of ISO dates, one a line, or an iCalendar
// file whose all-day events are holidays, recurring ones included. The file
// is read here, bounded in size; its text goes to the core's list reader
// or to the iCalendar reader (holidays_ical.h), which loads libical on
// first use. Both
// tolvane-calc and the window read holiday files through this; neither
// needs Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/holiday_days.h"
#include "core/holiday_problem.h"
#include "core/input_bounds.h"
// The iCalendar reader's own functions, for the callers that load libical
// ahead of reading.
#include "platform/holidays_ical.h"

namespace tolvane {

// Why a holiday file gave no holidays, as tolvane-calc's exit status tells.
enum class HolidayFault {
  Unreadable,   // the file cannot be opened or read, or libical cannot be loaded
  NotHolidays,  // it holds something that is no date, or is too large
};

// fault and the message tolvane-calc prints, in English and naming the
// file and the line where there is one ("holidays.txt:3: ..."); then the
// same in parts for the window, which words each problem in the user's
// language: the file as given, the line (0: none), the offending text
// quoted safe to print, and the system's own reason where no problem kind
// says it (ReadFailed).
struct HolidayFileError {
  HolidayFault fault = HolidayFault::NotHolidays;
  std::string message;
  HolidayProblem problem = HolidayProblem::None;
  std::string file{};
  std::size_t line = 0;
  std::string quote{};
  std::string detail{};
};

// Which files a reader takes. The window reads regular files only, and
// opens them without waiting, so that a pipe or a device can never hold
// it; tolvane-calc reads pipes and devices too (--holidays <(...)),
// bounded as any file.
enum class HolidaySources { RegularFiles, PipesToo };

// Reads the file at path (UTF-8, on Windows too) and adds its holidays to
// days. nullopt when the whole file was read; days may then hold part of
// it. Every read ends within about a second of work and takes memory for
// the file's text and one event at a time.
std::optional<HolidayFileError> ReadHolidayFile(const std::string& path, HolidayDays& days,
                                                HolidaySources sources = HolidaySources::RegularFiles);

// A holiday file's contents: iCalendar when LooksLikeICalendar
// (ical_events.h), read by holidays_ical.h, a plain list otherwise. name
// is the file's name for messages.
std::optional<HolidayFileError> ReadHolidayContents(std::string_view text, std::string_view name,
                                                    HolidayDays& days);

}  // namespace tolvane
