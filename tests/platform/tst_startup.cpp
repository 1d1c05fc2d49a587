// The start-up decisions: the INI switch, the program directory and the
// single-instance lock across real processes.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "platform/startup.h"

using namespace tolvane;

namespace {

QString HelperPath() { return QCoreApplication::applicationDirPath() + "/instance_helper"; }

// Starts a helper and waits for its one-line report.
class Helper {
 public:
  Helper(const char* mode, const QString& lockPath) {
    process_.start(HelperPath(), {mode, lockPath});
  }
  ~Helper() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(1000);
  }
  Helper(const Helper&) = delete;
  Helper& operator=(const Helper&) = delete;

  QByteArray Report() {
    while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
    }
    return process_.readLine().trimmed();
  }
  void Release() { process_.closeWriteChannel(); }
  bool Finished() { return process_.waitForFinished(10000) && process_.exitCode() == 0; }

 private:
  QProcess process_;
};

}  // namespace

class TstStartup : public QObject {
  Q_OBJECT

 private slots:
  void useIniSwitch_data();
  void useIniSwitch();
  void appDir_data();
  void appDir();
  void defaultLockPath_data();
  void defaultLockPath();
  void twoStartsAtOnceOneRuns();
  void lockOfDeadProcessTakenOver();
  void longRunningInstanceKeepsItsLock();
  void lockThatCannotBeMadeDoesNotStopTheProgram();

 private:
  QString LockPath() const { return dir_.path() + "/tolvane.lock"; }
  QTemporaryDir dir_;
};

void TstStartup::useIniSwitch_data() {
  QTest::addColumn<QString>("commandLine");
  QTest::addColumn<bool>("useIni");
  QTest::newRow("/USEINI") << "/USEINI" << true;
  QTest::newRow("/useini") << "/useini" << true;
  QTest::newRow("/UseIni") << "/UseIni" << true;
  QTest::newRow("inside a longer word x/USEINIy") << "x/USEINIy" << true;
  QTest::newRow("after other arguments") << "-a /b /useIni" << true;
  QTest::newRow("-USEINI") << "-USEINI" << false;
  QTest::newRow("/USE INI") << "/USE INI" << false;
  QTest::newRow("/USEIN cut short") << "/USEIN" << false;
  QTest::newRow("empty") << "" << false;
}

void TstStartup::useIniSwitch() {
  QFETCH(QString, commandLine);
  QFETCH(bool, useIni);
  QCOMPARE(UseIniSwitch(commandLine.toStdString()), useIni);
}

void TstStartup::appDir_data() {
  QTest::addColumn<QString>("directory");
  QTest::addColumn<QString>("appDir");
  QTest::newRow("root stays as it is") << "/" << "/";
  QTest::newRow("separator added") << "/opt/x" << "/opt/x/";
  QTest::newRow("separator not doubled") << "/opt/x/" << "/opt/x/";
}

void TstStartup::appDir() {
  QFETCH(QString, directory);
  QFETCH(QString, appDir);
  QCOMPARE(QString::fromStdString(AppDirFrom(directory.toStdString())), appDir);
}

void TstStartup::defaultLockPath_data() {
  QTest::addColumn<QByteArray>("runtimeDir");
  QTest::addColumn<QString>("expected");
  const QString temp = QDir::tempPath() + "/tolvane-" + QString::number(::getuid()) + ".lock";
  QTest::newRow("runtime folder") << QByteArray("<dir>") << QString("<dir>/tolvane.lock");
  QTest::newRow("no runtime folder: temp with the user id") << QByteArray() << temp;
  QTest::newRow("runtime folder that does not exist") << QByteArray("/nonexistent/run") << temp;
}

void TstStartup::defaultLockPath() {
  QFETCH(QByteArray, runtimeDir);
  QFETCH(QString, expected);
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  runtimeDir.replace("<dir>", dir_.path().toUtf8());
  runtimeDir.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", runtimeDir);
  const QString path = QString::fromStdString(InstanceGuard::DefaultLockPath());
  saved.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", saved);
  QCOMPARE(path, expected.replace("<dir>", dir_.path()));
}

void TstStartup::twoStartsAtOnceOneRuns() {
  for (int round = 0; round < 5; ++round) {
    Helper first("hold", LockPath());
    Helper second("hold", LockPath());
    QList<QByteArray> reports{first.Report(), second.Report()};
    std::sort(reports.begin(), reports.end());
    QCOMPARE(reports, (QList<QByteArray>{"ACQUIRED", "REFUSED"}));
    first.Release();
    second.Release();
    QVERIFY(first.Finished());
    QVERIFY(second.Finished());
  }
  InstanceGuard after(LockPath().toStdString());  // released on normal exit
  QVERIFY(after.Acquired());
}

void TstStartup::lockOfDeadProcessTakenOver() {
  {
    Helper crashed("die", LockPath());
    QCOMPARE(crashed.Report(), QByteArray("ACQUIRED"));
    QVERIFY(crashed.Finished());
  }
  QVERIFY(QFile::exists(LockPath()));  // left behind
  InstanceGuard next(LockPath().toStdString());
  QVERIFY(next.Acquired());
}

void TstStartup::longRunningInstanceKeepsItsLock() {
  Helper running("hold", LockPath());
  QCOMPARE(running.Report(), QByteArray("ACQUIRED"));
  // The running instance's lock looks a day old.
  QFile lock(LockPath());
  QVERIFY(lock.open(QIODevice::ReadWrite));
  QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
  lock.close();
  {
    InstanceGuard second(LockPath().toStdString());
    QVERIFY(!second.Acquired());
  }
  running.Release();
  QVERIFY(running.Finished());
  InstanceGuard afterwards(LockPath().toStdString());
  QVERIFY(afterwards.Acquired());
}

void TstStartup::lockThatCannotBeMadeDoesNotStopTheProgram() {
  InstanceGuard guard((dir_.path() + "/no such folder/tolvane.lock").toStdString());
  QVERIFY(guard.Acquired());
}

QTEST_GUILESS_MAIN(TstStartup)
#include "tst_startup.moc"
