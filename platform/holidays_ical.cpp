// iCalendar holiday files through libical, which parses the text; the
// library is loaded when the first such file is read. The repeat rules
// that calendar programs write are laid out here over the whole range:
// the plain ones (no BY part) below, the common BY forms by
// recurrence_layout, both exact to RFC 5545 and proleptic Gregorian from
// 100 to 9999. The rare forms go to libical's rule iterator, which counts
// days by the Julian calendar before 1583 and stops after 2582. The
// Gregorian calendar repeats every 400 years, dates and weekdays alike,
// and so does every rule that repeats by days, weeks, months or years with
// a step that divides that cycle: such a rule's occurrences are taken for
// one cycle inside 1583..2582 and laid out cycle after cycle over the
// range, up to its COUNT or UNTIL. Other rules are expanded as they stand,
// and must stay inside those years.
//
// The cost is bounded by the text, not by what it asks for: the events are
// parsed one at a time (ical_events), every day goes into one set over the
// range, an occurrence adds only the days not yet known to be held, an
// expansion stops once it passes the range's end or once every day from
// its next occurrence on is already a holiday, rules more frequent than
// daily are refused on all-day events, every rule iterator is given an end
// so that no single call searches past it, all the rule iterators of a
// file together take a bounded number of steps, and a file holds a bounded
// number of events: work is counted, never timed, so a file is read or
// refused alike on any machine; components are freed without recursion.
#include <libical/ical.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/holidays_ical.h"

#include "core/calendar.h"
#include "core/conversions.h"
#include "core/line_walk.h"
#include "core/quoted_line.h"
#include "platform/ical_events.h"
#include "platform/recurrence_layout.h"

namespace tolvane {
namespace {

// libical's functions used here, loaded with the library when the first
// iCalendar file is read: linked, libical would bring ICU into every call
// of tolvane-calc, and most calls read no iCalendar file.
#define TOLVANE_ICAL_FUNCTIONS(X) \
  X(icalcomponent_free) \
  X(icalcomponent_get_dtend) \
  X(icalcomponent_get_dtstart) \
  X(icalcomponent_get_first_component) \
  X(icalcomponent_get_first_property) \
  X(icalcomponent_get_next_component) \
  X(icalcomponent_get_next_property) \
  X(icalcomponent_get_status) \
  X(icalcomponent_isa) \
  X(icalcomponent_remove_component) \
  X(icalparameter_get_range) \
  X(icalparameter_get_xlicerrortype) \
  X(icalparser_parse_string) \
  X(icalproperty_free) \
  X(icalproperty_get_exdate) \
  X(icalproperty_get_first_parameter) \
  X(icalproperty_get_rdate) \
  X(icalproperty_get_recurrenceid) \
  X(icalproperty_get_rrule) \
  X(icalproperty_get_uid) \
  X(icalproperty_new_from_string) \
  X(icalrecur_iterator_free) \
  X(icalrecur_iterator_new) \
  X(icalrecur_iterator_next) \
  X(icalrecurrencetype_day_day_of_week) \
  X(icalrecurrencetype_day_position) \
  X(icaltime_from_string) \
  X(icaltime_is_null_time)

struct IcalLibrary {
#define TOLVANE_ICAL_POINTER(name) decltype(&::name) name = nullptr;
  TOLVANE_ICAL_FUNCTIONS(TOLVANE_ICAL_POINTER)
#undef TOLVANE_ICAL_POINTER
};

const IcalLibrary* loaded = nullptr;  // set by LoadICalendarLibrary before any use

const IcalLibrary& Lib() { return *loaded; }

#ifdef _WIN32
void* OpenLibrary() { return reinterpret_cast<void*>(LoadLibraryA(TOLVANE_ICAL_LIBRARY)); }
void* Symbol(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
std::string LoadError() { return "cannot be loaded"; }
#else
void* OpenLibrary() { return dlopen(TOLVANE_ICAL_LIBRARY, RTLD_NOW | RTLD_LOCAL); }
void* Symbol(void* library, const char* name) { return dlsym(library, name); }
std::string LoadError() {
  const char* reason = dlerror();
  return reason != nullptr ? reason : "a function is missing";
}
#endif

constexpr int kFirstGregorianYear = 1583;    // libical's first year of the Gregorian calendar
constexpr int kLastExpandedYear = 2582;      // its rule iterator's last year
constexpr std::int64_t kCycleDays = 146097;  // 400 Gregorian years, 20871 weeks
constexpr int kCycleYears = 400;
// The longest an event is taken to last: 25 cycles, 10,000 years, more
// than the whole range, so any longer event covers it all the same.
constexpr std::int64_t kLongestEventDays = 25 * kCycleDays;
// The work libical's rule iterators may do for a whole file, in steps: a
// step is one occurrence, and for a daily rule also every four days the
// iterator passes over to find it (a daily rule with BYMONTH looks at
// every day; see DaysPerStep for the others). A step takes libical 10 to
// 20 microseconds, so the budget is about a second. Only the rare forms
// come here (BYYEARDAY, BYWEEKNO, a yearly BYDAY without BYMONTH): the
// plain rules and those of recurrence_layout take none. An iterator is
// never let look past what is left, so a rule that never matches costs
// the budget and no more.
constexpr std::int64_t kMaxIteratorSteps = 60'000;
// The steps the rules laid out here may take for a whole file: a step is
// a period looked at or an occurrence laid out, a few nanoseconds each
// (recurrence_layout). Rules that add nothing (every other day, over and
// over, on days already held) would otherwise each take millions. An
// open weekly rule from today takes 0.8 million to the year 9999 and a
// monthly one 0.2 million, so dozens of them fit; a daily rule with BY
// parts over the whole range takes 3.6 million.
constexpr std::int64_t kMaxLayoutSteps = 48'000'000;

// The events a whole file may hold. Each is parsed by libical on its own,
// in time that grows with its text (at most kMaxEventBytes), so with the
// step budgets above this bounds the whole read by counting work, never by
// a clock: the same bytes get the same verdict on a loaded machine as on
// an idle one, and in a sanitizer build as in the everyday one. A calendar
// program's holiday calendar holds a few thousand events; a million small
// ones would keep libical parsing for half a minute.
constexpr std::size_t kMaxEvents = 100'000;

struct IteratorFree {
  void operator()(icalrecur_iterator* i) const { Lib().icalrecur_iterator_free(i); }
};
using Iterator = std::unique_ptr<icalrecur_iterator, IteratorFree>;

// Frees a component tree one component at a time, children taken off
// first-to-last: libical's own free goes down the tree by recursion, and
// a deep enough nesting would overflow the stack.
struct TreeFree {
  void operator()(icalcomponent* root) const {
    std::vector<icalcomponent*> pending{root};
    while (!pending.empty()) {
      icalcomponent* c = pending.back();
      pending.pop_back();
      while (icalcomponent* child = Lib().icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT)) {
        Lib().icalcomponent_remove_component(c, child);
        pending.push_back(child);
      }
      Lib().icalcomponent_free(c);
    }
  }
};
using Tree = std::unique_ptr<icalcomponent, TreeFree>;

// The day number of a libical date (or the date of a date with a time);
// nullopt for the null time and for a date that does not exist.
std::optional<std::int64_t> DayNumberOf(const icaltimetype& t) {
  if (Lib().icaltime_is_null_time(t)) return std::nullopt;
  if (t.month < 1 || t.day < 1) return std::nullopt;
  const auto month = static_cast<unsigned>(t.month);
  const auto day = static_cast<unsigned>(t.day);
  if (!IsCivilDate(t.year, month, day)) return std::nullopt;
  return DaysFromCivil(t.year, month, day);
}

icaltimetype DateOfDayNumber(std::int64_t dayNumber) {
  const CivilDay c = CivilFromDays(static_cast<std::int32_t>(dayNumber));
  char text[32];  // room for any values the format could be given
  std::snprintf(text, sizeof text, "%04d%02u%02u", c.year, c.month, c.day);
  return Lib().icaltime_from_string(text);
}

int YearOfDay(std::int64_t dayNumber) { return CivilFromDays(static_cast<std::int32_t>(dayNumber)).year; }

bool MoreOftenThanDaily(const icalrecurrencetype& rule) {
  return rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE ||
         rule.freq == ICAL_HOURLY_RECURRENCE;
}

// A rule with no BY part and no other calendar scale: every step of so
// many days, months or years from the start (a 31st or a 29 February
// only where the month has it, as RFC 5545 skips dates that do not
// exist). Such rules, most holidays of a fixed date among them, are laid
// out here without libical's iterator, which takes tens of microseconds
// an occurrence, and over the whole range.
bool IsPlain(const icalrecurrencetype& rule) {
  if (rule.rscale != nullptr && rule.rscale[0] != '\0') return false;
  for (const short* by : {rule.by_second, rule.by_minute, rule.by_hour, rule.by_day, rule.by_month_day,
                          rule.by_year_day, rule.by_week_no, rule.by_month, rule.by_set_pos}) {
    if (by[0] != ICAL_RECURRENCE_ARRAY_MAX) return false;
  }
  return rule.freq == ICAL_DAILY_RECURRENCE || rule.freq == ICAL_WEEKLY_RECURRENCE ||
         rule.freq == ICAL_MONTHLY_RECURRENCE || rule.freq == ICAL_YEARLY_RECURRENCE;
}

// True when the rule's days repeat after one cycle of 400 years; false for
// a longer repetition (every other week repeats only after 800 years).
bool RepeatsEachCycle(const icalrecurrencetype& rule) {
  const std::int64_t step = rule.interval > 0 ? rule.interval : 1;
  switch (rule.freq) {
    case ICAL_YEARLY_RECURRENCE:
      return kCycleYears % step == 0;
    case ICAL_MONTHLY_RECURRENCE:
      return kCycleYears * 12 % step == 0;
    case ICAL_WEEKLY_RECURRENCE:
      return kCycleDays / 7 % step == 0;
    case ICAL_DAILY_RECURRENCE:
      return kCycleDays % step == 0;
    default:
      return false;
  }
}

// The values of one BY part, up to its end mark.
template <std::size_t kSize>
std::vector<int> ByValues(const short (&by)[kSize]) {
  std::vector<int> values;
  for (std::size_t i = 0; i < kSize && by[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) values.push_back(by[i]);
  return values;
}

// The rule as recurrence_layout takes it, when it is one of the forms
// laid out there; nullopt leaves it to libical.
std::optional<Recurrence> OwnRecurrence(const icalrecurrencetype& rule) {
  if (rule.rscale != nullptr && rule.rscale[0] != '\0') return std::nullopt;
  for (const short* by : {rule.by_second, rule.by_minute, rule.by_hour, rule.by_year_day, rule.by_week_no}) {
    if (by[0] != ICAL_RECURRENCE_ARRAY_MAX) return std::nullopt;
  }
  Recurrence r;
  switch (rule.freq) {
    case ICAL_DAILY_RECURRENCE: r.frequency = Frequency::Daily; break;
    case ICAL_WEEKLY_RECURRENCE: r.frequency = Frequency::Weekly; break;
    case ICAL_MONTHLY_RECURRENCE: r.frequency = Frequency::Monthly; break;
    case ICAL_YEARLY_RECURRENCE: r.frequency = Frequency::Yearly; break;
    default: return std::nullopt;
  }
  r.interval = rule.interval > 0 ? rule.interval : 1;
  r.count = rule.count > 0 ? rule.count : 0;
  if (const std::optional<std::int64_t> until = DayNumberOf(rule.until)) r.until = *until;
  // libical's weekdays run from 1 Sunday to 7 Saturday; ours from 0 Monday.
  r.weekStart = rule.week_start == ICAL_NO_WEEKDAY ? 0 : (static_cast<int>(rule.week_start) + 5) % 7;
  r.months = ByValues(rule.by_month);
  r.monthDays = ByValues(rule.by_month_day);
  r.setPositions = ByValues(rule.by_set_pos);
  for (const int day : ByValues(rule.by_day)) {
    const int weekday = static_cast<int>(Lib().icalrecurrencetype_day_day_of_week(static_cast<short>(day)));
    if (weekday < ICAL_SUNDAY_WEEKDAY || weekday > ICAL_SATURDAY_WEEKDAY) return std::nullopt;
    r.weekdays.push_back({(weekday + 5) % 7, Lib().icalrecurrencetype_day_position(static_cast<short>(day))});
  }
  if (!IsLaidOutHere(r)) return std::nullopt;
  return r;
}

// Whole cycles that move a day into [1583, 1983).
std::int64_t CyclesIntoWindow(std::int64_t dayNumber) {
  const std::int64_t windowStart = DaysFromCivil(kFirstGregorianYear, 1, 1);
  const std::int64_t offset = dayNumber - windowStart;
  return -(offset >= 0 ? offset / kCycleDays : -((-offset + kCycleDays - 1) / kCycleDays));
}

// Adds one event's occurrences to the set, each `length` days long, in
// ascending order of their starts; skips the excluded starts and says
// when the rest would add nothing. Only the days past those known to be
// held are added, so an event of many years that recurs daily costs a
// step per occurrence, not per day of every occurrence.
class OccurrenceSink {
 public:
  OccurrenceSink(HolidayDays& days, std::int64_t length, const std::vector<std::int64_t>& excluded)
      : days_(days), length_(length), excluded_(excluded) {}

  // Adds the occurrence starting on day; false when it and every later one
  // can add nothing (past the range, or every day from it on is held).
  bool Add(std::int64_t day) {
    if (day > kLastDayNumber) return false;
    // Days [knownFrom_, missing_) are held; a start outside [knownFrom_,
    // missing_] looks again. The set only grows, so what was held stays.
    if (day < knownFrom_ || day > missing_) {
      knownFrom_ = day;
      missing_ = days_.FirstMissingFrom(day);
    }
    if (missing_ > kLastDayNumber) return false;
    if (std::binary_search(excluded_.begin(), excluded_.end(), day)) return true;
    const std::int64_t last = day + length_ - 1;
    if (last >= missing_) {
      days_.AddRange(missing_, last);
      missing_ = days_.FirstMissingFrom(last + 1);
    }
    return true;
  }

 private:
  HolidayDays& days_;
  std::int64_t length_;
  const std::vector<std::int64_t>& excluded_;
  std::int64_t knownFrom_ = std::numeric_limits<std::int64_t>::max();
  std::int64_t missing_ = std::numeric_limits<std::int64_t>::min();
};

// Why an event gives no holidays: the problem, its English wording, and
// the property it lies in (its ordinal-th value among those of that
// name); no property when it is a line libical could not read.
struct EventFault {
  HolidayProblem problem = HolidayProblem::BadLine;
  std::string reason;
  std::string_view property;
  std::size_t ordinal = 0;
};

EventFault RuleFault(HolidayProblem problem, std::string reason, std::size_t rule = 0) {
  return {problem, std::move(reason), "RRULE", rule};
}

EventFault NeverMatches() {
  return RuleFault(HolidayProblem::RuleNeverMatches,
                   "its RRULE matches no day at all: none of the periods it repeats in has a day it asks for");
}

EventFault TooManySteps(std::size_t rule) {
  return RuleFault(HolidayProblem::TooManySteps,
                   "its rules take too long to expand: the file's events repeat too often, in too many ways", rule);
}

// What libical could not read, by the kind of its error.
EventFault UnreadableLine(icalproperty* error) {
  icalparameter* type = Lib().icalproperty_get_first_parameter(error, ICAL_XLICERRORTYPE_PARAMETER);
  switch (type != nullptr ? Lib().icalparameter_get_xlicerrortype(type) : ICAL_XLICERRORTYPE_NONE) {
    case ICAL_XLICERRORTYPE_PROPERTYPARSEERROR:
      return {HolidayProblem::BadPropertyName, "a property name that cannot be read", {}, 0};
    case ICAL_XLICERRORTYPE_PARAMETERNAMEPARSEERROR:
    case ICAL_XLICERRORTYPE_PARAMETERVALUEPARSEERROR:
      return {HolidayProblem::BadParameter, "a parameter that cannot be read", {}, 0};
    case ICAL_XLICERRORTYPE_VALUEPARSEERROR:
      return {HolidayProblem::BadValue, "a value that cannot be read", {}, 0};
    default:
      return {HolidayProblem::BadLine, "a line that cannot be read", {}, 0};
  }
}

// The days libical's rule iterator passes over for one step of the
// budget: it looks at every day of a daily rule with BY parts, at every
// week, month or year of the others.
std::int64_t DaysPerStep(const icalrecurrencetype& rule) {
  switch (rule.freq) {
    case ICAL_DAILY_RECURRENCE:
      return 4;
    case ICAL_WEEKLY_RECURRENCE:
      return 28;
    case ICAL_MONTHLY_RECURRENCE:
      return 122;
    default:
      return 1461;
  }
}

// The occurrences of repeating events that events of their own replace:
// by the series' UID, the days their RECURRENCE-IDs name, ascending.
// Calendar programs write a moved, changed or cancelled occurrence so,
// before or after its series, in any order.
using Overrides = std::unordered_map<std::string, std::vector<std::int64_t>>;

// The value of a property's text as libical reads it, through `get`.
template <typename Get>
auto PropertyValue(const std::string& text, Get get) -> std::optional<decltype(get(nullptr))> {
  icalproperty* p = Lib().icalproperty_new_from_string(text.c_str());
  if (p == nullptr) return std::nullopt;
  auto value = get(p);
  Lib().icalproperty_free(p);
  return value;
}

// The UID of an event, "" when it has none.
std::string UidOf(icalcomponent* event) {
  icalproperty* p = Lib().icalcomponent_get_first_property(event, ICAL_UID_PROPERTY);
  const char* uid = p != nullptr ? Lib().icalproperty_get_uid(p) : nullptr;
  return uid != nullptr ? uid : "";
}

// The first pass over a calendar: the events that replace an occurrence,
// found without parsing any other (only their UID and RECURRENCE-ID lines
// go to libical), so that a series learns of them wherever they stand.
// What this pass cannot read the second reports at its line.
Overrides CollectOverrides(std::string_view text) {
  Overrides overrides;
  EventScanner scanner;
  std::size_t events = 0;
  ForEachLine(text, [&](std::string_view line, std::size_t number) {
    const EventScanner::Step step = scanner.Take(line, number);
    if (step != EventScanner::Step::EventDone) return step == EventScanner::Step::Line;
    if (++events > kMaxEvents) return false;
    const std::optional<PropertyText> id = FirstProperty(scanner.Event(), "RECURRENCE-ID");
    if (!id) return true;
    const std::optional<PropertyText> uidLine = FirstProperty(scanner.Event(), "UID");
    const std::optional<std::optional<std::int64_t>> day =
        PropertyValue(id->text, [](icalproperty* p) { return DayNumberOf(Lib().icalproperty_get_recurrenceid(p)); });
    const std::optional<std::string> uid = !uidLine ? std::string() : PropertyValue(uidLine->text, [](icalproperty* p) {
      const char* value = Lib().icalproperty_get_uid(p);
      return std::string(value != nullptr ? value : "");
    });
    if (day && *day && uid) overrides[*uid].push_back(**day);
    return true;
  });
  for (auto& [uid, days] : overrides) std::sort(days.begin(), days.end());
  return overrides;
}

class CalendarReader {
 public:
  CalendarReader(HolidayDays& days, const Overrides& overrides, RuleLayout layout)
      : days_(days), overrides_(overrides), layout_(layout) {}

  // The days of one event; why it gives none when it cannot be read. An
  // event with a RECURRENCE-ID replaces one occurrence of its series: it
  // counts on its own days only (none when cancelled or not all day),
  // and the series leaves that occurrence out.
  std::optional<EventFault> ReadEvent(icalcomponent* event) {
    if (icalproperty* error = Lib().icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY)) {
      return UnreadableLine(error);
    }
    icalproperty* replaces = Lib().icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
    if (replaces != nullptr) {
      if (auto fault = ReadReplaced(replaces)) return fault;
    }
    const icaltimetype dtstart = Lib().icalcomponent_get_dtstart(event);
    if (Lib().icaltime_is_null_time(dtstart) || !dtstart.is_date) return std::nullopt;  // not all day
    if (Lib().icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) return std::nullopt;
    const std::optional<std::int64_t> start = DayNumberOf(dtstart);
    if (!start) return EventFault{HolidayProblem::StartNoDate, "its DTSTART is no date", "DTSTART", 0};
    const std::optional<std::int64_t> end = DayNumberOf(Lib().icalcomponent_get_dtend(event));
    const std::int64_t length = end && *end > *start ? std::min<std::int64_t>(*end - *start, kLongestEventDays) : 1;
    std::vector<std::int64_t> excluded;
    if (replaces != nullptr) {
      // One occurrence, whatever rules it holds: they belong to its series.
      OccurrenceSink(days_, length, excluded).Add(*start);
      return std::nullopt;
    }
    if (const auto replaced = overrides_.find(UidOf(event)); replaced != overrides_.end()) excluded = replaced->second;
    if (auto fault = ReadExcluded(event, excluded)) return fault;
    OccurrenceSink(days_, length, excluded).Add(*start);
    std::size_t ordinal = 0;
    for (icalproperty* p = Lib().icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p != nullptr;
         p = Lib().icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY), ++ordinal) {
      if (auto fault = ReadRdate(Lib().icalproperty_get_rdate(p), length, excluded)) {
        fault->ordinal = ordinal;
        return fault;
      }
    }
    ordinal = 0;
    for (icalproperty* p = Lib().icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p != nullptr;
         p = Lib().icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY), ++ordinal) {
      OccurrenceSink sink(days_, length, excluded);
      if (auto fault = Expand(Lib().icalproperty_get_rrule(p), *start, sink)) {
        fault->ordinal = ordinal;
        return fault;
      }
    }
    return std::nullopt;
  }

 private:
  // The occurrence a RECURRENCE-ID names must be a date. One with a RANGE
  // (THISANDFUTURE) would change its series from that day on: calendar
  // programs split a series in two for that instead, and a file that
  // still holds one for an all-day series (a RECURRENCE-ID of VALUE=DATE,
  // as the series' DTSTART) is refused rather than read half right.
  static std::optional<EventFault> ReadReplaced(icalproperty* replaces) {
    const icaltimetype replaced = Lib().icalproperty_get_recurrenceid(replaces);
    if (!DayNumberOf(replaced)) {
      return EventFault{HolidayProblem::OverrideNoDate, "its RECURRENCE-ID is no date", "RECURRENCE-ID", 0};
    }
    if (replaced.is_date && Lib().icalproperty_get_first_parameter(replaces, ICAL_RANGE_PARAMETER) != nullptr) {
      return EventFault{HolidayProblem::OverrideRange,
                        "its RECURRENCE-ID stands for this and every later occurrence (RANGE), which is not read; "
                        "split the series in two instead",
                        "RECURRENCE-ID", 0};
    }
    return std::nullopt;
  }

  // Adds the EXDATEs to the days left out (those replaced by events of
  // their own), and sorts them.
  static std::optional<EventFault> ReadExcluded(icalcomponent* event, std::vector<std::int64_t>& excluded) {
    std::size_t ordinal = 0;
    for (icalproperty* p = Lib().icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p != nullptr;
         p = Lib().icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY), ++ordinal) {
      const std::optional<std::int64_t> day = DayNumberOf(Lib().icalproperty_get_exdate(p));
      if (!day) return EventFault{HolidayProblem::ExcludedNoDate, "its EXDATE is no date", "EXDATE", ordinal};
      excluded.push_back(*day);
    }
    std::sort(excluded.begin(), excluded.end());
    return std::nullopt;
  }

  // An RDATE is a date, or a period: the days from its start to its end
  // (an end at midnight is not one of them), or the event's length when
  // the period gives a duration.
  std::optional<EventFault> ReadRdate(const icaldatetimeperiodtype& rdate, std::int64_t length,
                                      const std::vector<std::int64_t>& excluded) {
    if (!Lib().icaltime_is_null_time(rdate.time)) {
      const std::optional<std::int64_t> day = DayNumberOf(rdate.time);
      if (!day) return EventFault{HolidayProblem::ExtraNoDate, "its RDATE is no date", "RDATE", 0};
      OccurrenceSink(days_, length, excluded).Add(*day);
      return std::nullopt;
    }
    const std::optional<std::int64_t> first = DayNumberOf(rdate.period.start);
    if (!first) return EventFault{HolidayProblem::ExtraNoDate, "its RDATE is no date or period", "RDATE", 0};
    if (const std::optional<std::int64_t> last = DayNumberOf(rdate.period.end)) {
      const icaltimetype& e = rdate.period.end;
      const bool atMidnight = e.is_date || (e.hour == 0 && e.minute == 0 && e.second == 0);
      const std::int64_t through = atMidnight && *last > *first ? *last - 1 : *last;
      if (through < *first) {
        return EventFault{HolidayProblem::ExtraEndsEarly, "its RDATE period ends before it starts", "RDATE", 0};
      }
      length = through - *first + 1;
    }
    OccurrenceSink(days_, length, excluded).Add(*first);
    return std::nullopt;
  }

  std::optional<EventFault> Expand(icalrecurrencetype rule, std::int64_t start, OccurrenceSink& sink) {
    if (rule.freq == ICAL_NO_RECURRENCE) return RuleFault(HolidayProblem::RuleUnreadable, "its RRULE cannot be read");
    if (MoreOftenThanDaily(rule)) {
      return RuleFault(HolidayProblem::RuleTooFrequent,
                       "its RRULE repeats more often than daily, which an all-day event cannot");
    }
    if (IsPlain(rule)) return ExpandPlain(rule, start, sink);
    if (layout_ == RuleLayout::Own) {
      if (const std::optional<Recurrence> own = OwnRecurrence(rule)) return ExpandOwn(*own, start, sink);
    }
    // Every day from the start on already held: libical need not search.
    if (days_.FirstMissingFrom(start) > kLastDayNumber) return std::nullopt;
    if (RepeatsEachCycle(rule)) return ExpandByCycle(rule, start, sink);
    return ExpandInYears(rule, start, sink);
  }

  // A rule that repeats over more than 400 years, expanded as it stands
  // inside the years libical counts in the Gregorian calendar: the COUNT
  // is counted here, so that the iterator can be given an end.
  std::optional<EventFault> ExpandInYears(icalrecurrencetype rule, std::int64_t start, OccurrenceSink& sink) {
    const std::int64_t lastExpanded = DaysFromCivil(kLastExpandedYear, 12, 31);
    const std::optional<std::int64_t> until = DayNumberOf(rule.until);
    const bool ends = rule.count > 0 || (until && *until <= lastExpanded);
    if (YearOfDay(start) < kFirstGregorianYear || !ends) {
      return RuleFault(HolidayProblem::RuleOutsideYears,
                       "its RRULE repeats only over more than 400 years (as every third year does) and reaches "
                       "outside the years 1583 to 2582");
    }
    const std::int64_t count = rule.count > 0 ? rule.count : std::numeric_limits<std::int64_t>::max();
    const std::int64_t last = until ? std::min(*until, lastExpanded) : lastExpanded;
    const std::int64_t end = IteratorEnd(rule, start, last);
    rule.count = 0;
    rule.until = DateOfDayNumber(end);
    const Iterator it(Lib().icalrecur_iterator_new(rule, DateOfDayNumber(start)));
    if (!it) return RuleFault(HolidayProblem::RuleUnreadable, "its RRULE cannot be read");
    std::int64_t found = 0, previous = start;
    for (icaltimetype t = Lib().icalrecur_iterator_next(it.get()); found < count; t = Lib().icalrecur_iterator_next(it.get())) {
      const std::optional<std::int64_t> day = DayNumberOf(t);
      if (!day) break;
      if (!Step(rule, *day, previous)) return TooManySteps(0);
      ++found;
      if (!sink.Add(*day)) return std::nullopt;
    }
    if (found < count && (!Scanned(rule, end, previous) || end < last)) return TooManySteps(0);
    if (count != std::numeric_limits<std::int64_t>::max() && found < count) {
      return RuleFault(HolidayProblem::CountPastYears, "its RRULE's COUNT reaches past the year 2582");
    }
    return std::nullopt;
  }

  std::optional<EventFault> ExpandPlain(const icalrecurrencetype& rule, std::int64_t start, OccurrenceSink& sink) {
    const std::int64_t last =
        std::min<std::int64_t>(DayNumberOf(rule.until).value_or(kLastDayNumber), kLastDayNumber);
    const std::int64_t count = rule.count > 0 ? rule.count : std::numeric_limits<std::int64_t>::max();
    const std::int64_t interval = rule.interval > 0 ? rule.interval : 1;
    if (rule.freq == ICAL_DAILY_RECURRENCE || rule.freq == ICAL_WEEKLY_RECURRENCE) {
      const std::int64_t step = rule.freq == ICAL_DAILY_RECURRENCE ? interval : 7 * interval;
      std::int64_t day = start;
      for (std::int64_t k = 0; k < count && day <= last && sink.Add(day); ++k) {
        if (auto fault = PlainStep()) return fault;
        day += step;
      }
      return std::nullopt;
    }
    // The month count: [1200, 119999] in the range.
    const CivilDay first = CivilFromDays(static_cast<std::int32_t>(start));
    const std::int64_t months = rule.freq == ICAL_MONTHLY_RECURRENCE ? interval : 12 * interval;
    std::int64_t found = 0;
    for (std::int64_t m = MonthCount(first.year, first.month); found < count; m += months) {
      const CivilMonth at = MonthOfCount(m);
      if (at.year > kMaxYear) return std::nullopt;
      if (auto fault = PlainStep()) return fault;
      if (!IsCivilDate(at.year, at.month, first.day)) continue;
      const std::int64_t day = DaysFromCivil(at.year, at.month, first.day);
      if (day > last || !sink.Add(day)) return std::nullopt;
      ++found;
    }
    return std::nullopt;
  }

  // Counts a plain rule's step.
  std::optional<EventFault> PlainStep() {
    if (--layoutSteps_ < 0) return TooManySteps(0);
    return std::nullopt;
  }

  // A rule of the forms recurrence_layout lays out, to the range's end.
  std::optional<EventFault> ExpandOwn(const Recurrence& rule, std::int64_t start, OccurrenceSink& sink) {
    RuleWalk walk(rule, start);
    while (const std::optional<std::int64_t> day = walk.Next(layoutSteps_)) {
      if (!sink.Add(*day)) return std::nullopt;
    }
    switch (walk.WhyEnded()) {
      case RuleWalk::End::NeverMatches:
        return NeverMatches();
      case RuleWalk::End::OutOfSteps:
        return TooManySteps(0);
      case RuleWalk::End::Running:
      case RuleWalk::End::Ended:
        break;
    }
    return std::nullopt;
  }

  // The occurrences of one cycle from the start moved into 1583..1982,
  // then the same cycle after cycle, the k-th occurrence of all being the
  // (k mod n)-th of a cycle of n, moved by k / n cycles, up to the COUNT,
  // the UNTIL or the range's end.
  std::optional<EventFault> ExpandByCycle(icalrecurrencetype rule, std::int64_t start, OccurrenceSink& sink) {
    const std::int64_t shift = CyclesIntoWindow(start) * kCycleDays;
    const std::int64_t count = rule.count > 0 ? rule.count : std::numeric_limits<std::int64_t>::max();
    const std::int64_t last =
        std::min<std::int64_t>(DayNumberOf(rule.until).value_or(kLastDayNumber), kLastDayNumber);
    // The iterator never needs to pass the cycle's end or the rule's last
    // day, nor what is left of the budget: one that finds nothing ends
    // there instead of searching on for centuries.
    const std::int64_t cycleEnd = std::min(start + shift + kCycleDays, last + shift + 1);
    const std::int64_t end = IteratorEnd(rule, start + shift, cycleEnd);
    rule.count = 0;
    rule.until = DateOfDayNumber(end);
    const Iterator it(Lib().icalrecur_iterator_new(rule, DateOfDayNumber(start + shift)));
    if (!it) return RuleFault(HolidayProblem::RuleUnreadable, "its RRULE cannot be read");
    std::vector<std::int64_t> cycle;  // the occurrences of the first cycle, as offsets from start
    std::int64_t previous = start + shift;
    bool whole = false;  // the iterator reached the cycle's end
    for (icaltimetype t = Lib().icalrecur_iterator_next(it.get()); !Lib().icaltime_is_null_time(t);
         t = Lib().icalrecur_iterator_next(it.get())) {
      const std::optional<std::int64_t> day = DayNumberOf(t);
      if (!day || *day >= cycleEnd) {
        whole = true;
        break;
      }
      if (!Step(rule, *day, previous)) return TooManySteps(0);
      const std::int64_t offset = *day - shift - start;
      if (offset < 0) continue;
      // Within the first cycle, the occurrences come as they will be laid
      // out, so one that adds nothing ends the rule already here.
      if (start + offset > last || !sink.Add(start + offset)) return std::nullopt;
      cycle.push_back(offset);
      if (static_cast<std::int64_t>(cycle.size()) >= count) return std::nullopt;
    }
    if (!whole && !Scanned(rule, end, previous)) return TooManySteps(0);
    if (!whole && end < cycleEnd) return TooManySteps(0);
    if (cycle.empty()) return std::nullopt;
    const auto n = static_cast<std::int64_t>(cycle.size());
    for (std::int64_t k = n; k < count; ++k) {
      const std::int64_t day = start + cycle[static_cast<std::size_t>(k % n)] + k / n * kCycleDays;
      if (day > last || !sink.Add(day)) break;
    }
    return std::nullopt;
  }

  // The last day an iterator from `from` may look at: `last`, or sooner
  // when what is left of the budget would not take it that far.
  std::int64_t IteratorEnd(const icalrecurrencetype& rule, std::int64_t from, std::int64_t last) const {
    const std::int64_t left = std::max<std::int64_t>(kMaxIteratorSteps - steps_, 0);
    return std::min(last, from + left * DaysPerStep(rule));
  }

  // Counts the iterator's work for an occurrence on day; false once the
  // file's budget is spent.
  bool Step(const icalrecurrencetype& rule, std::int64_t day, std::int64_t& previous) {
    steps_ += 1 + (day > previous ? (day - previous) / DaysPerStep(rule) : 0);
    previous = day;
    return steps_ <= kMaxIteratorSteps;
  }

  // Counts the days an iterator that found no more passed over up to its
  // end; false once the file's budget is spent.
  bool Scanned(const icalrecurrencetype& rule, std::int64_t end, std::int64_t previous) {
    steps_ += end > previous ? (end - previous) / DaysPerStep(rule) : 0;
    return steps_ <= kMaxIteratorSteps;
  }

  HolidayDays& days_;
  const Overrides& overrides_;
  RuleLayout layout_;
  std::int64_t steps_ = 0;                      // libical's, over the whole file
  std::int64_t layoutSteps_ = kMaxLayoutSteps;  // left for the rules laid out here, over the whole file
};

// The first of the event's own properties that libical cannot read on its
// own, where a parse of the whole event found an error.
std::optional<PropertyText> FirstUnreadable(const EventLines& event) {
  for (PropertyText& property : PropertiesOf(event)) {
    icalproperty* p = Lib().icalproperty_new_from_string(property.text.c_str());
    if (p == nullptr) return std::move(property);
    Lib().icalproperty_free(p);
  }
  return std::nullopt;
}

// The error of a fault in an event, at the line of its property.
HolidayTextError Located(const EventLines& event, EventFault fault) {
  HolidayTextError error{event.firstLine, std::move(fault.reason), fault.problem, {}};
  if (fault.property.empty()) {
    if (const std::optional<PropertyText> bad = FirstUnreadable(event)) {
      error.line = bad->line;
      error.quote = QuotedLine(bad->text);
    }
  } else if (const std::optional<PropertyPlace> place = FindProperty(event, fault.property, fault.ordinal)) {
    error.line = place->line;
    error.quote = QuotedLine(place->text);
  }
  if (!error.quote.empty()) error.reason.append(": ").append(error.quote);
  return error;
}

std::optional<HolidayTextError> ReadEventLines(const EventLines& event, CalendarReader& reader) {
  const Tree root(Lib().icalparser_parse_string(event.text.c_str()));
  if (!root || Lib().icalcomponent_isa(root.get()) != ICAL_VEVENT_COMPONENT) {
    return Located(event, {HolidayProblem::BadLine, "an event that cannot be read", {}, 0});
  }
  if (std::optional<EventFault> fault = reader.ReadEvent(root.get())) return Located(event, std::move(*fault));
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LoadICalendarLibrary() {
  static IcalLibrary library;
  static std::optional<std::string> failure;
  static bool tried = false;
  if (tried) return failure;
  tried = true;
  void* handle = OpenLibrary();
  bool complete = handle != nullptr;
#define TOLVANE_ICAL_LOAD(name)                                                  \
  if (complete) {                                                                \
    library.name = reinterpret_cast<decltype(&::name)>(Symbol(handle, #name));   \
    complete = library.name != nullptr;                                          \
  }
  TOLVANE_ICAL_FUNCTIONS(TOLVANE_ICAL_LOAD)
#undef TOLVANE_ICAL_LOAD
  if (complete) loaded = &library;
  else failure = std::string(TOLVANE_ICAL_LIBRARY " ") + LoadError();
  return failure;
}

std::optional<HolidayTextError> ReadICalendar(std::string_view text, HolidayDays& days, RuleLayout layout) {
  if (const std::optional<std::string> failure = LoadICalendarLibrary()) {
    return HolidayTextError{0, "cannot read iCalendar files: " + *failure, HolidayProblem::NoLibrary, {}};
  }
  const Overrides overrides = CollectOverrides(WithoutBom(text));
  CalendarReader reader(days, overrides, layout);
  EventScanner scanner;
  std::optional<HolidayTextError> error;
  std::size_t events = 0;
  ForEachLine(WithoutBom(text), [&](std::string_view line, std::size_t number) {
    switch (scanner.Take(line, number)) {
      case EventScanner::Step::EventDone:
        if (++events > kMaxEvents) {
          error = HolidayTextError{scanner.Event().firstLine, "it holds more than 100,000 events, too many to read",
                                   HolidayProblem::TooManyEvents, {}};
        } else {
          error = ReadEventLines(scanner.Event(), reader);
        }
        break;
      case EventScanner::Step::EventTooLarge:
        error = HolidayTextError{scanner.Event().firstLine, "an event larger than 1 MiB",
                                 HolidayProblem::EventTooLarge, {}};
        break;
      case EventScanner::Step::Line:
        break;
    }
    return !error;
  });
  if (error) return error;
  if (!scanner.Complete()) {
    return HolidayTextError{scanner.OpenLine(), "not a complete iCalendar file: a BEGIN without its END",
                            HolidayProblem::NotCalendar, {}};
  }
  return std::nullopt;
}

}  // namespace tolvane
