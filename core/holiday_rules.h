// The words the public holiday tables are written in. A calendar is a
// country's group of holidays, a region's group added to it, and the
// passes over a whole year that the calendar's law adds (substitute days,
// days between holidays). A group holds rows and dated days: a row gives a
// holiday's date in every year of its span by a date rule, and says what
// falling on each weekday does to it (its observance); a dated day is a
// day off once, on its date. The tables (public_holidays_*.cpp) are meant
// to be read line by line against the laws they come from;
// public_holidays.cpp turns them into days.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/calendar.h"

namespace tolvane {

// A calendar's names, as the tables give them.
struct PublicCalendarInfo {
  std::string_view code;     // "US", "GB-SCT", "DE-BY", ...: ISO 3166-1 or 3166-2, or our own where ISO has none
  std::string_view country;  // English name
  std::string_view region;   // English name, empty for a whole country
};

enum class HolidayKind : std::uint8_t {
  Holiday,     // the day the law names
  Observed,    // the weekday a weekend holiday is observed on (United States)
  Substitute,  // a day off in place of a holiday on a weekend
};

}  // namespace tolvane

namespace tolvane::holiday_rules {

// The weekdays, for the tables: Mon[3] is the third Monday, Mon[last] the
// last.
inline constexpr std::chrono::weekday Mon = std::chrono::Monday, Tue = std::chrono::Tuesday,
                                      Wed = std::chrono::Wednesday, Thu = std::chrono::Thursday,
                                      Fri = std::chrono::Friday, Sat = std::chrono::Saturday,
                                      Sun = std::chrono::Sunday;
using std::chrono::last;

// How a row's date is found in a year.
enum class DateKind : std::uint8_t {
  Fixed,                  // `date`
  NthWeekday,             // `nth` of `date`'s month
  LastWeekday,            // the last `weekday` of `date`'s month
  WeekdayOnOrAfter,       // the first `weekday` on or after `date`
  WeekdayOnOrBefore,      // the last `weekday` on or before `date`
  FridayElseFirstMonday,  // `date` when it is a Friday, else the month's first Monday
  Easter,                 // Western (Gregorian) Easter Sunday + `offset` days
  VernalEquinox,          // the day of the March equinox in Japan's time
  AutumnalEquinox,        // the day of the September equinox in Japan's time
};

struct Rule {
  DateKind kind = DateKind::Fixed;
  std::chrono::month_day date{};        // the day, or the month alone (day 1) where the kind names none
  std::chrono::weekday weekday{};       // LastWeekday, WeekdayOnOrAfter, WeekdayOnOrBefore
  std::chrono::weekday_indexed nth{};   // NthWeekday: the weekday and n [1, 5]
  std::int16_t offset = 0;              // Easter: days after Easter Sunday
};

constexpr std::chrono::month_day MonthDay(unsigned month, unsigned day) {
  return std::chrono::month{month} / std::chrono::day{day};
}

constexpr Rule On(unsigned month, unsigned day) { return {DateKind::Fixed, MonthDay(month, day)}; }
constexpr Rule Nth(std::chrono::weekday_indexed nth, unsigned month) {
  return {DateKind::NthWeekday, MonthDay(month, 1), {}, nth};
}
constexpr Rule Nth(std::chrono::weekday_last lastOne, unsigned month) {
  return {DateKind::LastWeekday, MonthDay(month, 1), lastOne.weekday()};
}
constexpr Rule OnOrAfter(std::chrono::weekday weekday, unsigned month, unsigned day) {
  return {DateKind::WeekdayOnOrAfter, MonthDay(month, day), weekday};
}
constexpr Rule OnOrBefore(std::chrono::weekday weekday, unsigned month, unsigned day) {
  return {DateKind::WeekdayOnOrBefore, MonthDay(month, day), weekday};
}
constexpr Rule FridayElseFirstMonday(unsigned month, unsigned day) {
  return {DateKind::FridayElseFirstMonday, MonthDay(month, day)};
}
constexpr Rule Easter(int offset) { return {DateKind::Easter, {}, {}, {}, static_cast<std::int16_t>(offset)}; }
constexpr Rule VernalEquinox() { return {DateKind::VernalEquinox, MonthDay(3, 1)}; }
constexpr Rule AutumnalEquinox() { return {DateKind::AutumnalEquinox, MonthDay(9, 1)}; }

// What a holiday falling on one weekday brings.
enum class Act : std::uint8_t {
  Keep,                // nothing: the day stays where it is
  Move,                // the holiday itself moves `days` on
  AddDay,              // one more day off, `days` on, of `kind`
  AddNextFreeWeekday,  // one more day off of `kind`: the next Monday to Friday that is no holiday yet
};

struct WeekdayAct {
  Act act = Act::Keep;
  std::int8_t days = 0;
  HolidayKind kind = HolidayKind::Holiday;
};

constexpr WeekdayAct MoveBy(int days) { return {Act::Move, static_cast<std::int8_t>(days)}; }
constexpr WeekdayAct ObservedOn(int days) {
  return {Act::AddDay, static_cast<std::int8_t>(days), HolidayKind::Observed};
}
constexpr WeekdayAct SubstituteOn(int days) {
  return {Act::AddDay, static_cast<std::int8_t>(days), HolidayKind::Substitute};
}
constexpr WeekdayAct SubstituteOnNextFreeWeekday() { return {Act::AddNextFreeWeekday, 0, HolidayKind::Substitute}; }

// A row's observance: the act of each weekday, Keep unless set. A move is
// made first, by the weekday of the date the rule gives; the day added
// then follows the weekday the holiday has after the move.
struct Observance {
  std::array<WeekdayAct, 7> acts{};  // by std::chrono::weekday::c_encoding(), Sunday 0

  constexpr Observance When(std::chrono::weekday day, WeekdayAct act) const {
    Observance changed = *this;
    changed.acts[day.c_encoding()] = act;
    return changed;
  }
  constexpr const WeekdayAct& Of(std::chrono::weekday day) const { return acts[day.c_encoding()]; }
};

// The observances the tables share.
inline constexpr Observance kKept{};
// An observed day more: Saturday's on the Friday before, Sunday's on the Monday after.
inline constexpr Observance kFridayOrMonday = Observance{}.When(Sat, ObservedOn(-1)).When(Sun, ObservedOn(1));
// A substitute day more on the next Monday to Friday that is no holiday yet.
inline constexpr Observance kNextFreeWeekday =
    Observance{}.When(Sat, SubstituteOnNextFreeWeekday()).When(Sun, SubstituteOnNextFreeWeekday());
// A substitute day more on the Monday after, holiday or not.
inline constexpr Observance kNextMonday = Observance{}.When(Sat, SubstituteOn(2)).When(Sun, SubstituteOn(1));
// The holiday itself moves from a Sunday to the Monday, or to the Saturday before.
inline constexpr Observance kSundayToMonday = Observance{}.When(Sun, MoveBy(1));
inline constexpr Observance kSundayToSaturday = Observance{}.When(Sun, MoveBy(-1));

inline constexpr int kAlways = kMinYear;   // the span's first year: no known beginning in the range
inline constexpr int kOngoing = kMaxYear;  // the span's last year: in force today

struct Row {
  std::string_view name;  // in English
  Rule rule;
  Observance observance = kKept;
  int first = kAlways;  // the first year the rule held
  int last = kOngoing;  // the last year it held
  int every = 1;        // held every `every` years from `first` on
};

// A day off once: a jubilee, a state funeral, a day a schedule dates.
struct DatedDay {
  std::string_view name;  // in English
  std::chrono::year_month_day date;
};

constexpr std::chrono::year_month_day Date(int year, unsigned month, unsigned day) {
  return std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
}

// A country's or a region's holidays.
struct Group {
  std::span<const Row> rows;
  std::span<const DatedDay> days = {};
};

// A pass over a year's holidays once the groups have given them, in the
// calendar's order.
enum class PassKind : std::uint8_t {
  SubstituteOnNextFreeDay,  // a holiday on `weekday`: a substitute on the next day that is no holiday
  DayBetweenHolidays,       // a lone day between two holidays, no `weekday`: a holiday named `name`
};

struct Pass {
  PassKind kind = PassKind::SubstituteOnNextFreeDay;
  std::chrono::weekday weekday{};
  std::string_view name;  // DayBetweenHolidays: in English
  int first = kAlways;
  int last = kOngoing;
};

constexpr Pass SubstituteOnNextFreeDay(std::chrono::weekday on, int first, int last = kOngoing) {
  return {PassKind::SubstituteOnNextFreeDay, on, {}, first, last};
}
constexpr Pass DayBetweenHolidays(std::string_view name, std::chrono::weekday notOn, int first,
                                  int last = kOngoing) {
  return {PassKind::DayBetweenHolidays, notOn, name, first, last};
}

// A calendar: a country's group, a region's group added to it, and the
// passes of its law.
struct CalendarTable {
  PublicCalendarInfo info;
  Group national;
  Group regional = {};
  std::span<const Pass> passes = {};
};

// The checks every calendar passes when the program is compiled
// (holiday_tables.cpp asserts CheckCalendars over all of them). A fault
// calls one of these functions, which are no constexpr: the build stops
// with the fault's name in the compiler's message, at the check that
// found it.
namespace table_fault {
void NoSuchMonthAndDay();       // On(2, 30), On(13, 1): no such day in a year
void DayOnlyInLeapYears();      // On(2, 29) in a row: the day is missing three years in four
void NoSuchWeekday();           // a weekday that is not ok()
void NoSuchNthWeekday();        // Mon[0], or Mon[5], which most months lack
void EasterOffsetTooFar();      // more than 100 days from Easter Sunday
void YearsOutsideTheRange();    // a first or last year outside [100, 9999]
void FirstYearAfterLastYear();  // first > last
void StepNotPositive();         // every <= 0
void NoMoveOrStep();            // a move or an added day of 0 days, or one of a week or more
void NoName();                  // an empty name
void NoSuchDatedDay();          // a dated day that is no real date in the range
void PassWithoutName();         // a day between holidays needs the name it is kept under
void CodeRepeated();            // two calendars under one code
void BadCode();                 // a code with no country part, or a region's code without a region part
void RegionOfAnotherCountry();  // a region's code or national group not its country's
}  // namespace table_fault

consteval void CheckMonthDay(std::chrono::month_day date) {
  if (!date.ok()) table_fault::NoSuchMonthAndDay();
  if (date == MonthDay(2, 29)) table_fault::DayOnlyInLeapYears();
}

consteval void CheckYears(int first, int last) {
  if (first < kMinYear || first > kMaxYear || last < kMinYear || last > kMaxYear) table_fault::YearsOutsideTheRange();
  if (first > last) table_fault::FirstYearAfterLastYear();
}

consteval void CheckRule(const Rule& rule) {
  switch (rule.kind) {
    case DateKind::Fixed:
    case DateKind::FridayElseFirstMonday:
      CheckMonthDay(rule.date);
      break;
    case DateKind::WeekdayOnOrAfter:
    case DateKind::WeekdayOnOrBefore:
      CheckMonthDay(rule.date);
      if (!rule.weekday.ok()) table_fault::NoSuchWeekday();
      break;
    case DateKind::NthWeekday:
      if (!rule.date.month().ok()) table_fault::NoSuchMonthAndDay();
      if (!rule.nth.weekday().ok()) table_fault::NoSuchWeekday();
      if (rule.nth.index() < 1 || rule.nth.index() > 4) table_fault::NoSuchNthWeekday();
      break;
    case DateKind::LastWeekday:
      if (!rule.date.month().ok()) table_fault::NoSuchMonthAndDay();
      if (!rule.weekday.ok()) table_fault::NoSuchWeekday();
      break;
    case DateKind::Easter:
      if (rule.offset < -100 || rule.offset > 100) table_fault::EasterOffsetTooFar();
      break;
    case DateKind::VernalEquinox:
    case DateKind::AutumnalEquinox:
      break;
  }
}

consteval void CheckObservance(const Observance& observance) {
  for (const WeekdayAct& act : observance.acts) {
    if ((act.act == Act::Move || act.act == Act::AddDay) && (act.days == 0 || act.days <= -7 || act.days >= 7)) {
      table_fault::NoMoveOrStep();
    }
  }
}

consteval void CheckGroup(const Group& group) {
  for (const Row& row : group.rows) {
    if (row.name.empty()) table_fault::NoName();
    CheckRule(row.rule);
    CheckObservance(row.observance);
    CheckYears(row.first, row.last);
    if (row.every <= 0) table_fault::StepNotPositive();
  }
  for (const DatedDay& day : group.days) {
    if (day.name.empty()) table_fault::NoName();
    if (!day.date.ok()) table_fault::NoSuchDatedDay();
    const int year = static_cast<int>(day.date.year());
    if (year < kMinYear || year > kMaxYear) table_fault::NoSuchDatedDay();
  }
}

constexpr std::string_view CountryPart(std::string_view code) { return code.substr(0, code.find('-')); }

// Every row, dated day and pass sound, every code once, and each region
// a part of its country: its code starts with the country's, and it adds
// its group to the same national group as the country's other calendars.
consteval bool CheckCalendars(std::span<const CalendarTable> calendars) {
  for (std::size_t i = 0; i < calendars.size(); ++i) {
    const CalendarTable& c = calendars[i];
    if (c.info.country.empty()) table_fault::NoName();
    CheckGroup(c.national);
    CheckGroup(c.regional);
    for (const Pass& pass : c.passes) {
      if (!pass.weekday.ok()) table_fault::NoSuchWeekday();
      CheckYears(pass.first, pass.last);
      if (pass.kind == PassKind::DayBetweenHolidays && pass.name.empty()) table_fault::PassWithoutName();
    }
    const std::string_view country = CountryPart(c.info.code);
    const bool isRegion = country.size() != c.info.code.size();
    if (country.empty() || (isRegion && (c.info.code.size() == country.size() + 1 || c.info.region.empty())) ||
        (!isRegion && !c.info.region.empty())) {
      table_fault::BadCode();
    }
    for (std::size_t j = 0; j < i; ++j) {
      const CalendarTable& other = calendars[j];
      if (other.info.code == c.info.code) table_fault::CodeRepeated();
      const bool sameCountry = other.info.country == c.info.country;
      if (sameCountry != (CountryPart(other.info.code) == country) ||
          (sameCountry && other.national.rows.data() != c.national.rows.data())) {
        table_fault::RegionOfAnotherCountry();
      }
    }
  }
  return true;
}

}  // namespace tolvane::holiday_rules
