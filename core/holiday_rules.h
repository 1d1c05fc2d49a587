// The rows the public holiday tables are written in: one holiday a row,
// its name, the rule that gives its date in a year, what happens when it
// falls on a weekend, and the years the rule held. The tables
// (public_holidays_*.cpp) are meant to be read line by line against the
// laws they come from; public_holidays.cpp turns them into days.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/calendar.h"
#include "core/public_holidays.h"

namespace tolvane::holiday_rules {

enum class DateRule : std::uint8_t {
  Fixed,              // month/day
  NthWeekday,         // the nth `weekday` of month, n = day; -1 the last
  WeekdayOnOrAfter,   // the first `weekday` on or after month/day
  WeekdayOnOrBefore,  // the last `weekday` on or before month/day
  FridayOrFirstMonday,  // month/day when it is a Friday, else the month's first Monday
  Easter,             // Western (Gregorian) Easter Sunday + offset days
  VernalEquinox,      // the day of the March equinox in Japan's time
  AutumnalEquinox,    // the day of the September equinox in Japan's time
  // Rules that look at the days the other rows gave the same year, applied
  // after them in this order:
  SubstituteAfterSunday,  // a holiday on a Sunday: the next day that is none
  BetweenHolidays,        // a day that is no Sunday between two holidays
};

// What a holiday on a Saturday or Sunday brings.
enum class Weekend : std::uint8_t {
  Kept,             // nothing: the day stays where it is
  FridayOrMonday,   // an observed day more: Saturday's on the Friday before, Sunday's on the Monday after
  NextWeekday,      // a substitute day more: the next Monday to Friday that is no holiday yet
  NextMonday,       // a substitute day more: the Monday after, holiday or not
  SundayToMonday,   // the holiday itself moves from a Sunday to the Monday
  SundayToSaturday, // the holiday itself moves from a Sunday to the Saturday before
};

inline constexpr int kAlways = 100;    // the range's first year: no known beginning in it
inline constexpr int kOngoing = kMaxYear;  // the range's last year: in force today

struct Rule {
  DateRule kind = DateRule::Fixed;
  std::int8_t month = 0;    // [1, 12]
  std::int8_t day = 0;      // [1, 31], or n of NthWeekday
  std::int8_t weekday = 0;  // ISO [1, 7], Monday 1
  std::int16_t offset = 0;  // days after Easter Sunday
};

constexpr Rule On(int month, int day) {
  return {DateRule::Fixed, static_cast<std::int8_t>(month), static_cast<std::int8_t>(day), 0, 0};
}
constexpr Rule Nth(int n, int weekday, int month) {
  return {DateRule::NthWeekday, static_cast<std::int8_t>(month), static_cast<std::int8_t>(n),
          static_cast<std::int8_t>(weekday), 0};
}
constexpr Rule Last(int weekday, int month) { return Nth(-1, weekday, month); }
constexpr Rule OnOrAfter(int weekday, int month, int day) {
  return {DateRule::WeekdayOnOrAfter, static_cast<std::int8_t>(month), static_cast<std::int8_t>(day),
          static_cast<std::int8_t>(weekday), 0};
}
constexpr Rule OnOrBefore(int weekday, int month, int day) {
  return {DateRule::WeekdayOnOrBefore, static_cast<std::int8_t>(month), static_cast<std::int8_t>(day),
          static_cast<std::int8_t>(weekday), 0};
}
constexpr Rule FridayElseFirstMonday(int month, int day) {
  return {DateRule::FridayOrFirstMonday, static_cast<std::int8_t>(month), static_cast<std::int8_t>(day), 0, 0};
}
constexpr Rule Easter(int offset) { return {DateRule::Easter, 0, 0, 0, static_cast<std::int16_t>(offset)}; }
constexpr Rule VernalEquinox() { return {DateRule::VernalEquinox, 3, 0, 0, 0}; }
constexpr Rule AutumnalEquinox() { return {DateRule::AutumnalEquinox, 9, 0, 0, 0}; }
constexpr Rule SubstituteAfterSunday() { return {DateRule::SubstituteAfterSunday, 0, 0, 0, 0}; }
constexpr Rule BetweenHolidays() { return {DateRule::BetweenHolidays, 0, 0, 0, 0}; }

// ISO weekday numbers, for the tables.
inline constexpr int Mon = 1, Tue = 2, Wed = 3, Thu = 4, Fri = 5, Sat = 6, Sun = 7;

struct Row {
  std::string_view name;  // in English
  Rule rule;
  Weekend weekend = Weekend::Kept;
  int first = kAlways;  // the first year the rule held
  int last = kOngoing;  // the last year it held
  int every = 1;        // held every `every` years from `first` on
};

// A calendar: a country's rows, and a region's rows added to them.
struct CalendarRows {
  PublicCalendarInfo info;  // code: ISO 3166-1 or 3166-2, or our own where ISO has none
  std::span<const Row> national;
  std::span<const Row> regional;
};

// Every calendar, sorted by code, and the two table files' parts of it.
std::span<const CalendarRows> AllCalendars();
std::span<const CalendarRows> EuropeanCalendars();  // public_holidays_europe.cpp
std::span<const CalendarRows> GermanicNordicCalendars();  // public_holidays_north.cpp
std::span<const CalendarRows> OtherCalendars();     // public_holidays_world.cpp

}  // namespace tolvane::holiday_rules
