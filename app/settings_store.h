// Loading and saving the settings record in the registry store or the INI
// store, and the registry value helpers.
#pragma once

#include <cstdint>
#include <string>

#include "app/conversions.h"
#include "app/messages.h"
#include "app/registry_api.h"
#include "app/settings.h"

namespace tolvane {

inline constexpr const char* kRegistryPath = "SOFTWARE\\Marrok Software\\Tolvane";
inline constexpr const char* kIniFileName = "tolvane.ini";
inline constexpr const char* kIniSection = "Tolvane";

// What loading and saving reach outside the record.
struct SettingsEnv {
  RegistryApi& registry;
  MessageSink& messages;
  TodayFn today = LocalToday;
};

// Fills the eight persisted fields from the store UseIni selects (the INI
// file is AppDir + "tolvane.ini"). Each key is read on its own.
void LoadSettings(Settings& settings, SettingsEnv& env);
// Writes the eight persisted fields; only the last registry write flushes.
void SaveSettings(const Settings& settings, SettingsEnv& env);

std::string GetRegvalue(RegistryApi& api, MessageSink& messages, HKey root, const std::string& path,
                        const std::string& name, const std::string& defaultText);
std::int32_t SetRegvalue(RegistryApi& api, MessageSink& messages, HKey root, const std::string& path,
                         const std::string& name, const std::string& value, bool flush);

}  // namespace tolvane
