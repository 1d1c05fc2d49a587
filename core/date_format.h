// Writing a date in one of the three named formats of the regional settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/calendar.h"
#include "core/regional.h"

namespace tolvane {

// "Short Date", "Medium Date" or "Long Date"; date only, never a time.
// Any other name gives the short date.
std::string FormatDate(DateTime d, std::string_view formatName, const Regional& regional);
// The same, appended to out (no allocation once out has the capacity).
void AppendFormattedDate(std::string& out, DateTime d, std::string_view formatName, const Regional& regional);

}  // namespace tolvane
