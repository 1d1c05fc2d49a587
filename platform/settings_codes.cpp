#include "platform/settings_codes.h"

namespace tolvane {

Mode ModeOf(std::int16_t intMode) { return intMode == 0 ? Mode::Interval : Mode::EndDate; }

std::int16_t IntModeOf(Mode mode) { return mode == Mode::Interval ? 0 : 1; }

DateStyle DateStyleOf(std::int16_t iDateFormat) {
  if (iDateFormat == 0) return DateStyle::Short;
  if (iDateFormat == 1) return DateStyle::Medium;
  return DateStyle::Long;
}

std::int16_t IDateFormatOf(DateStyle style) {
  switch (style) {
    case DateStyle::Short:
      return 0;
    case DateStyle::Medium:
      return 1;
    case DateStyle::Long:
      break;
  }
  return 2;
}

std::optional<Unit> UnitOfIndex(int listIndex) {
  if (listIndex < 0 || listIndex >= static_cast<int>(kUnitCount)) return std::nullopt;
  return kUnits[static_cast<std::size_t>(listIndex)];
}

}  // namespace tolvane
