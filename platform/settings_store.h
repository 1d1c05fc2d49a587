// Loading and saving the settings record in the registry store or the INI
// store, and the registry value helpers.
#pragma once

#include <cstdint>
#include <string>

#include "core/conversions.h"
#include "core/regional.h"
#include "platform/clock.h"
#include "platform/file_problem.h"
#include "platform/messages.h"
#include "platform/registry_api.h"
#include "platform/settings.h"

namespace tolvane {

inline constexpr const char* kRegistryPath = "SOFTWARE\\Marrok Software\\Tolvane";
inline constexpr const char* kIniFileName = "tolvane.ini";
inline constexpr const char* kIniSection = "Tolvane";

// What loading and saving reach outside the record.
struct SettingsEnv {
  RegistryApi& registry;
  MessageSink& messages;
  TodayFn today = LocalToday;
  // The order of today's date text, the default of the two date settings;
  // nullptr: month first.
  const Regional* regional = nullptr;
};

// Fills the eight persisted fields from the store UseIni selects (the INI
// file is AppDir + "tolvane.ini"). Each key is read on its own.
void LoadSettings(Settings& settings, SettingsEnv& env);
// Writes the eight persisted fields as one group: to the INI file in one
// read, change and replacement under one lock (one wait of at most
// kSettingsLockWait in all); to the registry between BeginWrites and
// EndWrites, so that the file hive does the same. Only the last registry
// write flushes. What kept the settings from their store (kind None when
// they are saved); file names the INI file, the hive or the registry key.
FileProblem SaveSettings(const Settings& settings, SettingsEnv& env);

// One registry string value of root\path, or defaultText when the key or
// the value is missing or longer than 254 bytes. A stored "None" (exact
// case) gives the empty text. A fault of the registry layer, or stored
// data of zero bytes, shows "ERROR # n : description." and gives "".
// unreadBytes, when given, receives the byte count (the zero byte
// included) of a value too long to be read, else 0.
std::string GetRegvalue(RegistryApi& api, MessageSink& messages, HKey root, const std::string& path,
                        const std::string& name, const std::string& defaultText,
                        std::uint32_t* unreadBytes = nullptr);
// Stores value (the empty text as "None"), flushing the key when asked.
// The registry's result code; -1 (kSetRegvalueFault) after a fault of the
// layer, which shows "ERROR (in SetRegvalue)  # n : description".
inline constexpr std::int32_t kSetRegvalueFault = -1;
std::int32_t SetRegvalue(RegistryApi& api, MessageSink& messages, HKey root, const std::string& path,
                         const std::string& name, const std::string& value, bool flush);

}  // namespace tolvane
