#include "ui/dialogs/calendar_names.h"

#include <QCollator>
#include <QCoreApplication>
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

QString Translated(std::string_view english) {
  const QByteArray key(english.data(), static_cast<qsizetype>(english.size()));
  return QCoreApplication::translate("CalendarNames", key.constData());
}

}  // namespace

QString CalendarName(const PublicCalendarInfo& info) {
  const QString country = Translated(info.country);
  if (info.region.empty()) return country;
  return QCoreApplication::translate("CalendarNames", "%1 — %2", "a country and one of its regions")
      .arg(country, Translated(info.region));
}

std::vector<const PublicCalendarInfo*> CalendarsByName() {
  std::vector<const PublicCalendarInfo*> list;
  for (const PublicCalendarInfo& info : PublicCalendars()) list.push_back(&info);
  QCollator collator;
  const auto before = [&](const PublicCalendarInfo* a, const PublicCalendarInfo* b) {
    const int country = collator.compare(Translated(a->country), Translated(b->country));
    if (country != 0) return country < 0;
    if (a->region.empty() != b->region.empty()) return a->region.empty();
    return collator.compare(Translated(a->region), Translated(b->region)) < 0;
  };
  std::sort(list.begin(), list.end(), before);
  return list;
}

}  // namespace tolvane
