// Runs the built tolvane-calc with QProcess for the command-line tests:
// its standard output, standard error and exit status, and the messages
// and usage text it prints.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tolvane::test {

inline const QByteArray kDateMessage =
    "Please enter a valid date between January 1, 100 A.D. and December 31, 9999 A.D.";
inline const QByteArray kNumberMessage = "Please enter a number between -9999 and 9999";
inline const QByteArray kRangeMessage =
    "Sorry, the resulting date is out of range.  I can only calculate dates between January 1, 100 A.D. and "
    "December 31, 9999 A.D.";
inline const QByteArray kUsage =
    "Usage: tolvane-calc [--locale NAME] [--format short|medium|long] START COUNT UNIT\n"
    "       tolvane-calc [--locale NAME] --end [--weekdays] [--calendar CODE] START END\n"
    "       tolvane-calc [--locale NAME] [--format short|medium|long] --batch\n"
    "       tolvane-calc [--locale NAME] --end --batch\n"
    "       tolvane-calc --help | --version\n";
inline const QByteArray kFieldsError = "error\tusage: START<TAB>COUNT<TAB>UNIT or START<TAB>END";
inline const QByteArray kLongLineError = "error\tline too long: a line holds at most 65536 bytes";
inline const QByteArray kUnitError =
    "error\tunknown unit: use Hours, Days, Weeks, Weekdays, Months, Quarters, Years or h, d, ww, w, m, q, yyyy";

struct Result {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

struct RunOptions {
  QByteArray input;    // written through a pipe
  QString locale;      // LC_ALL and LANG for the run, when set
  QString outputFile;  // standard output goes to this file when set
  QString inputFile;   // standard input comes from this file when set
};

inline RunOptions Input(const QByteArray& input) { return {input, {}, {}, {}}; }

inline Result RunCalc(const QStringList& args, const RunOptions& options = {}) {
  QProcess process;
  if (!options.locale.isEmpty()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", options.locale);
    environment.insert("LANG", options.locale);
    process.setProcessEnvironment(environment);
  }
  if (!options.outputFile.isEmpty()) process.setStandardOutputFile(options.outputFile);
  if (!options.inputFile.isEmpty()) process.setStandardInputFile(options.inputFile);
  process.start(QStringLiteral(TOLVANE_CALC_PATH), args);
  if (!process.waitForStarted()) return {};
  if (options.inputFile.isEmpty()) {
    process.write(options.input);
    process.closeWriteChannel();
  }
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return {};
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

inline Result RunUs(const QStringList& args, const RunOptions& options = {}) {
  return RunCalc(QStringList{"--locale", "en_US"} + args, options);
}

inline QByteArray Lines(const QStringList& lines) { return lines.join('\n').toUtf8() + '\n'; }

}  // namespace tolvane::test
