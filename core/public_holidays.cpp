#include "core/public_holidays.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/civil.h"
#include "core/conversions.h"
#include "core/holiday_tables.h"

namespace tolvane {
namespace {

using namespace holiday_rules;

using std::chrono::weekday;

bool OnWeekend(std::int32_t day) {
  const weekday w = WeekdayOfDay(day);
  return w == Sat || w == Sun;
}

// Western Easter Sunday by the Gregorian computus (the "anonymous"
// algorithm published in Nature, 1876), as a day number.
std::int32_t EasterSunday(int y) {
  const int a = y % 19, b = y / 100, c = y % 100;
  const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;  // [0, 29] the moon's epact, shifted
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;  // [0, 6] days to the Sunday
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31;
  const int day = (h + l - 7 * m + 114) % 31 + 1;
  return DaysFromCivil(y, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

// The March or September equinox's day in Japan, by the approximation the
// National Astronomical Observatory publishes for 1900-2150. Japan fixes
// each year's day by announcement in the February before, which has
// agreed with this in every year since 1948: the days are known for the
// years announced, and well predicted up to 2150. Later years are an
// estimate: the last span is carried forward with each century year that
// is no leap year taken off (the published form counts every fourth year
// as a leap year, and would fall back a day each such century, to
// January by the 9999th year), and it still misses the astronomical day
// in about one year in eight from 2154 on. Years before 1900 carry the
// first span back the same way; no row reaches back that far.
//
// The count of leap years truncates toward zero, as the published form is
// written: flooring it moves the day of most years before 1983 (the first
// span counts from 1983) a day late.
int EquinoxDay(int y, bool vernal) {
  const double base = y < 1980 ? (vernal ? 20.8357 : 23.2588)
                      : y < 2100 ? (vernal ? 20.8431 : 23.2488)
                                 : (vernal ? 21.8510 : 24.2488);
  const int from = y < 1980 ? 1983 : 1980;
  const int leaps = (y - from) / 4;  // toward zero
  // 2200, 2300, 2500, ...: the century years in (2100, y] without 29 February.
  const int skipped = y < 2200 ? 0 : (y / 100 - 21) - (y / 400 - 5);
  return static_cast<int>(base + 0.242194 * (y - 1980) - leaps + skipped);
}

std::int32_t DayIn(int y, std::chrono::month_day date) {
  return DaysFromCivil(y, static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

// The days from `from` on to the next `w`, [0, 6].
std::int32_t DaysTo(weekday w, std::int32_t from) { return static_cast<std::int32_t>((w - WeekdayOfDay(from)).count()); }
// The days back from `from` to the last `w`, [0, 6].
std::int32_t DaysBackTo(weekday w, std::int32_t from) {
  return static_cast<std::int32_t>((WeekdayOfDay(from) - w).count());
}

std::int32_t NthWeekday(int y, std::chrono::month month, std::chrono::weekday_indexed nth) {
  const std::int32_t first = DaysFromCivil(y, static_cast<unsigned>(month), 1);
  return first + DaysTo(nth.weekday(), first) + 7 * (static_cast<std::int32_t>(nth.index()) - 1);
}

std::int32_t LastWeekday(int y, std::chrono::month month, weekday w) {
  const std::chrono::year_month_day_last end{std::chrono::year{y}, std::chrono::month_day_last{month}};
  const std::int32_t last = DaysFromCivil(y, static_cast<unsigned>(month), static_cast<unsigned>(end.day()));
  return last - DaysBackTo(w, last);
}

// The day a date rule gives in year y.
std::int32_t DayOf(const Rule& r, int y) {
  switch (r.kind) {
    case DateKind::NthWeekday:
      return NthWeekday(y, r.date.month(), r.nth);
    case DateKind::LastWeekday:
      return LastWeekday(y, r.date.month(), r.weekday);
    case DateKind::WeekdayOnOrAfter: {
      const std::int32_t d = DayIn(y, r.date);
      return d + DaysTo(r.weekday, d);
    }
    case DateKind::WeekdayOnOrBefore: {
      const std::int32_t d = DayIn(y, r.date);
      return d - DaysBackTo(r.weekday, d);
    }
    case DateKind::FridayElseFirstMonday: {
      const std::int32_t d = DayIn(y, r.date);
      return WeekdayOfDay(d) == Fri ? d : NthWeekday(y, r.date.month(), Mon[1]);
    }
    case DateKind::Easter:
      return EasterSunday(y) + r.offset;
    case DateKind::VernalEquinox:
    case DateKind::AutumnalEquinox: {
      const int day = EquinoxDay(y, r.kind == DateKind::VernalEquinox);
      return DaysFromCivil(y, static_cast<unsigned>(r.date.month()), static_cast<unsigned>(day));
    }
    case DateKind::Fixed:
      break;
  }
  return DayIn(y, r.date);
}

bool HeldIn(const Row& row, int y) { return y >= row.first && y <= row.last && (y - row.first) % row.every == 0; }
bool HeldIn(const Pass& pass, int y) { return y >= pass.first && y <= pass.last; }

struct Dated {
  PublicHoliday holiday;
  const Observance* observance;
};

bool Taken(const std::vector<Dated>& list, std::int32_t day) {
  return std::any_of(list.begin(), list.end(), [day](const Dated& d) { return d.holiday.day == day; });
}

// A day that a row names, not a substitute for one.
bool Named(const std::vector<Dated>& list, std::int32_t day) {
  return std::any_of(list.begin(), list.end(),
                     [day](const Dated& d) { return d.holiday.day == day && d.holiday.kind == HolidayKind::Holiday; });
}

// The holidays a group gives in year y: its rows' days, each moved as its
// observance says, and its dated days of that year.
void AddGroup(const Group& group, int y, std::vector<Dated>& out) {
  for (const Row& row : group.rows) {
    if (!HeldIn(row, y)) continue;
    std::int32_t day = DayOf(row.rule, y);
    if (const WeekdayAct& act = row.observance.Of(WeekdayOfDay(day)); act.act == Act::Move) day += act.days;
    out.push_back({{day, row.name, HolidayKind::Holiday}, &row.observance});
  }
  for (const DatedDay& dated : group.days) {
    if (static_cast<int>(dated.date.year()) != y) continue;
    const std::int32_t day = DayIn(y, dated.date.month() / dated.date.day());
    out.push_back({{day, dated.name, HolidayKind::Holiday}, &kKept});
  }
}

// The days the observances add, taken in date order so that a second
// weekend holiday gets the weekday after the first's.
void AddObservedDays(std::vector<Dated>& list) {
  const std::size_t dated = list.size();
  for (std::size_t i = 0; i < dated; ++i) {
    const Dated h = list[i];
    const WeekdayAct& act = h.observance->Of(WeekdayOfDay(h.holiday.day));
    if (act.act == Act::AddDay) {
      list.push_back({{h.holiday.day + act.days, h.holiday.name, act.kind}, &kKept});
    } else if (act.act == Act::AddNextFreeWeekday) {
      std::int32_t day = h.holiday.day + 1;
      while (OnWeekend(day) || Taken(list, day)) ++day;
      list.push_back({{day, h.holiday.name, act.kind}, &kKept});
    }
  }
}

// A year holds a few dozen holidays at most, mostly in order already: an
// insertion sort, stable and without the buffer std::stable_sort takes.
void SortByDay(std::vector<Dated>& list) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    const Dated moving = list[i];
    std::size_t j = i;
    for (; j > 0 && list[j - 1].holiday.day > moving.holiday.day; --j) list[j] = list[j - 1];
    list[j] = moving;
  }
}

// The calendar's passes over the year's holidays, in order: a holiday's
// substitute on the next free day, and a lone day between two holidays.
void ApplyPasses(std::span<const Pass> passes, int y, std::vector<Dated>& list) {
  for (const Pass& pass : passes) {
    if (!HeldIn(pass, y)) continue;
    SortByDay(list);
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
      const std::int32_t day = list[i].holiday.day;
      if (list[i].holiday.kind != HolidayKind::Holiday) continue;
      if (pass.kind == PassKind::SubstituteOnNextFreeDay) {
        if (WeekdayOfDay(day) != pass.weekday) continue;
        std::int32_t next = day + 1;
        while (Taken(list, next)) ++next;
        list.push_back({{next, list[i].holiday.name, HolidayKind::Substitute}, &kKept});
      } else if (Named(list, day + 2) && !Taken(list, day + 1) && WeekdayOfDay(day + 1) != pass.weekday) {
        list.push_back({{day + 1, pass.name, HolidayKind::Holiday}, &kKept});
      }
    }
  }
}

// Every holiday that the rules of year y give, some of which may fall in
// a neighbouring year (the United States observe a Saturday 1 January on
// the Friday before).
void ExpandRuleYear(const CalendarTable& calendar, int y, std::vector<Dated>& list) {
  list.clear();
  AddGroup(calendar.national, y, list);
  AddGroup(calendar.regional, y, list);
  SortByDay(list);
  const std::size_t dated = list.size();
  AddObservedDays(list);
  ApplyPasses(calendar.passes, y, list);
  if (list.size() != dated) SortByDay(list);
}

// Levenshtein distance of two codes, in any letter case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const bool same = EqualsNoCase(a.substr(i - 1, 1), b.substr(j - 1, 1));
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::span<const PublicCalendarInfo> PublicCalendars() { return CalendarInfos(); }

const PublicCalendarInfo* FindPublicCalendar(std::string_view code) {
  for (const PublicCalendarInfo& info : PublicCalendars()) {
    if (EqualsNoCase(info.code, code)) return &info;
  }
  return nullptr;
}

std::vector<std::string_view> ClosestCalendarCodes(std::string_view code, std::size_t count) {
  struct Scored {
    bool otherCountry;
    std::size_t distance;
    std::string_view code;
  };
  std::vector<Scored> scored;
  for (const PublicCalendarInfo& info : PublicCalendars()) {
    const bool other = !EqualsNoCase(CountryPart(info.code), CountryPart(code));
    scored.push_back({other, EditDistance(code, info.code), info.code});
  }
  std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
    return a.otherCountry != b.otherCountry ? !a.otherCountry : a.distance < b.distance;
  });
  std::vector<std::string_view> codes;
  for (std::size_t i = 0; i < scored.size() && i < count; ++i) codes.push_back(scored[i].code);
  return codes;
}

std::string CalendarDisplayName(std::string_view country, std::string_view region, std::string_view pattern) {
  if (region.empty()) return std::string(country);
  std::string name;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
      name.append(pattern[++i] == '1' ? country : region);
    } else {
      name += pattern[i];
    }
  }
  return name;
}

std::string CalendarDisplayName(const PublicCalendarInfo& info) {
  return CalendarDisplayName(info.country, info.region);
}

std::string EnglishName(const PublicHoliday& holiday) {
  std::string name(holiday.name);
  if (holiday.kind == HolidayKind::Observed) name += " (observed)";
  if (holiday.kind == HolidayKind::Substitute) name += " (substitute day)";
  return name;
}

// The info is one of PublicCalendars(), whose place is its table's.
PublicHolidays::PublicHolidays(const PublicCalendarInfo& info)
    : table_(&Calendars()[static_cast<std::size_t>(&info - CalendarInfos().data())]) {}

const std::vector<PublicHoliday>& PublicHolidays::OfYear(int year) {
  const auto cached = years_.find(year);
  if (cached != years_.end()) return cached->second;
  std::vector<PublicHoliday>& holidays = years_[year];
  if (year < kMinYear || year > kMaxYear) return holidays;
  const CalendarTable& rows = *table_;
  const std::int32_t first = DaysFromCivil(year, 1, 1), last = DaysFromCivil(year, 12, 31);
  std::vector<Dated> list;
  for (const int y : {year, year + 1}) {
    ExpandRuleYear(rows, y, list);
    for (const Dated& d : list) {
      if (d.holiday.day >= first && d.holiday.day <= last) holidays.push_back(d.holiday);
    }
  }
  return holidays;
}

namespace {

// The days of the years [first, last] appended to out, ascending, each
// once. A rule's day may fall in the year before or after its own (the
// United States observe a Saturday 1 January on the Friday before), so
// the rules of a year more on either side are worked out too, as far as
// the range reaches.
void AddRuleDays(const CalendarTable& table, int first, int last, std::vector<std::int32_t>& out) {
  const std::int32_t from = DaysFromCivil(first, 1, 1), to = DaysFromCivil(last, 12, 31);
  const auto base = static_cast<std::ptrdiff_t>(out.size());
  std::vector<Dated> list;
  for (int y = std::max(first - 1, kMinYear); y <= std::min(last + 1, kMaxYear); ++y) {
    ExpandRuleYear(table, y, list);
    for (const Dated& d : list) {
      if (d.holiday.day < from || d.holiday.day > to) continue;
      // Each year comes in order; only a day observed in the year before
      // goes back, and only a few places.
      auto at = out.end();
      while (at != out.begin() + base && *(at - 1) > d.holiday.day) --at;
      if (at == out.begin() + base || *(at - 1) != d.holiday.day) out.insert(at, d.holiday.day);
    }
  }
}

}  // namespace

std::vector<std::int32_t> PublicHolidays::Days() const {
  std::vector<std::int32_t> days;
  days.reserve(static_cast<std::size_t>(kMaxYear - kMinYear + 1) *
               (table_->national.rows.size() + table_->regional.rows.size()));
  AddRuleDays(*table_, kMinYear, kMaxYear, days);
  return days;
}

void PublicHolidays::AddYears(int first, int last, std::vector<std::int32_t>& out) {
  AddRuleDays(*table_, first, last, out);
}

std::vector<PublicHoliday> PublicHolidays::Next(std::int32_t from, std::size_t count) {
  std::vector<PublicHoliday> next;
  for (int y = std::max(CivilFromDays(from).year, kMinYear); y <= kMaxYear && next.size() < count; ++y) {
    for (const PublicHoliday& h : OfYear(y)) {
      if (h.day >= from && next.size() < count) next.push_back(h);
    }
  }
  return next;
}

}  // namespace tolvane
