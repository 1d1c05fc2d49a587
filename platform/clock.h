// Today's date from the system clock, and the seam through which the
// window, the settings loader and tests ask for it. The core never reads
// the clock: it takes today's date as a value.
#pragma once

#include <chrono>
#include <functional>

namespace tolvane {

// Where today's date comes from; tests pass a fixed date.
using TodayFn = std::function<std::chrono::year_month_day()>;

// Today's local date from the system clock.
std::chrono::year_month_day LocalToday();

}  // namespace tolvane
