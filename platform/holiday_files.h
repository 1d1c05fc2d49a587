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
// read, are errors at the line of the offending property. The events are
// parsed one at a time, so memory stays that of one event and the day
// set; the work of parsing and expanding is bounded by a budget of steps
// and of about a second's processor time, past which the file is refused.
std::optional<HolidayTextError> ReadICalendar(std::string_view text, HolidayDays& days);

// libical, loaded once; the reason when it cannot be.
std::optional<std::string> LoadICalendarLibrary();

}  // namespace tolvane
