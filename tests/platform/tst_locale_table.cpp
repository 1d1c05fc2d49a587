// tolvane-calc's compiled-in locale table against the window's adapter:
// for every locale Qt knows, under the names a user writes for it, and
// for the environment variables a system sets, the table gives field by
// field what the adapter gives from QLocale.
#include <QtTest>

#include <optional>
#include <string>

#include "cli/locale_table.h"
#include "platform/regional_locale.h"

using namespace tolvane;

namespace {

// The first field that differs, or an empty text.
std::string Difference(const Regional& a, const Regional& b) {
  // Fields are compared in this fixed order and only the first difference is named; the order is
  // reported by its name alone, while the patterns show both values, the table's first, as
  // Mismatch passes it.
  if (a.order != b.order) return "order";
  if (a.shortDatePattern != b.shortDatePattern) return "short pattern " + a.shortDatePattern + " / " + b.shortDatePattern;
  if (a.longDatePattern != b.longDatePattern) return "long pattern " + a.longDatePattern + " / " + b.longDatePattern;
  if (a.monthNames != b.monthNames) return "month names";
  if (a.monthAbbrevs != b.monthAbbrevs) return "month abbreviations";
  if (a.dayNames != b.dayNames) return "weekday names";
  if (a.dayAbbrevs != b.dayAbbrevs) return "weekday abbreviations";
  if (a.amText != b.amText || a.pmText != b.pmText) return "AM/PM texts";
  if (a.decimalSeparator != b.decimalSeparator) return "decimal separator";
  // The empty text stands for "no difference", which every caller tests with empty().
  return {};
}

// Why the table's answer for a name differs from the adapter's, or an
// empty text.
std::string Mismatch(const QString& name) {
  const std::string utf8 = name.toStdString();
  // Both lookups get the same UTF-8 bytes, so a name unknown to both, as in the "unknown language"
  // row, counts as agreement.
  const std::optional<Regional> table = cli::RegionalForName(utf8);
  const std::optional<Regional> adapter = RegionalForName(utf8);
  if (!table && !adapter) return {};
  if (!table || !adapter) return utf8 + (table ? ": only the table knows it" : ": only the adapter knows it");
  const std::string field = Difference(*table, *adapter);
  // A differing name comes back as "name: field", e.g. "de_CH: month names".
  return field.empty() ? field : utf8 + ": " + field;
}

// Checks every name; reports the first few that differ.
void CheckNames(const QStringList& names) {
  QStringList faults;
  for (const QString& name : names) {
    if (const std::string fault = Mismatch(name); !fault.empty()) faults << QString::fromStdString(fault);
  }
  // The count covers every differing name, but the message shows only the first five.
  QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " differ: " + faults.mid(0, 5).join("; ")));
}

QList<QLocale> AllLocales() {
  // The Any values match every locale in Qt's data, so each test walks the full list.
  return QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
}

// Every code Qt reads for a language: two letters, and three of each kind.
QStringList LanguageCodes(QLocale::Language language) {
  QStringList codes;
  // A language may lack some kind of code, which gives an empty text, and two kinds may share one
  // code, which is listed once, so the codes for a language never repeat.
  for (const auto type : {QLocale::ISO639Part1, QLocale::ISO639Part2B, QLocale::ISO639Part2T, QLocale::ISO639Part3}) {
    const QString code = QLocale::languageToCode(language, type);
    if (!code.isEmpty() && !codes.contains(code)) codes << code;
  }
  return codes;
}

void SetVariable(const char* name, const QString& value) {
  // A null QString unsets the variable; any other value, an empty one included, is set as its
  // UTF-8 bytes.
  if (value.isNull()) qunsetenv(name);
  else qputenv(name, value.toUtf8());
}

}  // namespace

class TstLocaleTable : public QObject {
  Q_OBJECT

 private slots:
  void everyLocaleByItsNames();
  void everyLanguageCodeWithEveryTerritory();
  void everyLanguageWithEveryScript();
  void namesAsUsersWriteThem_data();
  void namesAsUsersWriteThem();
  void environment_data();
  void environment();
};

// name(), the BCP 47 name, the name with a codeset and modifier, and the
// language with its script and territory spelled out.
void TstLocaleTable::everyLocaleByItsNames() {
  QStringList names;
  for (const QLocale& locale : AllLocales()) {
    const QString language = QLocale::languageToCode(locale.language());
    const QString script = QLocale::scriptToCode(locale.script());
    const QString territory = QLocale::territoryToCode(locale.territory());
    // Eight names per locale, so more than 4000 names needs more than 500 locales; a name can come
    // up again for another locale of the same language and is then checked again.
    names << locale.name() << locale.bcp47Name() << locale.name() + ".UTF-8" << locale.name() + ".UTF-8@euro"
          << language << language + "_" + script << language + "_" + script + "_" + territory
          << language + "_" + territory;
  }
  QVERIFY(names.size() > 4000);
  CheckNames(names);
}

// Pairs no locale has (de_US) fall back as Qt's lookup does.
void TstLocaleTable::everyLanguageCodeWithEveryTerritory() {
  // A set, since many locales share one language and each language should give its list of codes
  // only once.
  QSet<QLocale::Language> languages;
  for (const QLocale& locale : AllLocales()) languages.insert(locale.language());
  QStringList territories;
  // Counting from 1 skips AnyTerritory, the enum's 0; codes are taken for every territory Qt
  // names, most of them never paired with a given language.
  for (int t = 1; t <= QLocale::LastTerritory; ++t) territories << QLocale::territoryToCode(QLocale::Territory(t));
  QStringList names;
  for (const QLocale::Language language : languages) {
    for (const QString& code : LanguageCodes(language)) {
      // Each code of the language gets every territory, so the fallback is checked for the
      // three-letter codes as well as the two-letter one.
      for (const QString& territory : territories) names << code + "_" + territory;
    }
  }
  CheckNames(names);
}

// Each language code meets every script, alone and with the territories DE and CN, so the table
// must answer as the adapter does for scripts the language never uses.
void TstLocaleTable::everyLanguageWithEveryScript() {
  QSet<QString> languages;
  for (const QLocale& locale : AllLocales()) languages.insert(QLocale::languageToCode(locale.language()));
  QStringList names;
  for (const QString& language : languages) {
    // Starting at 1 skips AnyScript, the enum's 0.
    for (int s = 1; s <= QLocale::LastScript; ++s) {
      const QString script = QLocale::scriptToCode(QLocale::Script(s));
      names << language + "_" + script << language + "_" + script + "_DE" << language + "_" + script + "_CN";
    }
  }
  CheckNames(names);
}

// known is what the table alone answers; each row also requires the adapter to agree through
// Mismatch, for unknown names too.
void TstLocaleTable::namesAsUsersWriteThem_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("known");
  QTest::newRow("language and territory") << "de_CH" << true;
  QTest::newRow("hyphen") << "de-CH" << true;
  QTest::newRow("codeset") << "ja_JP.UTF-8" << true;
  QTest::newRow("codeset and modifier") << "de_DE.ISO-8859-15@euro" << true;
  QTest::newRow("modifier only") << "sr_RS@latin" << true;
  QTest::newRow("letter case") << "DE_de" << true;
  QTest::newRow("three-letter code") << "deu_AT" << true;
  QTest::newRow("bibliographic code") << "ger" << true;
  QTest::newRow("region number") << "es_419" << true;
  QTest::newRow("script and territory") << "zh_Hant_HK" << true;
  QTest::newRow("script in lower case") << "sr_latn_RS" << true;
  QTest::newRow("unknown territory") << "de_XX" << true;
  QTest::newRow("unknown script") << "de_Zzzz_AT" << true;
  QTest::newRow("doubled separator") << "de__AT" << true;
  QTest::newRow("trailing part") << "en_US_POSIX" << true;
  QTest::newRow("C") << "C" << true;
  QTest::newRow("C with codeset") << "C.UTF-8" << true;
  QTest::newRow("POSIX") << "POSIX" << true;
  // Only the upper-case C is known; a leading blank or a plain word further down is not known
  // either.
  QTest::newRow("lower-case c") << "c" << false;
  QTest::newRow("unknown language") << "xx_DE" << false;
  QTest::newRow("empty") << "" << false;
  QTest::newRow("leading blank") << " de" << false;
  QTest::newRow("a word") << "german" << false;
}

void TstLocaleTable::namesAsUsersWriteThem() {
  QFETCH(QString, name);
  QFETCH(bool, known);
  QCOMPARE(cli::RegionalForName(name.toStdString()).has_value(), known);
  const std::string fault = Mismatch(name);
  QVERIFY2(fault.empty(), fault.c_str());
}

// Both read LC_ALL, LC_TIME, LC_NUMERIC and LANG from this process.
void TstLocaleTable::environment_data() {
  QTest::addColumn<QString>("all");
  QTest::addColumn<QString>("time");
  QTest::addColumn<QString>("numeric");
  QTest::addColumn<QString>("lang");
  // A null QString makes SetVariable unset that variable.
  const QString unset;
  QTest::newRow("nothing set") << unset << unset << unset << unset;
  QTest::newRow("LANG alone") << unset << unset << unset << "fr_FR.UTF-8";
  QTest::newRow("LC_TIME over LANG") << unset << "en_GB.UTF-8" << unset << "C.UTF-8";
  QTest::newRow("LC_NUMERIC over LANG") << unset << unset << "de_DE.UTF-8" << "en_US.UTF-8";
  QTest::newRow("LC_ALL over the rest") << "fi_FI.UTF-8" << "en_GB.UTF-8" << "en_US.UTF-8" << "de_DE.UTF-8";
  QTest::newRow("empty LC_ALL is unset") << "" << "ja_JP.UTF-8" << unset << "de_DE.UTF-8";
  QTest::newRow("unknown locale") << unset << unset << unset << "xx_YY.UTF-8";
  QTest::newRow("unknown numbers") << unset << "de_DE" << "xx_YY" << unset;
}

void TstLocaleTable::environment() {
  QFETCH(QString, all);
  QFETCH(QString, time);
  QFETCH(QString, numeric);
  QFETCH(QString, lang);
#ifdef Q_OS_WIN
  // Only rows that set some variable are skipped, so "nothing set" still compares both sides on
  // Windows.
  if (!all.isNull() || !time.isNull() || !numeric.isNull() || !lang.isNull()) {
    QSKIP("on Windows the window takes its locale from the user's regional settings, not from these variables");
  }
#endif
  // All four are set or unset on every row, so no value from an earlier row reaches the next.
  SetVariable("LC_ALL", all);
  SetVariable("LC_TIME", time);
  SetVariable("LC_NUMERIC", numeric);
  SetVariable("LANG", lang);
  // Both sides read the environment as it now stands; the table's answer comes first in any
  // reported pattern.
  const std::string field = Difference(cli::EnvironmentRegional(), SystemRegional());
  QVERIFY2(field.empty(), field.c_str());
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TstLocaleTable)
#include "tst_locale_table.moc"
