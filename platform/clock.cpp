#include "platform/clock.h"

#include <cstdint>
#include <ctime>

#include "core/civil.h"

namespace tolvane {

// The local calendar date; should the conversion to local time fail, the
// date in UTC.
std::chrono::year_month_day LocalToday() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  const bool converted = localtime_s(&local, &now) == 0;
#else
  const bool converted = localtime_r(&now, &local) != nullptr;
#endif
  if (!converted) {
    const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return YearMonthDayOf(static_cast<std::int32_t>(days.time_since_epoch().count()));
  }
  return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

}  // namespace tolvane
