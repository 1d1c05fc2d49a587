// Regional settings of several real locales, for the targets that read or
// write dates: month-day-year, day-month-year and year-first orders,
// names beyond ASCII, patterns with literal text, weekdays after the date,
// month names holding digits, hyphens and blanks (Dzongkha's December is
// "12", Akan's May two words). New ones go at the end: the corpora choose
// a setting by its index.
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
    for (const char* name : {"en_GB", "de_DE", "fr_FR", "hu_HU", "ja_JP", "ru_RU", "fi_FI", "ko_KR", "dz_BT",
                             "ak_GH", "bg_BG", "ar_EG", "th_TH", "zh_TW"}) {
      if (const auto regional = RegionalForName(name)) all.push_back(*regional);
    }
    return all;
  }();
  return regionals;
}

inline const Regional& RegionalAt(std::uint8_t choice) { return Regionals()[choice % Regionals().size()]; }

}  // namespace tolvane::fuzz
