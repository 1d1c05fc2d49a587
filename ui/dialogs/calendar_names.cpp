#include "ui/dialogs/calendar_names.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace tolvane {
namespace {

// The English names of the tables are the catalogue's keys; lupdate finds
// them here, translate() looks them up at run time.
[[maybe_unused]] constexpr const char* kCountryNames[] = {
    QT_TRANSLATE_NOOP("CalendarNames", "Australia"),    QT_TRANSLATE_NOOP("CalendarNames", "Austria"),
    QT_TRANSLATE_NOOP("CalendarNames", "Belgium"),      QT_TRANSLATE_NOOP("CalendarNames", "Brazil"),
    QT_TRANSLATE_NOOP("CalendarNames", "Canada"),       QT_TRANSLATE_NOOP("CalendarNames", "Czechia"),
    QT_TRANSLATE_NOOP("CalendarNames", "Denmark"),      QT_TRANSLATE_NOOP("CalendarNames", "Finland"),
    QT_TRANSLATE_NOOP("CalendarNames", "France"),       QT_TRANSLATE_NOOP("CalendarNames", "Germany"),
    QT_TRANSLATE_NOOP("CalendarNames", "Ireland"),      QT_TRANSLATE_NOOP("CalendarNames", "Italy"),
    QT_TRANSLATE_NOOP("CalendarNames", "Japan"),        QT_TRANSLATE_NOOP("CalendarNames", "Luxembourg"),
    QT_TRANSLATE_NOOP("CalendarNames", "Mexico"),       QT_TRANSLATE_NOOP("CalendarNames", "Netherlands"),
    QT_TRANSLATE_NOOP("CalendarNames", "New Zealand"),  QT_TRANSLATE_NOOP("CalendarNames", "Norway"),
    QT_TRANSLATE_NOOP("CalendarNames", "Poland"),       QT_TRANSLATE_NOOP("CalendarNames", "Portugal"),
    QT_TRANSLATE_NOOP("CalendarNames", "Spain"),        QT_TRANSLATE_NOOP("CalendarNames", "Sweden"),
    QT_TRANSLATE_NOOP("CalendarNames", "United Kingdom"), QT_TRANSLATE_NOOP("CalendarNames", "United States"),
};
[[maybe_unused]] constexpr const char* kRegionNames[] = {
    QT_TRANSLATE_NOOP("CalendarNames", "Baden-Württemberg"),      QT_TRANSLATE_NOOP("CalendarNames", "Bavaria"),
    QT_TRANSLATE_NOOP("CalendarNames", "Berlin"),                 QT_TRANSLATE_NOOP("CalendarNames", "Brandenburg"),
    QT_TRANSLATE_NOOP("CalendarNames", "Bremen"),                 QT_TRANSLATE_NOOP("CalendarNames", "Hamburg"),
    QT_TRANSLATE_NOOP("CalendarNames", "Hesse"),                  QT_TRANSLATE_NOOP("CalendarNames", "Lower Saxony"),
    QT_TRANSLATE_NOOP("CalendarNames", "Mecklenburg-Vorpommern"), QT_TRANSLATE_NOOP("CalendarNames", "North Rhine-Westphalia"),
    QT_TRANSLATE_NOOP("CalendarNames", "Rhineland-Palatinate"),   QT_TRANSLATE_NOOP("CalendarNames", "Saarland"),
    QT_TRANSLATE_NOOP("CalendarNames", "Saxony"),                 QT_TRANSLATE_NOOP("CalendarNames", "Saxony-Anhalt"),
    QT_TRANSLATE_NOOP("CalendarNames", "Schleswig-Holstein"),     QT_TRANSLATE_NOOP("CalendarNames", "Thuringia"),
    QT_TRANSLATE_NOOP("CalendarNames", "Alsace-Moselle"),         QT_TRANSLATE_NOOP("CalendarNames", "England and Wales"),
    QT_TRANSLATE_NOOP("CalendarNames", "Northern Ireland"),       QT_TRANSLATE_NOOP("CalendarNames", "Scotland"),
};

// How each name is read, for sorting: a translator gives it where the
// name's own letters would sort it wrongly (日本 is read にほん, and sorts
// there among the kana), and leaves it empty where they sort it right.
// The translator's note is on the first; every reading is in the context
// "CalendarReadings", beside the names of "CalendarNames".
constexpr const char* kReadings = "CalendarReadings";
[[maybe_unused]] constexpr const char* kCountryReadings[] = {
    //: how the name is read, for sorting: kana for a name in kanji (日本: にほん); empty where the name itself sorts right
    QT_TRANSLATE_NOOP("CalendarReadings", "Australia"),    QT_TRANSLATE_NOOP("CalendarReadings", "Austria"),
    QT_TRANSLATE_NOOP("CalendarReadings", "Belgium"),      QT_TRANSLATE_NOOP("CalendarReadings", "Brazil"),
    QT_TRANSLATE_NOOP("CalendarReadings", "Canada"),       QT_TRANSLATE_NOOP("CalendarReadings", "Czechia"),
    QT_TRANSLATE_NOOP("CalendarReadings", "Denmark"),      QT_TRANSLATE_NOOP("CalendarReadings", "Finland"),
    QT_TRANSLATE_NOOP("CalendarReadings", "France"),       QT_TRANSLATE_NOOP("CalendarReadings", "Germany"),
    QT_TRANSLATE_NOOP("CalendarReadings", "Ireland"),      QT_TRANSLATE_NOOP("CalendarReadings", "Italy"),
    QT_TRANSLATE_NOOP("CalendarReadings", "Japan"),        QT_TRANSLATE_NOOP("CalendarReadings", "Luxembourg"),
    QT_TRANSLATE_NOOP("CalendarReadings", "Mexico"),       QT_TRANSLATE_NOOP("CalendarReadings", "Netherlands"),
    QT_TRANSLATE_NOOP("CalendarReadings", "New Zealand"),  QT_TRANSLATE_NOOP("CalendarReadings", "Norway"),
    QT_TRANSLATE_NOOP("CalendarReadings", "Poland"),       QT_TRANSLATE_NOOP("CalendarReadings", "Portugal"),
    QT_TRANSLATE_NOOP("CalendarReadings", "Spain"),        QT_TRANSLATE_NOOP("CalendarReadings", "Sweden"),
    QT_TRANSLATE_NOOP("CalendarReadings", "United Kingdom"), QT_TRANSLATE_NOOP("CalendarReadings", "United States"),
};
[[maybe_unused]] constexpr const char* kRegionReadings[] = {
    QT_TRANSLATE_NOOP("CalendarReadings", "Baden-Württemberg"),      QT_TRANSLATE_NOOP("CalendarReadings", "Bavaria"),
    QT_TRANSLATE_NOOP("CalendarReadings", "Berlin"),                 QT_TRANSLATE_NOOP("CalendarReadings", "Brandenburg"),
    QT_TRANSLATE_NOOP("CalendarReadings", "Bremen"),                 QT_TRANSLATE_NOOP("CalendarReadings", "Hamburg"),
    QT_TRANSLATE_NOOP("CalendarReadings", "Hesse"),                  QT_TRANSLATE_NOOP("CalendarReadings", "Lower Saxony"),
    QT_TRANSLATE_NOOP("CalendarReadings", "Mecklenburg-Vorpommern"), QT_TRANSLATE_NOOP("CalendarReadings", "North Rhine-Westphalia"),
    QT_TRANSLATE_NOOP("CalendarReadings", "Rhineland-Palatinate"),   QT_TRANSLATE_NOOP("CalendarReadings", "Saarland"),
    QT_TRANSLATE_NOOP("CalendarReadings", "Saxony"),                 QT_TRANSLATE_NOOP("CalendarReadings", "Saxony-Anhalt"),
    QT_TRANSLATE_NOOP("CalendarReadings", "Schleswig-Holstein"),     QT_TRANSLATE_NOOP("CalendarReadings", "Thuringia"),
    QT_TRANSLATE_NOOP("CalendarReadings", "Alsace-Moselle"),         QT_TRANSLATE_NOOP("CalendarReadings", "England and Wales"),
    QT_TRANSLATE_NOOP("CalendarReadings", "Northern Ireland"),       QT_TRANSLATE_NOOP("CalendarReadings", "Scotland"),
};

QString Translated(std::string_view english) {
  const QByteArray key(english.data(), static_cast<qsizetype>(english.size()));
  return QCoreApplication::translate("CalendarNames", key.constData());
}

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
  const QString country = Translated(info.country);
  if (info.region.empty()) return country;
  return QCoreApplication::translate("CalendarNames", "%1 — %2", "a country and one of its regions")
      .arg(country, Translated(info.region));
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
