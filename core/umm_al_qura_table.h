// The Umm al-Qura calendar's years as Saudi Arabia published them, 1356
// AH (1937) to 1500 AH (2077): each year's first day and the lengths of
// its months, 29 or 30 days, and in a few years of the first tables 28 or 31. The data are in umm_al_qura_table.cpp, written by
// tools/umm_al_qura_table.mjs; islamic_calendar.h is their reader.
#pragma once

#include <array>
#include <cstdint>

namespace tolvane {

struct UmmAlQuraYear {
  std::int32_t newYear;     // day number (civil.h) of 1 Muharram
  std::uint32_t lengths;    // 2 bits a month, month 1 lowest: its length minus 28
};

inline constexpr int kFirstUmmAlQuraYear = 1356;
inline constexpr int kLastUmmAlQuraYear = 1500;
extern const std::array<UmmAlQuraYear, kLastUmmAlQuraYear - kFirstUmmAlQuraYear + 1> kUmmAlQuraYears;
// The day after the table's last day: 1 Muharram 1501.
extern const std::int32_t kUmmAlQuraEnd;

}  // namespace tolvane
