#include "ui/dialogs/calendar_names.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace tolvane {
namespace {

// The English names of the tables are the catalogue's keys, listed for
// lupdate in catalogue_names.cpp, which the build writes from the tables.
QString Translated(const char* context, std::string_view english) {
  const QByteArray key(english.data(), static_cast<qsizetype>(english.size()));
  return QCoreApplication::translate(context, key.constData());
}

QString Translated(std::string_view english) { return Translated("CalendarNames", english); }

// How a name is read, for sorting: a translator gives it in the context
// "CalendarReadings" (listed for lupdate beside the names) where the
// name's own letters would sort it wrongly (日本 is read にほん, and sorts
// there among the kana), and leaves it empty where they sort it right.
constexpr const char* kReadings = "CalendarReadings";

// The reading a translator gave, else the name itself.
QString Reading(std::string_view english) {
  const QByteArray key(english.data(), static_cast<qsizetype>(english.size()));
  const QString reading = QCoreApplication::translate(kReadings, key.constData());
  return reading.isEmpty() || reading == QLatin1String(key) ? Translated(english) : reading;
}

// The language the names are written in: the catalogue says which, so
// that they sort by its rules whatever the regional settings are.
QLocale NamesLocale() {
  //: the language of this catalogue as a locale name (de, pt_BR, ja): the calendar names sort by its rules
  return QLocale(QCoreApplication::translate("CalendarNames", "en"));
}

}  // namespace

QString CalendarName(const PublicCalendarInfo& info) {
  const std::string country = Translated(info.country).toStdString();
  const std::string region = Translated(info.region).toStdString();
  const std::string pattern =
      QCoreApplication::translate("CalendarNames", "%1 — %2", "a country and one of its regions").toStdString();
  return QString::fromStdString(CalendarDisplayName(country, info.region.empty() ? std::string() : region, pattern));
}

QString HolidayName(const PublicHoliday& holiday) {
  const QString name = Translated("HolidayNames", holiday.name);
  switch (holiday.kind) {
    case HolidayKind::Observed:
      return QCoreApplication::translate("CalendarNames", "%1 (observed)", "a holiday kept on a weekday near it")
          .arg(name);
    case HolidayKind::Substitute:
      return QCoreApplication::translate("CalendarNames", "%1 (substitute day)", "a day off in place of a holiday")
          .arg(name);
    case HolidayKind::Holiday:
      break;
  }
  return name;
}

QString CalendarReading(const PublicCalendarInfo& info) {
  const QString country = Reading(info.country);
  return info.region.empty() ? country : country + QLatin1Char(' ') + Reading(info.region);
}

std::vector<const PublicCalendarInfo*> CalendarsByName() {
  std::vector<const PublicCalendarInfo*> list;
  for (const PublicCalendarInfo& info : PublicCalendars()) list.push_back(&info);
  const QCollator collator(NamesLocale());
  const auto before = [&](const PublicCalendarInfo* a, const PublicCalendarInfo* b) {
    const int country = collator.compare(Reading(a->country), Reading(b->country));
    if (country != 0) return country < 0;
    if (a->region.empty() != b->region.empty()) return a->region.empty();
    return collator.compare(Reading(a->region), Reading(b->region)) < 0;
  };
  std::sort(list.begin(), list.end(), before);
  return list;
}

}  // namespace tolvane
