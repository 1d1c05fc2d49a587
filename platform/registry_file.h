// The registry of a system that has none: HKEY_CURRENT_USER kept in one
// per-user text file in the registry-export form (see hive_text.h).
// Every change replaces the file whole (mode 0600), creating it and its
// folder on the first write. A file that is not a registry export is read
// as an empty hive and moved aside to "<file>.damaged-<time>" before the
// first write, never overwritten. Only a hive that exists but cannot be
// read at all is a fault of the layer (RegistryFault); writing it over
// would lose the user's data.
// Every change holds the hive's lock ("<file>.lock") from reading the file
// to replacing it, so that two programs writing at once lose nothing; a
// write that cannot have the lock fails with 29, the file untouched.
// Between BeginWrites and EndWrites the changes are gathered and made in
// one such change: one lock, one wait, one replacement of the file.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_lock.h"
#include "platform/hive_text.h"
#include "platform/registry_api.h"

namespace tolvane {

inline constexpr std::int32_t kErrorInvalidHandle = 6;
inline constexpr std::int32_t kErrorWriteFault = 29;
inline constexpr std::int32_t kErrorBadDb = 1009;   // the hive is not a registry export
inline constexpr std::int32_t kFaultHiveUnreadable = 75;  // RegistryFault number
inline constexpr std::int32_t kFaultBadName = 52;          // RegistryFault number

class RegistryFile : public RegistryApi {
 public:
  explicit RegistryFile(std::string hivePath);

  // $XDG_CONFIG_HOME/tolvane/user.reg; ~/.config when that variable is
  // unset, empty or not an absolute path.
  static std::string DefaultHivePath();
  const std::string& HivePath() const { return hivePath_; }
  // How long a write waits for another program's write (kSettingsLockWait).
  void SetLockWait(std::chrono::milliseconds wait) { lockWait_ = wait; }

  // Roots: kHKeyCurrentUser or a key opened here; others give 6.
  // CreateKey and SetString raise RegistryFault kFaultBadName, and write
  // nothing, for a key path or value name the file cannot hold (see
  // HiveText::IsWritableName); reading such a name finds nothing.
  std::int32_t CreateKey(HKey root, const std::string& path, HKey& key) override;
  std::int32_t OpenKey(HKey root, const std::string& path, HKey& key) override;
  std::int32_t SetString(HKey key, const std::string& name, const std::string& data) override;
  std::int32_t QueryString(HKey key, const std::string& name, std::string& data,
                           std::uint32_t& bufferSize) override;
  // Every write already reached the disk: flushing only checks the key.
  std::int32_t Flush(HKey key) override;
  std::int32_t Close(HKey key) override;
  void BeginWrites() override;
  FileProblem EndWrites() override;
  std::optional<std::string> DamagedFile() const override;

 private:
  // The hive as read now: empty when the file is missing, nullopt when it
  // is damaged. Throws RegistryFault when it exists but cannot be read.
  std::optional<HiveText> Load() const;
  // The hive to change: a damaged file is moved aside first (nullopt when
  // that fails).
  std::optional<HiveText> LoadForWrite() const;
  bool MoveAside() const;
  // Under the lock: loads the hive for writing, lets change edit it and
  // stores it when change says it changed something. problem (when
  // given) tells what failed.
  std::int32_t Change(const std::function<bool(HiveText&)>& change, FileProblem* problem = nullptr) const;
  std::optional<std::string> KeyPath(HKey root, const std::string& path) const;
  HKey NewHandle(std::string keyPath);

  std::string hivePath_;
  std::chrono::milliseconds lockWait_ = kSettingsLockWait;
  std::map<HKey, std::string> openKeys_;  // handle -> full key path
  HKey nextHandle_ = 0x100;
  bool gathering_ = false;
  std::vector<std::function<bool(HiveText&)>> gathered_;  // the group's changes, in order
};

}  // namespace tolvane
