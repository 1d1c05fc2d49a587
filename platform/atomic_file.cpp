#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tolvane {

FileBytes ReadFileBytes(const std::string& path) {
  const QString name = QString::fromStdString(path);
  const QFileInfo info(name);
  FileBytes result;
  if (!info.exists() && !info.isSymLink()) return result;
  result.state = FileBytes::State::Unreadable;
  if (!info.isFile()) {
    result.description = "Not a file: " + path;
    return result;
  }
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) {
    result.description = file.errorString().toStdString() + ": " + path;
    return result;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    result.description = file.errorString().toStdString() + ": " + path;
    return result;
  }
  result.state = FileBytes::State::Read;
  result.bytes = bytes.toStdString();
  return result;
}

namespace {

bool MakeFolder(const QString& folder, bool ownerOnly) {
  if (QFileInfo(folder).isDir()) return true;
  if (!QDir().mkpath(folder)) return false;
  if (!ownerOnly) return true;
  return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
}

}  // namespace

bool MakeFolderFor(const std::string& path, bool ownerOnly) {
  return MakeFolder(QFileInfo(QString::fromStdString(path)).absolutePath(), ownerOnly);
}

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes, bool ownerOnly) {
  const QString name = QString::fromStdString(path);
  if (!MakeFolderFor(path, ownerOnly)) return false;
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    file.cancelWriting();
    return false;
  }
  const auto size = static_cast<qint64>(bytes.size());
  // commit() misses a failure of the last buffer flush (a full disk shows
  // only there) and would rename a short file over the old one: flush
  // first and give up on its failure.
  if (file.write(bytes.data(), size) != size || !file.flush()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace tolvane
