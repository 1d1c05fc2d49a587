// What the program knows of iCalendar text without libical: whether a
// text is one, and its events, one at a time: the lines of each
// VEVENT that lies in no other event are gathered while the text is
// walked, so that only one event is ever parsed and held, and what lies
// outside the events (time zones, to-dos, whatever their size) is never
// parsed at all. Also the lines of an event's properties, for messages
// that name the line of the offending property. No libical here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// True when the first line that is not blank is BEGIN:VCALENDAR, in any
// case, after a byte-order mark: such a text is read as iCalendar, any
// other as a plain list.
bool LooksLikeICalendar(std::string_view text);

// The largest event read; a larger one is refused rather than parsed.
inline constexpr std::size_t kMaxEventBytes = std::size_t{1} << 20;

// One event: its lines as they stand, each ended by CR LF whatever ended
// it in the file, and the number of its BEGIN:VEVENT line.
struct EventLines {
  std::size_t firstLine = 0;
  std::string text;
};

// Takes the lines of a text one at a time and says when an event's lines
// are complete. BEGIN and END lines are counted at any depth, whatever
// they name, as a parser pairs them.
class EventScanner {
 public:
  enum class Step { Line, EventDone, EventTooLarge };

  Step Take(std::string_view line, std::size_t number);
  // The event just completed (EventDone) or too large (EventTooLarge).
  const EventLines& Event() const { return event_; }
  // True when some component began and every one ended.
  bool Complete() const { return began_ && depth_ == 0; }
  // The line of the BEGIN still open: the event's, else the first.
  std::size_t OpenLine() const { return eventDepth_ != 0 ? event_.firstLine : firstBegin_; }

 private:
  EventLines event_;
  std::size_t depth_ = 0;
  std::size_t eventDepth_ = 0;  // the depth of the event being gathered; 0: none
  std::size_t firstBegin_ = 0;
  bool began_ = false;
};

// Where a property of an event is written: the line of its name and that
// line's text.
struct PropertyPlace {
  std::size_t line = 0;
  std::string_view text;
};

// The event's own property `name` (not one of a component inside it) that
// holds value number `ordinal` of all such properties' values, counted
// from 0 over the comma-separated lists as libical splits them; the last
// such property when there are fewer values, nullopt when there is none.
std::optional<PropertyPlace> FindProperty(const EventLines& event, std::string_view name, std::size_t ordinal = 0);

// The event's own properties in order, each with the line it starts on
// and its folded lines joined.
struct PropertyText {
  std::size_t line = 0;
  std::string text;
};
std::vector<PropertyText> PropertiesOf(const EventLines& event);

// The first of the event's own properties named `name`, folded lines
// joined; nullopt when it has none. Costs a walk of the event's lines and
// no copy of any other property.
std::optional<PropertyText> FirstProperty(const EventLines& event, std::string_view name);

}  // namespace tolvane
