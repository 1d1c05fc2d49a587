// The start-up decisions: the INI switch, the program directory and the
// single-instance lock across real processes, in the same environment and
// in different ones.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "platform/startup.h"

using namespace tolvane;

namespace {

// The helper program is looked for in the same folder as the test executable.
QString HelperPath() { return QCoreApplication::applicationDirPath() + "/instance_helper"; }

// Starts a helper and waits for its one-line report.
class Helper {
 public:
  Helper(const char* mode, const QString& lockPath) {
    process_.start(HelperPath(), {mode, lockPath});
  }
  // A start from appDir with the arguments, in an environment and working
  // folder of its own.
  Helper(const char* mode, const QString& appDir, const QStringList& args, const QProcessEnvironment& env,
         const QString& workDir) {
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(workDir);
    // The helper gets the mode, then "--store" and the program folder, then the row's own
    // arguments such as "/USEINI".
    process_.start(HelperPath(), QStringList{mode, "--store", appDir} + args);
  }
  // The destructor waits up to 5 s for the helper to end and kills it if it hangs. The further 1 s
  // wait lets a killed process finish before the QProcess is destroyed.
  ~Helper() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(1000);
  }
  Helper(const Helper&) = delete;
  Helper& operator=(const Helper&) = delete;

  QByteArray Report() {
    // This loops until a whole line is buffered, or until 10 s pass with no new data. In that case
    // readLine gives an empty array, so the caller's comparison fails rather than hangs.
    while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
    }
    return process_.readLine().trimmed();
  }
  void Release() { process_.closeWriteChannel(); }
  // This is false both on a 10 s timeout and on any non-zero exit code.
  bool Finished() { return process_.waitForFinished(10000) && process_.exitCode() == 0; }

 private:
  QProcess process_;
};

// The test's environment changed by "NAME=value" (set) and "-NAME" (unset)
// entries, "<dir>" in a value standing for root.
QProcessEnvironment EnvironmentWith(const QStringList& changes, const QString& root) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Each change is taken by value, so replacing "<dir>" does not alter the caller's list.
  for (QString change : changes) {
    change.replace("<dir>", root);
    if (change.startsWith('-')) {
      env.remove(change.mid(1));
    } else {
      // The entry is split at the first '=' only, so "A=b=c" sets A to "b=c".
      env.insert(change.section('=', 0, 0), change.section('=', 1));
    }
  }
  return env;
}

}  // namespace

class TstStartup : public QObject {
  Q_OBJECT

 private slots:
  void useIniSwitch_data();
  void useIniSwitch();
  void appDir_data();
  void appDir();
  void instanceLockPath_data();
  void instanceLockPath();
  void twoStartsAtOnceOneRuns();
  void lockOfDeadProcessTakenOver();
  void longRunningInstanceKeepsItsLock();
  void lockThatCannotBeMadeDoesNotStopTheProgram();
  void oneInstancePerStoreWhateverTheEnvironment_data();
  void oneInstancePerStoreWhateverTheEnvironment();
  void deadInstanceTakenOverFromAnotherEnvironment();

 private:
  // dir_ lives as long as the test object, so every test in this class uses the same lock file
  // path.
  QString LockPath() const { return dir_.path() + "/tolvane.lock"; }
  QTemporaryDir dir_;
};

void TstStartup::useIniSwitch_data() {
  QTest::addColumn<QString>("commandLine");
  QTest::addColumn<bool>("useIni");
  QTest::newRow("/USEINI") << "/USEINI" << true;
  QTest::newRow("/useini") << "/useini" << true;
  QTest::newRow("/UseIni") << "/UseIni" << true;
  // These rows show the switch is matched in any letter case and anywhere in the command line,
  // even inside another word. It needs the leading '/' and no inner space.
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

void TstStartup::instanceLockPath_data() {
  QTest::addColumn<bool>("useIni");
  QTest::addColumn<QStringList>("environment");
  QTest::addColumn<QString>("expected");
  QTest::newRow("registry: beside the hive in XDG_CONFIG_HOME")
      << false << QStringList{"XDG_CONFIG_HOME=<dir>/conf"} << "<dir>/conf/tolvane/user.reg.instance.lock";
  QTest::newRow("registry: beside the hive in ~/.config")
      << false << QStringList{"-XDG_CONFIG_HOME", "HOME=<dir>/home"}
      << "<dir>/home/.config/tolvane/user.reg.instance.lock";
  QTest::newRow("INI: beside tolvane.ini in the program folder")
      << true << QStringList{"XDG_CONFIG_HOME=<dir>/conf"} << "/opt/x/tolvane.ini.instance.lock";
}

// The runtime and temporary folders play no part.
void TstStartup::instanceLockPath() {
  QFETCH(bool, useIni);
  QFETCH(QStringList, environment);
  QFETCH(QString, expected);
  // InstanceLockPath reads this process's own environment, so these four variables are set here
  // for real. They are saved first and restored afterwards, so later tests are unaffected.
  const QStringList names{"XDG_CONFIG_HOME", "HOME", "XDG_RUNTIME_DIR", "TMPDIR"};
  QList<QByteArray> saved;
  for (const QString& name : names) saved << qgetenv(name.toLocal8Bit());
  QStringList paths;
  // Each row is computed twice: once with runtime and temp folders set, once with both unset.
  // Equal results show those folders do not affect the lock path.
  for (const QStringList& runtime : {QStringList{"XDG_RUNTIME_DIR=<dir>/run", "TMPDIR=<dir>/tmp"},
                                     QStringList{"-XDG_RUNTIME_DIR", "-TMPDIR"}}) {
    const QProcessEnvironment env = EnvironmentWith(environment + runtime, dir_.path());
    for (const QString& name : names) {
      // A variable missing from the built environment is unset here, not left at its inherited
      // value.
      env.contains(name) ? qputenv(name.toLocal8Bit(), env.value(name).toLocal8Bit()) : qunsetenv(name.toLocal8Bit());
    }
    // The program folder is passed with its trailing separator, as AppDirFrom returns it.
    paths << QString::fromStdString(InstanceLockPath(useIni, "/opt/x/"));
  }
  for (int i = 0; i < names.size(); ++i) {
    saved[i].isNull() ? qunsetenv(names[i].toLocal8Bit()) : qputenv(names[i].toLocal8Bit(), saved[i]);
  }
  expected.replace("<dir>", dir_.path());
  // The same expected path must come out of both passes.
  QCOMPARE(paths, (QStringList{expected, expected}));
}

void TstStartup::twoStartsAtOnceOneRuns() {
  // Five rounds give a race between the two starts more chances to show.
  for (int round = 0; round < 5; ++round) {
    Helper first("hold", LockPath());
    Helper second("hold", LockPath());
    QList<QByteArray> reports{first.Report(), second.Report()};
    // Which helper wins is not fixed, so the reports are sorted before comparing.
    std::sort(reports.begin(), reports.end());
    QCOMPARE(reports, (QList<QByteArray>{"ACQUIRED", "REFUSED"}));
    first.Release();
    second.Release();
    QVERIFY(first.Finished());
    QVERIFY(second.Finished());
  }
  // Once both helpers have ended, this process can take the lock, so neither kept it.
  InstanceGuard after(LockPath().toStdString());  // released on normal exit
  QVERIFY(after.Acquired());
}

void TstStartup::lockOfDeadProcessTakenOver() {
  {
    // The "die" helper takes the lock and exits with code 0, which Finished requires.
    Helper crashed("die", LockPath());
    QCOMPARE(crashed.Report(), QByteArray("ACQUIRED"));
    QVERIFY(crashed.Finished());
  }
  QVERIFY(QFile::exists(LockPath()));  // left behind
  // The leftover file alone does not block a new start, because no live process holds it.
  InstanceGuard next(LockPath().toStdString());
  QVERIFY(next.Acquired());
}

void TstStartup::longRunningInstanceKeepsItsLock() {
  Helper running("hold", LockPath());
  QCOMPARE(running.Report(), QByteArray("ACQUIRED"));
  // The running instance's lock looks a day old.
  QFile lock(LockPath());
  QVERIFY(lock.open(QIODevice::ReadWrite));
  // The file's age must not make a second guard treat a live holder's lock as stale.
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
  // A file stands where the lock's folder would be made.
  QFile file(dir_.path() + "/a file");
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  // The lock's parent path is a regular file, so the lock cannot be created. The guard still
  // reports Acquired so start-up goes on.
  InstanceGuard guard((dir_.path() + "/a file/tolvane.lock").toStdString());
  QVERIFY(guard.Acquired());
}

void TstStartup::oneInstancePerStoreWhateverTheEnvironment_data() {
  QTest::addColumn<QStringList>("firstEnvironment");
  QTest::addColumn<QStringList>("firstArgs");
  QTest::addColumn<QStringList>("secondEnvironment");
  QTest::addColumn<QStringList>("secondArgs");
  QTest::addColumn<QByteArray>("secondReport");
  // The session and cron environments differ in runtime and temp folders only.
  const QStringList session{"XDG_RUNTIME_DIR=<dir>/run", "TMPDIR=<dir>/tmp1"};
  const QStringList cron{"-XDG_RUNTIME_DIR", "TMPDIR=<dir>/tmp2"};
  // A REFUSED row means both starts share one settings store, while an ACQUIRED row means two
  // stores.
  QTest::newRow("registry: with and without a runtime folder, first run")
      << session << QStringList() << cron << QStringList() << QByteArray("REFUSED");
  // One config folder is reached two ways: named directly, or found as HOME/.config.
  QTest::newRow("registry: config folder named or found through HOME")
      << QStringList{"XDG_CONFIG_HOME=<dir>/home/.config"} + session << QStringList()
      << QStringList{"-XDG_CONFIG_HOME", "HOME=<dir>/home"} + cron << QStringList() << QByteArray("REFUSED");
  QTest::newRow("registry: another config folder is another store")
      << QStringList{"XDG_CONFIG_HOME=<dir>/one"} + session << QStringList()
      << QStringList{"XDG_CONFIG_HOME=<dir>/two"} + session << QStringList() << QByteArray("ACQUIRED");
  QTest::newRow("INI: with and without a runtime folder")
      << session << QStringList{"/USEINI"} << cron << QStringList{"/useini"} << QByteArray("REFUSED");
  // The registry store and the INI store of the same program folder are separate, so both starts
  // run.
  QTest::newRow("INI beside the registry: two stores")
      << session << QStringList() << session << QStringList{"/USEINI"} << QByteArray("ACQUIRED");
}

// Two real starts of one program folder, in environments that differ in
// everything but what names the settings store, and in working folders.
void TstStartup::oneInstancePerStoreWhateverTheEnvironment() {
  QFETCH(QStringList, firstEnvironment);
  QFETCH(QStringList, firstArgs);
  QFETCH(QStringList, secondEnvironment);
  QFETCH(QStringList, secondArgs);
  QFETCH(QByteArray, secondReport);
  QTemporaryDir root;
  for (const char* folder : {"app", "home", "run", "tmp1", "tmp2", "work1", "work2"}) {
    QVERIFY(QDir(root.path()).mkpath(folder));
  }
  // Both starts share this HOME and config folder unless a row overrides them.
  const QStringList base{"HOME=<dir>/home", "XDG_CONFIG_HOME=<dir>/config"};
  const QString app = root.path() + "/app";
  // The working folders differ, so nothing placed relative to the working folder can be shared.
  Helper first("hold", app, firstArgs, EnvironmentWith(base + firstEnvironment, root.path()),
               root.path() + "/work1");
  // The first start must hold the lock before the second begins, or the expected report would
  // depend on timing.
  QCOMPARE(first.Report(), QByteArray("ACQUIRED"));
  Helper second("hold", app, secondArgs, EnvironmentWith(base + secondEnvironment, root.path()),
                root.path() + "/work2");
  QCOMPARE(second.Report(), secondReport);
  first.Release();
  second.Release();
  QVERIFY(first.Finished());
  QVERIFY(second.Finished());
}

void TstStartup::deadInstanceTakenOverFromAnotherEnvironment() {
  QTemporaryDir root;
  // With XDG_CONFIG_HOME unset, the registry store is found through HOME, which is
  // root/.config/tolvane.
  const QStringList base{"HOME=<dir>", "-XDG_CONFIG_HOME"};
  {
    Helper crashed("die", root.path(), {}, EnvironmentWith(base + QStringList{"XDG_RUNTIME_DIR=<dir>"}, root.path()),
                   root.path());
    QCOMPARE(crashed.Report(), QByteArray("ACQUIRED"));
    QVERIFY(crashed.Finished());
  }
  // The lock file beside the registry store outlives the crashed helper.
  QVERIFY(QFile::exists(root.path() + "/.config/tolvane/user.reg.instance.lock"));  // left behind
  // This start has no runtime folder and a different working folder, "/". It still finds the same
  // lock and takes it over.
  Helper next("hold", root.path(), {}, EnvironmentWith(base + QStringList{"-XDG_RUNTIME_DIR"}, root.path()), "/");
  QCOMPARE(next.Report(), QByteArray("ACQUIRED"));
  next.Release();
  QVERIFY(next.Finished());
}

QTEST_GUILESS_MAIN(TstStartup)
#include "tst_startup.moc"
