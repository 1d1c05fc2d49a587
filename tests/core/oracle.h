// Running an oracle: a program of another project (a Debian Python module
// or an npm package that scripts/setup installs for the tests) that
// answers a whole range in one run. A test asks it once and compares every
// line; when the oracle is not installed the test is skipped, saying so.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <optional>

namespace tolvane::test {

// The folder of the npm oracles: $TOLVANE_ORACLES, else tolvane/oracles in
// the user's cache folder (~/.cache), where scripts/setup installs them.
inline QString OracleFolder() {
  const QString set = qEnvironmentVariable("TOLVANE_ORACLES");
  if (!set.isEmpty()) return set;
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/tolvane/oracles";
}

// The scripts that ask the oracles, in tests/core/oracles.
inline QString OracleScript(const QString& name) { return QStringLiteral(TOLVANE_ORACLE_SCRIPTS "/") + name; }

struct OracleRun {
  QStringList lines;  // the oracle's answer, a line each
  QString missing;    // why it could not be asked; empty when it answered
};

// Runs program with args to its end and splits what it wrote. An oracle
// that exits with 3 says a module it needs is not installed (its message
// in missing); any other failure is a failure of the test, in the lines'
// place: the caller's QVERIFY on missing.isEmpty() and the run's error.
// input, when given, is written to its standard input; folder, when given,
// is its working folder.
inline OracleRun RunOracle(const QString& program, const QStringList& args, const QByteArray& input = {},
                           const QString& folder = {}) {
  OracleRun run;
#ifdef Q_OS_WIN
  // The oracles are the Linux host's programs, out of a Windows program's
  // reach under Wine; the same code is compared with them on Linux.
  run.missing = QStringLiteral("the oracles run on Linux only");
  return run;
#endif
  QProcess process;
  if (!folder.isEmpty()) process.setWorkingDirectory(folder);
  process.start(program, args);
  if (!process.waitForStarted(10000)) {
    run.missing = program + " could not be started: install it with scripts/setup";
    return run;
  }
  process.write(input);
  process.closeWriteChannel();
  process.waitForFinished(120000);
  const QString err = QString::fromUtf8(process.readAllStandardError()).trimmed();
  if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 3) {
    run.missing = err;
    return run;
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    qWarning("oracle %s failed: %s", qPrintable(args.join(' ')), qPrintable(err));
    return run;  // no lines, no reason: the caller's count check fails
  }
  run.lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  return run;
}

// An ES module script run by node from the oracles' folder: given on its
// standard input, its imports of package names are looked up in that
// folder's node_modules, which ES modules otherwise find only beside or
// above the script.
inline OracleRun RunNodeOracle(const QString& script) {
  QFile file(OracleScript(script));
  if (!file.open(QIODevice::ReadOnly)) return {{}, "no script " + file.fileName()};
  const QString folder = OracleFolder();
  if (!QFileInfo(folder + "/node_modules").isDir()) {
    return {{}, "the npm oracles are not installed in " + folder + ": run scripts/setup"};
  }
  return RunOracle("node", {"--input-type=module"}, file.readAll(), folder);
}

// Debian's own interpreter, where the python3-* oracles are installed (a
// python3 earlier on the PATH may be another one without them).
inline OracleRun RunPythonOracle(const QString& script, const QStringList& args = {}) {
  const QString python = QFileInfo::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  return RunOracle(python, QStringList{OracleScript(script)} + args);
}

}  // namespace tolvane::test
