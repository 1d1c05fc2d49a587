// Two programs writing the same settings file at once: every value of
// both ends up in the file. A write waits for the other's lock, gives up
// after the wait leaving the file as it was, and takes over the lock of a
// writer that died.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "platform/file_lock.h"
#include "platform/ini_store.h"
#include "platform/registry_file.h"
#include "platform/settings_store.h"
#include "tests/platform/store_fixtures.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

constexpr int kValuesEach = 200;

QString HelperPath() { return QCoreApplication::applicationDirPath() + "/settings_writer_helper"; }

// The store's own write of one value; true when it reported success.
bool WriteOne(bool hive, const std::string& file, const std::string& value, RecordingSink& sink,
              std::chrono::milliseconds lockWait = kSettingsLockWait) {
  if (!hive) return WriteProfileText(kIniSection, "interval", value, file, lockWait);
  RegistryFile registry(file);
  registry.SetLockWait(lockWait);
  return SetRegvalue(registry, sink, kHKeyCurrentUser, kRegistryPath, "interval", value, false) == kErrorSuccess;
}

// One writer program; it starts writing when Go() is called.
class Writer {
 public:
  Writer(const QString& store, const QString& file, const QString& prefix) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(HelperPath(), {store, file, prefix, QString::number(kValuesEach)});
  }
  ~Writer() {
    if (process_.state() != QProcess::NotRunning) process_.kill();
    process_.waitForFinished(1000);
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  bool Started() { return process_.waitForStarted(10000); }
  // Sent at once: QProcess would otherwise hold the line until it next
  // waits on this process, and the writers would take turns.
  void Go() {
    process_.write("go\n");
    process_.waitForBytesWritten(10000);
  }
  // True when the writer ended normally, every write reported success.
  bool Succeeded() {
    return process_.waitForFinished(120000) && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == 0;
  }

 private:
  QProcess process_;
};

std::string ReadBack(bool hive, const std::string& file, const std::string& name) {
  if (!hive) return GetProfileText(kIniSection, name, "<missing>", file);
  RegistryFile registry(file);
  RecordingSink sink;
  return GetRegvalue(registry, sink, kHKeyCurrentUser, kRegistryPath, name, "<missing>");
}

}  // namespace

class TstConcurrentWrites : public QObject {
  Q_OBJECT

 private slots:
  void twoWritersLoseNothing_data();
  void twoWritersLoseNothing();
  void writeGivesUpOnABusyLock_data();
  void writeGivesUpOnABusyLock();
  void lockOfAKilledWriterTakenOver_data();
  void lockOfAKilledWriterTakenOver();
  void leftoversOfGoneWritersRemoved_data();
  void leftoversOfGoneWritersRemoved();

 private:
  static void AddStoreRows() {
    QTest::addColumn<bool>("hive");
    QTest::newRow("registry hive") << true;
    QTest::newRow("INI file") << false;
  }
  QString File(bool hive) const { return dir_.path() + (hive ? "/tolvane/user.reg" : "/tolvane.ini"); }
  QTemporaryDir dir_;
};

void TstConcurrentWrites::twoWritersLoseNothing_data() { AddStoreRows(); }

void TstConcurrentWrites::twoWritersLoseNothing() {
  QFETCH(bool, hive);
  const QString file = File(hive) + ".two";
  const QString store = hive ? "hive" : "ini";
  Writer first(store, file, "a");
  Writer second(store, file, "b");
  QVERIFY(first.Started());
  QVERIFY(second.Started());
  first.Go();
  second.Go();
  QVERIFY(first.Succeeded());
  QVERIFY(second.Succeeded());

  QStringList lost;
  for (const std::string prefix : {"a", "b"}) {
    for (int i = 0; i < kValuesEach; ++i) {
      const std::string name = prefix + std::to_string(i);
      const std::string expected = prefix + "-" + std::to_string(i) + "-value";
      if (ReadBack(hive, file.toStdString(), name) != expected) lost << QString::fromStdString(name);
    }
  }
  QVERIFY2(lost.isEmpty(), qPrintable(QString("%1 of %2 values lost: %3")
                                          .arg(lost.size())
                                          .arg(2 * kValuesEach)
                                          .arg(lost.mid(0, 10).join(' '))));
}

void TstConcurrentWrites::writeGivesUpOnABusyLock_data() { AddStoreRows(); }

// Another program holds the lock longer than the write waits: the write
// reports failure, as any failed write does, and the file is as it was.
void TstConcurrentWrites::writeGivesUpOnABusyLock() {
  QFETCH(bool, hive);
  const std::string file = File(hive).toStdString() + ".busy";
  RecordingSink sink;
  QVERIFY(WriteOne(hive, file, "before", sink));
  const QByteArray before = ReadAll(QString::fromStdString(file));
  {
    const SettingsFileLock held(file, hive);
    QVERIFY(held.Locked());
    QVERIFY(!WriteOne(hive, file, "after", sink, std::chrono::milliseconds(200)));
    QCOMPARE(ReadAll(QString::fromStdString(file)), before);
  }
  QVERIFY(sink.shown.empty());  // a failed write shows no message
  QCOMPARE(ReadBack(hive, file, "interval"), std::string("before"));
  QVERIFY(WriteOne(hive, file, "after", sink));  // the lock is free again
  QCOMPARE(ReadBack(hive, file, "interval"), std::string("after"));
  QVERIFY(!QFile::exists(QString::fromStdString(WriteLockPath(file))));
}

void TstConcurrentWrites::lockOfAKilledWriterTakenOver_data() { AddStoreRows(); }

void TstConcurrentWrites::lockOfAKilledWriterTakenOver() {
  QFETCH(bool, hive);
  const std::string file = File(hive).toStdString() + ".killed";
  QProcess killed;
  killed.start(HelperPath(), {"die-holding", QString::fromStdString(file)});
  QVERIFY(killed.waitForFinished(10000));
  QCOMPARE(killed.readAllStandardOutput().trimmed(), QByteArray("LOCKED"));
  QVERIFY(QFile::exists(QString::fromStdString(WriteLockPath(file))));  // left behind
  RecordingSink sink;
  QVERIFY(WriteOne(hive, file, "taken over", sink, std::chrono::milliseconds(200)));
  QCOMPARE(ReadBack(hive, file, "interval"), std::string("taken over"));
  QVERIFY(!QFile::exists(QString::fromStdString(WriteLockPath(file))));
}

void TstConcurrentWrites::leftoversOfGoneWritersRemoved_data() {
  QTest::addColumn<bool>("hive");
  QTest::addColumn<QString>("name");  // beside the file; <file> its name, <dead> a gone writer's id, <me> this one's
  QTest::addColumn<bool>("old");      // last written long before this process started
  QTest::addColumn<bool>("removed");
  for (const bool hive : {true, false}) {
    const char* store = hive ? "hive" : "INI";
    QTest::addRow("%s: a gone writer's", store) << hive << "<file>.<dead>-7.tmp" << false << true;
    QTest::addRow("%s: a running writer's", store) << hive << "<file>.<me>-900.tmp" << false << false;
    QTest::addRow("%s: its id used again since", store) << hive << "<file>.<me>-901.tmp" << true << true;
    QTest::addRow("%s: another file's", store) << hive << "other.<dead>-7.tmp" << false << false;
    QTest::addRow("%s: no counter", store) << hive << "<file>.<dead>.tmp" << false << false;
    QTest::addRow("%s: letters for the id", store) << hive << "<file>.x<dead>-7.tmp" << false << false;
    QTest::addRow("%s: something after .tmp", store) << hive << "<file>.<dead>-7.tmp~" << false << false;
    QTest::addRow("%s: the file's backup", store) << hive << "<file>.bak" << true << false;
  }
}

// A writer killed in the middle of a save left half a temporary file; the
// next successful write removes it, and only files of our own name whose
// writer is gone.
void TstConcurrentWrites::leftoversOfGoneWritersRemoved() {
  QFETCH(bool, hive);
  QFETCH(QString, name);
  QFETCH(bool, old);
  QFETCH(bool, removed);
  const QString file = File(hive) + ".left";
  QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
  QProcess killed;
  killed.start(HelperPath(), {"die-mid-save", file});
  QVERIFY(killed.waitForFinished(10000));
  const QString left = QString::fromLocal8Bit(killed.readAllStandardOutput().trimmed());
  QVERIFY(QFile::exists(left));
  // The killed writer's id, from the name it left.
  const QString dead = left.section('.', -2, -2).section('-', 0, 0);
  QVERIFY(dead.toUInt() > 0);
  name.replace("<file>", QFileInfo(file).fileName())
      .replace("<dead>", dead)
      .replace("<me>", QString::number(QCoreApplication::applicationPid()));
  const QString other = QFileInfo(file).absolutePath() + "/" + name;
  if (other != left) {
    QVERIFY(WriteAll(other, "not ours to judge"));
    if (old) {
      QFile aged(other);
      QVERIFY(aged.open(QIODevice::ReadWrite));
      QVERIFY(aged.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
    }
  }
  RecordingSink sink;
  QVERIFY(WriteOne(hive, file.toStdString(), "after", sink));
  QCOMPARE(ReadBack(hive, file.toStdString(), "interval"), std::string("after"));
  QVERIFY(!QFile::exists(left));  // the killed writer's half file
  QCOMPARE(!QFile::exists(other), removed);
}

QTEST_GUILESS_MAIN(TstConcurrentWrites)
#include "tst_concurrent_writes.moc"
