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
#include "platform/ical_events.h"

using namespace tolvane;

Q_DECLARE_METATYPE(tolvane::HolidayProblem)

namespace {

QByteArray Calendar(const QByteArray& body) { return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + body + "END:VCALENDAR\r\n"; }
QByteArray Event(const QByteArray& lines) { return "BEGIN:VEVENT\r\n" + lines + "\r\nEND:VEVENT\r\n"; }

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
  // Seen to have no day without libical's search: the starts alone.
  QTest::newRow("a rule that never matches, 50 times")
      << Repeated(50, "RRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30") << true;
  // A day its month has (29 February, on a Monday): libical searches.
  QTest::newRow("a rule that matches once in 28 years, 50 times")
      << Repeated(50, "RRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=29;BYDAY=MO") << false;
  QTest::newRow("a rule over 400 years that never matches, counted")
      << Repeated(50, "RRULE:FREQ=WEEKLY;INTERVAL=3;BYMONTH=2;BYMONTHDAY=30;COUNT=2") << false;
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

// A daily rule narrowed to month days its months do not have gives no day
// but its start, at once; one whose months have them gives those days.
void TstHolidayFiles::dailyRuleOfMonthDays_data() {
  QTest::addColumn<QByteArray>("rule");
  QTest::addColumn<QStringList>("days");
  QTest::newRow("30 February: the start alone") << QByteArray("BYMONTH=2;BYMONTHDAY=30") << QStringList{"2024-01-01"};
  QTest::newRow("30th and 31st of February from either end, Mondays: the start alone")
      << QByteArray("BYMONTH=2;BYMONTHDAY=30,31,-30;BYDAY=MO") << QStringList{"2024-01-01"};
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
