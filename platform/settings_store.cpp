#include "platform/settings_store.h"

#include <algorithm>
#include <array>
#include <exception>

#include "core/today_text.h"
#include "platform/ini_store.h"
#include "platform/text_lines.h"

namespace tolvane {

namespace {

// The registry read buffer: at most 254 characters and the zero byte.
constexpr std::uint32_t kRegistryReadLimit = 255;

// The fault GetRegvalue raises itself when stored data are zero bytes long,
// so that no text can be cut from them.
const RegistryFault kEmptyDataFault{5, "Invalid procedure call or argument"};

// A fault of another kind than RegistryFault, e.g. out of memory.
constexpr std::int32_t kInternalFaultNumber = 51;

// The eight persisted settings in load and save order. Exactly one of
// text and number is set.
struct PersistedKey {
  const char* key;
  std::string Settings::*text;
  std::int16_t Settings::*number;
  const char* defaultText;  // nullptr: today's date text
};

constexpr std::array<PersistedKey, 8> kPersistedKeys{{
    {"initDate", &Settings::initDate, nullptr, nullptr},
    {"endDate", &Settings::endDate, nullptr, nullptr},
    {"interval", &Settings::interval, nullptr, "1"},
    {"increment", &Settings::increment, nullptr, "0"},
    {"DefDate", nullptr, &Settings::DefDate, "0"},
    {"iDateFormat", nullptr, &Settings::iDateFormat, "0"},
    {"ClipCopy", nullptr, &Settings::ClipCopy, "0"},
    {"intMode", nullptr, &Settings::intMode, "0"},
}};

// The business calendar's keys, read and written after the eight above
// and only when the calendar is stored (Settings::bizStored). A key that
// is missing reads as kAbsent, which no stored value is.
constexpr const char* kAbsent = "-";
constexpr const char* kBizWeekendKey = "BizWeekend";
constexpr const char* kBizEndDateKey = "BizEndDate";
constexpr const char* kBizFolderKey = "BizFolder";
constexpr const char* kBizCalendarKey = "BizCalendar";
constexpr std::array<const char*, kMaxHolidayFiles> kBizHolidayKeys{
    "BizHolidays1", "BizHolidays2", "BizHolidays3", "BizHolidays4",
    "BizHolidays5", "BizHolidays6", "BizHolidays7", "BizHolidays8"};

// " 5", "-5": a blank stands where a minus would.
std::string FaultNumberText(std::int32_t number) {
  return (number >= 0 ? " " : "") + DecimalText(number);
}

// Today's date text in the order of the environment's regional settings.
std::string TodayDefault(SettingsEnv& env) {
  return env.regional ? TodayText(env.today(), *env.regional) : TodayText(env.today());
}

// A stored text as its store gave it, and when the store could not give
// the value whole, its length and the store's limit.
struct StoredRead {
  std::string text;
  std::size_t unreadBytes = 0;  // 0: the value was read whole, or is missing
  std::size_t limit = 0;
};

StoredRead ReadStoredText(const Settings& settings, SettingsEnv& env, const char* key,
                          const std::string& defaultText) {
  StoredRead read;
  if (settings.UseIni) {
    std::size_t stored = 0;
    read.text = GetProfileText(kIniSection, key, defaultText, settings.AppDir + kIniFileName, &stored);
    if (stored > kProfileReadLimit) read = {std::move(read.text), stored, kProfileReadLimit};
    return read;
  }
  std::uint32_t unread = 0;
  read.text = GetRegvalue(env.registry, env.messages, kHKeyCurrentUser, kRegistryPath, key, defaultText, &unread);
  // Both counts hold the zero byte, which is no part of the text.
  if (unread > 0) read = {std::move(read.text), unread - std::size_t{1}, kRegistryReadLimit - std::size_t{1}};
  return read;
}

StoredRead ReadStoredText(const Settings& settings, SettingsEnv& env, const PersistedKey& entry) {
  return ReadStoredText(settings, env, entry.key, entry.defaultText ? entry.defaultText : TodayDefault(env));
}

// usedInPart: the field took the first bytes the INI store gives of a
// longer value, rather than the default.
void NoteUnread(Settings& settings, const char* key, const StoredRead& read, bool usedInPart) {
  if (read.unreadBytes > 0) settings.unreadValues.push_back({key, read.unreadBytes, read.limit, usedInPart, {}});
}

// Faults of the calendar's keys go unshown: a registry that cannot be
// reached has said so for each of the eight keys before them.
struct QuietSink : MessageSink {
  void Show(const std::string&) override {}
};

// The business calendar's keys: each one found marks the calendar stored.
void LoadCalendar(Settings& settings, SettingsEnv& outer) {
  QuietSink quiet;
  SettingsEnv env{outer.registry, quiet, outer.today, outer.regional};
  const auto read = [&](const char* key, std::string& into) {
    try {
      StoredRead stored = ReadStoredText(settings, env, key, kAbsent);
      NoteUnread(settings, key, stored, false);
      // A cut path or code would name another file or calendar: a value
      // the store cannot give whole is not used at all, as a missing one.
      if (stored.unreadBytes > 0 || stored.text == kAbsent) return;
      into = std::move(stored.text);
      settings.bizStored = true;
    } catch (...) {
      // As the other settings: one key that cannot be read stops nothing.
    }
  };
  read(kBizWeekendKey, settings.bizWeekend);
  std::string endDate;
  read(kBizEndDateKey, endDate);
  if (const std::optional<std::int16_t> number = WholeNumber(endDate)) settings.bizEndDate = *number;
  for (std::size_t i = 0; i < kMaxHolidayFiles; ++i) read(kBizHolidayKeys[i], settings.bizHolidays[i]);
  read(kBizFolderKey, settings.bizFolder);
  read(kBizCalendarKey, settings.bizCalendar);
}

// The eight settings' keys and texts, in the order they are written.
ProfileTexts PersistedTexts(const Settings& settings) {
  ProfileTexts texts;
  for (const PersistedKey& entry : kPersistedKeys) {
    texts.emplace_back(entry.key, entry.text ? settings.*entry.text : DecimalText(settings.*entry.number));
  }
  return texts;
}

// The calendar's keys and texts, in the order they are written.
ProfileTexts CalendarTexts(const Settings& settings) {
  ProfileTexts texts;
  texts.emplace_back(kBizWeekendKey, settings.bizWeekend);
  texts.emplace_back(kBizEndDateKey, DecimalText(settings.bizEndDate));
  for (std::size_t i = 0; i < kMaxHolidayFiles; ++i) texts.emplace_back(kBizHolidayKeys[i], settings.bizHolidays[i]);
  texts.emplace_back(kBizFolderKey, settings.bizFolder);
  texts.emplace_back(kBizCalendarKey, settings.bizCalendar);
  return texts;
}

// Each value the store could not read back is given the text its field
// was loaded with, which saving compares against.
void NoteLoadedTexts(Settings& settings) {
  ProfileTexts texts = PersistedTexts(settings);
  for (auto& keyed : CalendarTexts(settings)) texts.push_back(std::move(keyed));
  for (UnreadValue& unread : settings.unreadValues) {
    const auto found =
        std::find_if(texts.begin(), texts.end(), [&unread](const auto& keyed) { return keyed.first == unread.key; });
    if (found != texts.end()) unread.loaded = found->second;
  }
}

// texts less the values that the store could not read back and whose
// fields still hold what loading gave them: writing those would put the
// default or a cut text in place of what the user wrote there.
ProfileTexts WithoutUnreadValues(const Settings& settings, ProfileTexts texts) {
  std::erase_if(texts, [&settings](const auto& keyed) {
    return std::any_of(settings.unreadValues.begin(), settings.unreadValues.end(), [&keyed](const UnreadValue& unread) {
      return unread.key == keyed.first && unread.loaded == keyed.second;
    });
  });
  return texts;
}

// Written into the registry inside the save's one group of writes; a
// calendar key that fails is as quiet as its reading.
void SaveCalendar(const ProfileTexts& texts, SettingsEnv& outer) {
  QuietSink quiet;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    try {
      SetRegvalue(outer.registry, quiet, kHKeyCurrentUser, kRegistryPath, texts[i].first.c_str(), texts[i].second,
                  i + 1 == texts.size());
    } catch (...) {
    }
  }
}

// A text that is no whole number in range leaves the field as it was.
void StoreField(Settings& settings, const PersistedKey& entry, const std::string& text) {
  if (entry.text) {
    settings.*entry.text = text;
    return;
  }
  if (const std::optional<std::int16_t> number = WholeNumber(text)) settings.*entry.number = *number;
}

// The stored bytes less their last (the zero byte); zero bytes is a fault.
std::string TextOfData(const std::string& data, std::uint32_t size) {
  if (size == 0) throw kEmptyDataFault;
  return std::string(Utf8Prefix(std::string_view(data).substr(0, size), size - 1));
}

// Closes a key that a fault left open; a fault in closing it changes
// nothing more.
struct OpenKeyGuard {
  explicit OpenKeyGuard(RegistryApi& registry) : api(registry) {}
  ~OpenKeyGuard() {
    try {
      Close();
    } catch (...) {
    }
  }
  OpenKeyGuard(const OpenKeyGuard&) = delete;
  OpenKeyGuard& operator=(const OpenKeyGuard&) = delete;
  void Close() {
    if (handle == 0) return;
    const HKey key = handle;
    handle = 0;
    api.Close(key);
  }
  RegistryApi& api;
  HKey handle = 0;
};

}  // namespace

void LoadSettings(Settings& settings, SettingsEnv& env) {
  settings.unreadValues.clear();
  for (const PersistedKey& entry : kPersistedKeys) {
    try {
      const StoredRead read = ReadStoredText(settings, env, entry);
      StoreField(settings, entry, read.text);
      NoteUnread(settings, entry.key, read, settings.UseIni);
    } catch (...) {
      // One setting that cannot be read never stops the others.
    }
  }
  LoadCalendar(settings, env);
  NoteLoadedTexts(settings);
}

FileProblem SaveSettings(const Settings& settings, SettingsEnv& env) {
  const ProfileTexts persisted = WithoutUnreadValues(settings, PersistedTexts(settings));
  const ProfileTexts calendar =
      settings.bizStored ? WithoutUnreadValues(settings, CalendarTexts(settings)) : ProfileTexts{};
  if (settings.UseIni) {
    ProfileTexts texts = persisted;
    texts.insert(texts.end(), calendar.begin(), calendar.end());
    try {
      return WriteProfileTexts(kIniSection, texts, settings.AppDir + kIniFileName);
    } catch (const std::exception& raised) {
      return {FileProblem::Kind::System, settings.AppDir + kIniFileName, settings.AppDir + kIniFileName, raised.what()};
    }
  }
  const std::string place = std::string("HKEY_CURRENT_USER\\") + kRegistryPath;
  FileProblem problem;
  env.registry.BeginWrites();
  for (std::size_t i = 0; i < persisted.size(); ++i) {
    const auto& [key, text] = persisted[i];
    try {
      // intMode, the last write unless the calendar's keys follow.
      const bool flush = i + 1 == persisted.size() && calendar.empty();
      const std::int32_t result =
          SetRegvalue(env.registry, env.messages, kHKeyCurrentUser, kRegistryPath, key, text, flush);
      // A registry that writes each value at once reports by its codes.
      if (result != kErrorSuccess && !problem) {
        problem = {FileProblem::Kind::System, place, place, "registry error " + DecimalText(result)};
      }
    } catch (...) {
      // A write that fails is skipped; the others still take place.
    }
  }
  SaveCalendar(calendar, env);
  try {
    if (FileProblem gathered = env.registry.EndWrites()) return gathered;
  } catch (const std::exception& raised) {
    return {FileProblem::Kind::System, place, place, raised.what()};
  } catch (const RegistryFault& raised) {
    return {FileProblem::Kind::System, place, place, raised.description};
  }
  return problem;
}

std::string GetRegvalue(RegistryApi& api, MessageSink& messages, HKey root, const std::string& path,
                        const std::string& name, const std::string& defaultText, std::uint32_t* unreadBytes) {
  RegistryFault fault;
  OpenKeyGuard key(api);
  if (unreadBytes != nullptr) *unreadBytes = 0;
  try {
    api.OpenKey(root, path, key.handle);  // not examined: a failed open fails the query
    std::string data;
    std::uint32_t size = kRegistryReadLimit;
    const std::int32_t result = api.QueryString(key.handle, name, data, size);
    key.Close();
    if (result == kErrorMoreData && unreadBytes != nullptr) *unreadBytes = size;
    const std::string text = result == kErrorSuccess ? TextOfData(data, size) : defaultText;
    return text == "None" ? std::string() : text;
  } catch (const RegistryFault& raised) {
    fault = raised;
  } catch (const std::exception& raised) {
    fault = {kInternalFaultNumber, raised.what()};
  }
  messages.Show("ERROR #" + FaultNumberText(fault.number) + " : " + fault.description + ".");
  return {};
}

std::int32_t SetRegvalue(RegistryApi& api, MessageSink& messages, HKey root, const std::string& path,
                         const std::string& name, const std::string& value, bool flush) {
  RegistryFault fault;
  OpenKeyGuard key(api);
  try {
    const std::int32_t created = api.CreateKey(root, path, key.handle);
    if (created != kErrorSuccess) {
      key.handle = 0;
      return created;
    }
    const std::int32_t result = api.SetString(key.handle, name, value.empty() ? "None" : value);
    if (flush) api.Flush(key.handle);
    key.Close();
    return result;
  } catch (const RegistryFault& raised) {
    fault = raised;
  } catch (const std::exception& raised) {
    fault = {kInternalFaultNumber, raised.what()};
  }
  messages.Show("ERROR (in SetRegvalue)  #" + FaultNumberText(fault.number) + " : " + fault.description);
  return kSetRegvalueFault;
}

}  // namespace tolvane
