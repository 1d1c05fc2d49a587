#include "platform/startup.h"

#include <QDir>
#include <QLockFile>

#include "platform/atomic_file.h"
#include "platform/registry_file.h"
#include "platform/settings_store.h"

namespace tolvane {

namespace {

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string AppDirFrom(std::string directory, char separator) {
  if (directory.empty() || directory.back() != separator) directory += separator;
  return directory;
}

bool UseIniSwitch(std::string_view commandLine) {
  std::string upper(commandLine);
  for (char& c : upper) c = AsciiUpper(c);
  return upper.find("/USEINI") != std::string::npos;
}

std::string InstanceLockPath(bool useIni, const std::string& appDir) {
  constexpr const char* kSuffix = ".instance.lock";
  if (useIni) return appDir + kIniFileName + kSuffix;
#ifdef _WIN32
  // The registry is no file here: the user's own temporary folder.
  return (QDir::tempPath() + "/tolvane-" + qEnvironmentVariable("USERNAME") + kSuffix).toStdString();
#else
  return RegistryFile::DefaultHivePath() + kSuffix;
#endif
}

InstanceGuard::InstanceGuard(const std::string& lockPath)
    : lock_(std::make_unique<QLockFile>(QString::fromStdString(lockPath))) {
  // On the first run the hive's folder does not exist yet.
  MakeFolderFor(lockPath, true);
  // No age limit: the lock of a running instance stays valid however long
  // it runs; a lock whose process has died is still taken over.
  lock_->setStaleLockTime(0);
  // Only a lock held by another process means another instance: a lock
  // that cannot be made at all (no such folder, no rights) must not keep
  // the program from starting.
  acquired_ = lock_->tryLock(0) || lock_->error() != QLockFile::LockFailedError;
}

InstanceGuard::~InstanceGuard() = default;

}  // namespace tolvane
