// Regional settings from Qt's locales: patterns in our letters with a
// four-digit short year, names and texts, the C and POSIX fallback, and
// the short date of every locale Qt knows reading back as the same date.
#include <QtTest>

#include <cstdlib>

#include "platform/regional_locale.h"
#include "core/calendar.h"
#include "core/date_format.h"
#include "core/date_text.h"

using namespace tolvane;

// Registers DateOrder with Qt's meta-type system so it can be a column of patterns_data and be
// read back with QFETCH.
Q_DECLARE_METATYPE(tolvane::DateOrder)

namespace {

// Beside this test's program; main() sets it.
QString helperPath;

// Compares field by field so a failure names the field that differs. On a mismatch QCOMPARE
// returns only from this helper, so the caller's later comparisons still run while the test
// already counts as failed.
void CompareRegional(const Regional& actual, const Regional& expected) {
  QCOMPARE(actual.order, expected.order);
  QCOMPARE(actual.shortDatePattern, expected.shortDatePattern);
  QCOMPARE(actual.longDatePattern, expected.longDatePattern);
  QCOMPARE(actual.monthNames, expected.monthNames);
  QCOMPARE(actual.monthAbbrevs, expected.monthAbbrevs);
  QCOMPARE(actual.dayNames, expected.dayNames);
  QCOMPARE(actual.dayAbbrevs, expected.dayAbbrevs);
  QCOMPARE(actual.amText, expected.amText);
  QCOMPARE(actual.pmText, expected.pmText);
  QCOMPARE(actual.decimalSeparator, expected.decimalSeparator);
}

}  // namespace

class TstRegionalLocale : public QObject {
  Q_OBJECT

 private slots:
  void cAndPosixMeanUsEnglish();
  void patterns_data();
  void patterns();
  void germanNamesAndTexts();
  void everyLocaleReadsBack();
  void systemDatesFollowTheTimeLocale_data();
  void systemDatesFollowTheTimeLocale();
  void eachCategoryOnItsOwn_data();
  void eachCategoryOnItsOwn();
};

// main() runs the test with LC_ALL=POSIX, so the system locale is POSIX.
void TstRegionalLocale::cAndPosixMeanUsEnglish() {
  // The default-constructed Regional is the expected result for Qt's C locale, for a locale made
  // from the name "POSIX", and for the process's own locale.
  CompareRegional(RegionalFromLocale(QLocale::c()), Regional{});
  CompareRegional(RegionalFromLocale(QLocale("POSIX")), Regional{});
  // Holds only while LC_ALL is POSIX. systemDatesFollowTheTimeLocale changes the environment and
  // sets LC_ALL back to POSIX before it ends, so the order of the slots does not matter here.
  CompareRegional(SystemRegional(), Regional{});
}

void TstRegionalLocale::patterns_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<DateOrder>("order");
  QTest::addColumn<QString>("shortPattern");
  QTest::addColumn<QString>("longPattern");
  // Each row gives a locale name, the order of day, month and year it must yield, and the short
  // and long patterns in the program's own pattern letters. Rows named "widens yy" expect yyyy in
  // the short pattern.
  QTest::newRow("US English") << "en_US" << DateOrder::MonthDayYear << "M/d/yyyy" << "dddd, MMMM d, yyyy";
  QTest::newRow("German widens yy") << "de_DE" << DateOrder::DayMonthYear << "dd.MM.yyyy" << "dddd, d. MMMM yyyy";
  QTest::newRow("British") << "en_GB" << DateOrder::DayMonthYear << "dd/MM/yyyy" << "dddd, d MMMM yyyy";
  QTest::newRow("Japanese year first") << "ja_JP" << DateOrder::YearMonthDay << "yyyy/MM/dd"
                                       << QString::fromUtf8("yyyy年M月d日dddd");
  QTest::newRow("Hungarian closing dot") << "hu_HU" << DateOrder::YearMonthDay << "yyyy. MM. dd."
                                         << "yyyy. MMMM d., dddd";
  QTest::newRow("Korean widens yy") << "ko_KR" << DateOrder::YearMonthDay << "yyyy. M. d."
                                    << QString::fromUtf8("yyyy년 M월 d일 dddd");
  QTest::newRow("Arabic without directional marks")
      << "ar_EG" << DateOrder::DayMonthYear << "d/M/yyyy" << QString::fromUtf8("dddd، d MMMM yyyy");
  QTest::newRow("Bulgarian year word dropped from short")
      << "bg_BG" << DateOrder::DayMonthYear << "d.MM.yyyy" << QString::fromUtf8("dddd, d MMMM yyyy 'г'.");
  // The short pattern must come out with "/" between its fields, as the row's name says.
  QTest::newRow("blank separator made readable") << "kkj_CM" << DateOrder::DayMonthYear << "dd/MM/yyyy"
                                                 << "dddd dd MMMM yyyy";
  // The quoted word in the long pattern must stay quoted, so it is kept as text and not read as
  // pattern letters.
  QTest::newRow("quoted literal kept") << "ksh_DE" << DateOrder::DayMonthYear << "d. M. yyyy"
                                       << "dddd, 'dä' d. MMMM yyyy";
}

void TstRegionalLocale::patterns() {
  QFETCH(QString, locale);
  QFETCH(DateOrder, order);
  QFETCH(QString, shortPattern);
  QFETCH(QString, longPattern);
  // Built from a named QLocale, so the result does not depend on the environment variables main
  // sets.
  const Regional r = RegionalFromLocale(QLocale(locale));
  QCOMPARE(r.order, order);
  QCOMPARE(QString::fromStdString(r.shortDatePattern), shortPattern);
  QCOMPARE(QString::fromStdString(r.longDatePattern), longPattern);
}

void TstRegionalLocale::germanNamesAndTexts() {
  const Regional r = RegionalFromLocale(QLocale("de_DE"));
  // The lists are indexed from zero, so index 2 is March and index 11 is December. The week lists
  // start at Sunday, so dayNames[6] is Saturday.
  QCOMPARE(QString::fromStdString(r.monthNames[2]), QString::fromUtf8("März"));
  QCOMPARE(r.monthNames[11], "Dezember");
  QCOMPARE(r.monthAbbrevs[8], "Sept.");
  QCOMPARE(r.dayNames[0], "Sonntag");
  QCOMPARE(r.dayNames[1], "Montag");
  QCOMPARE(r.dayNames[6], "Samstag");
  QCOMPARE(r.dayAbbrevs[0], "So.");
  QCOMPARE(r.decimalSeparator, ",");
  // MakeDateTime returns an empty optional for a date it cannot make; QVERIFY stops the test
  // before *date would be read.
  const auto date = MakeDateTime(2024, 3, 15);
  QVERIFY(date);
  QCOMPARE(QString::fromStdString(FormatDate(*date, DateStyle::Long, r)),
           QString::fromUtf8("Freitag, 15. März 2024"));
  // Reading ignores letter case ("MÄRZ" against "März") and takes a 12-hour time with PM, so 3:30
  // PM becomes 15:30 on the same day.
  QCOMPARE(ReadDateText("15. MÄRZ 2024 3:30 PM", r, 2024), MakeDateTime(2024, 3, 15, 15, 30));
}

// For each locale: a day that cannot pass for a month (13), single-digit
// days and months, both ends of the range.
void TstRegionalLocale::everyLocaleReadsBack() {
  const int dates[][3] = {{100, 1, 2}, {100, 12, 13}, {1930, 1, 1}, {2024, 3, 15}, {2024, 10, 5}, {9999, 12, 31}};
  const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  // Without this floor, an almost empty locale list would let the loop below pass without testing
  // anything.
  QVERIFY(locales.size() > 100);
  for (const QLocale& locale : locales) {
    const Regional r = RegionalFromLocale(locale);
    for (const auto& ymd : dates) {
      const auto date = MakeDateTime(ymd[0], unsigned(ymd[1]), unsigned(ymd[2]));
      QVERIFY(date);
      const std::string text = FormatDate(*date, DateStyle::Short, r);
      // Compared against the optional itself, so a text that does not read at all fails the same
      // way as one that reads as another date. QFAIL names the locale and the text and stops at
      // the first such date.
      if (ReadDateText(text, r, 2024) != date)
        QFAIL(qPrintable(locale.name() + ": " + QString::fromStdString(text) + " does not read back"));
    }
  }
}

// An empty QByteArray in a column means the variable is unset, not set to an empty value (see the
// set lambda below).
void TstRegionalLocale::systemDatesFollowTheTimeLocale_data() {
  QTest::addColumn<QByteArray>("lcAll");
  QTest::addColumn<QByteArray>("lcTime");
  QTest::addColumn<QByteArray>("lang");
  QTest::addColumn<QString>("shortPattern");
  QTest::newRow("time locale beside a C language") << QByteArray() << QByteArray("en_GB.UTF-8")
                                                   << QByteArray("C.UTF-8") << "dd/MM/yyyy";
  QTest::newRow("C time locale beside another language") << QByteArray() << QByteArray("C") << QByteArray("de_DE")
                                                         << "M/d/yyyy";
  // The "@euro" modifier on LC_ALL must still give the German pattern, and LC_ALL overrides both
  // LC_TIME and LANG.
  QTest::newRow("LC_ALL wins") << QByteArray("de_DE.UTF-8@euro") << QByteArray("en_GB") << QByteArray("en_US")
                               << "dd.MM.yyyy";
  QTest::newRow("LANG alone") << QByteArray() << QByteArray() << QByteArray("en_GB.UTF-8") << "dd/MM/yyyy";
}

// The date settings come from the time locale; every variable is put back
// to POSIX for the other tests.
void TstRegionalLocale::systemDatesFollowTheTimeLocale() {
  QFETCH(QByteArray, lcAll);
  QFETCH(QByteArray, lcTime);
  QFETCH(QByteArray, lang);
  QFETCH(QString, shortPattern);
  // Unsets the variable for an empty value, so an empty cell never leaves the variable set to an
  // empty string.
  const auto set = [](const char* name, const QByteArray& value) {
    if (value.isEmpty()) qunsetenv(name); else qputenv(name, value);
  };
  set("LC_ALL", lcAll);
  set("LC_TIME", lcTime);
  set("LANG", lang);
  // Read before the environment is put back. The restore comes before QCOMPARE because a failing
  // QCOMPARE returns at once, which would skip the restore and leave the other tests without
  // POSIX.
  const Regional r = SystemRegional();
  set("LC_ALL", "POSIX");
  qunsetenv("LC_TIME");
  qunsetenv("LANG");
  QCOMPARE(QString::fromStdString(r.shortDatePattern), shortPattern);
}

void TstRegionalLocale::eachCategoryOnItsOwn_data() {
  // Each entry has the form NAME=value and is the only thing in the helper's environment.
  QTest::addColumn<QStringList>("variables");
  QTest::addColumn<QString>("shortPattern");
  QTest::addColumn<QString>("decimalSeparator");
  const QString us = "M/d/yyyy", german = "dd.MM.yyyy";
  QTest::newRow("nothing set") << QStringList{} << us << ".";
  QTest::newRow("LANG alone") << QStringList{"LANG=de_DE.UTF-8"} << german << ",";
  QTest::newRow("LC_TIME alone") << QStringList{"LC_TIME=de_DE.UTF-8"} << german << ".";
  QTest::newRow("LC_NUMERIC alone") << QStringList{"LC_NUMERIC=de_DE.UTF-8"} << us << ",";
  QTest::newRow("LC_ALL alone") << QStringList{"LC_ALL=de_DE.UTF-8"} << german << ",";
  // LC_MESSAGES alone changes neither the date pattern nor the decimal separator.
  QTest::newRow("LC_MESSAGES alone") << QStringList{"LC_MESSAGES=de_DE.UTF-8"} << us << ".";
  QTest::newRow("time locale beside a C language") << QStringList{"LANG=C.UTF-8", "LC_TIME=de_DE.UTF-8"} << german
                                                   << ".";
  QTest::newRow("C numbers beside a German language") << QStringList{"LANG=de_DE.UTF-8", "LC_NUMERIC=C"} << german
                                                      << ".";
  QTest::newRow("German numbers beside a C language")
      << QStringList{"LANG=C.UTF-8", "LC_MESSAGES=C", "LC_NUMERIC=de_DE.UTF-8"} << us << ",";
  QTest::newRow("LC_ALL wins over every category")
      << QStringList{"LC_ALL=C.UTF-8", "LC_TIME=de_DE.UTF-8", "LC_NUMERIC=de_DE.UTF-8", "LANG=de_DE.UTF-8"} << us
      << ".";
  // The modifier on the numeric locale must not stop the French separator from being found.
  QTest::newRow("modifier dropped from the numbers' locale") << QStringList{"LC_NUMERIC=fr_FR.UTF-8@euro"} << us
                                                             << ",";
}

// Each category read at a program's start, as the window and tolvane-calc
// read it: the helper starts with no other locale variable set.
void TstRegionalLocale::eachCategoryOnItsOwn() {
  QFETCH(QStringList, variables);
  QFETCH(QString, shortPattern);
  QFETCH(QString, decimalSeparator);
  // A default-constructed QProcessEnvironment is empty, so the helper gets only the listed
  // variables: no PATH, no HOME and no inherited LC_ALL=POSIX.
  QProcessEnvironment env;
  // section('=', 0, 0) is the name; section('=', 1) is everything after the first '=', so a value
  // that holds '=' stays whole.
  for (const QString& variable : variables) env.insert(variable.section('=', 0, 0), variable.section('=', 1));
  QProcess helper;
  helper.setProcessEnvironment(env);
  helper.start(helperPath, QStringList{});
  // A helper still running after ten seconds fails the row rather than blocking the run.
  QVERIFY(helper.waitForFinished(10000));
  QCOMPARE(helper.exitCode(), 0);
  const QStringList lines = QString::fromUtf8(helper.readAllStandardOutput()).split('\n');
  // split keeps an empty part after a final line feed. Only the first two parts, the short pattern
  // and the decimal separator, are compared.
  QCOMPARE(lines.size(), 3);
  QCOMPARE(lines[0], shortPattern);
  QCOMPARE(lines[1], decimalSeparator);
}

int main(int argc, char** argv) {
  // Set before qExec and before any QLocale is built, with overwrite on, so whatever locale the
  // caller's shell sets is replaced by POSIX.
  setenv("LC_ALL", "POSIX", 1);
  // The helper is found in the folder of argv[0], made absolute. This needs argv[0] to be a path
  // to this program.
  helperPath = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath() + "/regional_helper";
  TstRegionalLocale test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_regional_locale.moc"
