// The names of the built-in calendars and holidays as the window shows
// them: the catalogue's list, which the build writes from the tables,
// holds every name the tables hold and no other; a region's calendar is
// named with its country; a holiday's kind follows its name.
#include <QTest>

#include <set>
#include <string>

#include "core/holiday_tables.h"
#include "core/public_holidays.h"
#include "ui/dialogs/calendar_names.h"

using namespace tolvane;

namespace {

std::set<std::string> Set(std::span<const char* const> names) {
  std::set<std::string> set;
  for (const char* name : names) set.insert(name);
  return set;
}

}  // namespace

class TstCalendarNames : public QObject {
  Q_OBJECT

 private slots:
  void catalogueHoldsTheTablesNames();
  void calendarName_data();
  void calendarName();
  void holidayNamesAreTheEnglishNames();
};

// Every country, region, row, dated day and named pass of the tables, as
// the program holds them, is in the list the build wrote, and nothing else.
void TstCalendarNames::catalogueHoldsTheTablesNames() {
  std::set<std::string> places, holidays;
  for (const holiday_rules::CalendarTable& calendar : holiday_rules::Calendars()) {
    places.insert(std::string(calendar.info.country));
    if (!calendar.info.region.empty()) places.insert(std::string(calendar.info.region));
    for (const holiday_rules::Group* group : {&calendar.national, &calendar.regional}) {
      for (const holiday_rules::Row& row : group->rows) holidays.insert(std::string(row.name));
      for (const holiday_rules::DatedDay& day : group->days) holidays.insert(std::string(day.name));
    }
    for (const holiday_rules::Pass& pass : calendar.passes) {
      if (!pass.name.empty()) holidays.insert(std::string(pass.name));
    }
  }
  QVERIFY(places.size() > 30 && holidays.size() > 100);
  QVERIFY(places == Set(CatalogueCalendarNames()));
  QVERIFY(holidays == Set(CatalogueHolidayNames()));
  QVERIFY(places == Set(CatalogueCalendarReadings()));
  QVERIFY(holidays.count("Restoration Day of the Independent Czech State; New Year's Day") == 1);
  QVERIFY(holidays.count("Citizens' Holiday") == 1);
}

void TstCalendarNames::calendarName_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QString>("name");
  QTest::newRow("country") << "JP" << "Japan";
  QTest::newRow("region") << "DE-BY" << "Germany \u2014 Bavaria";
  QTest::newRow("region of a country without a calendar of its own") << "GB-SCT" << "United Kingdom \u2014 Scotland";
}

// Untranslated, the window's name is the core's English one.
void TstCalendarNames::calendarName() {
  QFETCH(QString, code);
  QFETCH(QString, name);
  const PublicCalendarInfo* info = FindPublicCalendar(code.toStdString());
  QVERIFY(info != nullptr);
  QCOMPARE(CalendarName(*info), name);
  QCOMPARE(QString::fromStdString(CalendarDisplayName(*info)), name);
}

// Every holiday of a year with observed and substitute days keeps its
// English name, kind and all, when no catalogue translates it.
void TstCalendarNames::holidayNamesAreTheEnglishNames() {
  int kinds[3] = {};
  for (const char* code : {"US", "GB-EAW", "JP"}) {
    PublicHolidays holidays(*FindPublicCalendar(code));
    for (const PublicHoliday& h : holidays.OfYear(2022)) {
      QCOMPARE(HolidayName(h), QString::fromStdString(EnglishName(h)));
      ++kinds[static_cast<int>(h.kind)];
    }
  }
  QVERIFY(kinds[0] > 0 && kinds[1] > 0 && kinds[2] > 0);
}

QTEST_MAIN(TstCalendarNames)
#include "tst_calendar_names.moc"
