// Writing a date in one of the three named formats of the regional settings.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/calendar.h"
#include "core/regional.h"

namespace tolvane {

// The named formats "Short Date" (the regional short pattern), "Medium
// Date" (dd-MMM-yy) and "Long Date" (the regional long pattern).
enum class DateStyle { Short, Medium, Long };
inline constexpr std::size_t kDateStyleCount = 3;
constexpr std::size_t Index(DateStyle style) { return static_cast<std::size_t>(style); }
static_assert(Index(DateStyle::Long) + 1 == kDateStyleCount, "Long is the last style");
// Every style in order: kDateStyles[Index(s)] == s.
inline constexpr std::array<DateStyle, kDateStyleCount> kDateStyles{DateStyle::Short, DateStyle::Medium,
                                                                    DateStyle::Long};
static_assert(Index(kDateStyles[0]) == 0 && Index(kDateStyles[1]) == 1 && Index(kDateStyles[2]) == 2);

// The date in the style; the date only, never a time.
std::string FormatDate(DateTime d, DateStyle style, const Regional& regional);
// The same, appended to out (no allocation once out has the capacity).
void AppendFormattedDate(std::string& out, DateTime d, DateStyle style, const Regional& regional);

// The date as ISO 8601 writes it, the same under any regional settings:
// YYYY-MM-DD with a four-digit year (0100-01-01), and with withTime the
// time of day after it, YYYY-MM-DDTHH:MM:SS. Appended to out.
void AppendIsoDate(std::string& out, DateTime d, bool withTime);

}  // namespace tolvane
