#include "core/chinese_calendar.h"

#include "core/astronomy.h"
#include "core/civil.h"

namespace tolvane {
namespace {

// The JDE near noon UT of a day number.
double JdeNear(std::int32_t day) { return kJdOfDayZero + day + 0.5; }

// The day, at the reckoning's meridian, of an instant given as a JDE.
std::int32_t DayOfInstant(double jde, LunisolarReckoning reckoning) {
  const double ut = UniversalJd(jde);
  const std::int32_t approximate = LocalDayOf(ut, 480);
  return LocalDayOf(ut, ReckoningMinutesEast(reckoning, approximate));
}

std::int32_t NewMoonDay(std::int32_t k, LunisolarReckoning reckoning) {
  return DayOfInstant(NewMoonJde(k), reckoning);
}

// The number of the new moon that begins the month holding a day.
std::int32_t LunationOfDay(std::int32_t day, LunisolarReckoning reckoning) {
  std::int32_t k = NewMoonAtOrBefore(JdeNear(day));
  while (NewMoonDay(k, reckoning) > day) --k;
  while (NewMoonDay(k + 1, reckoning) <= day) ++k;
  return k;
}

// The months from the month 11 holding the winter solstice of December of
// a Gregorian year up to the next month 11: 12 or 13, with their first
// days and numbers; firstDays[count] is the next month 11's first day.
struct Sui {
  int count = 0;
  std::array<std::int32_t, 14> firstDays{};
  std::array<unsigned, 13> numbers{};
  std::array<bool, 13> leap{};
};

Sui ReckonSui(int year, LunisolarReckoning reckoning) {
  const double solstice = SolarLongitudeJde(270, JdeNear(DaysFromCivil(year, 12, 21)));
  const double nextSolstice = SolarLongitudeJde(270, JdeNear(DaysFromCivil(year + 1, 12, 21)));
  const std::int32_t first = LunationOfDay(DayOfInstant(solstice, reckoning), reckoning);
  const std::int32_t next = LunationOfDay(DayOfInstant(nextSolstice, reckoning), reckoning);
  Sui sui;
  sui.count = next - first;  // 12 or 13
  for (int i = 0; i <= sui.count; ++i) sui.firstDays[static_cast<std::size_t>(i)] = NewMoonDay(first + i, reckoning);
  int leapAt = -1;
  if (sui.count == 13) {
    // The major terms after the solstice: 300, 330, 0, ... 240 degrees.
    std::array<std::int32_t, 11> terms{};
    for (int j = 0; j < 11; ++j) {
      terms[static_cast<std::size_t>(j)] = DayOfInstant(SolarLongitudeJde((300 + 30 * j) % 360, solstice + 30.44 * (j + 1)), reckoning);
    }
    for (int i = 1; i < 13 && leapAt < 0; ++i) {
      bool holdsTerm = false;
      for (std::int32_t term : terms) {
        holdsTerm = holdsTerm || (term >= sui.firstDays[static_cast<std::size_t>(i)] &&
                                  term < sui.firstDays[static_cast<std::size_t>(i + 1)]);
      }
      if (!holdsTerm) leapAt = i;
    }
  }
  unsigned number = 11;
  for (int i = 0; i < sui.count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (i > 0 && i != leapAt) number = number % 12 + 1;
    sui.numbers[at] = number;
    sui.leap[at] = i == leapAt;
  }
  return sui;
}

bool InRange(int year) { return year >= kFirstLunarYear && year <= kLastLunarYear; }

}  // namespace

int ReckoningMinutesEast(LunisolarReckoning reckoning, std::int32_t dayNumber) {
  switch (reckoning) {
    case LunisolarReckoning::China:
      return 480;
    case LunisolarReckoning::Korea:
      if (dayNumber < DaysFromCivil(1912, 1, 1)) return 510;
      if (dayNumber < DaysFromCivil(1954, 3, 21)) return 540;
      if (dayNumber < DaysFromCivil(1961, 8, 10)) return 510;
      return 540;
    case LunisolarReckoning::Vietnam:
      return dayNumber < DaysFromCivil(1968, 1, 1) ? 480 : 420;
  }
  return 480;
}

std::optional<LunarYear> ReckonLunarYear(int year, LunisolarReckoning reckoning) {
  if (!InRange(year)) return std::nullopt;
  // Months 1 to 10 (and any leap month among them) lie in the span that
  // begins in December of the year before; months 11 and 12 in the next.
  const Sui spans[2] = {ReckonSui(year - 1, reckoning), ReckonSui(year, reckoning)};
  LunarYear result;
  result.year = year;
  bool started = false;
  for (int s = 0; s < 2; ++s) {
    const Sui& sui = spans[s];
    for (int i = 0; i < sui.count; ++i) {
      const auto at = static_cast<std::size_t>(i);
      const bool newYear = sui.numbers[at] == 1 && !sui.leap[at];
      if (newYear && started) return result;
      started = started || newYear;
      if (!started) continue;
      result.months[static_cast<std::size_t>(result.monthCount++)] = {
          sui.firstDays[at], sui.numbers[at], sui.leap[at],
          static_cast<unsigned>(sui.firstDays[at + 1] - sui.firstDays[at])};
    }
  }
  return result;  // not reached: month 1 of the next year lies in the second span
}

std::optional<std::int32_t> SolarTermDay(int gregorianYear, int degrees, LunisolarReckoning reckoning) {
  if (!InRange(gregorianYear) || degrees < 0 || degrees >= 360 || degrees % 15 != 0) return std::nullopt;
  // The Sun is at 0 degrees about 20 March; the terms from 285 degrees on
  // fall in January to March.
  double near = JdeNear(DaysFromCivil(gregorianYear, 3, 20)) + degrees * 365.2422 / 360.0;
  if (degrees >= 285) near -= 365.2422;
  return DayOfInstant(SolarLongitudeJde(degrees, near), reckoning);
}

std::optional<LunarYear> LunisolarCalendar::Year(int year) const {
  if (!InRange(year)) return std::nullopt;
  std::lock_guard lock(mutex_);
  auto found = years_.find(year);
  if (found == years_.end()) found = years_.emplace(year, *ReckonLunarYear(year, reckoning_)).first;
  return found->second;
}

std::optional<std::int32_t> LunisolarCalendar::DaysFromLunar(const LunarDate& date) const {
  const std::optional<LunarYear> year = Year(date.year);
  if (!year) return std::nullopt;
  for (int i = 0; i < year->monthCount; ++i) {
    const LunarMonth& m = year->months[static_cast<std::size_t>(i)];
    if (m.number == date.month && m.leap == date.leap) {
      if (date.day < 1 || date.day > m.length) return std::nullopt;
      return m.firstDay + static_cast<std::int32_t>(date.day) - 1;
    }
  }
  return std::nullopt;
}

std::optional<LunarDate> LunisolarCalendar::LunarFromDays(std::int32_t days) const {
  // Month 1 begins from 21 January to 20 February: the lunar year is the
  // Gregorian year's or the one before.
  const int gregorian = CivilFromDays(days).year;
  for (int year = gregorian; year >= gregorian - 1; --year) {
    const std::optional<LunarYear> y = Year(year);
    if (!y || days < y->newYear()) continue;
    for (int i = y->monthCount - 1; i >= 0; --i) {
      const LunarMonth& m = y->months[static_cast<std::size_t>(i)];
      if (days >= m.firstDay) {
        if (days >= m.firstDay + static_cast<std::int32_t>(m.length)) return std::nullopt;
        return LunarDate{year, m.number, m.leap, static_cast<unsigned>(days - m.firstDay) + 1};
      }
    }
  }
  return std::nullopt;
}

}  // namespace tolvane
