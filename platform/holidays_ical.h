// The iCalendar reader of holiday files, through libical, which it loads
// when first asked.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/holiday_days.h"
#include "core/holiday_problem.h"

namespace tolvane {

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
