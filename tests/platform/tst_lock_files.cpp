// Whatever stands in a lock file's place, as a user's machine leaves it,
// neither traps nor silences the programs: the single-instance guard and a
// save run as real processes (instance_helper, settings_writer_helper)
// against each kind. A file that no program holds is taken over whatever
// it holds; anything but a regular file is refused at once with a problem
// the window reports; a link makes no file where it points.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "platform/file_lock.h"
#include "platform/startup.h"
#include "tests/platform/problem_names.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// What a user's machine leaves where a lock file belongs.
enum class LockKind { Empty, Garbage, ForeignHost, Fifo, Folder, DanglingLink, Unopenable };

// The user the unopenable lock file is foreign to: an ordinary user runs
// as itself against a file it made unreadable; root, whom no mode stops,
// runs the program as this user against root's file.
constexpr uid_t kOtherUser = 65534;

bool AsOtherUser(LockKind kind) { return kind == LockKind::Unopenable && ::geteuid() == 0; }

// Puts the kind at path; where a link points, in target.
bool Make(LockKind kind, const QString& path, const QString& target) {
  QFile file(path);
  switch (kind) {
    case LockKind::Empty:
      return file.open(QIODevice::WriteOnly);
    case LockKind::Garbage:
      return file.open(QIODevice::WriteOnly) && file.write(QByteArray("\0\xff\x01garbage\n\n-1\n", 15)) == 15;
    case LockKind::ForeignHost:
      // A process id, a program and a host, as a lock that records its owner
      // leaves it on a shared folder or in a restored configuration.
      return file.open(QIODevice::WriteOnly) && file.write("4242\nTolvane?\nanother-host.example\n") > 0;
    case LockKind::Fifo:
      return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case LockKind::Folder:
      return QDir().mkpath(path + "/inside");
    case LockKind::DanglingLink:
      return QFile::link(target, path);
    case LockKind::Unopenable:
      return file.open(QIODevice::WriteOnly) && file.write("x") == 1 &&
             QFile::setPermissions(path, QFileDevice::Permissions());
  }
  return false;
}

// Is the kind still what it was (for those that must be left alone)?
bool StillThere(LockKind kind, const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return false;
  switch (kind) {
    case LockKind::Fifo: return S_ISFIFO(info.st_mode);
    case LockKind::Folder: return S_ISDIR(info.st_mode) && QFileInfo::exists(path + "/inside");
    case LockKind::DanglingLink: return S_ISLNK(info.st_mode);
    default: return true;
  }
}

// A helper program run to its report, as another user for the
// unopenable row when the test runs as root.
class Program {
 public:
  Program(const QString& path, const QStringList& args, bool otherUser) {
    if (otherUser) {
      process_.setChildProcessModifier([] {
        if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) ::_exit(3);
      });
    }
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(path, args);
  }
  ~Program() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(1000);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Its one-line report; empty when none came within ten seconds (a hang).
  QByteArray Report() {
    while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
    }
    return process_.readLine().trimmed();
  }
  bool Finished() {
    process_.closeWriteChannel();
    return process_.waitForFinished(10000) && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == 0;
  }

 private:
  QProcess process_;
};

}  // namespace

Q_DECLARE_METATYPE(LockKind)

class TstLockFiles : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void guardPastEachLockKind_data();
  void guardPastEachLockKind();
  void saveThroughEachLockKind_data();
  void saveThroughEachLockKind();
  void newLockFileTakesTheGuardedFilesMode_data();
  void newLockFileTakesTheGuardedFilesMode();
  void secondStartOnAStoreOnlyItsOwnerMayWrite();

 private:
  // A folder of the store for the row: the other user's for the
  // unopenable row under root.
  bool PrepareFolder(LockKind kind);
  // The helper program to run for the row: for the other user a copy in
  // the row's folder, since the build folder may be closed to that user
  // (a clone in a private temporary folder).
  QString Helper(const QString& name, LockKind kind) const;
  QString Folder() const { return root_->path() + "/store"; }
  std::optional<QTemporaryDir> root_;
};

void TstLockFiles::init() {
  root_.emplace();
  QVERIFY(root_->isValid());
}

bool TstLockFiles::PrepareFolder(LockKind kind) {
  if (!QDir().mkpath(Folder())) return false;
  if (!AsOtherUser(kind)) return true;
  // The other user must reach the folder, and owns it.
  return ::chmod(QFile::encodeName(root_->path()).constData(), 0755) == 0 &&
         ::chown(QFile::encodeName(Folder()).constData(), kOtherUser, kOtherUser) == 0;
}

QString TstLockFiles::Helper(const QString& name, LockKind kind) const {
  const QString built = QCoreApplication::applicationDirPath() + "/" + name;
  if (!AsOtherUser(kind)) return built;
  const QString copy = root_->path() + "/" + name;
  if (!QFile::exists(copy)) {
    QFile::copy(built, copy);
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadOther | QFileDevice::ExeOther);
  }
  return copy;
}

namespace {

// The things that can stand in a lock file's place, each with the problem
// a lock past it is refused for ("" where the lock is taken all the same).
struct LockKindRow {
  const char* name;
  LockKind kind;
  const char* refusal;
};
constexpr LockKindRow kLockKindRows[] = {
    {"empty file", LockKind::Empty, ""},
    {"garbage", LockKind::Garbage, ""},
    {"another host's process", LockKind::ForeignHost, ""},
    {"unopenable, the user's folder", LockKind::Unopenable, ""},
    {"FIFO", LockKind::Fifo, "Special"},
    {"folder", LockKind::Folder, "Folder"},
    {"dangling link", LockKind::DanglingLink, "Link"},
};

// "<taken>" where the lock is taken, else "<refused> <problem>".
QByteArray Outcome(const LockKindRow& row, const char* taken, const char* refused) {
  return row.refusal[0] == '\0' ? QByteArray(taken) : QByteArray(refused) + ' ' + row.refusal;
}

}  // namespace

void TstLockFiles::guardPastEachLockKind_data() {
  QTest::addColumn<LockKind>("kind");
  QTest::addColumn<QByteArray>("report");
  for (const LockKindRow& row : kLockKindRows) {
    QTest::newRow(row.name) << row.kind << Outcome(row, "ACQUIRED", "UNGUARDED");
  }
}

// A start past each kind: one that can lock really holds the lock (the
// next start is refused); one that cannot reports why and runs.
void TstLockFiles::guardPastEachLockKind() {
  QFETCH(LockKind, kind);
  QFETCH(QByteArray, report);
  QVERIFY(PrepareFolder(kind));
  const QString lock = Folder() + "/user.reg.instance.lock";
  const QString target = root_->path() + "/nowhere/made-by-the-link";
  QVERIFY(Make(kind, lock, target));
  Program first(Helper("instance_helper", kind), {"hold", lock}, AsOtherUser(kind));
  QCOMPARE(first.Report(), report);
  if (report == "ACQUIRED") {
    Program second(Helper("instance_helper", kind), {"hold", lock}, AsOtherUser(kind));
    QCOMPARE(second.Report(), QByteArray("REFUSED"));
    QVERIFY(second.Finished());
  } else {
    QVERIFY(StillThere(kind, lock));
  }
  QVERIFY(first.Finished());
  QVERIFY(!QFileInfo::exists(target));
  QVERIFY(!QFileInfo::exists(root_->path() + "/nowhere"));
}

void TstLockFiles::saveThroughEachLockKind_data() {
  QTest::addColumn<LockKind>("kind");
  QTest::addColumn<bool>("ini");
  QTest::addColumn<QByteArray>("report");
  for (const bool ini : {false, true}) {
    for (const LockKindRow& row : kLockKindRows) {
      QTest::addRow("%s: %s", ini ? "INI" : "hive", row.name) << row.kind << ini << Outcome(row, "SAVED", "FAILED");
    }
  }
}

// The save at exit past each kind in the write lock's place: saved, or
// refused at once with the problem for the one message, the file as it
// was and the thing in the lock's place left alone.
void TstLockFiles::saveThroughEachLockKind() {
  QFETCH(LockKind, kind);
  QFETCH(bool, ini);
  QFETCH(QByteArray, report);
  QVERIFY(PrepareFolder(kind));
  const QString file = Folder() + (ini ? "/tolvane.ini" : "/user.reg");
  const QString target = root_->path() + "/nowhere/made-by-the-link";
  QVERIFY(Make(kind, file + ".lock", target));
  Program save(Helper("settings_writer_helper", kind), {"save", ini ? "ini" : "hive", file}, AsOtherUser(kind));
  QCOMPARE(save.Report(), report);
  QVERIFY(save.Finished());
  QFile saved(file);
  if (report == "SAVED") {
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY2(bytes.contains(ini ? "interval=42" : "\"interval\"=\"42\""), bytes.constData());
    QVERIFY(bytes.contains(ini ? "intMode=1" : "\"intMode\"=\"1\""));
    QVERIFY(!QFileInfo::exists(file + ".lock"));  // released and removed
  } else {
    QVERIFY(!saved.exists());
    QVERIFY(StillThere(kind, file + ".lock"));
  }
  QVERIFY(!QFileInfo::exists(target));
}

void TstLockFiles::newLockFileTakesTheGuardedFilesMode_data() {
  QTest::addColumn<int>("guardedMode");  // -1: no such file yet
  QTest::addColumn<bool>("ownerOnly");
  QTest::addColumn<int>("lockMode");
  QTest::newRow("private hive 0600") << 0600 << true << 0600;
  QTest::newRow("INI file 0640") << 0640 << false << 0640;
  QTest::newRow("INI file 0664") << 0664 << false << 0664;
  QTest::newRow("executable bits are not copied") << 0750 << false << 0640;
  QTest::newRow("no hive yet: private") << -1 << true << 0600;
  // The owner can always open the lock again, whatever the store allows.
  QTest::newRow("a store only its owner may write") << 0200 << false << 0600;
  QTest::newRow("a store nobody may touch") << 0000 << true << 0600;
  QTest::newRow("a store everyone may read") << 0444 << false << 0644;
}

// Both locks: the write lock beside the file and the instance lock named
// after it.
void TstLockFiles::newLockFileTakesTheGuardedFilesMode() {
  QFETCH(int, guardedMode);
  QFETCH(bool, ownerOnly);
  QFETCH(int, lockMode);
  QVERIFY(QDir().mkpath(Folder()));
  const QString file = Folder() + "/tolvane.ini";
  if (guardedMode >= 0) {
    QFile guarded(file);
    QVERIFY(guarded.open(QIODevice::WriteOnly));
    guarded.close();
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), static_cast<mode_t>(guardedMode)), 0);
  }
  const auto modeOf = [](const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
  };
  {
    const SettingsFileLock lock(file.toStdString(), ownerOnly);
    QVERIFY(lock.Locked());
    QCOMPARE(modeOf(file + ".lock"), lockMode);
  }
  const InstanceGuard guard((file + ".instance.lock").toStdString(), ownerOnly);
  QVERIFY(guard.Acquired());
  QVERIFY(!guard.Problem());
  QCOMPARE(modeOf(file + ".instance.lock"), lockMode);
}

// A store at 0200 and two starts: the second is refused while the first
// holds the lock, whatever mode the lock file was left with, and the
// held lock file is never removed under its holder. (Run as root, whom
// no mode stops, the lock file's mode is the one checked above.)
void TstLockFiles::secondStartOnAStoreOnlyItsOwnerMayWrite() {
  QVERIFY(QDir().mkpath(Folder()));
  const QString store = Folder() + "/tolvane.ini", lock = store + ".instance.lock";
  QFile file(store);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  QCOMPARE(::chmod(QFile::encodeName(store).constData(), 0200), 0);
  const InstanceGuard first(lock.toStdString(), false);
  QVERIFY(first.Acquired());
  QVERIFY(!first.Problem());
  // As an older version left it: the store's own mode.
  QCOMPARE(::chmod(QFile::encodeName(lock).constData(), 0200), 0);
  const InstanceGuard second(lock.toStdString(), false);
  QVERIFY(!second.Acquired());
  QVERIFY(QFileInfo::exists(lock));
}

QTEST_GUILESS_MAIN(TstLockFiles)
#include "tst_lock_files.moc"
