// Shared by the calendar, date text and date format tests: regional
// settings of a few kinds of locale, and dates written in the tables.
#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string>

#include "core/calendar.h"
#include "core/regional.h"

namespace tolvane::test {

// The texts are assigned as std::string values: assigning a literal into a
// string that holds one already, GCC 12 at -O3 warns of an overlap that
// cannot happen.
inline Regional German() {
  using namespace std::string_literals;
  Regional r;
  r.order = DateOrder::DayMonthYear;
  r.shortDatePattern = "dd.MM.yyyy"s;
  r.longDatePattern = "dddd, d. MMMM yyyy"s;
  r.monthNames = {"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                  "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  r.monthAbbrevs = {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."};
  r.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
  r.dayAbbrevs = {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."};
  r.amText = "vorm."s;
  r.pmText = "nachm."s;
  r.decimalSeparator = ","s;
  return r;
}

// French names: the first three letters "jui" fit both June and July.
inline Regional French() {
  Regional r = German();
  r.shortDatePattern = "dd/MM/yyyy";
  r.monthNames = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                  "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  r.monthAbbrevs = {"janv.", "févr.", "mars", "avr.", "mai",  "juin",
                    "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
  return r;
}

// Month names in the form Russian dates use, in lower case.
inline Regional Russian() {
  Regional r = German();
  r.monthNames = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                  "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
  r.monthAbbrevs = {"янв.", "февр.", "мар.",  "апр.", "мая",   "июн.",
                    "июл.", "авг.",  "сент.", "окт.", "нояб.", "дек."};
  return r;
}

inline Regional YearFirst() {
  Regional r;
  r.order = DateOrder::YearMonthDay;
  r.shortDatePattern = "yyyy/MM/dd";
  return r;
}

inline Regional ByName(const QByteArray& name) {
  if (name == "de") return German();
  if (name == "fr") return French();
  if (name == "ru") return Russian();
  if (name == "ymd") return YearFirst();
  return Regional{};
}

inline DateTime At(int y, unsigned m, unsigned d, int h = 0, int mi = 0, int s = 0) {
  const auto dt = MakeDateTime(y, m, d, h, mi, s);
  if (!dt) qFatal("fixture date %d-%u-%u is invalid", y, m, d);
  return *dt;
}

// Dates as "y-m-d h:mi:s" texts in the tables; an empty result is a failure.
inline DateTime ParseFixture(const QString& s) {
  const QStringList parts = s.split(QRegularExpression("[- :]"));
  if (parts.size() != 6) qFatal("bad fixture %s", qPrintable(s));
  return At(parts[0].toInt(), parts[1].toUInt(), parts[2].toUInt(), parts[3].toInt(), parts[4].toInt(),
            parts[5].toInt());
}

// The current year handed to the date readers.
inline constexpr int kCurrentYear = 2024;

}  // namespace tolvane::test
