// Reading the date texts users type, under their regional settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/calendar.h"
#include "core/regional.h"

namespace tolvane {

// Reads a date text under the regional settings: numeric dates in the
// regional order or ISO year-first order, month names full or three
// letters in any letter case, the regional long date (with or without
// its weekday) and the medium date as FormatDate writes them, an optional
// time of day. Two-digit years fall in 1930..2029; a text without a year
// takes currentYear. A weekday that is not the date's makes it no date.
// nullopt for anything that is not a date in the range; never throws.
std::optional<DateTime> ReadDateText(std::string_view text, const Regional& regional, int currentYear);
bool IsDateText(std::string_view text, const Regional& regional, int currentYear);

}  // namespace tolvane
