#include <QtTest>

#include <QTemporaryDir>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "ui/main/main_model.h"

using namespace tolvane;
using namespace std::chrono;

Q_DECLARE_METATYPE(tolvane::Unit)

namespace {

// A model on its own settings, a fixed today and a count of line changes.
struct Fixture {
  Settings settings;
  Regional regional;
  MainModel model{settings, regional, [] { return year{2031} / June / 1; }};
  int lineChanges = 0;

  Fixture() { model.onLinesChanged = [this] { ++lineChanges; }; }

  // Types the fields and picks the unit as a user would.
  void Enter(std::string_view start, std::string_view count, int unitIndex) {
    model.FieldTextChanged(Field::Start, start);
    model.FieldTextChanged(Field::Count, count);
    model.UnitChosen(unitIndex);
  }
  QString Line(int k) const { return QString::fromStdString(model.Lines()[std::size_t(k)]); }
  bool LinesEmpty() const {
    for (const std::string& line : model.Lines()) {
      if (!line.empty()) return false;
    }
    return true;
  }
};

}  // namespace

class TstMainModel : public QObject {
  Q_OBJECT

 private slots:
  void textChangedCopiesAndClears_data();
  void textChangedCopiesAndClears();
  void unitClicked_data();
  void unitClicked();
  void noUnitChosenIsOutOfRange();
  void intervalWritesLinesAndSettings();
  void endDateLeavesThirdLine();
  void rejectionKeepsLines();
  void invalidStartChangesNoSetting();
  void invalidCountUpdatesInitDateOnly();
  void outOfRangeUpdatesBoth();
  void yearlessStartTakesTodaysYear();
  void regionalOrderAndFormatApply();
  void storedNumbersActAndStay_data();
  void storedNumbersActAndStay();
  void weekdaysWalkTheChosenCalendar();
  void endDateCountsBusinessDays_data();
  void endDateCountsBusinessDays();
  void holidayFileGoneBadGivesNoResult();
  void holidayFilesReadOnlyWhenNeeded();
  void changedFileReadAgain_data();
  void changedFileReadAgain();
  void fileRewrittenWhileCalculating();
  void weekendOfNoDays();
};

namespace {

// A holiday file in a folder of its own: an iCalendar file with Monday 18
// March 2024 and, every year, 25 March. Debian has no libical for Windows,
// so there the same days of 2024 come as a plain list.
struct HolidayFolder {
#ifdef Q_OS_WIN
  static constexpr const char* kName = "holidays.txt";
#else
  static constexpr const char* kName = "holidays.ics";
#endif
  QTemporaryDir dir;
  std::string Write(const char* name, const QByteArray& text) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) qFatal("cannot write %s", name);
    return dir.filePath(name).toStdString();
  }
  std::string Calendar() {
#ifdef Q_OS_WIN
    return Write(kName, "2024-03-18\n2024-03-25\n");
#else
    return Write(kName,
                 "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tolvane tests//EN\r\n"
                 "BEGIN:VEVENT\r\nUID:1@tolvane.example\r\nDTSTART;VALUE=DATE:20240318\r\nEND:VEVENT\r\n"
                 "BEGIN:VEVENT\r\nUID:2@tolvane.example\r\nDTSTART;VALUE=DATE:20200325\r\nRRULE:FREQ=YEARLY\r\n"
                 "END:VEVENT\r\nEND:VCALENDAR\r\n");
#endif
  }
};

}  // namespace

// Friday and Saturday off and two holidays: from Wednesday 13 March 2024,
// ten business days skip 15, 16, 18, 22, 23 and 25 March and land on
// Sunday 31 March, as tolvane-calc --weekend fri,sat gives. The plain week
// gives Wednesday 27 March.
void TstMainModel::weekdaysWalkTheChosenCalendar() {
  HolidayFolder folder;
  Fixture f;
  f.Enter("3/13/2024", "10", 3);
  f.model.Calculate();
  QCOMPARE(f.Line(0), QString("3/27/2024"));
  f.settings.bizWeekend = "48";
  f.settings.bizHolidays[0] = folder.Calendar();
  const CalcOutcome& out = f.model.Calculate();
  QVERIFY(out.ok);
  QCOMPARE(f.Line(0), QString("3/31/2024"));
  QVERIFY(f.model.CalendarFault().empty());
}

void TstMainModel::endDateCountsBusinessDays_data() {
  QTest::addColumn<bool>("counted");
  QTest::addColumn<bool>("calendar");
  QTest::addColumn<int>("lineCount");
  QTest::addColumn<QString>("third");
  QTest::newRow("box off") << false << true << 2 << QString();
  QTest::newRow("box on, plain week") << true << false << 3 << "22 weekdays";
  QTest::newRow("box on, the calendar") << true << true << 3 << "19 weekdays";
}

// 13 March to 13 April 2024: 22 weekdays Monday to Friday; 19 with Friday
// and Saturday off and the two holidays (tolvane-calc --end --weekdays).
void TstMainModel::endDateCountsBusinessDays() {
  QFETCH(bool, counted);
  QFETCH(bool, calendar);
  QFETCH(int, lineCount);
  QFETCH(QString, third);
  HolidayFolder folder;
  Fixture f;
  f.settings.intMode = 1;
  f.settings.bizEndDate = counted ? 1 : 0;
  if (calendar) {
    f.settings.bizWeekend = "48";
    f.settings.bizHolidays[0] = folder.Calendar();
  }
  f.model.FieldTextChanged(Field::Start, "3/13/2024");
  f.model.FieldTextChanged(Field::End, "4/13/2024");
  const CalcOutcome& out = f.model.Calculate();
  QVERIFY(out.ok);
  QCOMPARE(out.lineCount, lineCount);
  QCOMPARE(f.Line(0), QString("31 days"));
  QCOMPARE(f.Line(2), third);
}

// A file that went missing, then one that changed into something that is
// no calendar: each time a message naming it and no result lines.
void TstMainModel::holidayFileGoneBadGivesNoResult() {
  HolidayFolder folder;
  Fixture f;
  const std::string path = folder.Calendar();
  f.settings.bizHolidays[0] = path;
  f.Enter("3/13/2024", "10", 3);
  QVERIFY(f.model.Calculate().ok);
  QCOMPARE(f.Line(0), QString("3/29/2024"));

  folder.Write(HolidayFolder::kName, "2024-03-14\nthe fifteenth\n");
  QVERIFY(!f.model.Calculate().ok);
  QVERIFY(f.LinesEmpty());
  QCOMPARE(QString::fromStdString(f.model.CalendarFault()),
           QString::fromStdString(path) + ":2: not a date from 0100-01-01 to 9999-12-31 as YYYY-MM-DD: the fifteenth");

  QVERIFY(QFile::remove(QString::fromStdString(path)));
  QVERIFY(!f.model.Calculate().ok);
  QVERIFY(f.LinesEmpty());
  QVERIFY(QString::fromStdString(f.model.CalendarFault()).startsWith("cannot read holiday file " +
                                                                     QString::fromStdString(path)));
  // Other units never need the file.
  f.model.UnitChosen(1);
  QVERIFY(f.model.Calculate().ok);
  QVERIFY(f.model.CalendarFault().empty());
}

// Nothing reads a file before a calculation needs the calendar, and an
// unchanged file is not read again.
void TstMainModel::holidayFilesReadOnlyWhenNeeded() {
  HolidayFolder folder;
  Fixture f;
  f.settings.bizHolidays[0] = folder.Calendar();
  f.settings.bizEndDate = 0;
  f.Enter("3/13/2024", "10", 1);
  f.model.Calculate();
  f.settings.intMode = 1;
  f.model.FieldTextChanged(Field::End, "4/13/2024");
  f.model.Calculate();
  QCOMPARE(f.model.Calendar().Reads(), 0);
  f.settings.intMode = 0;
  f.model.UnitChosen(3);
  f.model.Calculate();
  f.model.Calculate();
  QCOMPARE(f.model.Calendar().Reads(), 1);
}

// A holiday list of `count` days in a row from `first` (YYYY-MM-DD of
// 2024), one date a line.
QByteArray DaysInARow(int firstDayOfMarch, int count) {
  QByteArray text;
  const QDate first(2024, 3, firstDayOfMarch);
  for (int i = 0; i < count; ++i) text += first.addDays(i).toString(Qt::ISODate).toLatin1() + '\n';
  return text;
}

void TstMainModel::changedFileReadAgain_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("written in place, size and time kept") << "in place";
  QTest::newRow("replaced by renaming, size and time kept") << "renamed";
}

// A file changed in a way that keeps its size and time of change (cp -p,
// a tool that sets the time back) is still read again.
void TstMainModel::changedFileReadAgain() {
  QFETCH(QString, how);
  HolidayFolder folder;
  Fixture f;
  const std::string path = folder.Write("days.txt", "2024-03-18\n");
  f.settings.bizHolidays[0] = path;
  f.Enter("3/15/2024", "1", 3);
  QVERIFY(f.model.Calculate().ok);
  QCOMPARE(f.Line(0), QString("3/19/2024"));
  const QString file = QString::fromStdString(path);
  const QDateTime modified = QFileInfo(file).lastModified();
  QTest::qWait(50);  // past the file system's clock tick, so the change time moves
  const QString written = how == "renamed" ? file + ".new" : file;
  {
    QFile out(written);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write("2024-03-19\n"), qint64(11));
    out.close();
    QVERIFY(out.open(QIODevice::Append));
    QVERIFY(out.setFileTime(modified, QFileDevice::FileModificationTime));
  }
  if (how == "renamed") {
    // Over the old file, as an editor saves; std::rename would refuse
    // an existing target on Windows.
    std::error_code error;
    std::filesystem::rename(written.toStdU16String(), file.toStdU16String(), error);
    QVERIFY2(!error, error.message().c_str());
  }
  QCOMPARE(QFileInfo(file).lastModified(), modified);
  QVERIFY(f.model.Calculate().ok);
  QCOMPARE(f.Line(0), QString("3/18/2024"));
  QCOMPARE(f.model.Calendar().Reads(), 2);
}

// A file rewritten over and over while the window calculates: whatever a
// calculation meets during a write, once the writer is done the window
// gives what a calendar that never saw the file before gives. A list read
// half-written and then kept under the finished file's size and time
// would give another date for good.
void TstMainModel::fileRewrittenWhileCalculating() {
  HolidayFolder folder;
  // Of one size: 3,000 days from 18 March (the walk from 15 March leaps
  // them all) or from 25 March (the walk stops on 18 March).
  const QByteArray contents[] = {DaysInARow(18, 3000), DaysInARow(25, 3000)};
  const std::string path = folder.Write("days.txt", contents[1]);
  Fixture f;
  f.settings.bizHolidays[0] = path;
  f.Enter("3/15/2024", "1", 3);
  int stale = 0;
  for (int round = 0; round < 100; ++round) {
    std::atomic<bool> done = false;
    std::thread writer([&] {
      QFile out(QString::fromStdString(path));
      if (out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        const QByteArray& text = contents[round % 2];
        for (qsizetype at = 0; at < text.size(); at += 1100) out.write(text.mid(at, 1100));
      }
      out.close();
      done = true;
    });
    while (!done) f.model.Calculate();
    writer.join();
    f.model.Calculate();
    Fixture fresh;
    fresh.settings.bizHolidays[0] = path;
    fresh.Enter("3/15/2024", "1", 3);
    QVERIFY(fresh.model.Calculate().ok);
    if (f.Line(0) != fresh.Line(0)) ++stale;
  }
  QCOMPARE(stale, 0);
}

// No day off at all: Friday 15 March 2024 plus one is the Saturday.
void TstMainModel::weekendOfNoDays() {
  Fixture f;
  f.settings.bizWeekend = "0";
  f.Enter("3/15/2024", "1", 3);
  QVERIFY(f.model.Calculate().ok);
  QCOMPARE(f.Line(0), QString("3/16/2024"));
  f.Enter("3/17/2024", "-2", 3);
  QVERIFY(f.model.Calculate().ok);
  QCOMPARE(f.Line(0), QString("3/15/2024"));
}

void TstMainModel::textChangedCopiesAndClears_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("endDate");
  QTest::newRow("0 start field") << 0 << "new text" << "1" << "";
  QTest::newRow("1 count field") << 1 << "3/15/2024" << "new text" << "";
  QTest::newRow("2 end-date field") << 2 << "3/15/2024" << "1" << "new text";
  QTest::newRow("no field copies nothing") << -1 << "3/15/2024" << "1" << "";
}

void TstMainModel::textChangedCopiesAndClears() {
  QFETCH(int, index);
  QFETCH(QString, start);
  QFETCH(QString, count);
  QFETCH(QString, endDate);
  Fixture f;
  f.Enter("3/15/2024", "1", 1);
  QVERIFY(f.model.Calculate().ok);
  QCOMPARE(f.Line(0), QString("3/16/2024"));
  int before = f.lineChanges;

  f.model.FieldTextChanged(static_cast<Field>(index), "new text");
  QCOMPARE(QString::fromStdString(f.model.StartText()), start);
  QCOMPARE(QString::fromStdString(f.model.CountText()), count);
  QCOMPARE(QString::fromStdString(f.settings.endDate), endDate);
  QVERIFY(f.LinesEmpty());
  QCOMPARE(f.lineChanges, before + 1);
}

void TstMainModel::unitClicked_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("increment");
  QTest::addColumn<Unit>("unit");
  QTest::newRow("0 Hours") << 0 << "0" << Unit::Hours;
  QTest::newRow("1 Days") << 1 << "1" << Unit::Days;
  QTest::newRow("2 Weeks") << 2 << "2" << Unit::Weeks;
  QTest::newRow("3 Weekdays") << 3 << "3" << Unit::Weekdays;
  QTest::newRow("4 Months") << 4 << "4" << Unit::Months;
  QTest::newRow("5 Quarters") << 5 << "5" << Unit::Quarters;
  QTest::newRow("6 Years") << 6 << "6" << Unit::Years;
  QTest::newRow("-1 none chosen keeps the unit") << -1 << "-1" << Unit::Quarters;
  QTest::newRow("7 keeps the unit") << 7 << "7" << Unit::Quarters;
}

void TstMainModel::unitClicked() {
  QFETCH(int, index);
  QFETCH(QString, increment);
  QFETCH(Unit, unit);
  Fixture f;
  f.Enter("3/15/2024", "1", 5);
  QVERIFY(f.model.Calculate().ok);
  int before = f.lineChanges;

  f.model.UnitChosen(index);
  QCOMPARE(QString::fromStdString(f.settings.increment), increment);
  QCOMPARE(f.model.ChosenUnit(), std::optional<Unit>(unit));
  QVERIFY(f.LinesEmpty());
  QCOMPARE(f.lineChanges, before + 1);
}

void TstMainModel::noUnitChosenIsOutOfRange() {
  Fixture f;
  f.model.FieldTextChanged(Field::Start, "3/15/2024");
  f.model.FieldTextChanged(Field::Count, "1");
  f.model.UnitChosen(-1);
  QVERIFY(!f.model.ChosenUnit());
  const CalcOutcome& out = f.model.Calculate();
  QCOMPARE(out.message, Message::Range);
  QVERIFY(f.LinesEmpty());
  QCOMPARE(f.settings.initDate, std::string("3/15/2024"));
  QCOMPARE(f.settings.interval, std::string("1"));
}

void TstMainModel::intervalWritesLinesAndSettings() {
  Fixture f;
  f.settings.ClipCopy = -1;
  f.settings.iDateFormat = 1;
  f.Enter("3/15/2024", "10", 3);
  int before = f.lineChanges;
  const CalcOutcome& out = f.model.Calculate();
  QVERIFY(out.ok);
  QVERIFY(out.copyToClipboard);
  QCOMPARE(f.Line(0), QString("29-Mar-24"));
  QCOMPARE(f.Line(1), QString("Week 12 of year 2024"));
  QCOMPARE(f.Line(2), QString("Day 88 of year 2024"));
  QCOMPARE(f.lineChanges, before + 1);
  QCOMPARE(f.settings.initDate, std::string("3/15/2024"));
  QCOMPARE(f.settings.interval, std::string("10"));
  QCOMPARE(f.settings.increment, std::string("3"));
}

// The window hides the third line in End Date mode; the calculation does
// not touch it.
void TstMainModel::endDateLeavesThirdLine() {
  Fixture f;
  f.Enter("1/1/2024", "0", 1);
  QVERIFY(f.model.Calculate().ok);
  QCOMPARE(f.Line(2), QString("Day 0 of year 2024"));
  f.settings.intMode = 1;
  f.settings.endDate = "1/31/2024";
  f.settings.ClipCopy = -1;
  const CalcOutcome& out = f.model.Calculate();
  QVERIFY(out.ok);
  QVERIFY(out.copyToClipboard);
  QCOMPARE(f.Line(0), QString("30 days"));
  QCOMPARE(f.Line(1), QString("4 weeks and 2 days"));
  QCOMPARE(f.Line(2), QString("Day 0 of year 2024"));
}

void TstMainModel::rejectionKeepsLines() {
  Fixture f;
  f.Enter("3/15/2024", "1", 3);
  QVERIFY(f.model.Calculate().ok);
  int before = f.lineChanges;
  // Settings changed behind the fields' backs: no notification empties the lines.
  f.settings.intMode = 1;
  f.settings.endDate = "not a date";
  const CalcOutcome& out = f.model.Calculate();
  QCOMPARE(out.message, Message::Date);
  QCOMPARE(out.focus, Field::End);
  QCOMPARE(f.Line(0), QString("3/18/2024"));
  QCOMPARE(f.Line(2), QString("Day 77 of year 2024"));
  QCOMPARE(f.lineChanges, before);

  // After a field change the lines are empty, and a rejection keeps them so.
  f.settings.intMode = 0;
  f.model.FieldTextChanged(Field::Start, "12/31/9999");
  f.model.FieldTextChanged(Field::Count, "1");
  QCOMPARE(f.model.Calculate().message, Message::Range);
  QVERIFY(f.LinesEmpty());
}

void TstMainModel::invalidStartChangesNoSetting() {
  Fixture f;
  f.settings.initDate = std::string("1/1/2020");  // values: GCC 12 -O3 warns on literals
  f.settings.interval = std::string("5");
  f.Enter("2/30/2024", "7", 1);
  const CalcOutcome& out = f.model.Calculate();
  QCOMPARE(out.message, Message::Date);
  QCOMPARE(out.focus, Field::Start);
  QCOMPARE(f.settings.initDate, std::string("1/1/2020"));
  QCOMPARE(f.settings.interval, std::string("5"));
}

void TstMainModel::invalidCountUpdatesInitDateOnly() {
  Fixture f;
  f.settings.interval = std::string("5");  // a value: GCC 12 -O3 warns on a literal
  f.Enter("3/15/2024", "abc", 1);
  const CalcOutcome& out = f.model.Calculate();
  QCOMPARE(out.message, Message::Number);
  QCOMPARE(out.focus, Field::Count);
  QCOMPARE(f.settings.initDate, std::string("3/15/2024"));
  QCOMPARE(f.settings.interval, std::string("5"));
}

void TstMainModel::outOfRangeUpdatesBoth() {
  Fixture f;
  f.Enter("12/31/9999", "1", 1);
  const CalcOutcome& out = f.model.Calculate();
  QCOMPARE(out.message, Message::Range);
  QCOMPARE(out.focus, Field::None);
  QCOMPARE(f.settings.initDate, std::string("12/31/9999"));
  QCOMPARE(f.settings.interval, std::string("1"));
}

void TstMainModel::yearlessStartTakesTodaysYear() {
  Fixture f;  // today is 1 June 2031
  f.Enter("3/15", "0", 1);
  QVERIFY(f.model.Calculate().ok);
  QCOMPARE(f.Line(0), QString("3/15/2031"));
  QCOMPARE(f.Line(2), QString("Day 73 of year 2031"));
  QCOMPARE(f.settings.initDate, std::string("3/15"));
}

void TstMainModel::regionalOrderAndFormatApply() {
  Fixture f;
  f.regional.order = DateOrder::DayMonthYear;
  f.regional.shortDatePattern = "dd.MM.yyyy";
  f.regional.decimalSeparator = std::string(1, ',');
  f.Enter("15/03/2024", "2,5", 1);
  QVERIFY(f.model.Calculate().ok);
  QCOMPARE(f.Line(0), QString("17.03.2024"));
}

// Stored numbers that name no entry act as the program has always read
// them, and the calculation writes none of them back.
void TstMainModel::storedNumbersActAndStay_data() {
  QTest::addColumn<int>("intMode");
  QTest::addColumn<int>("iDateFormat");
  QTest::addColumn<int>("clipCopy");
  QTest::addColumn<QString>("line0");
  QTest::addColumn<bool>("copies");
  QTest::newRow("format 7 is long") << 0 << 7 << 0 << "Saturday, March 16, 2024" << false;
  QTest::newRow("format -1 is long") << 0 << -1 << 0 << "Saturday, March 16, 2024" << false;
  QTest::newRow("format 1 is medium") << 0 << 1 << 0 << "16-Mar-24" << false;
  QTest::newRow("mode 2 is End Date") << 2 << 0 << 0 << "16 days" << false;
  QTest::newRow("mode -1 is End Date") << -1 << 0 << 0 << "16 days" << false;
  QTest::newRow("copy 1 copies") << 0 << 0 << 1 << "3/16/2024" << true;
  QTest::newRow("copy 32767 copies") << 0 << 0 << 32767 << "3/16/2024" << true;
}

void TstMainModel::storedNumbersActAndStay() {
  QFETCH(int, intMode);
  QFETCH(int, iDateFormat);
  QFETCH(int, clipCopy);
  QFETCH(QString, line0);
  QFETCH(bool, copies);
  Fixture f;
  f.settings.intMode = static_cast<std::int16_t>(intMode);
  f.settings.iDateFormat = static_cast<std::int16_t>(iDateFormat);
  f.settings.ClipCopy = static_cast<std::int16_t>(clipCopy);
  f.settings.endDate = "3/17/2024";
  f.Enter("3/1/2024", "15", 1);
  const CalcOutcome& out = f.model.Calculate();
  QVERIFY(out.ok);
  QCOMPARE(f.Line(0), line0);
  QCOMPARE(out.copyToClipboard, copies);
  QCOMPARE(f.settings.intMode, intMode);
  QCOMPARE(f.settings.iDateFormat, iDateFormat);
  QCOMPARE(f.settings.ClipCopy, clipCopy);
}

QTEST_APPLESS_MAIN(TstMainModel)
#include "tst_main_model.moc"
