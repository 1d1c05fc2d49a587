#include "platform/ical_events.h"

#include <algorithm>

#include "core/conversions.h"
#include "core/line_walk.h"

namespace tolvane {
namespace {

bool StartsNoCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && EqualsNoCase(text.substr(0, start.size()), start);
}

// A line that starts with a blank continues the one before it.
bool IsFolded(std::string_view line) { return !line.empty() && (line[0] == ' ' || line[0] == '\t'); }

// The name of a property line: up to its first ";" or ":".
std::string_view NameOf(std::string_view line) { return line.substr(0, std::min(line.find_first_of(";:"), line.size())); }

// The values of a property line: one more than the commas after the
// colon that ends its name and parameters (a quoted parameter may hold a
// colon).
std::size_t ValueCountOf(std::string_view line) {
  bool quoted = false;
  std::size_t i = 0;
  for (; i < line.size() && (quoted || line[i] != ':'); ++i) quoted ^= line[i] == '"';
  return 1 + static_cast<std::size_t>(std::count(line.begin() + static_cast<std::ptrdiff_t>(std::min(i, line.size())), line.end(), ','));
}

// Calls visit(line, text) for each line of the event that belongs to the
// event itself, not to a component inside it, BEGIN and END lines left
// out; folded continuations are passed on as they stand.
template <typename Visit>
void ForEachOwnLine(const EventLines& event, Visit visit) {
  std::size_t depth = 0, number = event.firstLine;
  for (std::size_t start = 0; start < event.text.size(); ++number) {
    const std::size_t end = std::min(event.text.find("\r\n", start), event.text.size());
    const std::string_view line = std::string_view(event.text).substr(start, end - start);
    start = end + 2;
    if (StartsNoCase(line, "BEGIN:")) ++depth;
    else if (StartsNoCase(line, "END:")) --depth;
    else if (depth == 1) visit(number, line);
  }
}

}  // namespace

bool LooksLikeICalendar(std::string_view text) {
  bool calendar = false;
  ForEachLine(WithoutBom(text), [&](std::string_view line, std::size_t) {
    line = TrimBlanks(line);  // a CR ends a line, so none is left to trim
    if (line.empty()) return true;
    calendar = EqualsNoCase(line, "BEGIN:VCALENDAR");
    return false;
  });
  return calendar;
}

EventScanner::Step EventScanner::Take(std::string_view line, std::size_t number) {
  const std::string_view trimmed = TrimEnd(line, " \t");
  const bool end = StartsNoCase(trimmed, "END:");
  if (StartsNoCase(trimmed, "BEGIN:")) {
    if (!began_) firstBegin_ = number;
    began_ = true;
    ++depth_;
    if (eventDepth_ == 0 && EqualsNoCase(trimmed, "BEGIN:VEVENT")) {
      eventDepth_ = depth_;
      event_.firstLine = number;
      event_.text.clear();
    }
  }
  if (eventDepth_ != 0) {
    if (event_.text.size() + line.size() + 2 > kMaxEventBytes) return Step::EventTooLarge;
    event_.text.append(line).append("\r\n");
  }
  if (!end || depth_ == 0) return Step::Line;
  const bool eventDone = depth_ == eventDepth_;
  --depth_;
  if (!eventDone) return Step::Line;
  eventDepth_ = 0;
  return Step::EventDone;
}

std::optional<PropertyPlace> FindProperty(const EventLines& event, std::string_view name, std::size_t ordinal) {
  std::optional<PropertyPlace> found;
  std::size_t values = 0;
  bool done = false;
  ForEachOwnLine(event, [&](std::size_t number, std::string_view line) {
    if (done || IsFolded(line) || !EqualsNoCase(NameOf(line), name)) return;
    found = PropertyPlace{number, line};
    values += ValueCountOf(line);
    done = ordinal < values;
  });
  return found;
}

std::vector<PropertyText> PropertiesOf(const EventLines& event) {
  std::vector<PropertyText> properties;
  ForEachOwnLine(event, [&](std::size_t number, std::string_view line) {
    if (IsFolded(line) && !properties.empty()) properties.back().text.append(line.substr(1));
    else properties.push_back({number, std::string(line)});
  });
  return properties;
}

std::optional<PropertyText> FirstProperty(const EventLines& event, std::string_view name) {
  std::optional<PropertyText> found;
  bool done = false;
  ForEachOwnLine(event, [&](std::size_t number, std::string_view line) {
    if (done) return;
    if (found) {
      if (IsFolded(line)) found->text.append(line.substr(1));
      else done = true;
    } else if (!IsFolded(line) && EqualsNoCase(NameOf(line), name)) {
      found = PropertyText{number, std::string(line)};
    }
  });
  return found;
}

}  // namespace tolvane
