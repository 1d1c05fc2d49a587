// The iCalendar reader of holiday files, through libical, which it loads
// when first asked.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/holiday_days.h"
#include "core/holiday_problem.h"

namespace tolvane {

// Which repeat rules are laid out without libical: the plain ones and
// the forms of recurrence_layout (the reader's way), or the plain ones
// only, so that a test can hold the two ways to the same days.
enum class RuleLayout : bool { Own, Library };

// An iCalendar text: every day of every all-day event (VEVENT with a
// DTSTART of VALUE=DATE) from its start up to its end, each occurrence of
// its RRULEs and RDATEs (dates and periods), less its EXDATEs and the
// occurrences that events of their own replace (RECURRENCE-ID, same UID,
// anywhere in the file), as far as the range reaches. A replacing event
// counts on its own days, unless cancelled. Events with a time of day,
// cancelled events and events inside other events are no holidays. A rule
// more frequent than daily on an all-day event, a rule that matches no
// day, a replacement of this and later occurrences (RANGE), and an event
// whose dates or rule cannot be read, are errors at the line of the
// offending property. The text is walked twice: once for the replacing
// events (their UID and RECURRENCE-ID only), then for every event, parsed
// one at a time, so memory stays that of one event, the replaced days and
// the day set. The work is counted, never timed: at most 100,000 events,
// and budgets of steps for laying out the rules, past which the file is
// refused, so a file gets the same verdict on any machine.
std::optional<HolidayTextError> ReadICalendar(std::string_view text, HolidayDays& days,
                                             RuleLayout layout = RuleLayout::Own);

// libical, loaded once; the reason when it cannot be.
std::optional<std::string> LoadICalendarLibrary();

}  // namespace tolvane
