// Reading holiday files as the window does: regular files only, opened
// without waiting; every read ends in bounded time whatever the file
// holds; errors in parts (kind, file, line of the offending property,
// quote) for the window's own wording; which texts are read as iCalendar.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include <QDir>
#include <windows.h>

#include <thread>
#else
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include "platform/calendar_maker.h"
#include "platform/holiday_files.h"
#include "platform/holidays_ical.h"
#include "platform/ical_events.h"

using namespace tolvane;

Q_DECLARE_METATYPE(tolvane::HolidayProblem)

namespace {

QByteArray Calendar(const QByteArray& body) { return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + body + "END:VCALENDAR\r\n"; }
QByteArray Event(const QByteArray& lines) { return "BEGIN:VEVENT\r\n" + lines + "\r\nEND:VEVENT\r\n"; }

// An event as calendar programs write it: UID and stamp first, then the
// given lines.
QByteArray Event(const QByteArray& uid, const QByteArray& lines) {
  return Event("UID:" + uid + "\r\nDTSTAMP:20240401T080000Z\r\n" + lines);
}

std::int64_t DayNumber(const QString& iso) {
  const QDate date = QDate::fromString(iso, Qt::ISODate);
  const std::chrono::year_month_day ymd{std::chrono::year{date.year()}, std::chrono::month{unsigned(date.month())},
                                        std::chrono::day{unsigned(date.day())}};
  return std::chrono::sys_days{ymd}.time_since_epoch().count();
}

QString IsoOf(std::int64_t day) {
  const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{day}}};
  return QDate(int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))).toString(Qt::ISODate);
}

// The held days from `from` to `to`, as dates.
QStringList DaysBetween(const HolidayDays& days, const QString& from, const QString& to) {
  QStringList held;
  for (const std::int32_t day : days.DaysFrom(DayNumber(from), 100000)) {
    if (day > DayNumber(to)) break;
    held << IsoOf(day);
  }
  return held;
}

// Events `n` times over, each from its own year.
QByteArray Repeated(int n, const QByteArray& rule, int firstYear = 1600) {
  QByteArray body;
  for (int i = 0; i < n; ++i) body += Event("DTSTART;VALUE=DATE:" + QByteArray::number(firstYear + i) + "0101\r\n" + rule);
  return Calendar(body);
}

}  // namespace

class TstHolidayFiles : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void hostileFilesEndInTime_data();
  void hostileFilesEndInTime();
  void faultsInParts_data();
  void faultsInParts();
  void notRegularFilesRefusedAtOnce_data();
  void notRegularFilesRefusedAtOnce();
  void pipesReadWhereAllowed();
  void longEventHoldsItsDays();
  void dailyRuleOfMonthDays_data();
  void dailyRuleOfMonthDays();
  void replacedOccurrences_data();
  void replacedOccurrences();
  void rulesCalendarProgramsWrite_data();
  void rulesCalendarProgramsWrite();
  void ownLayoutMatchesLibrary_data();
  void ownLayoutMatchesLibrary();
  void neverMatchingRulesRefused_data();
  void neverMatchingRulesRefused();
  void iCalendarTexts_data();
  void iCalendarTexts();
  void sampleFilesByTheirKind_data();
  void sampleFilesByTheirKind();

 private:
  QString Write(const QByteArray& contents, const QString& name = QStringLiteral("holidays"));
  QTemporaryDir dir_;
};

void TstHolidayFiles::init() { QVERIFY(dir_.isValid()); }

QString TstHolidayFiles::Write(const QByteArray& contents, const QString& name) {
  const QString path = dir_.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size()) return {};
  return path;
}

// Files that once froze a read for minutes: each ends well within the
// bound, read or refused with a message that names the file and a line.
void TstHolidayFiles::hostileFilesEndInTime_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<bool>("readable");
  QTest::newRow("one event of 9,900 years, daily")
      << Calendar(Event("DTSTART;VALUE=DATE:01000101\r\nDTEND;VALUE=DATE:99991231\r\nRRULE:FREQ=DAILY")) << true;
  // Each occurrence adds a day here, so the plain rules' budget ends it.
  QTest::newRow("events of centuries, daily")
      << Repeated(30, "DTEND;VALUE=DATE:90000101\r\nRRULE:FREQ=DAILY", 200) << false;
  // Refused as never matching at the first, after one 400-year cycle of
  // days looked at.
  QTest::newRow("a rule that never matches, 50 times")
      << Repeated(50, "RRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30") << false;
  // A day its month has (29 February, on a Monday): each rule looks at
  // every day to the range's end, more than the budget for all 50.
  QTest::newRow("a rule that matches once in 28 years, 50 times")
      << Repeated(50, "RRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=29;BYDAY=MO") << false;
  QTest::newRow("a rule over 400 years that never matches, counted")
      << Repeated(50, "RRULE:FREQ=WEEKLY;INTERVAL=3;BYMONTH=2;BYMONTHDAY=30;COUNT=2") << false;
  QTest::newRow("open weekly rules on each day, 400 times")
      << Repeated(400, "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR,SA;INTERVAL=2", 1000) << false;
  QTest::newRow("every other Friday, open, 50 times") << Repeated(50, "RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=FR", 2000)
                                                      << true;
  QTest::newRow("100,000 yearly events") << Repeated(100000, "RRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=-1MO", 1000) << false;
  // The events are counted, not timed: the verdict is the same on any
  // machine, loaded or idle, with the sanitizers or without.
  const QByteArray smallEvent = "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20240101\r\nEND:VEVENT\r\n";
  QTest::newRow("100,000 small events, the most a file holds") << Calendar(smallEvent.repeated(100000)) << true;
  QTest::newRow("100,001 small events") << Calendar(smallEvent.repeated(100001)) << false;
  QTest::newRow("600,000 small events") << Calendar(smallEvent.repeated(600000)) << false;
  QByteArray zones = "BEGIN:VTIMEZONE\r\nTZID:Bomb\r\n";
  for (int i = 0; i < 100000; ++i) {
    zones += "BEGIN:STANDARD\r\nDTSTART:19701025T030000\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
             "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n";
  }
  QTest::newRow("a time zone of 13 MB") << Calendar(zones + "END:VTIMEZONE\r\n" + Event("DTSTART;VALUE=DATE:20240101"))
                                        << true;
  QTest::newRow("one event of 60 MB") << Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nX-A:" + QByteArray(60 << 20, 'a')))
                                      << false;
}

void TstHolidayFiles::hostileFilesEndInTime() {
  QFETCH(QByteArray, contents);
  QFETCH(bool, readable);
  const QString path = Write(contents);
  QVERIFY(!path.isEmpty());
  HolidayDays days;
  QElapsedTimer timer;
  timer.start();
  const std::optional<HolidayFileError> error = ReadHolidayFile(path.toStdString(), days);
  // Generous for a loaded machine and the sanitizers; these took minutes.
  QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed()) + " ms"));
  QCOMPARE(!error.has_value(), readable);
  if (error) {
    QCOMPARE(QString::fromStdString(error->file), path);
    QVERIFY2(error->line > 0, error->message.c_str());
    QVERIFY(QByteArray::fromStdString(error->message).startsWith(path.toUtf8() + ':'));
  }
}

void TstHolidayFiles::faultsInParts_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<HolidayProblem>("problem");
  QTest::addColumn<int>("line");
  QTest::addColumn<QByteArray>("quote");
  const QByteArray head =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//EN\r\nCALSCALE:GREGORIAN\r\nX-WR-CALNAME:Feiertage\r\n";
  // The bad value is on line 15, its event begins on line 12.
  QByteArray fifteen = head;
  fifteen += "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250101\r\nEND:VEVENT\r\n";
  fifteen += "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250102\r\nEND:VEVENT\r\n";
  fifteen += "BEGIN:VEVENT\r\nUID:x\r\nSUMMARY:Good Friday\r\nDTSTART;VALUE=DATE:2025-04-18x\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  QTest::newRow("a value libical cannot read, at its own line")
      << fifteen << HolidayProblem::BadValue << 15 << QByteArray("DTSTART;VALUE=DATE:2025-04-18x");
  QTest::newRow("a property name") << Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nX Y:1")) << HolidayProblem::BadPropertyName
                                   << 5 << QByteArray("X Y:1");
  QTest::newRow("a parameter") << Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nSUMMARY;=x:1"))
                               << HolidayProblem::BadParameter << 5 << QByteArray("SUMMARY;=x:1");
  QTest::newRow("the second EXDATE of a list")
      << Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=YEARLY\r\nEXDATE;VALUE=DATE:20250101\r\n"
                        "EXDATE;VALUE=DATE:20260101,20261345"))
      << HolidayProblem::ExcludedNoDate << 7 << QByteArray("EXDATE;VALUE=DATE:20260101,20261345");
  QTest::newRow("the second rule") << Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=YEARLY\r\n"
                                                     "RRULE:FREQ=HOURLY"))
                                   << HolidayProblem::RuleTooFrequent << 6 << QByteArray("RRULE:FREQ=HOURLY");
  QTest::newRow("a terminal's escape quoted safely")
      << Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nX\x1B]0;pwned\x07:1")) << HolidayProblem::BadPropertyName << 5
      << QByteArray("X\\x1B]0;pwned\\x07:1");
  const QByteArray replaced = Event("s@example.org", "DTSTART;VALUE=DATE:20240503\r\nRRULE:FREQ=WEEKLY");
  QTest::newRow("this and later occurrences replaced")
      << Calendar(replaced + Event("s@example.org", "RECURRENCE-ID;RANGE=THISANDFUTURE;VALUE=DATE:20240517\r\n"
                                                    "DTSTART;VALUE=DATE:20240518"))
      << HolidayProblem::OverrideRange << 12 << QByteArray("RECURRENCE-ID;RANGE=THISANDFUTURE;VALUE=DATE:20240517");
  QTest::newRow("a replaced occurrence that is no date")
      << Calendar(Event("s@example.org", "RECURRENCE-ID;VALUE=DATE:20241345\r\nDTSTART;VALUE=DATE:20240518") + replaced)
      << HolidayProblem::OverrideNoDate << 6 << QByteArray("RECURRENCE-ID;VALUE=DATE:20241345");
  QTest::newRow("CR-only lines counted") << QByteArray("2024-01-01\r2024-01-02\rnot a date\r") << HolidayProblem::NotADate
                                         << 3 << QByteArray("not a date");
  QTest::newRow("CR-only calendar") << Calendar(Event("DTSTART;VALUE=DATE:20241345")).replace("\r\n", "\r")
                                    << HolidayProblem::StartNoDate << 4 << QByteArray("DTSTART;VALUE=DATE:20241345");
  QTest::newRow("UTF-16") << QByteArray("\xFF\xFE" "2\0000\0002\0004\0", 10) << HolidayProblem::Utf16 << 0 << QByteArray();
  QTest::newRow("UTF-32 with its mark") << QByteArray("\xFF\xFE\0\0" "2\0\0\0" "0\0\0\0", 12) << HolidayProblem::Utf32 << 0
                                        << QByteArray();
  QTest::newRow("UTF-32 without a mark") << QByteArray("\0\0\0" "2\0\0\0" "0\0\0\0" "2", 12) << HolidayProblem::Utf32
                                         << 0 << QByteArray();
  QTest::newRow("PNG bytes quoted escaped") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << HolidayProblem::NotADate
                                            << 1 << QByteArray("\\x89PNG");
  QTest::newRow("a calendar without its end") << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n") << HolidayProblem::NotCalendar
                                              << 2 << QByteArray();
}

void TstHolidayFiles::faultsInParts() {
  QFETCH(QByteArray, contents);
  QFETCH(HolidayProblem, problem);
  QFETCH(int, line);
  QFETCH(QByteArray, quote);
  const QString path = Write(contents);
  HolidayDays days;
  const std::optional<HolidayFileError> error = ReadHolidayFile(path.toStdString(), days);
  QVERIFY(error.has_value());
  QCOMPARE(error->problem, problem);
  QCOMPARE(static_cast<int>(error->line), line);
  QCOMPARE(QByteArray::fromStdString(error->quote), quote);
  QCOMPARE(QString::fromStdString(error->file), path);
  QCOMPARE(error->fault, HolidayFault::NotHolidays);
  // What tolvane-calc prints holds no byte a terminal would act on.
  for (const char c : error->message) QVERIFY2(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, error->message.c_str());
}

#ifndef Q_OS_WIN
// A FIFO, a folder, a device, a socket: refused at once by its kind,
// never waited on, with nothing read.
void TstHolidayFiles::notRegularFilesRefusedAtOnce_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<HolidayProblem>("problem");
  QTest::newRow("FIFO without a writer") << QStringLiteral("FIFO") << HolidayProblem::NotRegularFile;
  QTest::newRow("folder") << QStringLiteral("DIR") << HolidayProblem::NotRegularFile;
  QTest::newRow("endless device") << QStringLiteral("/dev/zero") << HolidayProblem::NotRegularFile;
  QTest::newRow("socket") << QStringLiteral("SOCKET") << HolidayProblem::NotRegularFile;
  QTest::newRow("missing") << QStringLiteral("DIR/none") << HolidayProblem::Missing;
}

void TstHolidayFiles::notRegularFilesRefusedAtOnce() {
  QFETCH(QString, path);
  QFETCH(HolidayProblem, problem);
  const QString fifo = dir_.filePath("fifo"), socketPath = dir_.filePath("socket");
  QFile::remove(fifo);
  QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  QFile::remove(socketPath);
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.toLocal8Bit().constData());
  QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  path.replace("FIFO", fifo).replace("SOCKET", socketPath).replace("DIR", dir_.path());
  HolidayDays days;
  QElapsedTimer timer;
  timer.start();
  const std::optional<HolidayFileError> error = ReadHolidayFile(path.toStdString(), days);
  ::close(listener);
  QVERIFY(timer.elapsed() < 5000);
  QVERIFY(error.has_value());
  QCOMPARE(error->problem, problem);
  QCOMPARE(error->fault, HolidayFault::Unreadable);
  QCOMPARE(days.Count(), std::size_t{0});
}

// tolvane-calc's way: a pipe with a writer is read to its end.
void TstHolidayFiles::pipesReadWhereAllowed() {
  int ends[2];
  QCOMPARE(::pipe(ends), 0);
  const QByteArray list = "2024-01-02\n2024-01-03\n";
  QCOMPARE(::write(ends[1], list.constData(), static_cast<std::size_t>(list.size())), static_cast<ssize_t>(list.size()));
  ::close(ends[1]);
  const std::string path = "/dev/fd/" + std::to_string(ends[0]);
  HolidayDays days;
  QVERIFY(ReadHolidayFile(path, days).has_value());  // not in the window
  QVERIFY(!ReadHolidayFile(path, days, HolidaySources::PipesToo).has_value());
  ::close(ends[0]);
  QCOMPARE(days.Count(), std::size_t{2});
}
#else
// A named pipe with its server waiting, a folder, a device: refused at
// once by its kind, never waited on, with nothing read; a pipe no server
// offers is missing.
void TstHolidayFiles::notRegularFilesRefusedAtOnce_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<HolidayProblem>("problem");
  QTest::newRow("named pipe with a server") << QStringLiteral("PIPE") << HolidayProblem::NotRegularFile;
  QTest::newRow("folder") << QStringLiteral("DIR") << HolidayProblem::NotRegularFile;
  QTest::newRow("null device") << QStringLiteral("NUL") << HolidayProblem::NotRegularFile;
  QTest::newRow("named pipe without a server") << QStringLiteral("PIPE-none") << HolidayProblem::Missing;
  QTest::newRow("missing") << QStringLiteral("DIR/none") << HolidayProblem::Missing;
}

void TstHolidayFiles::notRegularFilesRefusedAtOnce() {
  QFETCH(QString, path);
  QFETCH(HolidayProblem, problem);
  const std::wstring pipeName = L"\\\\.\\pipe\\tolvane-holidays-" + std::to_wstring(GetCurrentProcessId());
  const HANDLE server = CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096,
                                         0, nullptr);
  QVERIFY(server != INVALID_HANDLE_VALUE);
  path.replace("PIPE", QString::fromStdWString(pipeName)).replace("DIR", QDir::toNativeSeparators(dir_.path()));
  HolidayDays days;
  QElapsedTimer timer;
  timer.start();
  const std::optional<HolidayFileError> error = ReadHolidayFile(path.toStdString(), days);
  CloseHandle(server);
  QVERIFY(timer.elapsed() < 5000);
  QVERIFY(error.has_value());
  QCOMPARE(error->problem, problem);
  QCOMPARE(error->fault, HolidayFault::Unreadable);
  QCOMPARE(days.Count(), std::size_t{0});
}

// A pipe of one instance, read through the calendar as tolvane-calc reads
// it: nothing may open the pipe before the reader does, or the reader
// finds it taken.
void TstHolidayFiles::pipesReadWhereAllowed() {
  const std::wstring pipeName = L"\\\\.\\pipe\\tolvane-calendar-" + std::to_wstring(GetCurrentProcessId());
  const HANDLE server = CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096,
                                         0, nullptr);
  QVERIFY(server != INVALID_HANDLE_VALUE);
  std::thread writer([server] {
    if (ConnectNamedPipe(server, nullptr) || GetLastError() == ERROR_PIPE_CONNECTED) {
      DWORD written = 0;
      WriteFile(server, "2024-03-18\n", 11, &written, nullptr);
    }
    // Closed, not disconnected: the reader still gets what was written,
    // then the end of the pipe.
    CloseHandle(server);
  });
  CalendarMaker maker(HolidaySources::PipesToo);
  const CalendarMaker::Outcome outcome =
      maker.Get(kNoWeekend, {QString::fromStdWString(pipeName).toStdString()});
  if (outcome.error) {
    // Let the writer go if the reader never connected.
    const HANDLE client = CreateFileW(pipeName.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (client != INVALID_HANDLE_VALUE) CloseHandle(client);
  }
  writer.join();
  QVERIFY2(!outcome.error, outcome.error ? outcome.error->message.c_str() : "");
  QCOMPARE(maker.Days().Count(), std::size_t{1});
}
#endif

// Occurrences that overlap add only their new days, and still every day
// each spans.
void TstHolidayFiles::longEventHoldsItsDays() {
  const QString path = Write(Calendar(Event("DTSTART;VALUE=DATE:01000101\r\nDTEND;VALUE=DATE:01000111\r\n"
                                            "RRULE:FREQ=DAILY;COUNT=5")));
  HolidayDays days;
  QVERIFY(!ReadHolidayFile(path.toStdString(), days).has_value());
  // Five starts, each ten days long: 1 to 14 January of the year 100.
  QCOMPARE(days.Count(), std::size_t{14});
  QVERIFY(days.Contains(kFirstDayNumber + 13));
  QVERIFY(!days.Contains(kFirstDayNumber + 14));
}

// A daily rule narrowed to month days its months have gives those days
// (one whose months have none of them never matches, and is refused:
// neverMatchingRulesRefused).
void TstHolidayFiles::dailyRuleOfMonthDays_data() {
  QTest::addColumn<QByteArray>("rule");
  QTest::addColumn<QStringList>("days");
  QTest::newRow("29 February: the leap days") << QByteArray("BYMONTH=2;BYMONTHDAY=29;UNTIL=20281231")
                                             << QStringList{"2024-01-01", "2024-02-29", "2028-02-29"};
  QTest::newRow("30th of February or April: April's") << QByteArray("BYMONTH=2,4;BYMONTHDAY=30;UNTIL=20250501")
                                                     << QStringList{"2024-01-01", "2024-04-30", "2025-04-30"};
}

void TstHolidayFiles::dailyRuleOfMonthDays() {
  QFETCH(QByteArray, rule);
  QFETCH(QStringList, days);
  const QString path = Write(Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=DAILY;" + rule)));
  HolidayDays held;
  QVERIFY(!ReadHolidayFile(path.toStdString(), held).has_value());
  std::vector<std::int32_t> expected;
  for (const QString& day : days) {
    const QDate date = QDate::fromString(day, Qt::ISODate);
    const std::chrono::year_month_day ymd{std::chrono::year{date.year()}, std::chrono::month{unsigned(date.month())},
                                          std::chrono::day{unsigned(date.day())}};
    expected.push_back(static_cast<std::int32_t>(std::chrono::sys_days{ymd}.time_since_epoch().count()));
  }
  QCOMPARE(held.Days(), expected);
}

// A series and the events that replace some of its occurrences, written
// as calendar programs write them: all-day dates, the replacing event its
// own VEVENT with the series' UID and the replaced day as RECURRENCE-ID,
// after the series or before it. The days are those a calendar program
// shows. The series: every Friday from 3 May 2024, four times (3, 10, 17
// and 24 May).
void TstHolidayFiles::replacedOccurrences_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QStringList>("days");
  const QByteArray series = Event("closing@example.org", "DTSTART;VALUE=DATE:20240503\r\nDTEND;VALUE=DATE:20240504\r\n"
                                                         "RRULE:FREQ=WEEKLY;COUNT=4\r\nSUMMARY:Closed");
  const auto replacing = [](const QByteArray& replaced, const QByteArray& lines) {
    return Event("closing@example.org", "RECURRENCE-ID;VALUE=DATE:" + replaced + "\r\n" + lines + "\r\nSUMMARY:Closed\r\nSEQUENCE:1");
  };
  const QByteArray moved = replacing("20240510", "DTSTART;VALUE=DATE:20240513\r\nDTEND;VALUE=DATE:20240514");
  QTest::newRow("the series alone") << Calendar(series) << QStringList{"2024-05-03", "2024-05-10", "2024-05-17", "2024-05-24"};
  QTest::newRow("one moved, written after the series")
      << Calendar(series + moved) << QStringList{"2024-05-03", "2024-05-13", "2024-05-17", "2024-05-24"};
  QTest::newRow("one moved, written before the series")
      << Calendar(moved + series) << QStringList{"2024-05-03", "2024-05-13", "2024-05-17", "2024-05-24"};
  QTest::newRow("one moved, another event between")
      << Calendar(moved + Event("other@example.org", "DTSTART;VALUE=DATE:20240601") + series)
      << QStringList{"2024-05-03", "2024-05-13", "2024-05-17", "2024-05-24", "2024-06-01"};
  QTest::newRow("the first moved a day earlier")
      << Calendar(series + replacing("20240503", "DTSTART;VALUE=DATE:20240502\r\nDTEND;VALUE=DATE:20240503"))
      << QStringList{"2024-05-02", "2024-05-10", "2024-05-17", "2024-05-24"};
  QTest::newRow("one made two days long")
      << Calendar(series + replacing("20240517", "DTSTART;VALUE=DATE:20240517\r\nDTEND;VALUE=DATE:20240519"))
      << QStringList{"2024-05-03", "2024-05-10", "2024-05-17", "2024-05-18", "2024-05-24"};
  QTest::newRow("one cancelled")
      << Calendar(series + replacing("20240517", "DTSTART;VALUE=DATE:20240517\r\nDTEND;VALUE=DATE:20240518\r\nSTATUS:CANCELLED"))
      << QStringList{"2024-05-03", "2024-05-10", "2024-05-24"};
  QTest::newRow("one given a time of day")
      << Calendar(series + replacing("20240510", "DTSTART:20240510T090000\r\nDTEND:20240510T120000"))
      << QStringList{"2024-05-03", "2024-05-17", "2024-05-24"};
  QTest::newRow("two replaced, in reverse order")
      << Calendar(replacing("20240524", "DTSTART;VALUE=DATE:20240527") + series + moved)
      << QStringList{"2024-05-03", "2024-05-13", "2024-05-17", "2024-05-27"};
  QTest::newRow("another series' days untouched")
      << Calendar(series + moved + Event("market@example.org", "DTSTART;VALUE=DATE:20240510\r\nRRULE:FREQ=WEEKLY;COUNT=2"))
      << QStringList{"2024-05-03", "2024-05-10", "2024-05-13", "2024-05-17", "2024-05-24"};
  QTest::newRow("a replaced day no occurrence has: the new day counts")
      << Calendar(series + replacing("20240511", "DTSTART;VALUE=DATE:20240512"))
      << QStringList{"2024-05-03", "2024-05-10", "2024-05-12", "2024-05-17", "2024-05-24"};
  // Line ends as some programs save them, folded UID included.
  QTest::newRow("LF line ends, folded UID")
      << Calendar(series + "BEGIN:VEVENT\r\nUID:closing@exa\r\n mple.org\r\nRECURRENCE-ID;VALUE=DATE:20240510\r\n"
                           "DTSTART;VALUE=DATE:20240513\r\nEND:VEVENT\r\n")
             .replace("\r\n", "\n")
      << QStringList{"2024-05-03", "2024-05-13", "2024-05-17", "2024-05-24"};
  QTest::newRow("EXDATE, a list")
      << Calendar(Event("closing@example.org", "DTSTART;VALUE=DATE:20240503\r\nRRULE:FREQ=WEEKLY;COUNT=4\r\n"
                                               "EXDATE;VALUE=DATE:20240510,20240524"))
      << QStringList{"2024-05-03", "2024-05-17"};
  QTest::newRow("RDATE added, then moved")
      << Calendar(Event("closing@example.org", "DTSTART;VALUE=DATE:20240503\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\n"
                                               "RDATE;VALUE=DATE:20240601,20240615") +
                  replacing("20240601", "DTSTART;VALUE=DATE:20240603"))
      << QStringList{"2024-05-03", "2024-05-10", "2024-06-03", "2024-06-15"};
  QTest::newRow("an EXDATE and a moved one")
      << Calendar(Event("closing@example.org", "DTSTART;VALUE=DATE:20240503\r\nRRULE:FREQ=WEEKLY;COUNT=4\r\n"
                                               "EXDATE;VALUE=DATE:20240524") + moved)
      << QStringList{"2024-05-03", "2024-05-13", "2024-05-17"};
  // A yearly closing day on 24 December, in 2025 moved to the 23rd.
  QTest::newRow("a yearly day moved one year")
      << Calendar(Event("xmas@example.org", "DTSTART;VALUE=DATE:20231224\r\nDTEND;VALUE=DATE:20231225\r\nRRULE:FREQ=YEARLY") +
                  Event("xmas@example.org", "RECURRENCE-ID;VALUE=DATE:20251224\r\nDTSTART;VALUE=DATE:20251223\r\n"
                                            "DTEND;VALUE=DATE:20251224"))
      << QStringList{"2023-12-24", "2024-12-24", "2025-12-23", "2026-12-24"};
}

void TstHolidayFiles::replacedOccurrences() {
  QFETCH(QByteArray, contents);
  QFETCH(QStringList, days);
  const QString path = Write(contents);
  HolidayDays held;
  const std::optional<HolidayFileError> error = ReadHolidayFile(path.toStdString(), held);
  QVERIFY2(!error, error ? error->message.c_str() : "");
  QCOMPARE(DaysBetween(held, "2023-01-01", "2026-12-31"), days);
}

// Open rules of the kinds calendar programs write, many to a file, each
// read over the whole range; the days checked are calendar facts.
void TstHolidayFiles::rulesCalendarProgramsWrite_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QStringList>("held");
  QTest::addColumn<QStringList>("free");
  // 5 January 2024 is a Friday; 400 years are 20,871 weeks, an odd count,
  // so every other Friday falls on other Fridays after 400 years and on
  // the same ones after 800.
  QTest::newRow("every other Friday, no end")
      << Calendar(Event("fri@example.org", "DTSTART;VALUE=DATE:20240105\r\nDTEND;VALUE=DATE:20240106\r\n"
                                           "RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=FR"))
      << QStringList{"2024-01-05", "2024-01-19", "2025-01-03", "2424-01-12", "2824-01-05", "9999-12-24"}
      << QStringList{"2024-01-12", "2024-01-04", "2424-01-05", "2824-01-12", "9999-12-31"};
  QTest::newRow("three open weekly events on weekdays")
      << Calendar(Event("a@example.org", "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE") +
                  Event("b@example.org", "DTSTART;VALUE=DATE:20240106\r\nRRULE:FREQ=WEEKLY;WKST=SU;BYDAY=SA,SU") +
                  Event("c@example.org", "DTSTART;VALUE=DATE:20240105\r\nRRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=FR"))
      << QStringList{"2024-01-01", "2024-01-03", "2024-01-06", "2024-01-07", "2024-01-05", "2024-01-19", "9999-12-27"}
      << QStringList{"2024-01-02", "2024-01-04", "2024-01-12", "2023-12-31", "9999-12-28"};
  // Thirteen n-th weekdays of each month, as "the first Monday" or "the
  // last Friday" is written.
  QByteArray monthly;
  const char* const places[] = {"1MO", "2TU", "3WE", "4TH", "-1FR", "1SA", "2SU", "-2MO", "3TH", "1FR", "4MO", "-1SU", "2WE"};
  for (const char* place : places) {
    monthly += Event(QByteArray("m-") + place + "@example.org",
                     QByteArray("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=MONTHLY;BYDAY=") + place);
  }
  // May 2024 begins on a Wednesday; Thanksgiving 2024, the fourth
  // Thursday of November, was the 28th; 31 December 9999 is a Friday.
  QTest::newRow("thirteen monthly n-th weekdays")
      << Calendar(monthly)
      << QStringList{"2024-05-06", "2024-05-14", "2024-05-15", "2024-05-23", "2024-05-31", "2024-05-04", "2024-05-12",
                     "2024-05-20", "2024-05-16", "2024-05-03", "2024-05-27", "2024-05-26", "2024-05-08", "2024-11-28",
                     "9999-12-31"}
      << QStringList{"2024-05-01", "2024-05-02", "2024-05-07", "2024-05-13", "2024-05-24", "2024-05-30", "2024-11-14"};
  // Dozens of them together: the file's budget holds them all.
  QByteArray dozens;
  const char* const weekdays[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
  for (int i = 0; i < 24; ++i) {
    dozens += Event("w" + QByteArray::number(i) + "@example.org",
                    "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=WEEKLY;INTERVAL=" + QByteArray::number(1 + i % 4) +
                        ";BYDAY=" + weekdays[i % 7]);
  }
  QTest::newRow("two dozen open weekly events, and thirteen monthly") << Calendar(dozens + monthly)
                                                                       << QStringList{"2024-01-01", "9999-12-31"}
                                                                       << QStringList{"2023-12-31"};
  // The last working day of each month; Friday the 13th; the US election
  // day (the Tuesday after the first Monday of November).
  QTest::newRow("BYSETPOS, month days with a weekday")
      << Calendar(Event("last@example.org", "DTSTART;VALUE=DATE:20240131\r\n"
                                            "RRULE:FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1") +
                  Event("f13@example.org", "DTSTART;VALUE=DATE:20240913\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=13;BYDAY=FR") +
                  Event("vote@example.org", "DTSTART;VALUE=DATE:20241105\r\n"
                                            "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=TU;BYMONTHDAY=2,3,4,5,6,7,8"))
      << QStringList{"2024-03-29", "2024-08-30", "2024-11-29", "2024-12-13", "2025-06-13", "2028-11-07", "2032-11-02"}
      << QStringList{"2024-03-31", "2024-08-31", "2024-11-30", "2025-01-13", "2028-11-14"};
}

void TstHolidayFiles::rulesCalendarProgramsWrite() {
  QFETCH(QByteArray, contents);
  QFETCH(QStringList, held);
  QFETCH(QStringList, free);
  const QString path = Write(contents);
  HolidayDays days;
  const std::optional<HolidayFileError> error = ReadHolidayFile(path.toStdString(), days);
  QVERIFY2(!error, error ? error->message.c_str() : "");
  for (const QString& day : held) QVERIFY2(days.Contains(DayNumber(day)), qPrintable(day));
  for (const QString& day : free) QVERIFY2(!days.Contains(DayNumber(day)), qPrintable(day));
}

// The rules laid out without libical give the days libical's iterator
// gives, over the years both count alike (RFC 5545's own examples among
// them: WKST changes which Sundays a fortnightly rule takes).
void TstHolidayFiles::ownLayoutMatchesLibrary_data() {
  QTest::addColumn<QByteArray>("start");
  QTest::addColumn<QByteArray>("rule");
  QTest::newRow("fortnightly Tuesday and Sunday, weeks from Monday") << QByteArray("19970805")
                                                                     << QByteArray("FREQ=WEEKLY;INTERVAL=2;COUNT=4;BYDAY=TU,SU;WKST=MO");
  QTest::newRow("fortnightly Tuesday and Sunday, weeks from Sunday") << QByteArray("19970805")
                                                                     << QByteArray("FREQ=WEEKLY;INTERVAL=2;COUNT=4;BYDAY=TU,SU;WKST=SU");
  QTest::newRow("every third week, three days") << QByteArray("20240103")
                                                << QByteArray("FREQ=WEEKLY;INTERVAL=3;BYDAY=MO,WE,SA;UNTIL=20301231");
  QTest::newRow("weekends of summer") << QByteArray("20240706") << QByteArray("FREQ=WEEKLY;BYDAY=SA,SU;BYMONTH=7,8;COUNT=60");
  QTest::newRow("first and last Monday") << QByteArray("20240101") << QByteArray("FREQ=MONTHLY;BYDAY=1MO,-1MO;COUNT=50");
  QTest::newRow("fifth Friday, where a month has one") << QByteArray("20240101") << QByteArray("FREQ=MONTHLY;BYDAY=5FR;UNTIL=20291231");
  QTest::newRow("31st, where a month has one") << QByteArray("20240131") << QByteArray("FREQ=MONTHLY;BYMONTHDAY=31;COUNT=30");
  QTest::newRow("last and second-last day") << QByteArray("20240101") << QByteArray("FREQ=MONTHLY;BYMONTHDAY=-1,-2;COUNT=40");
  QTest::newRow("every other month, second Tuesday") << QByteArray("20240109") << QByteArray("FREQ=MONTHLY;INTERVAL=2;BYDAY=2TU;COUNT=30");
  QTest::newRow("last working day") << QByteArray("20240101") << QByteArray("FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1;COUNT=40");
  QTest::newRow("second and third weekend days") << QByteArray("20240101") << QByteArray("FREQ=MONTHLY;BYDAY=SA,SU;BYSETPOS=2,3;UNTIL=20271231");
  QTest::newRow("Friday the 13th") << QByteArray("20240101") << QByteArray("FREQ=MONTHLY;BYMONTHDAY=13;BYDAY=FR;COUNT=20");
  QTest::newRow("last Monday of May") << QByteArray("20240527") << QByteArray("FREQ=YEARLY;BYMONTH=5;BYDAY=-1MO;COUNT=40");
  QTest::newRow("fourth Thursday of November") << QByteArray("20241128") << QByteArray("FREQ=YEARLY;BYMONTH=11;BYDAY=4TH;UNTIL=20801231");
  QTest::newRow("Mondays of January and March") << QByteArray("20240101") << QByteArray("FREQ=YEARLY;BYMONTH=1,3;BYDAY=MO;COUNT=60");
  QTest::newRow("start's day in three months") << QByteArray("20240131") << QByteArray("FREQ=YEARLY;BYMONTH=1,2,4;COUNT=20");
  QTest::newRow("29 February, every other year") << QByteArray("20240229") << QByteArray("FREQ=YEARLY;INTERVAL=2;BYMONTH=2;BYMONTHDAY=29;COUNT=10");
  QTest::newRow("election day") << QByteArray("20241105") << QByteArray("FREQ=YEARLY;BYMONTH=11;BYDAY=TU;BYMONTHDAY=2,3,4,5,6,7,8;COUNT=25");
  QTest::newRow("weekdays, daily") << QByteArray("20240101") << QByteArray("FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR;COUNT=300");
  QTest::newRow("every third day in June") << QByteArray("20240601") << QByteArray("FREQ=DAILY;INTERVAL=3;BYMONTH=6;UNTIL=20281231");
  QTest::newRow("a start the rule does not give") << QByteArray("20240102") << QByteArray("FREQ=MONTHLY;BYDAY=1MO;COUNT=5");
}

void TstHolidayFiles::ownLayoutMatchesLibrary() {
  QFETCH(QByteArray, start);
  QFETCH(QByteArray, rule);
  const std::string text = Calendar(Event("DTSTART;VALUE=DATE:" + start + "\r\nRRULE:" + rule)).toStdString();
  HolidayDays own, library;
  const std::optional<HolidayTextError> ownError = ReadICalendar(text, own);
  const std::optional<HolidayTextError> libraryError = ReadICalendar(text, library, RuleLayout::Library);
  QVERIFY2(!ownError, ownError ? ownError->reason.c_str() : "");
  QVERIFY2(!libraryError, libraryError ? libraryError->reason.c_str() : "");
  QVERIFY(own.Count() > 3);
  QCOMPARE(DaysBetween(own, "1900-01-01", "2200-12-31"), DaysBetween(library, "1900-01-01", "2200-12-31"));
}

// Valid rules that give no day at all are refused as such, at the line of
// the rule, within a bounded count (each looks at its periods over one
// repetition of the calendar, never to the range's end); rules that give
// days seldom are read.
void TstHolidayFiles::neverMatchingRulesRefused_data() {
  QTest::addColumn<QByteArray>("rule");
  QTest::addColumn<bool>("never");
  QTest::newRow("a sixth Monday of the month") << QByteArray("FREQ=MONTHLY;BYDAY=MO;BYSETPOS=6") << true;
  QTest::newRow("a sixth Monday, counted") << QByteArray("FREQ=MONTHLY;BYDAY=MO;BYSETPOS=6;COUNT=3") << true;
  QTest::newRow("30 February, daily") << QByteArray("FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30") << true;
  QTest::newRow("30th and 31st of February from either end, Mondays")
      << QByteArray("FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30,31,-30;BYDAY=MO") << true;
  QTest::newRow("31 April, yearly") << QByteArray("FREQ=YEARLY;BYMONTH=4;BYMONTHDAY=31") << true;
  QTest::newRow("a month every year never meets March") << QByteArray("FREQ=MONTHLY;INTERVAL=12;BYMONTH=3") << true;
  QTest::newRow("a sixth Friday") << QByteArray("FREQ=MONTHLY;BYDAY=6FR") << true;
  QTest::newRow("the 60th day of the year, by libical") << QByteArray("FREQ=YEARLY;BYYEARDAY=60;COUNT=3") << false;
  QTest::newRow("a fifth Friday in February: leap years on Friday")
      << QByteArray("FREQ=YEARLY;BYMONTH=2;BYDAY=5FR;COUNT=2") << false;
  QTest::newRow("29 February on a Monday") << QByteArray("FREQ=DAILY;BYMONTH=2;BYMONTHDAY=29;BYDAY=MO") << false;
  QTest::newRow("ends before its first day") << QByteArray("FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29;UNTIL=20240201") << false;
}

void TstHolidayFiles::neverMatchingRulesRefused() {
  QFETCH(QByteArray, rule);
  QFETCH(bool, never);
  const QString path = Write(Calendar(Event("DTSTART;VALUE=DATE:20240101\r\nRRULE:" + rule)));
  HolidayDays days;
  const std::optional<HolidayFileError> error = ReadHolidayFile(path.toStdString(), days);
  if (!never) {
    QVERIFY2(!error, error ? error->message.c_str() : "");
    QVERIFY(days.Contains(DayNumber("2024-01-01")));
    return;
  }
  QVERIFY(error.has_value());
  QCOMPARE(error->problem, HolidayProblem::RuleNeverMatches);
  QCOMPARE(static_cast<int>(error->line), 5);
  QCOMPARE(QByteArray::fromStdString(error->quote), "RRULE:" + rule);
}

// The texts read as iCalendar, the rest being read as a plain list.
void TstHolidayFiles::iCalendarTexts_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<bool>("iCalendar");
  QTest::newRow("a calendar") << Calendar(Event("DTSTART;VALUE=DATE:20240101")) << true;
  QTest::newRow("lower case") << QByteArray("begin:vcalendar\n") << true;
  QTest::newRow("blank lines and a mark ahead") << QByteArray("\xEF\xBB\xBF\n \t\r\nBEGIN:VCALENDAR\n") << true;
  QTest::newRow("blanks around the line") << QByteArray("  BEGIN:VCALENDAR \t\r\n") << true;
  QTest::newRow("CR-only line ends") << QByteArray("\r\rBEGIN:VCALENDAR\r") << true;
  QTest::newRow("a list of dates") << QByteArray("2024-01-01\n") << false;
  QTest::newRow("a comment ahead") << QByteArray("# holidays\nBEGIN:VCALENDAR\n") << false;
  QTest::newRow("an event first") << QByteArray("BEGIN:VEVENT\nBEGIN:VCALENDAR\n") << false;
  QTest::newRow("more on the line") << QByteArray("BEGIN:VCALENDAR2\n") << false;
  QTest::newRow("the mark in the middle") << QByteArray("\n\xEF\xBB\xBF" "BEGIN:VCALENDAR\n") << false;
  QTest::newRow("empty") << QByteArray() << false;
}

void TstHolidayFiles::iCalendarTexts() {
  QFETCH(QByteArray, text);
  QFETCH(bool, iCalendar);
  QCOMPARE(LooksLikeICalendar(text.toStdString()), iCalendar);
}

// The fuzzers' sample files: each iCalendar file (.ics) is read as one,
// each holiday list (.txt) as a list.
void TstHolidayFiles::sampleFilesByTheirKind_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<bool>("iCalendar");
  const QString corpus = QFINDTESTDATA("../fuzz/corpus");
  QVERIFY2(!corpus.isEmpty(), "tests/fuzz/corpus not found");
  for (const char* folder : {"icalendar", "holiday_list"}) {
    const QDir dir(corpus + "/" + folder);
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    QVERIFY2(!names.isEmpty(), folder);
    for (const QString& name : names) QTest::newRow(qPrintable(name)) << dir.filePath(name) << name.endsWith(".ics");
  }
}

void TstHolidayFiles::sampleFilesByTheirKind() {
  QFETCH(QString, path);
  QFETCH(bool, iCalendar);
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(LooksLikeICalendar(file.readAll().toStdString()), iCalendar);
}

QTEST_APPLESS_MAIN(TstHolidayFiles)
#include "tst_holiday_files.moc"
