// Regional settings of several real locales, for the targets that read or
// write dates: month-day-year, day-month-year and year-first orders,
// names beyond ASCII, patterns with literal text.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/regional.h"
#include "platform/regional_locale.h"

namespace tolvane::fuzz {

inline const std::vector<Regional>& Regionals() {
  static const std::vector<Regional> regionals = [] {
    std::vector<Regional> all{Regional{}};
    for (const char* name : {"en_GB", "de_DE", "fr_FR", "hu_HU", "ja_JP", "ru_RU", "fi_FI", "ko_KR"}) {
      if (const auto regional = RegionalForName(name)) all.push_back(*regional);
    }
    return all;
  }();
  return regionals;
}

inline const Regional& RegionalAt(std::uint8_t choice) { return Regionals()[choice % Regionals().size()]; }

}  // namespace tolvane::fuzz
