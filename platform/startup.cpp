#include "platform/startup.h"

#include <QDir>

#include "core/utf8_letters.h"
#include "platform/atomic_file.h"
#include "platform/registry_file.h"
#include "platform/settings_store.h"

namespace tolvane {

std::string AppDirFrom(std::string directory, char separator) {
  if (directory.empty() || directory.back() != separator) directory += separator;
  return directory;
}

bool UseIniSwitch(std::string_view commandLine) {
  std::string upper(commandLine);
  for (char& c : upper) c = letters::AsciiUpper(c);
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

InstanceGuard::InstanceGuard(const std::string& lockPath, bool ownerOnly) : lockPath_(lockPath) {
  problem_.file = lockPath;
  // On the first run the hive's folder does not exist yet. A folder that
  // cannot be made is no other instance: the program runs unguarded.
  if (!MakeFolderFor(lockPath, ownerOnly)) {
    problem_.kind = FileProblem::Kind::NoFolder;
    problem_.path = lockPath;
    acquired_ = true;
    return;
  }
  // The lock file guards the store file it is named after.
  constexpr std::string_view kSuffix = ".instance.lock";
  const std::string guarded = lockPath.ends_with(kSuffix) ? lockPath.substr(0, lockPath.size() - kSuffix.size()) : "";
  // A file that a holder removes or replaces just now is tried again; a
  // lock another program holds is not waited for.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const os::LockTry result = os::TryLockFile(lockPath, guarded, ownerOnly, handle_, problem_);
    if (result == os::LockTry::Gone) continue;
    acquired_ = result != os::LockTry::Busy;
    if (result != os::LockTry::Held) handle_ = os::kNoLock;
    return;
  }
  acquired_ = true;  // the file never kept still: no other instance holds it
}

InstanceGuard::~InstanceGuard() { Release(); }

void InstanceGuard::Release() {
  if (handle_ == os::kNoLock) return;
  os::ReleaseLockFile(lockPath_, handle_);
  handle_ = os::kNoLock;
}

}  // namespace tolvane
