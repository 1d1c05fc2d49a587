// LoadSettings, SaveSettings and the registry value helpers, on an
// in-memory registry that records its calls, on the file hive and on the
// INI file, each in a temporary folder.
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "platform/registry_file.h"
#include "platform/settings_store.h"
#include "tests/platform/store_fixtures.h"

using namespace std::chrono;
using namespace tolvane;
using namespace tolvane::test;

namespace {

// Which RegistryApi the fixture's SettingsEnv uses: the in-memory FakeRegistry, the RegistryFile
// hive, or the hive with UseIni set so that settings go to the INI file.
enum class Store { Fake, Hive, Ini };

// The fixed today for every fixture unless a test passes its own clock; with no regional order set
// it formats as 03-05-2024.
constexpr year_month_day kToday{year{2024}, March, day{5}};
// A std::string copy of kRegistryPath, the key path that the fake's log and Data lookups use.
const std::string kRegPath = kRegistryPath;

// One store in a fresh temporary folder, with a settings record that
// points at it.
class StoreFixture {
 public:
  // env keeps references to fake or hive_, to sink and to the clock; fake and sink are declared
  // before env, so they are built before it and outlive it.
  explicit StoreFixture(Store store, TodayFn today = [] { return kToday; })
      : hive_(dir_.path().toStdString() + "/config/tolvane/user.reg"),
        env{store == Store::Fake ? static_cast<RegistryApi&>(fake) : hive_, sink, std::move(today)} {
    // These two fields choose the store and place its file, so Fresh and roundTrip copy just these
    // two onto any other record they load or save.
    settings.UseIni = store == Store::Ini;
    settings.AppDir = dir_.path().toStdString() + "/";
  }
  // Loads into a fresh record rather than into settings, so a test sees only what the store holds
  // and not values it set beforehand.
  Settings Loaded() {
    Settings loaded = Fresh();
    LoadSettings(loaded, env);
    return loaded;
  }
  // Every field other than the two store fields keeps its default, which the tests that check
  // defaults rely on.
  Settings Fresh() const {
    Settings fresh;
    fresh.UseIni = settings.UseIni;
    fresh.AppDir = settings.AppDir;
    return fresh;
  }
  QString IniPath() const { return dir_.path() + "/tolvane.ini"; }
  QString HivePath() const { return QString::fromStdString(hive_.HivePath()); }
  QString Folder() const { return dir_.path(); }
  // Writes the store's file by hand with one key's line.
  void PutIniLine(const QByteArray& line) { QVERIFY(WriteAll(IniPath(), "[Tolvane]\n" + line + "\n")); }
  // Replaces the whole hive with one key section in REGEDIT4 text; a caller may pass several value
  // lines joined by newlines.
  void PutHiveLine(const QByteArray& line) {
    QVERIFY(WriteAll(HivePath(), "REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Marrok Software\\Tolvane]\n" +
                                     line + "\n"));
  }

 private:
  // Declared before hive_ because hive_ is built from its path; the folder and all its files are
  // removed with the fixture.
  QTemporaryDir dir_;
  RegistryFile hive_;

 public:
  FakeRegistry fake;
  RecordingSink sink;
  SettingsEnv env;
  Settings settings;
};

// The text setting a test row names by its key.
std::string& TextField(Settings& settings, const QByteArray& key) {
  // Any other key must be a holiday-file key ending in a digit from 1 up to the array size:
  // BizHolidays2 gives '2' - '1', index 1.
  if (key == "interval") return settings.interval;
  return settings.bizHolidays[static_cast<std::size_t>(key.back() - '1')];
}

// Adds one row for each file store, registry and ini, with the suffix after the name; callers that
// want the in-memory registry add its row themselves.
void AddStoreRows(const char* suffix) {
  QTest::addRow("registry%s", suffix) << Store::Hive;
  QTest::addRow("ini%s", suffix) << Store::Ini;
}

}  // namespace

// addColumn and QFETCH need these types registered with the meta-type system.
Q_DECLARE_METATYPE(Store)
Q_DECLARE_METATYPE(Settings)
Q_DECLARE_METATYPE(std::string)

class TstSettingsStore : public QObject {
  Q_OBJECT

 private slots:
  void calendarRoundTrip_data();
  void calendarRoundTrip();
  void olderStoreLoadsPlainWeek_data();
  void olderStoreLoadsPlainWeek();
  void firstRunGivesDefaults_data();
  void firstRunGivesDefaults();
  void todayIsTakenForEachKey();
  void defaultDatesInTheRegionalOrder_data();
  void defaultDatesInTheRegionalOrder();
  void roundTrip_data();
  void roundTrip();
  void emptyTextAndNone_data();
  void emptyTextAndNone();
  void registryReadLimit_data();
  void registryReadLimit();
  void iniReadLimit_data();
  void iniReadLimit();
  void unreadValueKeptUntilChanged_data();
  void unreadValueKeptUntilChanged();
  void wholeNumberTexts_data();
  void wholeNumberTexts();
  void zeroByteValue_data();
  void zeroByteValue();
  void unusableRegistry();
  void faultMessageText_data();
  void faultMessageText();
  void writeOrderAndFlush();
  void setRegvalueResults_data();
  void setRegvalueResults();
  void faultySaveOfOneKeyStopsNoOther();
  void interruptedSaveKeepsPreviousFile_data();
  void interruptedSaveKeepsPreviousFile();
};

void TstSettingsStore::firstRunGivesDefaults_data() {
  QTest::addColumn<Store>("store");
  QTest::newRow("registry in memory") << Store::Fake;
  AddStoreRows("");
}

void TstSettingsStore::firstRunGivesDefaults() {
  QFETCH(Store, store);
  StoreFixture fixture(store);
  Settings loaded = fixture.Fresh();
  loaded.DefDate = 1;  // every key is loaded, not just left alone
  loaded.ClipCopy = -1;
  LoadSettings(loaded, fixture.env);
  // With no regional order set, the date defaults are today in month-day-year order: March 5, 2024
  // gives 03-05-2024.
  QCOMPARE(loaded.initDate, std::string("03-05-2024"));
  QCOMPARE(loaded.endDate, std::string("03-05-2024"));
  QCOMPARE(loaded.interval, std::string("1"));
  QCOMPARE(loaded.increment, std::string("0"));
  QCOMPARE(loaded.DefDate, 0);
  QCOMPARE(loaded.iDateFormat, 0);
  QCOMPARE(loaded.ClipCopy, 0);
  QCOMPARE(loaded.intMode, 0);
  // A store with no keys at all is no fault, so nothing is shown.
  QVERIFY(fixture.sink.shown.empty());
}

void TstSettingsStore::todayIsTakenForEachKey() {
  // The clock passes midnight between reading initDate and endDate.
  int calls = 0;
  // Each call to the clock returns one day later than the call before it: the first call gives
  // March 5 and the second March 6.
  StoreFixture fixture(Store::Fake, [&calls] { return year_month_day{sys_days{kToday} + days{calls++}}; });
  const Settings loaded = fixture.Loaded();
  // initDate got the first call and endDate the second, so today is asked once for each defaulted
  // key, in that order, not once for the whole load.
  QCOMPARE(loaded.initDate, std::string("03-05-2024"));
  QCOMPARE(loaded.endDate, std::string("03-06-2024"));
}

void TstSettingsStore::defaultDatesInTheRegionalOrder_data() {
  QTest::addColumn<Store>("store");
  QTest::addColumn<QByteArray>("storedLine");
  QTest::addColumn<std::string>("initDate");
  QTest::addColumn<std::string>("endDate");
  QTest::addRow("registry: today day first") << Store::Hive << QByteArray() << std::string("05.03.2024")
                                             << std::string("05.03.2024");
  QTest::addRow("ini: today day first") << Store::Ini << QByteArray() << std::string("05.03.2024")
                                        << std::string("05.03.2024");
  QTest::addRow("registry: stored month-first text kept") << Store::Hive << QByteArray("\"initDate\"=\"12-17-2026\"")
                                                          << std::string("12-17-2026") << std::string("05.03.2024");
  QTest::addRow("ini: stored month-first text kept") << Store::Ini << QByteArray("initDate=12-17-2026")
                                                     << std::string("12-17-2026") << std::string("05.03.2024");
}

// Under day-first settings the two date settings default to today as the
// fields show it; a stored text is taken as it stands.
void TstSettingsStore::defaultDatesInTheRegionalOrder() {
  QFETCH(Store, store);
  QFETCH(QByteArray, storedLine);
  QFETCH(std::string, initDate);
  QFETCH(std::string, endDate);
  StoreFixture fixture(store);
  // Day-first order with a dd.MM.yyyy pattern, so today formats as 05.03.2024.
  Regional german;
  german.order = DateOrder::DayMonthYear;
  german.shortDatePattern = "dd.MM.yyyy";
  // env keeps only the pointer, so german must live until the load below is done.
  fixture.env.regional = &german;
  // An empty storedLine writes no file, so both dates come from today.
  if (!storedLine.isEmpty() && store == Store::Ini) fixture.PutIniLine(storedLine);
  if (!storedLine.isEmpty() && store == Store::Hive) fixture.PutHiveLine(storedLine);
  const Settings loaded = fixture.Loaded();
  QCOMPARE(loaded.initDate, initDate);
  QCOMPARE(loaded.endDate, endDate);
  QVERIFY(fixture.sink.shown.empty());
}

void TstSettingsStore::roundTrip_data() {
  QTest::addColumn<Store>("store");
  QTest::addColumn<Settings>("saved");
  Settings mixed;
  mixed.initDate = "say \"when\"";
  mixed.endDate = "C:\\dates\\";
  mixed.interval = "a=b = c";
  mixed.increment = "Dé 12 \xE2\x82\xAC \xF0\x9F\x93\x85";  // é, euro sign, calendar emoji
  mixed.ClipCopy = -1;
  mixed.DefDate = 1;
  mixed.intMode = 1;
  mixed.iDateFormat = 2;
  Settings empty;
  // The int16 limits, -32768 and 32767, must survive the text form that both stores use.
  empty.ClipCopy = -32768;
  empty.iDateFormat = 32767;
  Settings lineBreak;
  lineBreak.initDate = "two\nlines\r\n";
  for (const Store store : {Store::Hive, Store::Ini}) {
    const char* name = store == Store::Hive ? "registry" : "ini";
    QTest::addRow("%s: quotes, backslashes, = and non-ASCII", name) << store << mixed;
    QTest::addRow("%s: all texts empty, extreme numbers", name) << store << empty;
  }
  // Only the registry store has a row with line breaks inside a value.
  QTest::addRow("registry: line breaks") << Store::Hive << lineBreak;
}

void TstSettingsStore::roundTrip() {
  QFETCH(Store, store);
  QFETCH(Settings, saved);
  StoreFixture fixture(store);
  // Points the saved record at this fixture's store, since the records in the rows hold the
  // defaults for these two fields.
  saved.UseIni = fixture.settings.UseIni;
  saved.AppDir = fixture.settings.AppDir;
  SaveSettings(saved, fixture.env);
  const Settings loaded = fixture.Loaded();
  QCOMPARE(loaded.initDate, saved.initDate);
  QCOMPARE(loaded.endDate, saved.endDate);
  QCOMPARE(loaded.interval, saved.interval);
  QCOMPARE(loaded.increment, saved.increment);
  QCOMPARE(loaded.ClipCopy, saved.ClipCopy);
  QCOMPARE(loaded.DefDate, saved.DefDate);
  QCOMPARE(loaded.intMode, saved.intMode);
  QCOMPARE(loaded.iDateFormat, saved.iDateFormat);
  QVERIFY(fixture.sink.shown.empty());
}

void TstSettingsStore::emptyTextAndNone_data() {
  QTest::addColumn<Store>("store");
  QTest::addColumn<QByteArray>("storedLine");
  QTest::addColumn<std::string>("loaded");
  // In the registry, the exact text None reads as empty, and only in that letter case; the INI
  // file takes None as it stands and reads nothing after = as empty.
  QTest::newRow("registry None is the empty text") << Store::Hive << QByteArray(R"("endDate"="None")") << std::string();
  QTest::newRow("registry other letter case is kept")
      << Store::Hive << QByteArray(R"("endDate"="none")") << std::string("none");
  QTest::newRow("ini None stays None") << Store::Ini << QByteArray("endDate=None") << std::string("None");
  QTest::newRow("ini nothing after = is empty") << Store::Ini << QByteArray("endDate=") << std::string();
}

void TstSettingsStore::emptyTextAndNone() {
  QFETCH(Store, store);
  QFETCH(QByteArray, storedLine);
  QFETCH(std::string, loaded);
  StoreFixture fixture(store);
  store == Store::Ini ? fixture.PutIniLine(storedLine) : fixture.PutHiveLine(storedLine);
  QCOMPARE(fixture.Loaded().endDate, loaded);

  // Saving an empty text writes the form the store reads back as empty.
  fixture.settings.endDate.clear();
  SaveSettings(fixture.settings, fixture.env);
  const QByteArray file = ReadAll(store == Store::Ini ? fixture.IniPath() : fixture.HivePath());
  // An empty endDate is written as None in the registry and as nothing after = in the INI file;
  // the newlines around each form make the match a whole line.
  QVERIFY2(file.contains(store == Store::Ini ? "\nendDate=\n" : "\n\"endDate\"=\"None\"\n"), file.constData());
  QCOMPARE(fixture.Loaded().endDate, std::string());
}

void TstSettingsStore::registryReadLimit_data() {
  QTest::addColumn<int>("length");
  QTest::addColumn<bool>("readsWhole");
  // A registry read has room for 255 bytes, the text plus its closing zero byte, so 254 characters
  // is the longest value read whole.
  QTest::newRow("254 characters and the zero byte fit") << 254 << true;
  QTest::newRow("255 characters are too long") << 255 << false;
  QTest::newRow("300 characters are too long") << 300 << false;
}

void TstSettingsStore::registryReadLimit() {
  QFETCH(int, length);
  QFETCH(bool, readsWhole);
  StoreFixture fixture(Store::Hive);
  const QByteArray text(length, '7');
  fixture.PutHiveLine("\"interval\"=\"" + text + "\"");
  // A value too long for the buffer is not cut: the key's default, 1 for interval, is used and
  // nothing is shown.
  QCOMPARE(fixture.Loaded().interval, readsWhole ? text.toStdString() : std::string("1"));
  QVERIFY(fixture.sink.shown.empty());
}

void TstSettingsStore::iniReadLimit_data() {
  QTest::addColumn<QByteArray>("stored");
  QTest::addColumn<QByteArray>("loaded");
  // The INI read keeps at most 511 bytes, so 600 bytes give the first 511.
  QTest::newRow("600 characters give the first 511") << QByteArray(600, 'x') << QByteArray(511, 'x');
  QTest::newRow("511 characters whole") << QByteArray(511, 'x') << QByteArray(511, 'x');
  // "é" is two bytes; the 511th byte would be the first half of it.
  QTest::newRow("character across the limit is left out")
      << QByteArray(510, 'x') + "\xC3\xA9" << QByteArray(510, 'x');
}

void TstSettingsStore::iniReadLimit() {
  QFETCH(QByteArray, stored);
  QFETCH(QByteArray, loaded);
  StoreFixture fixture(Store::Ini);
  fixture.PutIniLine("interval=" + stored);
  // 510 x and the two-byte é make 512 bytes; cutting at 511 would split the é, so the kept text
  // ends at 510 bytes.
  QCOMPARE(fixture.Loaded().interval, loaded.toStdString());
}

// A stored value longer than its store reads back: the field takes what
// the store gives (the INI file's first 511 bytes of one of the eight
// settings, else the default or no file), the value is noted for the
// start-up to tell, and saving leaves it in the file as it is until its
// setting changes. Values at the limit are read whole and noted nowhere.
void TstSettingsStore::unreadValueKeptUntilChanged_data() {
  QTest::addColumn<Store>("store");
  QTest::addColumn<QByteArray>("key");
  QTest::addColumn<int>("length");
  QTest::addColumn<std::string>("loaded");
  QTest::addColumn<int>("limit");  // 0: read whole
  QTest::addColumn<bool>("usedInPart");
  // Registry values past 254 bytes give the default or no file and never a part; only the INI
  // interval keeps its first 511 bytes and sets usedInPart. The limit column is the store's own
  // read limit, noted with the value.
  QTest::newRow("registry interval of 254 bytes read whole")
      << Store::Hive << QByteArray("interval") << 254 << std::string(254, '7') << 0 << false;
  QTest::newRow("registry interval of 255 bytes: the default")
      << Store::Hive << QByteArray("interval") << 255 << std::string("1") << 254 << false;
  QTest::newRow("registry holiday file of 300 bytes: none")
      << Store::Hive << QByteArray("BizHolidays2") << 300 << std::string() << 254 << false;
  QTest::newRow("ini interval of 511 bytes read whole")
      << Store::Ini << QByteArray("interval") << 511 << std::string(511, '7') << 0 << false;
  QTest::newRow("ini interval of 10,011 bytes: the first 511")
      << Store::Ini << QByteArray("interval") << 10011 << std::string(511, '7') << 511 << true;
  QTest::newRow("ini holiday file of 512 bytes: none, never a cut path")
      << Store::Ini << QByteArray("BizHolidays1") << 512 << std::string() << 511 << false;
}

void TstSettingsStore::unreadValueKeptUntilChanged() {
  QFETCH(Store, store);
  QFETCH(QByteArray, key);
  QFETCH(int, length);
  QFETCH(std::string, loaded);
  QFETCH(int, limit);
  QFETCH(bool, usedInPart);
  StoreFixture fixture(store);
  const QByteArray value(length, '7');
  const QByteArray line = store == Store::Ini ? key + "=" + value : "\"" + key + "\"=\"" + value + "\"";
  // BizEndDate=1 is stored beside the long value so that the save below can change another setting
  // and still be checked against this one.
  store == Store::Ini ? fixture.PutIniLine("BizEndDate=1\n" + line) : fixture.PutHiveLine("\"BizEndDate\"=\"1\"\n" + line);
  const QString file = store == Store::Ini ? fixture.IniPath() : fixture.HivePath();
  Settings settings = fixture.Loaded();
  QCOMPARE(TextField(settings, key), loaded);
  QVERIFY(fixture.sink.shown.empty());
  // A value at the limit leaves unreadValues empty, and nothing below applies to it.
  if (limit == 0) {
    QVERIFY(settings.unreadValues.empty());
    return;
  }
  QCOMPARE(settings.unreadValues.size(), std::size_t{1});
  QCOMPARE(settings.unreadValues[0].key, key.toStdString());
  // The note holds the key, the full stored length in bytes, the store's limit and whether a part
  // was used: 10011, 511 and true for the INI interval.
  QCOMPARE(settings.unreadValues[0].bytes, std::size_t(length));
  QCOMPARE(settings.unreadValues[0].limit, std::size_t(limit));
  QCOMPARE(settings.unreadValues[0].usedInPart, usedInPart);

  // Saved unchanged, with another setting changed: the value stays whole.
  settings.bizEndDate = 0;
  // Each save here is expected to return false; the long value is written back exactly as the file
  // held it, not as the shorter text in the field.
  QVERIFY(!SaveSettings(settings, fixture.env));
  QVERIFY2(ReadAll(file).contains(line + "\n"), qPrintable(file));
  Settings again = fixture.Loaded();
  QCOMPARE(again.bizEndDate, std::int16_t{0});
  // After the reload the kept value is noted again, and it stays noted until its setting changes.
  QCOMPARE(again.unreadValues.size(), std::size_t{1});

  // Changed: the new text takes its place.
  TextField(again, key) = "5";
  QVERIFY(!SaveSettings(again, fixture.env));
  // Neither the whole value nor its first limit bytes remain in the file.
  QVERIFY(!ReadAll(file).contains(value.left(limit)));
  Settings changed = fixture.Loaded();
  QCOMPARE(TextField(changed, key), std::string("5"));
  // The new text is short, so nothing is noted.
  QVERIFY(changed.unreadValues.empty());
}

void TstSettingsStore::wholeNumberTexts_data() {
  QTest::addColumn<QByteArray>("stored");
  QTest::addColumn<int>("before");
  QTest::addColumn<int>("loaded");
  // Decimal texts round half to even, so 1.5 and 2.5 both give 2. Text that is no number loads as
  // 0, while a number outside the int16 range leaves the field at its previous value, as the row
  // starting from 2 shows.
  QTest::newRow("1.5 rounds to even 2") << QByteArray("1.5") << 0 << 2;
  QTest::newRow("2.5 rounds to even 2") << QByteArray("2.5") << 0 << 2;
  QTest::newRow("abc is 0") << QByteArray("abc") << 0 << 0;
  QTest::newRow("99999 is out of range") << QByteArray("99999") << 0 << 0;
  QTest::newRow("out of range leaves the field as it was") << QByteArray("99999") << 2 << 2;
  QTest::newRow("-1") << QByteArray("-1") << 0 << -1;
  QTest::newRow("32767 highest") << QByteArray("32767") << 0 << 32767;
  QTest::newRow("-32768 lowest") << QByteArray("-32768") << 0 << -32768;
  QTest::newRow("-32769 below range") << QByteArray("-32769") << 0 << 0;
}

void TstSettingsStore::wholeNumberTexts() {
  QFETCH(QByteArray, stored);
  QFETCH(int, before);
  QFETCH(int, loaded);
  // The same number rules hold for both file stores, each checked in its own fixture.
  for (const Store store : {Store::Ini, Store::Hive}) {
    StoreFixture fixture(store);
    store == Store::Ini ? fixture.PutIniLine("iDateFormat=" + stored)
                        : fixture.PutHiveLine("\"iDateFormat\"=\"" + stored + "\"");
    Settings settings = fixture.Fresh();
    settings.iDateFormat = static_cast<std::int16_t>(before);
    LoadSettings(settings, fixture.env);
    QCOMPARE(settings.iDateFormat, loaded);
  }
}

void TstSettingsStore::zeroByteValue_data() {
  QTest::addColumn<QByteArray>("key");
  QTest::newRow("text setting") << QByteArray("interval");
  QTest::newRow("number setting") << QByteArray("iDateFormat");
}

void TstSettingsStore::zeroByteValue() {
  QFETCH(QByteArray, key);
  StoreFixture fixture(Store::Hive);
  // A string value with no data at all, not even its zero byte.
  QVERIFY(WriteAll(fixture.HivePath(), "REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Marrok Software\\Tolvane]\n"
                                       "\"increment\"=\"4\"\n\"" + key + "\"=hex(1):\n\"ClipCopy\"=\"-1\"\n"));
  // iDateFormat starts at 2, so the 0 expected below shows that the broken value replaced it
  // rather than leaving it.
  Settings loaded = fixture.Fresh();
  loaded.iDateFormat = 2;
  LoadSettings(loaded, fixture.env);
  // A string value with no data is a fault with number 5, shown once; the text key reads as empty
  // and the number key as 0.
  QCOMPARE(fixture.sink.shown, std::vector<std::string>{"ERROR # 5 : Invalid procedure call or argument."});
  if (key == "interval") {
    QCOMPARE(loaded.interval, std::string());  // empty, not the default "1"
  } else {
    QCOMPARE(loaded.iDateFormat, 0);
  }
  // The keys before and after the broken one still load, so one bad value stops no other key.
  QCOMPARE(loaded.increment, std::string("4"));
  QCOMPARE(loaded.ClipCopy, -1);
}

void TstSettingsStore::unusableRegistry() {
  StoreFixture fixture(Store::Fake);
  // Every call on the fake fails with the same number and text.
  fixture.fake.faultAll = RegistryFault{48, "The registry cannot be reached"};
  Settings settings = fixture.Fresh();
  settings.initDate = "01-01-2000";
  settings.interval = "5";
  settings.DefDate = 1;
  settings.iDateFormat = 2;
  LoadSettings(settings, fixture.env);
  // One message is shown for each key read, eight in all, and each ends with a full stop.
  QCOMPARE(fixture.sink.shown, std::vector<std::string>(8, "ERROR # 48 : The registry cannot be reached."));
  // A failed read gives empty text and 0, replacing what the fields held, not restoring the
  // defaults.
  QCOMPARE(settings.initDate, std::string());
  QCOMPARE(settings.interval, std::string());
  QCOMPARE(settings.DefDate, 0);
  QCOMPARE(settings.iDateFormat, 0);

  fixture.sink.shown.clear();
  SaveSettings(settings, fixture.env);
  // Write messages differ from read ones: they carry (in SetRegvalue) with two blanks before #,
  // and no closing full stop. Again there is one message for each key.
  QCOMPARE(fixture.sink.shown,
           std::vector<std::string>(8, "ERROR (in SetRegvalue)  # 48 : The registry cannot be reached"));
}

void TstSettingsStore::faultMessageText_data() {
  QTest::addColumn<int>("number");
  QTest::addColumn<std::string>("readMessage");
  QTest::addColumn<std::string>("writeMessage");
  // When the number is zero or positive it follows # after a blank; a negative number follows #
  // with only its minus sign.
  QTest::newRow("positive number has a blank ahead")
      << 5 << std::string("ERROR # 5 : Broken.") << std::string("ERROR (in SetRegvalue)  # 5 : Broken");
  QTest::newRow("zero has a blank ahead")
      << 0 << std::string("ERROR # 0 : Broken.") << std::string("ERROR (in SetRegvalue)  # 0 : Broken");
  QTest::newRow("negative number has its minus")
      << -2147 << std::string("ERROR #-2147 : Broken.") << std::string("ERROR (in SetRegvalue)  #-2147 : Broken");
}

void TstSettingsStore::faultMessageText() {
  QFETCH(int, number);
  QFETCH(std::string, readMessage);
  QFETCH(std::string, writeMessage);
  FakeRegistry fake;
  fake.faultAll = RegistryFault{number, "Broken"};
  RecordingSink sink;
  // A faulted read returns empty text, not the default passed in, and a faulted write returns
  // kSetRegvalueFault; each shows one message.
  QCOMPARE(GetRegvalue(fake, sink, kHKeyCurrentUser, kRegPath, "interval", "1"), std::string());
  QCOMPARE(SetRegvalue(fake, sink, kHKeyCurrentUser, kRegPath, "interval", "1", false), kSetRegvalueFault);
  QCOMPARE(sink.shown, (std::vector<std::string>{readMessage, writeMessage}));
}

void TstSettingsStore::writeOrderAndFlush() {
  StoreFixture fixture(Store::Fake);
  Settings settings = fixture.Fresh();
  settings.initDate = "03-05-2024";
  settings.endDate = "";
  settings.interval = "10";
  settings.increment = "3";
  settings.DefDate = 1;
  settings.iDateFormat = 2;
  settings.ClipCopy = -1;
  settings.intMode = 1;
  SaveSettings(settings, fixture.env);
  const std::string create = "CreateKey " + kRegPath;
  // Each key gets its own CreateKey, SetString and Close, in this fixed key order. The empty
  // endDate is written as None, and only the last key, intMode, is flushed before its Close.
  const std::vector<std::string> expected{
      create, "SetString initDate=03-05-2024", "Close", create, "SetString endDate=None", "Close",
      create, "SetString interval=10",         "Close", create, "SetString increment=3",  "Close",
      create, "SetString DefDate=1",           "Close", create, "SetString iDateFormat=2", "Close",
      create, "SetString ClipCopy=-1",         "Close", create, "SetString intMode=1",    "Flush",
      "Close"};
  QCOMPARE(fixture.fake.log, expected);
  // Every key that was created was closed again.
  QCOMPARE(fixture.fake.OpenHandles(), 0u);
}

void TstSettingsStore::setRegvalueResults_data() {
  QTest::addColumn<int>("createResult");
  QTest::addColumn<int>("setResult");
  QTest::addColumn<bool>("setFaults");
  QTest::addColumn<int>("result");
  QTest::addColumn<int>("messages");
  QTest::newRow("stored") << 0 << 0 << false << 0 << 0;
  // A nonzero code from creating the key or from setting the value comes back as the result, with
  // no message. A fault during the set is shown once and returns kSetRegvalueFault.
  QTest::newRow("key cannot be created: its code, silently") << 5 << 0 << false << 5 << 0;
  QTest::newRow("value not stored: its code, silently") << 0 << 1021 << false << 1021 << 0;
  QTest::newRow("fault of its own is no success") << 0 << 0 << true << int(kSetRegvalueFault) << 1;
}

void TstSettingsStore::setRegvalueResults() {
  QFETCH(int, createResult);
  QFETCH(int, setResult);
  QFETCH(bool, setFaults);
  QFETCH(int, result);
  QFETCH(int, messages);
  FakeRegistry fake;
  RecordingSink sink;
  fake.createResult = createResult;
  fake.setResult = setResult;
  if (setFaults) fake.faultOnSet = RegistryFault{7, "Out of memory"};
  QCOMPARE(SetRegvalue(fake, sink, kHKeyCurrentUser, kRegPath, "intMode", "1", true), result);
  QCOMPARE(int(sink.shown.size()), messages);
  QCOMPARE(fake.OpenHandles(), 0u);  // the key is closed whatever happened
  // The value is in the fake only when the result is 0.
  QCOMPARE(fake.Data(kRegPath, "intMode").has_value(), result == 0);
}

void TstSettingsStore::faultySaveOfOneKeyStopsNoOther() {
  StoreFixture fixture(Store::Fake);
  fixture.fake.faultOnSet = RegistryFault{7, "Out of memory"};
  // Only the interval write faults; every other key's write goes through.
  fixture.fake.faultOnSetName = "interval";
  Settings settings = fixture.Fresh();
  settings.increment = "6";
  settings.intMode = 1;
  SaveSettings(settings, fixture.env);
  QCOMPARE(fixture.sink.shown, std::vector<std::string>{"ERROR (in SetRegvalue)  # 7 : Out of memory"});
  // Stored string data holds the text and its closing zero byte, so 6 takes two bytes.
  QCOMPARE(fixture.fake.Data(kRegPath, "increment"), std::optional<std::string>(std::string("6\0", 2)));
  QCOMPARE(fixture.fake.Data(kRegPath, "intMode"), std::optional<std::string>(std::string("1\0", 2)));
  // interval has no data, yet increment and intMode, which come after it, were written.
  QVERIFY(!fixture.fake.Data(kRegPath, "interval"));
}

void TstSettingsStore::interruptedSaveKeepsPreviousFile_data() {
  QTest::addColumn<Store>("store");
  QTest::addColumn<bool>("diskFull");
  QTest::newRow("registry, read-only folder") << Store::Hive << false;
  QTest::newRow("registry, disk full") << Store::Hive << true;
  QTest::newRow("ini, read-only folder") << Store::Ini << false;
  QTest::newRow("ini, disk full") << Store::Ini << true;
}

void TstSettingsStore::interruptedSaveKeepsPreviousFile() {
  QFETCH(Store, store);
  QFETCH(bool, diskFull);
  StoreFixture fixture(store);
  const QString path = store == Store::Ini ? fixture.IniPath() : fixture.HivePath();
  const QString folder = QFileInfo(path).absolutePath();
  std::optional<ReadOnlyFolder> readOnly;
  std::optional<ScratchMount> small;
  if (diskFull) {
    // A 16 KiB tmpfs over the store's folder gives a full disk; otherwise the folder is made
    // read-only.
    small.emplace(folder, "size=16k,mode=0755");
  } else {
    readOnly.emplace(folder);
  }
  // Either way, the test is skipped where the mount or the lock cannot be made.
  if (small ? !small->Usable() : !readOnly->Usable()) QSKIP("cannot mount a tmpfs here");

  Settings previous = fixture.settings;
  previous.interval = "42";
  previous.DefDate = 1;
  // A first save, made before the folder is blocked, gives the file that the failed save is
  // compared against.
  SaveSettings(previous, fixture.env);
  const QByteArray before = ReadAll(path);
  QVERIFY(before.contains("42"));

  // The folder is blocked only now, after the good save.
  QVERIFY(small ? small->Fill() : readOnly->Lock());
  Settings next = previous;
  next.interval = std::string(4000, '9');  // more than the room left
  next.DefDate = 0;
  SaveSettings(next, fixture.env);
  QVERIFY(fixture.sink.shown.empty());  // a failed write is silent
  // The store's file is byte for byte the one from the first save, and it loads back interval 42
  // and DefDate 1.
  QCOMPARE(ReadAll(path), before);
  const Settings loaded = fixture.Loaded();
  QCOMPARE(loaded.interval, std::string("42"));
  QCOMPARE(loaded.DefDate, 1);
  QDirIterator leftovers(folder, QDir::Files);
  QStringList names;
  while (leftovers.hasNext()) names << QFileInfo(leftovers.next()).fileName();
  // The filler file belongs to the full disk, not to the save, so it is left out of the list.
  names.removeAll("filler");
  QCOMPARE(names, QStringList{QFileInfo(path).fileName()});  // no temporary file left behind
}

void TstSettingsStore::calendarRoundTrip_data() {
  QTest::addColumn<Store>("store");
  QTest::newRow("registry") << Store::Hive;
  QTest::newRow("ini") << Store::Ini;
}

// The business calendar comes back as saved, and a calendar set back to
// the plain week is saved as such, not left as it was.
void TstSettingsStore::calendarRoundTrip() {
  QFETCH(Store, store);
  StoreFixture fixture(store);
  Settings saved = fixture.Fresh();
  // Marks the record as holding calendar keys; the load below must give it back as true.
  saved.bizStored = true;
  saved.bizWeekend = "48";  // Friday and Saturday
  saved.bizEndDate = 1;
  saved.bizHolidays[0] = "/home/me/holidays 2024.ics";
  // Paths with blanks, backslashes and non-ASCII letters must come back unchanged.
  saved.bizHolidays[1] = "C:\\Users\\me\\fêtes.txt";
  saved.bizFolder = "/home/me/Données";
  saved.bizCalendar = "DE-BY";
  SaveSettings(saved, fixture.env);
  Settings loaded = fixture.Loaded();
  QVERIFY(loaded.bizStored);
  QCOMPARE(loaded.bizWeekend, saved.bizWeekend);
  QCOMPARE(loaded.bizEndDate, saved.bizEndDate);
  QVERIFY(loaded.bizHolidays == saved.bizHolidays);
  QCOMPARE(loaded.bizFolder, saved.bizFolder);
  QCOMPARE(loaded.bizCalendar, saved.bizCalendar);
  QVERIFY(fixture.sink.shown.empty());

  // Back to the plain week: no weekend code, no calendar, no end-date setting and no holiday
  // files.
  loaded.bizWeekend.clear();
  loaded.bizCalendar.clear();
  loaded.bizEndDate = 0;
  loaded.bizHolidays = {};
  SaveSettings(loaded, fixture.env);
  const Settings again = fixture.Loaded();
  // bizStored is still true after the reload and the cleared values come back empty, so the save
  // wrote them rather than leaving the earlier ones.
  QVERIFY(again.bizStored);
  QCOMPARE(again.bizWeekend, std::string());
  QCOMPARE(again.bizEndDate, std::int16_t{0});
  QVERIFY(again.bizHolidays == (std::array<std::string, kMaxHolidayFiles>{}));
  QCOMPARE(again.bizCalendar, std::string());
}

// Uses the same two file-store rows as calendarRoundTrip.
void TstSettingsStore::olderStoreLoadsPlainWeek_data() { calendarRoundTrip_data(); }

// A store of the eight keys alone loads the plain week, and saving it
// again without a change to the calendar adds no key of the calendar.
void TstSettingsStore::olderStoreLoadsPlainWeek() {
  QFETCH(Store, store);
  StoreFixture fixture(store);
  if (store == Store::Ini) fixture.PutIniLine("intMode=1");
  else fixture.PutHiveLine("\"intMode\"=\"1\"");
  Settings loaded = fixture.Loaded();
  QCOMPARE(loaded.intMode, std::int16_t{1});
  // A store without calendar keys loads with bizStored false and every calendar field at its
  // default.
  QVERIFY(!loaded.bizStored);
  QCOMPARE(loaded.bizWeekend, std::string());
  QCOMPARE(loaded.bizEndDate, std::int16_t{0});
  QVERIFY(loaded.bizHolidays == (std::array<std::string, kMaxHolidayFiles>{}));
  QCOMPARE(loaded.bizCalendar, std::string());
  SaveSettings(loaded, fixture.env);
  // Saving that record writes no key whose name contains Biz.
  QVERIFY(!ReadAll(store == Store::Ini ? fixture.IniPath() : fixture.HivePath()).contains("Biz"));
}

QTEST_GUILESS_MAIN(TstSettingsStore)
#include "tst_settings_store.moc"
