#include "platform/startup.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#ifndef _WIN32
#include <unistd.h>
#endif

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

// The runtime folder is private to the user; without one the lock goes to
// the temporary folder with the user's id in its name.
std::string InstanceGuard::DefaultLockPath() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()) {
    return (runtime + "/tolvane.lock").toStdString();
  }
#ifdef _WIN32
  const QString user = qEnvironmentVariable("USERNAME");
#else
  const QString user = QString::number(::getuid());
#endif
  return (QDir::tempPath() + "/tolvane-" + user + ".lock").toStdString();
}

InstanceGuard::InstanceGuard(const std::string& lockPath)
    : lock_(std::make_unique<QLockFile>(QString::fromStdString(lockPath))) {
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
