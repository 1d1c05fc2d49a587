// Today's date as a text for the date fields and the settings store.
#pragma once

#include <chrono>
#include <string>

#include "core/regional.h"

namespace tolvane {

// Today's date as MM-DD-YYYY, always ten characters, whatever the
// regional settings (5 March 2024 gives "03-05-2024").
std::string TodayText(std::chrono::year_month_day today);

// Today's date in the user's order, as the date fields show it: under a
// month-first order the MM-DD-YYYY text above, which the settings store
// and month-first readers have always taken; under day-first and
// year-first orders the regional short date with a four-digit year
// ("05.03.2024"), which ReadDateText reads back as today under the same
// settings. Should a short pattern not read back, the ISO form
// "2024-03-05", which every order reads. A day outside the calendar's
// range gives the MM-DD-YYYY text.
std::string TodayText(std::chrono::year_month_day today, const Regional& regional);

}  // namespace tolvane
