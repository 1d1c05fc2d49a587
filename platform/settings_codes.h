// The settings record's stored whole numbers as the core's types, and the
// codes written back. The record keeps whatever number was stored, so a
// value that names no entry is only read here, the way the program has
// always acted on it, and is saved again unchanged.
#pragma once

#include <cstdint>
#include <optional>

#include "core/calculation.h"
#include "core/calendar.h"
#include "core/date_format.h"

namespace tolvane {

// intMode: 0 Interval, any other End Date.
Mode ModeOf(std::int16_t intMode);
// 0 for Interval, 1 for End Date.
std::int16_t IntModeOf(Mode mode);

// iDateFormat: 0 Short, 1 Medium, any other Long.
DateStyle DateStyleOf(std::int16_t iDateFormat);
// 0 for Short, 1 for Medium, 2 for Long.
std::int16_t IDateFormatOf(DateStyle style);

// An index of the unit list, as increment stores it: 0..6 in the order of
// Unit; nullopt for any other index (-1 is no entry chosen).
std::optional<Unit> UnitOfIndex(int listIndex);

}  // namespace tolvane
