// Fills Regional from a QLocale: Qt's date patterns use the same letters
// d, M and y and the same quoting as ours, so they need only a little
// conversion; names and texts are copied as UTF-8.
#include "platform/regional_locale.h"

#include <QLocale>

#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <string>
#include <string_view>

namespace tolvane {

namespace {

// Directional marks some locales put around separators; they carry no
// meaning in a plain-text date and would keep it from reading back.
bool IsDirectionalMark(QChar c) { return c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C); }

// Copies a quoted literal from its opening quote to its closing one
// (or to the end); returns the index after it.
qsizetype CopyQuoted(const QString& pattern, qsizetype i, QString& out) {
  out += pattern[i++];
  while (i < pattern.size()) {
    out += pattern[i];
    if (pattern[i++] == QLatin1Char('\'')) break;
  }
  return i;
}

// Qt's pattern in our letters: day and month runs of at most four, a
// year run of one or two letters widened to four when fourDigitYear is
// set (and a run of three or more always four), directional marks dropped.
std::string ConvertPattern(const QString& pattern, bool fourDigitYear) {
  QString out;
  qsizetype i = 0;
  while (i < pattern.size()) {
    const QChar c = pattern[i];
    if (c == QLatin1Char('\'')) {
      i = CopyQuoted(pattern, i, out);
      continue;
    }
    if (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) {
      qsizetype run = 1;
      while (i + run < pattern.size() && pattern[i + run] == c) ++run;
      i += run;
      if (c == QLatin1Char('y')) run = (fourDigitYear || run > 2) ? 4 : 2;
      out += QString(qMin<qsizetype>(run, 4), c);
      continue;
    }
    if (!IsDirectionalMark(c)) out += c;
    ++i;
  }
  return out.toStdString();
}

// The order of the first day, month and year number fields of a pattern;
// quoted text and weekday names (ddd, dddd) are skipped. Month first when
// the pattern shows no such order.
DateOrder OrderOf(std::string_view pattern) {
  bool quoted = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '\'') quoted = !quoted;
    if (quoted) continue;
    if (c == 'y') return DateOrder::YearMonthDay;
    if (c == 'M') return DateOrder::MonthDayYear;
    if (c == 'd' && pattern.substr(i, 3) != "ddd") return DateOrder::DayMonthYear;
    while (c == 'd' && i + 1 < pattern.size() && pattern[i + 1] == 'd') ++i;
  }
  return DateOrder::MonthDayYear;
}

bool IsReadableGap(std::string_view gap) {
  if (gap.empty() || (gap[0] != '/' && gap[0] != '-' && gap[0] != '.')) return false;
  return gap.find_first_not_of(' ', 1) == std::string_view::npos;
}

// Splits a pattern into its day, month and year fields and the text
// between them; false unless there are exactly three numeric fields.
bool SplitNumericPattern(std::string_view pattern, std::string_view (&fields)[3], std::string_view (&gaps)[3]) {
  int n = 0;
  std::size_t gapStart = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == '\'') quoted = !quoted;
    if (quoted || (c != 'd' && c != 'M' && c != 'y')) {
      ++i;
      continue;
    }
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    if (n == 3 || (c != 'y' && run > 2)) return false;
    if (n > 0) gaps[n - 1] = pattern.substr(gapStart, i - gapStart);
    fields[n++] = pattern.substr(i, run);
    i += run;
    gapStart = i;
  }
  if (n != 3) return false;
  gaps[2] = pattern.substr(gapStart);
  return true;
}

// A numeric short date must read back as the date it shows, so its
// separators are kept only when the reader takes them ('/', '-' or '.',
// perhaps followed by blanks); another gap gets the pattern's readable
// separator, text before the first field is dropped, and text after the
// last one is kept only as a closing full stop ("d.MM.yyyy 'г'." gives
// "d.MM.yyyy", "dd/MM yyyy" gives "dd/MM/yyyy").
std::string ReadableShortPattern(const std::string& pattern) {
  std::string_view fields[3];
  std::string_view gaps[3];
  if (!SplitNumericPattern(pattern, fields, gaps)) return pattern;
  std::string_view fallback = "/";
  for (int k = 0; k < 2; ++k) {
    if (IsReadableGap(gaps[k])) {
      fallback = gaps[k];
      break;
    }
  }
  std::string out;
  for (int k = 0; k < 2; ++k) {
    out.append(fields[k]);
    out.append(IsReadableGap(gaps[k]) ? gaps[k] : fallback);
  }
  out.append(fields[2]);
  if (!gaps[2].empty() && gaps[2][0] == '.') out.push_back('.');
  return out;
}

// The C and POSIX locales write numbers as US English does.
std::string DecimalSeparatorOf(const QLocale& locale) {
  if (locale.language() == QLocale::C) return Regional{}.decimalSeparator;
  return locale.decimalPoint().toStdString();
}

}  // namespace

Regional RegionalFromLocale(const QLocale& locale) {
  if (locale.language() == QLocale::C) return Regional{};
  Regional r;
  r.shortDatePattern = ReadableShortPattern(ConvertPattern(locale.dateFormat(QLocale::ShortFormat), true));
  r.longDatePattern = ConvertPattern(locale.dateFormat(QLocale::LongFormat), false);
  r.order = OrderOf(r.shortDatePattern);
  for (int m = 1; m <= 12; ++m) {
    r.monthNames[m - 1] = locale.monthName(m, QLocale::LongFormat).toStdString();
    r.monthAbbrevs[m - 1] = locale.monthName(m, QLocale::ShortFormat).toStdString();
  }
  for (int d = 1; d <= 7; ++d) {  // Qt counts from Monday (1) to Sunday (7)
    r.dayNames[d % 7] = locale.dayName(d, QLocale::LongFormat).toStdString();
    r.dayAbbrevs[d % 7] = locale.dayName(d, QLocale::ShortFormat).toStdString();
  }
  r.amText = locale.amText().toStdString();
  r.pmText = locale.pmText().toStdString();
  r.decimalSeparator = DecimalSeparatorOf(locale);
  return r;
}

#ifdef Q_OS_UNIX
namespace {

// The locale of a category as the C library chooses it: the first of the
// variables that is set, without its codeset and modifier
// ("de_DE.UTF-8@euro" is de_DE); the C locale when none is set.
QLocale CategoryLocale(std::initializer_list<const char*> variables) {
  for (const char* variable : variables) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty()) return QLocale(value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0));
  }
  return QLocale::c();
}

}  // namespace

// Dates follow the time locale and the decimal separator the numbers'
// locale, each on its own: either may differ from the language of the
// rest of the system (LANG=C.UTF-8 with LC_TIME=en_GB.UTF-8 writes dates
// day first, LC_NUMERIC=de_DE.UTF-8 alone makes the comma the separator).
// Qt's system locale is not asked: it takes its language from
// LC_MESSAGES.
Regional SystemRegional() {
  Regional r = RegionalFromLocale(CategoryLocale({"LC_ALL", "LC_TIME", "LANG"}));
  r.decimalSeparator = DecimalSeparatorOf(CategoryLocale({"LC_ALL", "LC_NUMERIC", "LANG"}));
  return r;
}
#else
Regional SystemRegional() { return RegionalFromLocale(QLocale::system()); }
#endif

std::optional<Regional> RegionalForName(std::string_view localeName) {
  const QLocale locale(QString::fromUtf8(localeName.data(), static_cast<qsizetype>(localeName.size())));
  const std::string_view base = localeName.substr(0, localeName.find_first_of(".@"));
  const bool asksForC = base == "C" || base == "POSIX";
  if (locale.language() == QLocale::C && !asksForC) return std::nullopt;
  return RegionalFromLocale(locale);
}

}  // namespace tolvane
