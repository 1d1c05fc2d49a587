// Holiday files: a plain list of ISO dates, one a line, or an iCalendar
// file whose all-day events are holidays, recurring ones included. The file
// is read here, bounded in size; its text goes to the core's list reader
// or to the iCalendar reader below, which loads libical on first use. Both
// tolvane-calc and the window read holiday files through this; neither
// needs Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/holiday_days.h"
#include "core/input_bounds.h"

namespace tolvane {

// Why a holiday file gave no holidays.
enum class HolidayFault {
  Unreadable,   // the file cannot be opened or read, or libical cannot be loaded
  NotHolidays,  // it holds something that is no date, or is too large
};

// fault and the message, which names the file and the line where there is
// one ("holidays.txt:3: ...").
struct HolidayFileError {
  HolidayFault fault = HolidayFault::NotHolidays;
  std::string message;
};

// Reads the file at path and adds its holidays to days. nullopt when the
// whole file was read; days may then hold part of it.
std::optional<HolidayFileError> ReadHolidayFile(const std::string& path, HolidayDays& days);

// A holiday file's contents: iCalendar when LooksLikeICalendar, a plain
// list otherwise. name is the file's name for messages.
std::optional<HolidayFileError> ReadHolidayContents(std::string_view text, std::string_view name,
                                                    HolidayDays& days);

// An iCalendar text: every day of every all-day event (VEVENT with a
// DTSTART of VALUE=DATE) from its start up to its end, each occurrence of
// its RRULEs and RDATEs (dates and periods), less its EXDATEs, as far as
// the range reaches. Events with a time of day, cancelled events and
// events inside other events are no holidays. A rule more frequent than
// daily on an all-day event, and an event whose dates or rule cannot be
// read, are errors at the line of the event's BEGIN:VEVENT. Reading takes
// time and memory bounded by the text's length: the days go into one set,
// and a rule's expansion stops once every day after it is a holiday.
std::optional<HolidayTextError> ReadICalendar(std::string_view text, HolidayDays& days);

// libical, loaded once; the reason when it cannot be.
std::optional<std::string> LoadICalendarLibrary();

}  // namespace tolvane
