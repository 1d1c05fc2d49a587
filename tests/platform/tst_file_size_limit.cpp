// A save under a file-size limit (ulimit -f): the write fails and says so,
// as on a full disk, instead of the program dying of SIGXFSZ with its
// settings unsaved; the old file stays whole and no temporary is left.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/atomic_file.h"

using namespace tolvane;

class TstFileSizeLimit : public QObject {
  Q_OBJECT

 private slots:
  void saveOverTheLimitFailsAndSaysSo_data();
  void saveOverTheLimitFailsAndSaysSo();
};

void TstFileSizeLimit::saveOverTheLimitFailsAndSaysSo_data() {
  QTest::addColumn<int>("bytes");
  QTest::addColumn<bool>("saved");
  QTest::newRow("within the limit") << 512 << true;
  QTest::newRow("past the limit") << 8192 << false;
}

// In a child, so that the limit and a signal, should one come, stay there.
// The child's exit status: 0 saved, 1 refused with a reason, anything
// else a fault; killed by a signal is the fault this guards against.
void TstFileSizeLimit::saveOverTheLimitFailsAndSaysSo() {
  QFETCH(int, bytes);
  QFETCH(bool, saved);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath("tolvane.ini");
  const QByteArray old = "[Tolvane]\ninterval=1\n";
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
  file.close();
  const pid_t child = ::fork();
  QVERIFY(child >= 0);
  if (child == 0) {
    const rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string why;
    const bool ok = ReplaceFileAtomically(path.toStdString(), std::string(static_cast<std::size_t>(bytes), 'x'), false, &why);
    ::_exit(ok ? 0 : why.empty() ? 2 : 1);
  }
  int status = 0;
  QCOMPARE(::waitpid(child, &status, 0), child);
  QVERIFY2(WIFEXITED(status), qPrintable(QString("ended by signal %1").arg(WTERMSIG(status))));
  QCOMPARE(WEXITSTATUS(status), saved ? 0 : 1);
  QFile again(path);
  QVERIFY(again.open(QIODevice::ReadOnly));
  QCOMPARE(again.readAll().size(), saved ? bytes : old.size());
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"tolvane.ini"});
}

QTEST_GUILESS_MAIN(TstFileSizeLimit)
#include "tst_file_size_limit.moc"
