#include "ui/main/file_messages.h"

#include <QCoreApplication>

#include "core/quoted_line.h"
#include "platform/file_lock.h"

namespace tolvane {

namespace {

// Each text stands in its own translate call, where lupdate finds it.
// Paths and the system's words are quoted as every outside text is.
QString Path(const std::string& path) { return QString::fromStdString(QuotedName(path)); }

// Why, as a sentence of its own.
QString Reason(const FileProblem& problem) {
  const QString path = Path(problem.path);
  switch (problem.kind) {
    case FileProblem::Kind::Busy:
      return QCoreApplication::translate("FileMessages", "Another program kept the lock file %1 locked for %2 seconds.")
          .arg(path)
          .arg(std::chrono::duration_cast<std::chrono::seconds>(kSettingsLockWait).count());
    case FileProblem::Kind::Link:
      return QCoreApplication::translate("FileMessages",
                                         "%1 is a symbolic link, where only a lock file of Tolvane belongs.")
          .arg(path);
    case FileProblem::Kind::Folder:
      return QCoreApplication::translate("FileMessages", "%1 is a folder, where a file belongs.").arg(path);
    case FileProblem::Kind::Special:
      return QCoreApplication::translate("FileMessages", "%1 is a pipe or a device, where a file belongs.").arg(path);
    case FileProblem::Kind::NoFolder:
      return QCoreApplication::translate("FileMessages", "The folder for %1 cannot be made.").arg(path);
    case FileProblem::Kind::Damaged:
      return QCoreApplication::translate("FileMessages", "%1 holds no settings and could not be moved aside.")
          .arg(path);
    case FileProblem::Kind::System:
    case FileProblem::Kind::None:
      break;
  }
  return QCoreApplication::translate("FileMessages", "%1: %2.").arg(path, Path(problem.detail));
}

}  // namespace

QString InstanceLockMessage(const FileProblem& problem) {
  return QCoreApplication::translate(
             "FileMessages",
             "Tolvane cannot tell whether it is already running: its lock file cannot be used.\n\n%1\n\n"
             "It starts anyway. If it runs twice, the settings of the one closed last are kept.")
      .arg(Reason(problem));
}

QString SaveFailedMessage(const FileProblem& problem) {
  return QCoreApplication::translate(
             "FileMessages", "The settings could not be saved to %1.\n\n%2\n\nThe settings of this session are lost.")
      .arg(Path(problem.file), Reason(problem));
}

QString DamagedStoreMessage(const std::string& path) {
  return QCoreApplication::translate("FileMessages",
                                     "The settings file %1 holds no settings Tolvane can read. The defaults are used "
                                     "for now; when the settings are saved, the file is kept beside them as "
                                     "%1.damaged-<date and time>.")
      .arg(Path(path));
}

}  // namespace tolvane
