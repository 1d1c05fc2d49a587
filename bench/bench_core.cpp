// Costs of the core's hot operations. The weekday walk should cost about
// the same for 9999 weekdays as for one (at most three times as much).
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "core/business_calendar.h"
#include "core/calculation.h"
#include "core/calendar.h"
#include "core/date_text.h"

namespace {

using tolvane::DateTime;

DateTime Wednesday13March2024() { return tolvane::MakeDateTime(2024, 3, 13).value(); }

constexpr std::array<std::string_view, 5> kDateTexts{"3/15/2024", "2024-03-15", "March 15, 2024", "15-Mar-24",
                                                     "3/15/2024 11:30:15 PM"};

void BM_ReadDateText(benchmark::State& state) {
  const tolvane::Regional regional;
  const std::string_view text = kDateTexts[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(text));
  for (auto _ : state) {
    auto date = tolvane::ReadDateText(text, regional, 2024);
    benchmark::DoNotOptimize(date);
  }
}
BENCHMARK(BM_ReadDateText)->DenseRange(0, kDateTexts.size() - 1);

using tolvane::Unit;

// The calendar units; weekdays are the walk below.
constexpr std::array<Unit, 6> kAddUnits{Unit::Hours,  Unit::Days,     Unit::Weeks,
                                        Unit::Months, Unit::Quarters, Unit::Years};

void BM_AddToDate(benchmark::State& state) {
  const Unit unit = kAddUnits[static_cast<std::size_t>(state.range(0))];
  const DateTime start = tolvane::MakeDateTime(2024, 1, 31, 12).value();
  state.SetLabel(std::string(tolvane::kUnitCodes[tolvane::Index(unit)]));
  std::int32_t count = 25;
  for (auto _ : state) {
    benchmark::DoNotOptimize(count);
    auto result = tolvane::AddToDate(unit, count, start);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_AddToDate)->DenseRange(0, kAddUnits.size() - 1);

// The Monday-to-Friday walk, the plain week's short path of BusinessCalendar.
void BM_WeekdayWalk(benchmark::State& state) {
  const DateTime start = Wednesday13March2024();
  const tolvane::BusinessCalendar mondayToFriday;
  auto count = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(count);
    auto result = mondayToFriday.Walk(count, start);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_WeekdayWalk)->Arg(1)->Arg(9999)->Arg(-9999);

// A whole calculation with its result texts, reusing one outcome as the
// batch mode of tolvane-calc does.
void BM_Calculate(benchmark::State& state) {
  const bool endDateMode = state.range(0) != 0;
  tolvane::CalcInput in;
  in.startText = "3/13/2024";
  in.countText = "10";
  in.unit = Unit::Weekdays;
  in.endDate = "12/25/2031";
  in.mode = endDateMode ? tolvane::Mode::EndDate : tolvane::Mode::Interval;
  state.SetLabel(endDateMode ? "End Date" : "10 Weekdays");
  tolvane::CalcOutcome out;
  for (auto _ : state) {
    tolvane::Calculate(in, out);
    benchmark::DoNotOptimize(out.lines[0].data());
  }
}
BENCHMARK(BM_Calculate)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
