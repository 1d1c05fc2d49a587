#include "platform/registry_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/atomic_file.h"

namespace tolvane {

namespace {

constexpr std::string_view kCurrentUserName = "HKEY_CURRENT_USER";

void CheckWritable(std::string_view name) {
  if (!HiveText::IsWritableName(name)) {
    throw RegistryFault{kFaultBadName, "A name with a control character cannot be kept in the settings file"};
  }
}

}  // namespace

RegistryFile::RegistryFile(std::string hivePath) : hivePath_(std::move(hivePath)) {}

std::string RegistryFile::DefaultHivePath() {
  QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (configHome.isEmpty() || QDir::isRelativePath(configHome)) configHome = QDir::homePath() + "/.config";
  return (configHome + "/tolvane/user.reg").toStdString();
}

std::optional<HiveText> RegistryFile::Load() const {
  const FileBytes file = ReadFileBytes(hivePath_);
  if (file.state == FileBytes::State::Unreadable) {
    throw RegistryFault{kFaultHiveUnreadable, "Cannot read the settings file (" + file.description + ")"};
  }
  return HiveText::Parse(file.bytes);
}

std::optional<HiveText> RegistryFile::LoadForWrite() const {
  std::optional<HiveText> hive = Load();
  if (hive) return hive;
  if (!MoveAside()) return std::nullopt;
  return HiveText::Parse("");
}

std::optional<std::string> RegistryFile::DamagedFile() const {
  try {
    if (!Load()) return hivePath_;
  } catch (const RegistryFault&) {
    // Unreadable is no damage: the store's faults say so themselves.
  }
  return std::nullopt;
}

// "<file>.damaged-20241231-235959", with "-2", "-3", ... when taken.
bool RegistryFile::MoveAside() const {
  const QString path = QString::fromStdString(hivePath_);
  const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  QString target = path + ".damaged-" + stamp;
  for (int n = 2; QFileInfo::exists(target) && n < 1000; ++n) {
    target = path + ".damaged-" + stamp + "-" + QString::number(n);
  }
  return QFile::rename(path, target);
}

std::int32_t RegistryFile::Change(const std::function<bool(HiveText&)>& change, FileProblem* problem) const {
  FileProblem found{FileProblem::Kind::System, hivePath_, hivePath_, {}};
  const auto failed = [&](std::int32_t code) {
    if (problem != nullptr) *problem = found;
    return code;
  };
  const SettingsFileLock lock(hivePath_, true, lockWait_);
  if (!lock.Locked()) {
    found = lock.Problem();
    return failed(kErrorWriteFault);
  }
  std::optional<HiveText> hive;
  try {
    hive = LoadForWrite();
  } catch (const RegistryFault& fault) {
    if (problem == nullptr) throw;
    const FileBytes file = ReadFileBytes(hivePath_);
    if (file.folder) found.kind = FileProblem::Kind::Folder;
    found.detail = file.reason.empty() ? fault.description : file.reason;
    return failed(kErrorWriteFault);
  }
  if (!hive) {
    found.kind = FileProblem::Kind::Damaged;
    return failed(kErrorBadDb);
  }
  if (!change(*hive)) return kErrorSuccess;
  if (!ReplaceFileAtomically(hivePath_, hive->Render(), true, &found.detail)) return failed(kErrorWriteFault);
  return kErrorSuccess;
}

void RegistryFile::BeginWrites() {
  gathering_ = true;
  gathered_.clear();
}

FileProblem RegistryFile::EndWrites() {
  gathering_ = false;
  std::vector<std::function<bool(HiveText&)>> changes;
  changes.swap(gathered_);
  if (changes.empty()) return {};
  FileProblem problem;
  Change(
      [&changes](HiveText& hive) {
        bool changed = false;
        for (const auto& change : changes) changed = change(hive) || changed;
        return changed;
      },
      &problem);
  return problem;
}

std::optional<std::string> RegistryFile::KeyPath(HKey root, const std::string& path) const {
  std::string base;
  if (root == kHKeyCurrentUser) {
    base = kCurrentUserName;
  } else if (const auto open = openKeys_.find(root); open != openKeys_.end()) {
    base = open->second;
  } else {
    return std::nullopt;
  }
  return path.empty() ? base : base + "\\" + path;
}

HKey RegistryFile::NewHandle(std::string keyPath) {
  const HKey key = nextHandle_;
  nextHandle_ += 4;
  openKeys_.emplace(key, std::move(keyPath));
  return key;
}

std::int32_t RegistryFile::CreateKey(HKey root, const std::string& path, HKey& key) {
  const auto keyPath = KeyPath(root, path);
  if (!keyPath) return kErrorInvalidHandle;
  CheckWritable(*keyPath);
  if (gathering_) {
    gathered_.push_back([keyPath = *keyPath](HiveText& hive) {
      return keyPath != kCurrentUserName && !hive.HasKey(keyPath) && hive.AddKey(keyPath);
    });
    key = NewHandle(*keyPath);
    return kErrorSuccess;
  }
  // A key that is there already needs no write, and so no lock.
  const std::optional<HiveText> current = Load();
  const auto present = [&](const HiveText& hive) { return *keyPath == kCurrentUserName || hive.HasKey(*keyPath); };
  if (!current || !present(*current)) {
    const std::int32_t result = Change([&](HiveText& hive) {
      return !present(hive) && hive.AddKey(*keyPath);
    });
    if (result != kErrorSuccess) return result;
  }
  key = NewHandle(*keyPath);
  return kErrorSuccess;
}

std::int32_t RegistryFile::OpenKey(HKey root, const std::string& path, HKey& key) {
  const auto keyPath = KeyPath(root, path);
  if (!keyPath) return kErrorInvalidHandle;
  const std::optional<HiveText> hive = Load();
  if (!hive) return kErrorBadDb;
  if (*keyPath != kCurrentUserName && !hive->HasKey(*keyPath)) return kErrorFileNotFound;
  key = NewHandle(*keyPath);
  return kErrorSuccess;
}

std::int32_t RegistryFile::SetString(HKey key, const std::string& name, const std::string& data) {
  const auto open = openKeys_.find(key);
  if (open == openKeys_.end()) return kErrorInvalidHandle;
  CheckWritable(name);
  if (gathering_) {
    gathered_.push_back(
        [keyPath = open->second, name, data](HiveText& hive) { return hive.SetString(keyPath, name, data); });
    return kErrorSuccess;
  }
  return Change([&](HiveText& hive) { return hive.SetString(open->second, name, data); });
}

std::int32_t RegistryFile::QueryString(HKey key, const std::string& name, std::string& data,
                                       std::uint32_t& bufferSize) {
  const auto open = openKeys_.find(key);
  if (open == openKeys_.end()) return kErrorInvalidHandle;
  const std::optional<HiveText> hive = Load();
  if (!hive) return kErrorBadDb;
  const std::optional<std::string> value = hive->Value(open->second, name);
  if (!value) return kErrorFileNotFound;
  const auto size = static_cast<std::uint32_t>(value->size());
  const bool fits = size <= bufferSize;
  bufferSize = size;
  if (!fits) return kErrorMoreData;
  data = *value;
  return kErrorSuccess;
}

std::int32_t RegistryFile::Flush(HKey key) {
  return openKeys_.contains(key) ? kErrorSuccess : kErrorInvalidHandle;
}

std::int32_t RegistryFile::Close(HKey key) {
  return openKeys_.erase(key) == 1 ? kErrorSuccess : kErrorInvalidHandle;
}

#ifndef _WIN32
std::unique_ptr<RegistryApi> MakePlatformRegistry() {
  return std::make_unique<RegistryFile>(RegistryFile::DefaultHivePath());
}
#endif

}  // namespace tolvane
