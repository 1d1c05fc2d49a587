// The six registry operations the settings use, with Win32-style result
// codes. On Windows they call advapi32; elsewhere a per-user file hive.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/file_problem.h"

namespace tolvane {

using HKey = std::uintptr_t;
inline constexpr HKey kHKeyCurrentUser = 0x80000001u;

inline constexpr std::int32_t kErrorSuccess = 0;
inline constexpr std::int32_t kErrorFileNotFound = 2;
inline constexpr std::int32_t kErrorMoreData = 234;

// A RegistryFault number: a text that cannot cross to the registry, as
// bytes that are not UTF-8 on their way to a registry of UTF-16 texts.
inline constexpr std::int32_t kFaultNotUtf8 = 5;

// Raised by an implementation for a fault of the layer itself (as opposed
// to a result code): the value helpers turn it into a message box.
struct RegistryFault {
  std::int32_t number = 0;
  std::string description;
};

class RegistryApi {
 public:
  virtual ~RegistryApi() = default;
  // May throw RegistryFault.
  virtual std::int32_t CreateKey(HKey root, const std::string& path, HKey& key) = 0;
  virtual std::int32_t OpenKey(HKey root, const std::string& path, HKey& key) = 0;
  virtual std::int32_t SetString(HKey key, const std::string& name, const std::string& data) = 0;
  // Texts, key paths and names are UTF-8. bufferSize in: capacity in
  // bytes; out: the data's byte count, zero byte included, counted in
  // UTF-8 (the capacity is never split by the registry's own encoding).
  virtual std::int32_t QueryString(HKey key, const std::string& name, std::string& data,
                                   std::uint32_t& bufferSize) = 0;
  virtual std::int32_t Flush(HKey key) = 0;
  virtual std::int32_t Close(HKey key) = 0;

  // A group of writes: between BeginWrites and EndWrites, CreateKey and
  // SetString may be gathered rather than made, and EndWrites then makes
  // all of them at once, or none. EndWrites gives what kept them from the
  // store (kind None when they are stored, or when this registry writes
  // each value at once and reports through the result codes).
  virtual void BeginWrites() {}
  virtual FileProblem EndWrites() { return {}; }
  // The store's file when it is there but holds no settings this program
  // can read: its settings read as the defaults, and the file is moved
  // aside before the next write (registry_file). nullopt for a sound
  // store and for one with no such file.
  virtual std::optional<std::string> DamagedFile() const { return std::nullopt; }
};

// The registry of this platform: advapi32 on Windows, the file hive
// $XDG_CONFIG_HOME/tolvane/user.reg elsewhere.
std::unique_ptr<RegistryApi> MakePlatformRegistry();

}  // namespace tolvane
