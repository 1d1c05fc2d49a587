// iCalendar holiday files through libical, which parses the file and
// expands the recurrence rules; the library is loaded when the first such
// file is read. Its rule iterator counts days by the
// Julian calendar before 1583 and stops after 2582, while this calendar
// is proleptic Gregorian from 100 to 9999. The Gregorian calendar repeats
// every 400 years, dates and weekdays alike, and so does every rule that
// repeats by days, weeks, months or years with a step that divides that
// cycle: such a rule is expanded for one cycle inside 1583..2582 and the
// cycle repeated over the range. Other rules are expanded as they stand,
// and must stay inside those years.
#include <libical/ical.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <numeric>

#include "cli/arguments.h"
#include "cli/holidays.h"
#include "core/calendar.h"
#include "core/conversions.h"

namespace tolvane::cli {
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
  X(icalparser_parse_string) \
  X(icalproperty_get_exdate) \
  X(icalproperty_get_rdate) \
  X(icalproperty_get_rrule) \
  X(icalproperty_get_xlicerror) \
  X(icalrecur_iterator_free) \
  X(icalrecur_iterator_new) \
  X(icalrecur_iterator_next) \
  X(icaltime_from_string) \
  X(icaltime_is_null_time) \
  X(icaltime_null_time)

struct IcalLibrary {
#define TOLVANE_ICAL_POINTER(name) decltype(&::name) name = nullptr;
  TOLVANE_ICAL_FUNCTIONS(TOLVANE_ICAL_POINTER)
#undef TOLVANE_ICAL_POINTER
};

const IcalLibrary* loaded = nullptr;  // set by ReadICalendar before any use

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

// The library, loaded once; the reason when it cannot be.
std::optional<std::string> LoadIcal() {
  static IcalLibrary library;
  static std::optional<std::string> failure;
  static bool tried = false;
  if (tried) return failure;
  tried = true;
  void* handle = OpenLibrary();
  bool complete = handle != nullptr;
#define TOLVANE_ICAL_LOAD(name)                                                         \
  if (complete) {                                                                     \
    library.name = reinterpret_cast<decltype(&::name)>(Symbol(handle, #name));        \
    complete = library.name != nullptr;                                               \
  }
  TOLVANE_ICAL_FUNCTIONS(TOLVANE_ICAL_LOAD)
#undef TOLVANE_ICAL_LOAD
  if (complete) loaded = &library;
  else failure = LoadError();
  return failure;
}

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr int kFirstGregorianYear = 1583;  // libical's first year of the Gregorian calendar
constexpr int kLastExpandedYear = 2582;    // its rule iterator's last year
constexpr std::int64_t kCycleDays = 146097;  // 400 Gregorian years, 20871 weeks
constexpr int kCycleYears = 400;

struct ComponentFree {
  void operator()(icalcomponent* c) const { Lib().icalcomponent_free(c); }
};
struct IteratorFree {
  void operator()(icalrecur_iterator* i) const { Lib().icalrecur_iterator_free(i); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;
using Iterator = std::unique_ptr<icalrecur_iterator, IteratorFree>;

// The day number of a libical date (or the date of a date with a time);
// nullopt for the null time and for a date that does not exist.
std::optional<std::int64_t> DayNumberOf(const icaltimetype& t) {
  if (Lib().icaltime_is_null_time(t)) return std::nullopt;
  const year_month_day ymd{std::chrono::year{t.year}, std::chrono::month{static_cast<unsigned>(t.month)},
                           std::chrono::day{static_cast<unsigned>(t.day)}};
  if (t.month < 1 || t.day < 1 || !ymd.ok()) return std::nullopt;
  return sys_days{ymd}.time_since_epoch().count();
}

icaltimetype DateOfDayNumber(std::int64_t dayNumber) {
  const year_month_day ymd{sys_days{std::chrono::days{dayNumber}}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
  return Lib().icaltime_from_string(text);
}

int YearOf(std::int64_t dayNumber) { return int(year_month_day{sys_days{std::chrono::days{dayNumber}}}.year()); }

// The days after which the rule's days repeat, when that is one cycle of
// 400 years; nullopt for a longer repetition (every other week repeats
// only after 800 years) and for steps of hours, minutes or seconds.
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

// Whole cycles that move a day into [1583, 1983).
std::int64_t CyclesIntoWindow(std::int64_t dayNumber) {
  const std::int64_t windowStart = sys_days{std::chrono::year{kFirstGregorianYear} / 1 / 1}.time_since_epoch().count();
  const std::int64_t offset = dayNumber - windowStart;
  return -(offset >= 0 ? offset / kCycleDays : -((-offset + kCycleDays - 1) / kCycleDays));
}

class EventReader {
 public:
  EventReader(icalcomponent* event, std::vector<std::int64_t>& starts) : event_(event), starts_(starts) {}

  // Appends the start day of every occurrence; the reason when the event
  // cannot be read.
  std::optional<std::string> ReadOccurrences(std::int64_t start) {
    starts_.push_back(start);
    for (icalproperty* p = Lib().icalcomponent_get_first_property(event_, ICAL_RDATE_PROPERTY); p != nullptr;
         p = Lib().icalcomponent_get_next_property(event_, ICAL_RDATE_PROPERTY)) {
      const std::optional<std::int64_t> day = DayNumberOf(Lib().icalproperty_get_rdate(p).time);
      if (!day) return "its RDATE is no date";
      starts_.push_back(*day);
    }
    for (icalproperty* p = Lib().icalcomponent_get_first_property(event_, ICAL_RRULE_PROPERTY); p != nullptr;
         p = Lib().icalcomponent_get_next_property(event_, ICAL_RRULE_PROPERTY)) {
      if (std::optional<std::string> error = Expand(Lib().icalproperty_get_rrule(p), start)) return error;
    }
    return std::nullopt;
  }

 private:
  std::optional<std::string> Expand(icalrecurrencetype rule, std::int64_t start) {
    if (rule.freq == ICAL_NO_RECURRENCE) return "its RRULE cannot be read";
    if (RepeatsEachCycle(rule)) return ExpandByCycle(rule, start);
    const std::optional<std::int64_t> until = DayNumberOf(rule.until);
    const bool ends = rule.count > 0 || (until && YearOf(*until) <= kLastExpandedYear);
    if (YearOf(start) < kFirstGregorianYear || !ends) {
      return "its RRULE repeats only over more than 400 years (as every other week does) and reaches "
             "outside the years 1583 to 2582";
    }
    return ExpandAsIs(rule, start, 0);
  }

  // Every occurrence the iterator gives from start, moved back by shift;
  // a COUNT the iterator cannot reach is an error.
  std::optional<std::string> ExpandAsIs(const icalrecurrencetype& rule, std::int64_t start, std::int64_t shift) {
    const Iterator it(Lib().icalrecur_iterator_new(rule, DateOfDayNumber(start + shift)));
    if (!it) return "its RRULE cannot be read";
    int found = 0;
    for (icaltimetype t = Lib().icalrecur_iterator_next(it.get()); !Lib().icaltime_is_null_time(t);
         t = Lib().icalrecur_iterator_next(it.get())) {
      const std::optional<std::int64_t> day = DayNumberOf(t);
      if (!day) break;
      starts_.push_back(*day - shift);
      ++found;
    }
    if (rule.count > 0 && found < rule.count) return "its RRULE's COUNT reaches past the year 2582";
    return std::nullopt;
  }

  // One cycle from the start moved into 1583..1982, repeated from the
  // start to the end of the range or the rule's UNTIL.
  std::optional<std::string> ExpandByCycle(icalrecurrencetype rule, std::int64_t start) {
    const std::int64_t shift = CyclesIntoWindow(start) * kCycleDays;
    if (rule.count > 0) return ExpandAsIs(rule, start, shift);
    const std::int64_t last = std::min<std::int64_t>(DayNumberOf(rule.until).value_or(kLastDayNumber), kLastDayNumber);
    rule.until = Lib().icaltime_null_time();
    const Iterator it(Lib().icalrecur_iterator_new(rule, DateOfDayNumber(start + shift)));
    if (!it) return "its RRULE cannot be read";
    for (icaltimetype t = Lib().icalrecur_iterator_next(it.get()); !Lib().icaltime_is_null_time(t);
         t = Lib().icalrecur_iterator_next(it.get())) {
      const std::optional<std::int64_t> day = DayNumberOf(t);
      if (!day || *day - shift >= start + kCycleDays) break;
      for (std::int64_t d = *day - shift; d <= last; d += kCycleDays) starts_.push_back(d);
    }
    return std::nullopt;
  }

  icalcomponent* event_;
  std::vector<std::int64_t>& starts_;
};

// The lines of the BEGIN:VEVENT lines, in the order of the events.
std::vector<std::size_t> EventLines(std::string_view text) {
  std::vector<std::size_t> lines;
  std::size_t number = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t feed = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, feed - start);
    start = feed + 1;
    ++number;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (EqualsNoCase(line, "BEGIN:VEVENT")) lines.push_back(number);
  }
  return lines;
}

// The excluded start days.
std::optional<std::string> ReadExceptions(icalcomponent* event, std::vector<std::int64_t>& excluded) {
  for (icalproperty* p = Lib().icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p != nullptr;
       p = Lib().icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
    const std::optional<std::int64_t> day = DayNumberOf(Lib().icalproperty_get_exdate(p));
    if (!day) return "its EXDATE is no date";
    excluded.push_back(*day);
  }
  std::sort(excluded.begin(), excluded.end());
  return std::nullopt;
}

// The days of one event: each occurrence and the days up to its end.
std::optional<std::string> ReadEvent(icalcomponent* event, std::vector<std::int32_t>& days) {
  if (icalproperty* error = Lib().icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY)) {
    return std::string(Lib().icalproperty_get_xlicerror(error));
  }
  const icaltimetype dtstart = Lib().icalcomponent_get_dtstart(event);
  if (Lib().icaltime_is_null_time(dtstart) || !dtstart.is_date) return std::nullopt;  // not all day
  if (Lib().icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) return std::nullopt;
  const std::optional<std::int64_t> start = DayNumberOf(dtstart);
  if (!start) return "its DTSTART is no date";
  const std::optional<std::int64_t> end = DayNumberOf(Lib().icalcomponent_get_dtend(event));
  const std::int64_t length = end && *end > *start ? *end - *start : 1;

  std::vector<std::int64_t> starts, excluded;
  if (auto error = EventReader(event, starts).ReadOccurrences(*start)) return error;
  if (auto error = ReadExceptions(event, excluded)) return error;
  std::sort(starts.begin(), starts.end());
  // Occurrences that overlap add each day once.
  std::int64_t covered = std::numeric_limits<std::int64_t>::min();
  for (const std::int64_t first : starts) {
    if (std::binary_search(excluded.begin(), excluded.end(), first)) continue;
    for (std::int64_t d = std::max(first, covered); d < first + length && d <= kLastDayNumber; ++d) {
      if (d >= kFirstDayNumber) days.push_back(static_cast<std::int32_t>(d));
    }
    covered = std::max(covered, first + length);
  }
  return std::nullopt;
}

void CollectEvents(icalcomponent* root, std::vector<icalcomponent*>& events) {
  if (Lib().icalcomponent_isa(root) == ICAL_VEVENT_COMPONENT) return events.push_back(root);
  for (icalcomponent* c = Lib().icalcomponent_get_first_component(root, ICAL_ANY_COMPONENT); c != nullptr;
       c = Lib().icalcomponent_get_next_component(root, ICAL_ANY_COMPONENT)) {
    CollectEvents(c, events);
  }
}

}  // namespace

std::optional<HolidayError> ReadICalendar(std::string_view text, std::string_view name,
                                          std::vector<std::int32_t>& days) {
  if (const std::optional<std::string> failure = LoadIcal()) {
    return HolidayError{kExitNoInput, std::string(name) + ": cannot read iCalendar files: " TOLVANE_ICAL_LIBRARY " " +
                                          *failure};
  }
  const std::string copy(text);  // libical reads a terminated string
  const Component root(Lib().icalparser_parse_string(copy.c_str()));
  if (!root) return HolidayError{kExitDataError, std::string(name) + ": not an iCalendar file"};
  std::vector<icalcomponent*> events;
  CollectEvents(root.get(), events);
  const std::vector<std::size_t> lines = EventLines(text);
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (std::optional<std::string> reason = ReadEvent(events[i], days)) {
      // Appended piece by piece: GCC 12 warns of an overlap inside the
      // chain of operator+ that cannot happen.
      std::string message(name);
      if (i < lines.size()) {
        message += ':';
        message += std::to_string(lines[i]);
      }
      message += ": event: ";
      message += *reason;
      return HolidayError{kExitDataError, std::move(message)};
    }
  }
  return std::nullopt;
}

}  // namespace tolvane::cli
