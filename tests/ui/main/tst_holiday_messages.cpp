// The window's words for holiday files it cannot use, in every language
// it speaks: real faults read from real files, each message naming the
// file, its line in the language's own wording, the quote escaped, and
// no English sentence or placeholder left behind.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "platform/holiday_files.h"
#include "ui/dialogs/holiday_messages.h"

using namespace tolvane;

namespace {

const QStringList kLanguages{"de", "es", "fr", "it", "ja", "pl", "pt_BR", "zh_CN"};

// What the word "line" is in each language's message, as a native reader
// expects it beside the number.
const QMap<QString, QString> kLineWords{{"", "line 15"},   {"de", "Zeile 15"}, {"es", "línea 15"},
                                        {"fr", "ligne 15"}, {"it", "riga 15"},  {"ja", "15 行目"},
                                        {"pl", "wiersz 15"}, {"pt_BR", "linha 15"}, {"zh_CN", "第 15 行"}};

class Catalogue {
 public:
  explicit Catalogue(const QString& language) {
    loaded_ = language.isEmpty() || translator_.load(QStringLiteral(":/i18n/tolvane_%1.qm").arg(language));
    if (!language.isEmpty() && loaded_) QCoreApplication::installTranslator(&translator_);
  }
  ~Catalogue() { QCoreApplication::removeTranslator(&translator_); }
  bool Loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

// Fifteen lines: a calendar whose event begins on line 12 and whose bad
// value is on line 15.
QByteArray BadOnLine15(const QByteArray& property) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//EN\r\nCALSCALE:GREGORIAN\r\nX-WR-CALNAME:h\r\n"
         "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250101\r\nEND:VEVENT\r\n"
         "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250102\r\nEND:VEVENT\r\n"
         "BEGIN:VEVENT\r\nUID:x\r\nSUMMARY:Karfreitag\r\n" +
         property + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

QByteArray ListBadOnLine15(const QByteArray& line) { return QByteArray("2025-01-01\n").repeated(14) + line + "\n"; }

}  // namespace

class TstHolidayMessages : public QObject {
  Q_OBJECT

 private slots:
  void messagesInEachLanguage_data();
  void messagesInEachLanguage();
  void pathsTheSettingsCannotKeep_data();
  void pathsTheSettingsCannotKeep();

 private:
  QTemporaryDir dir_;
};

void TstHolidayMessages::messagesInEachLanguage_data() {
  QTest::addColumn<QByteArray>("contents");  // null: the file is missing
  QTest::addColumn<QString>("quote");        // as the message must show it; "" for none
  QTest::addColumn<bool>("onLine15");
  const QList<std::pair<const char*, std::tuple<QByteArray, QString, bool>>> cases{
      {"no such file", {QByteArray(), "", false}},
      {"UTF-16", {QByteArray("\xFF\xFE" "2\0000\0002\0005\0", 10), "", false}},
      {"UTF-32", {QByteArray("\xFF\xFE\0\0" "2\0\0\0" "0\0\0\0", 12), "", false}},
      {"a list line that is no date", {ListBadOnLine15("15.04.2025"), "15.04.2025", true}},
      {"PNG bytes, escaped", {"\x89PNG\r\n" + QByteArray(13, 'x'), "\\x89PNG", false}},
      {"a terminal's escape, escaped", {ListBadOnLine15("\x1B]0;pwned\x07"), "\\x1B]0;pwned\\x07", true}},
      {"a value libical cannot read", {BadOnLine15("DTSTART;VALUE=DATE:2025-04-18x"), "DTSTART;VALUE=DATE:2025-04-18x", true}},
      {"a property name", {BadOnLine15("X Y:1"), "X Y:1", true}},
      {"a start of no date", {BadOnLine15("DTSTART;VALUE=DATE:20251345"), "DTSTART;VALUE=DATE:20251345", true}},
      {"a rule too frequent",
       {BadOnLine15("DTSTART;VALUE=DATE:20250418\r\nRRULE:FREQ=HOURLY").replace("SUMMARY:Karfreitag\r\n", ""),
        "RRULE:FREQ=HOURLY", true}},
      {"a rule that never matches",
       {BadOnLine15("DTSTART;VALUE=DATE:20250418\r\nRRULE:FREQ=MONTHLY;BYDAY=MO;BYSETPOS=6").replace("SUMMARY:Karfreitag\r\n", ""),
        "RRULE:FREQ=MONTHLY;BYDAY=MO;BYSETPOS=6", true}},
      {"a replaced occurrence of no date",
       {BadOnLine15("RECURRENCE-ID;VALUE=DATE:20251345"), "RECURRENCE-ID;VALUE=DATE:20251345", true}},
      {"this and later occurrences replaced",
       {BadOnLine15("RECURRENCE-ID;RANGE=THISANDFUTURE;VALUE=DATE:20250418"),
        "RECURRENCE-ID;RANGE=THISANDFUTURE;VALUE=DATE:20250418", true}},
      {"a calendar without its end", {QByteArray("BEGIN:VCALENDAR\r\n"), "", false}},
  };
  for (const QString& language : QStringList{""} + kLanguages) {
    for (const auto& [name, row] : cases) {
      QTest::newRow(qPrintable((language.isEmpty() ? "en" : language) + ": " + name))
          << std::get<0>(row) << std::get<1>(row) << std::get<2>(row);
    }
  }
}

// The message a person reads is wholly in the language: it differs from
// the English one, names the file, the line in the language's words and
// the quote as escaped; no %1 is left.
void TstHolidayMessages::messagesInEachLanguage() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, quote);
  QFETCH(bool, onLine15);
  const QString language = QString(QTest::currentDataTag()).section(':', 0, 0).replace("en", "");
  const QString path = dir_.filePath(QStringLiteral("Feiertage 日付.ics"));
  QFile::remove(path);
  if (!contents.isNull()) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
  }
  HolidayDays days;
  const std::optional<HolidayFileError> error = ReadHolidayFile(path.toStdString(), days);
  QVERIFY(error.has_value());
  const QString english = HolidayFileMessage(*error);
  const Catalogue catalogue(language);
  QVERIFY(catalogue.Loaded());
  const QString message = HolidayFileMessage(*error);
  if (!language.isEmpty()) QVERIFY2(message != english, qPrintable(message));
  QVERIFY2(message.startsWith(path), qPrintable(message));
  QVERIFY2(!message.contains("%1") && !message.contains("%2") && !message.contains("%3"), qPrintable(message));
  QCOMPARE(message.contains(kLineWords.value(language)), onLine15);
  if (!quote.isEmpty()) QVERIFY2(message.endsWith(quote), qPrintable(message));
  // No byte a terminal or a window would act on reaches the message.
  for (const QChar c : message) QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7F, qPrintable(message));
  // libical's own English never shows.
  QVERIFY2(!message.contains("Parse error") && !message.contains("Removing"), qPrintable(message));
}

void TstHolidayMessages::pathsTheSettingsCannotKeep_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("shown");  // "" : the path is kept
  QTest::newRow("an ordinary path") << QStringLiteral("/home/jürgen/Feiertage 2025.ics") << QString();
  QTest::newRow("254 bytes") << "/" + QString(253, 'x') << QString();
  QTest::newRow("255 bytes") << "/" + QString(254, 'x') << "/" + QString(254, 'x');
  QTest::newRow("a line break") << QStringLiteral("/tmp/p\nl") << QStringLiteral("/tmp/p\\x0Al");
  QTest::newRow("a carriage return") << QStringLiteral("/tmp/p\rl") << QStringLiteral("/tmp/p\\x0Dl");
  QTest::newRow("a tab") << QStringLiteral("/tmp/p\tl") << QStringLiteral("/tmp/p\\x09l");
  QTest::newRow("a trailing space") << QStringLiteral("/tmp/holidays ") << QStringLiteral("/tmp/holidays ");
}

// A path the stores would cut, split or trim is refused when chosen, with
// a message that shows where it goes wrong; in every language.
void TstHolidayMessages::pathsTheSettingsCannotKeep() {
  QFETCH(QString, path);
  QFETCH(QString, shown);
  const QString english = UnkeptPathMessage(path);
  QCOMPARE(english.isEmpty(), shown.isEmpty());
  if (shown.isEmpty()) return;
  QVERIFY2(english.endsWith("\n" + shown), qPrintable(english));
  for (const QString& language : kLanguages) {
    const Catalogue catalogue(language);
    QVERIFY(catalogue.Loaded());
    const QString message = UnkeptPathMessage(path);
    QVERIFY2(message != english && message.endsWith("\n" + shown), qPrintable(language + ": " + message));
  }
}

QTEST_MAIN(TstHolidayMessages)
#include "tst_holiday_messages.moc"
