// The process-wide settings record. A plain value holding every field as
// it is stored, so that any stored whole number is saved back unchanged;
// platform/settings_codes.h reads the numbers as the core's types, and
// platform/settings_store.h loads and saves the record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane {

// The most holiday files the business calendar keeps, one stored key each.
inline constexpr std::size_t kMaxHolidayFiles = 8;

// A stored value longer than its store reads back (the registry 254 bytes,
// the INI file 511), found by LoadSettings. Its field holds what the store
// gave instead, and saving leaves the stored value as it is for as long as
// the field still holds that.
struct UnreadValue {
  std::string key;           // "interval", "BizHolidays1", ...
  std::size_t bytes = 0;     // the stored value's length
  std::size_t limit = 0;     // the most its store reads back
  bool usedInPart = false;   // the field holds the value's first limit bytes; else its default
  std::string loaded;        // the field as loaded, a number as its decimal text
};

struct Settings {
  bool UseIni = false;        // true: the INI file store, false: the registry store
  std::string initDate;       // start text of the last calculation with a valid start date
  std::string endDate;        // end-date field's text as last edited
  std::string interval;       // count text of the last calculation with a valid count
  std::string increment;      // unit list index as decimal text
  std::int16_t ClipCopy = 0;  // -1 (or any non-zero): copy the first result line after each calculation
  std::int16_t DefDate = 0;   // 0 today's date at start-up, 1 the last selected start date
  std::int16_t intMode = 0;   // 0 Interval mode, other End Date mode
  std::int16_t iDateFormat = 0;  // 0 short, 1 medium, other long date
  std::string AppDir;         // the program's directory, ending in a separator

  // The business calendar of the "Business days" dialog, saved under keys
  // of their own ("BizWeekend", "BizEndDate", "BizHolidays1".."8",
  // "BizFolder", "BizCalendar") only
  // once one was loaded or the dialog changed it (bizStored), so a store
  // without them stays as it was and loads as the Monday-to-Friday week.
  std::string bizWeekend;  // days off as decimal bits, bit 0 Monday .. bit 6 Sunday, "0" none; "" Saturday and Sunday
  std::array<std::string, kMaxHolidayFiles> bizHolidays;  // holiday file paths in the order added; "" unused
  std::string bizCalendar;  // the built-in public holidays' code ("DE-BY"); "" none
  std::string bizFolder;  // the folder a holiday file was last chosen in; "" the working folder
  std::int16_t bizEndDate = 0;  // other than 0: End Date mode also counts business days (result line 3)
  bool bizStored = false;

  std::vector<UnreadValue> unreadValues;  // found by the last LoadSettings
};

}  // namespace tolvane
