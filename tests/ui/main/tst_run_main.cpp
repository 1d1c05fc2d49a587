// Main's life cycle: settings loaded before the window, saved once after
// it has closed, in both stores; a second start while one runs ends at
// once and changes nothing.
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <map>

#include <sys/stat.h>

#include <QElapsedTimer>

#include "platform/file_lock.h"
#include "platform/registry_api.h"
#include "platform/settings_store.h"
#include "gui_harness.h"
#include "ui/main/file_messages.h"
#include "ui/main/run_main.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Passes every call on to the platform registry and notes whether the
// main window was still visible at each write.
class WatchedRegistry : public RegistryApi {
 public:
  explicit WatchedRegistry(RegistryApi& inner) : inner_(inner) {}
  QPointer<FrmTime> window;  // null again once the window is gone
  int writes = 0;
  int writesWhileOpen = 0;
  int flushes = 0;

  std::int32_t CreateKey(HKey root, const std::string& path, HKey& key) override {
    return inner_.CreateKey(root, path, key);
  }
  std::int32_t OpenKey(HKey root, const std::string& path, HKey& key) override {
    return inner_.OpenKey(root, path, key);
  }
  std::int32_t SetString(HKey key, const std::string& name, const std::string& data) override {
    ++writes;
    if (!window.isNull() && window->isVisible()) ++writesWhileOpen;
    return inner_.SetString(key, name, data);
  }
  std::int32_t QueryString(HKey key, const std::string& name, std::string& data, std::uint32_t& size) override {
    return inner_.QueryString(key, name, data, size);
  }
  std::int32_t Flush(HKey key) override {
    ++flushes;
    return inner_.Flush(key);
  }
  std::int32_t Close(HKey key) override { return inner_.Close(key); }

 private:
  RegistryApi& inner_;
};

// Writes the INI file /USEINI reads in appDir, holding contents.
bool WriteIni(const QTemporaryDir& appDir, const QByteArray& contents) {
  QFile file(appDir.filePath(kIniFileName));
  return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Settings kept with /USEINI beside a program in appDir.
Settings IniSettingsIn(const QTemporaryDir& appDir) {
  Settings settings;
  settings.UseIni = true;
  settings.AppDir = (appDir.path() + "/").toStdString();
  return settings;
}

QString ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every file below the folder with its size, time and contents.
std::map<QString, QString> Snapshot(const QString& folder) {
  std::map<QString, QString> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info(path);
    files[path] = info.lastModified().toString(Qt::ISODateWithMs) + "|" + ReadAll(path);
  }
  return files;
}

// Acts on the window once it is active, then presses Esc.
void DriveThenEsc(FrmTime& window, std::function<void(FrmTime&)> act) {
  QTimer::singleShot(0, &window, [&window, act] {
    if (!QTest::qWaitForWindowActive(&window)) {
      window.close();
      return;
    }
    act(window);
    QTest::keyClick(&window, Qt::Key_Escape);
  });
}

// Starts the window on the settings and closes it at once; how many
// messages were shown before the window came up.
std::size_t MessagesBeforeWindow(Settings& settings, SettingsEnv& env, const RecordingSink& messages) {
  std::size_t shown = 0;
  RunMainPhase(settings, env, ScreenMetrics(), Regional(), [&](FrmTime& window) {
    shown = messages.texts.size();
    DriveThenEsc(window, [](FrmTime&) {});
  });
  return shown;
}

template <typename T>
T* Child(FrmTime& window, const char* name) {
  return window.findChild<T*>(QString::fromLatin1(name));
}

void TypeInto(FrmTime& window, const char* name, const QString& text) {
  auto* field = Child<QLineEdit>(window, name);
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

}  // namespace

class TstRunMain : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
  }

  void cleanup() {
    QDir(config_.path()).removeRecursively();
    QDir().mkpath(config_.path());
  }

  void registryStoreSavesOnceAfterTheWindowClosed() {
    std::unique_ptr<RegistryApi> platform = MakePlatformRegistry();
    WatchedRegistry registry(*platform);
    RecordingSink messages;
    SettingsEnv env{registry, messages, FixedToday};
    Settings settings;
    settings.AppDir = (config_.path() + "/").toStdString();
    const ScreenMetrics metrics;
    const Regional regional;

    RunMainPhase(settings, env, metrics, regional, [&](FrmTime& window) {
      QCOMPARE(settings.interval, std::string("1"));  // loaded before the window exists
      registry.window = &window;
      DriveThenEsc(window, [](FrmTime& w) {
        TypeInto(w, "Text1(0)", "7/4/1976");
        TypeInto(w, "Text1(1)", "5");
        Child<QComboBox>(w, "Combo1")->setCurrentIndex(1);
        QTest::mouseClick(Child<QPushButton>(w, "Command1(0)"), Qt::LeftButton);
        QTest::mouseClick(Child<QRadioButton>(w, "Option1(1)"), Qt::LeftButton);
        TypeInto(w, "Text1(2)", "12/25/1999");
      });
    });
    QVERIFY(messages.texts.empty());
    QCOMPARE(registry.writes, 8);
    QCOMPARE(registry.writesWhileOpen, 0);
    QCOMPARE(registry.flushes, 1);

    const QString hive = ReadAll(config_.path() + "/tolvane/user.reg");
    for (const char* line : {"\"initDate\"=\"7/4/1976\"", "\"interval\"=\"5\"", "\"increment\"=\"1\"",
                             "\"endDate\"=\"12/25/1999\"", "\"intMode\"=\"1\"", "\"DefDate\"=\"0\""}) {
      QVERIFY2(hive.contains(QString::fromLatin1(line)), line);
    }

    // The next start opens as it was left.
    Settings next;
    next.AppDir = settings.AppDir;
    RunMainPhase(next, env, metrics, regional, [&](FrmTime& window) {
      DriveThenEsc(window, [](FrmTime& w) {
        QVERIFY(Child<QRadioButton>(w, "Option1(1)")->isChecked());
        QCOMPARE(Child<QLineEdit>(w, "Text1(1)")->text(), QString("5"));
        QCOMPARE(Child<QLineEdit>(w, "Text1(2)")->text(), QString("12/25/1999"));
        QCOMPARE(Child<QComboBox>(w, "Combo1")->currentText(), QString("Days"));
      });
    });
    QCOMPARE(next.intMode, 1);
  }

  // A hive that holds no settings is said once, before the window, which
  // still starts with the defaults; the save keeps the file aside.
  void damagedHiveSaidOnceAndKept() {
    const QString hive = config_.path() + "/tolvane/user.reg";
    QVERIFY(QDir().mkpath(config_.path() + "/tolvane"));
    QFile file(hive);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a registry export\n") > 0);
    file.close();
    std::unique_ptr<RegistryApi> registry = MakePlatformRegistry();
    RecordingSink messages;
    SettingsEnv env{*registry, messages, FixedToday};
    Settings settings;
    settings.AppDir = (config_.path() + "/").toStdString();
    QCOMPARE(MessagesBeforeWindow(settings, env, messages), std::size_t{1});
    QCOMPARE(messages.texts.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(messages.texts[0]), DamagedStoreMessage(hive.toStdString()));
    QVERIFY(QString::fromStdString(messages.texts[0]).contains(hive));
    QCOMPARE(QDir(config_.path() + "/tolvane").entryList({"user.reg.damaged-*"}, QDir::Files).size(), 1);
    // Sound again: the next start says nothing.
    Settings next;
    next.AppDir = settings.AppDir;
    RunMainPhase(next, env, ScreenMetrics(), Regional(), [](FrmTime& window) { DriveThenEsc(window, [](FrmTime&) {}); });
    QCOMPARE(messages.texts.size(), std::size_t{1});
  }

  // A stored value longer than its store reads back is said once, before
  // the window, which still starts; the value is in the file as it was
  // after the session.
  void overlongStoredValueSaidOnceAndKept_data() {
    QTest::addColumn<bool>("ini");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("said");
    const QByteArray path = "/home/me/" + QByteArray(291, 'h');  // 300 bytes
    QTest::newRow("registry holiday file of 300 bytes")
        << false << "\"BizHolidays2\"=\"" + path + "\"" << "BizHolidays2: 300 bytes, more than the 254 that can be read; not used";
    QTest::newRow("ini count of 10,011 bytes")
        << true << "interval=" + QByteArray(10011, '7') << "interval: 10011 bytes, of which the first 511 are used";
  }

  void overlongStoredValueSaidOnceAndKept() {
    QFETCH(bool, ini);
    QFETCH(QByteArray, line);
    QFETCH(QString, said);
    const QString file = ini ? config_.path() + "/" + kIniFileName : config_.path() + "/tolvane/user.reg";
    QVERIFY(QDir().mkpath(config_.path() + "/tolvane"));
    {
      QFile out(file);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(ini ? "[Tolvane]\nBizWeekend=96\n" + line + "\n"
                    : "REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Marrok Software\\Tolvane]\n\"BizWeekend\"=\"96\"\n" +
                          line + "\n");
    }
    std::unique_ptr<RegistryApi> registry = MakePlatformRegistry();
    RecordingSink messages;
    SettingsEnv env{*registry, messages, FixedToday};
    Settings settings;
    settings.UseIni = ini;
    settings.AppDir = (config_.path() + "/").toStdString();
    QCOMPARE(MessagesBeforeWindow(settings, env, messages), std::size_t{1});
    QCOMPARE(messages.texts.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(messages.texts[0]),
             "Some values in the settings are too long to be read back. Each is left as it is until its setting is "
             "changed:\n" + said);
    const QByteArray after = ReadAll(file).toUtf8();
    QVERIFY2(after.contains("\n" + line + "\n"), after.left(300).constData());
  }

  void weekendOfNoDaysAfterRestart_data() {
    QTest::addColumn<bool>("ini");
    QTest::addColumn<QString>("choice");  // "no weekend", or the code of a public calendar
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("storedKey");
    QTest::addColumn<QString>("storedValue");
    QTest::newRow("registry") << false << "no weekend" << "3/15/2024" << "1" << "3/16/2024" << "BizWeekend" << "0";
    QTest::newRow("ini") << true << "no weekend" << "3/15/2024" << "1" << "3/16/2024" << "BizWeekend" << "0";
    // 25 and 26 December, 1 and 6 January skipped; 24 and 31 December are
    // working days in Bavaria.
    QTest::newRow("Bavaria in the registry")
        << false << "DE-BY" << "12/19/2024" << "10" << "1/8/2025" << "BizCalendar" << "DE-BY";
    QTest::newRow("Bavaria in the ini file")
        << true << "DE-BY" << "12/19/2024" << "10" << "1/8/2025" << "BizCalendar" << "DE-BY";
  }

  // A calendar chosen in the dialog (Saturday and Sunday unticked, or a
  // country's public holidays): the window's Weekdays follow it, as
  // tolvane-calc --weekend none or --calendar gives, and again after a
  // restart, from the store.
  void weekendOfNoDaysAfterRestart() {
    QFETCH(bool, ini);
    QFETCH(QString, choice);
    QFETCH(QString, start);
    QFETCH(QString, count);
    QFETCH(QString, expected);
    QFETCH(QString, storedKey);
    QFETCH(QString, storedValue);
    std::unique_ptr<RegistryApi> registry = MakePlatformRegistry();
    RecordingSink messages;
    SettingsEnv env{*registry, messages, FixedToday};
    QTemporaryDir appDir;
    const ScreenMetrics metrics;
    const Regional regional;
    const auto addWeekdays = [&](FrmTime& w) {
      TypeInto(w, "Text1(0)", start);
      TypeInto(w, "Text1(1)", count);
      Child<QComboBox>(w, "Combo1")->setCurrentIndex(3);
      QTest::mouseClick(Child<QPushButton>(w, "Command1(0)"), Qt::LeftButton);
      return Child<QLabel>(w, "Label2(0)")->text();
    };
    const auto choose = [choice](QWidget* days) {
      if (choice == "no weekend") {
        days->findChild<QCheckBox*>("chkWeekend(5)")->click();
        days->findChild<QCheckBox*>("chkWeekend(6)")->click();
        return;
      }
      auto* list = days->findChild<QComboBox*>("cboCalendar");
      list->setCurrentIndex(list->findData(choice));
    };
    QStringList results;
    for (int run = 0; run < 2; ++run) {
      Settings settings;
      settings.UseIni = ini;
      settings.AppDir = (appDir.path() + "/").toStdString();
      RunMainPhase(settings, env, metrics, regional, [&](FrmTime& window) {
        DriveThenEsc(window, [&](FrmTime& w) {
          if (run == 0) {
            OnNextModal([&](QWidget* options) {
              OnNextModal(choose);
              QTest::mouseClick(options->findChild<QWidget*>("cmdBizDays"), Qt::LeftButton);
            });
            QTest::mouseClick(Child<QPushButton>(w, "Command1(3)"), Qt::LeftButton);
          }
          results << addWeekdays(w);
        });
      });
      const std::string& kept = storedKey == "BizWeekend" ? settings.bizWeekend : settings.bizCalendar;
      QCOMPARE(QString::fromStdString(kept), storedValue);
    }
    QCOMPARE(results, (QStringList{expected, expected}));
    const QString stored = ini ? ReadAll(appDir.filePath(kIniFileName)) : ReadAll(config_.path() + "/tolvane/user.reg");
    const QString line = ini ? storedKey + "=" + storedValue : "\"" + storedKey + "\"=\"" + storedValue + "\"";
    QVERIFY2(stored.contains(line), qPrintable(stored));
    QVERIFY(messages.texts.empty());
  }

  // A stored weekend that names none is used as Saturday and Sunday and
  // said once; the window starts all the same.
  void storedWeekendThatIsNoneSaidOnce_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("every day") << "127";
    QTest::newRow("negative") << "-1";
    QTest::newRow("2^40") << "1099511627776";
    QTest::newRow("letters") << "abc";
  }

  void storedWeekendThatIsNoneSaidOnce() {
    QFETCH(QString, stored);
    std::unique_ptr<RegistryApi> registry = MakePlatformRegistry();
    RecordingSink messages;
    SettingsEnv env{*registry, messages, FixedToday};
    QTemporaryDir appDir;
    QVERIFY(WriteIni(appDir, "[Tolvane]\nBizWeekend=" + stored.toUtf8() + "\n"));
    Settings settings = IniSettingsIn(appDir);
    QString result;
    std::size_t messagesBeforeWindow = 99;
    RunMainPhase(settings, env, ScreenMetrics{}, Regional{}, [&](FrmTime& window) {
      messagesBeforeWindow = messages.texts.size();
      DriveThenEsc(window, [&](FrmTime& w) {
        TypeInto(w, "Text1(0)", "3/15/2024");
        TypeInto(w, "Text1(1)", "1");
        Child<QComboBox>(w, "Combo1")->setCurrentIndex(3);
        QTest::mouseClick(Child<QPushButton>(w, "Command1(0)"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(w, "Command1(0)"), Qt::LeftButton);
        result = Child<QLabel>(w, "Label2(0)")->text();
      });
    });
    QCOMPARE(result, QString("3/18/2024"));
    QCOMPARE(messagesBeforeWindow, std::size_t{1});
    QCOMPARE(messages.texts.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(messages.texts[0]),
             "The weekend kept in the settings (" + stored +
                 ") names no days off of a week. Saturday and Sunday are used until a weekend is chosen under "
                 "Options, Business days.");
  }

  // A stored public calendar is taken in any letter case; one that names
  // no built-in calendar is used as none and said once before the window.
  void storedPublicCalendarRead_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");  // 12/19/2024 + 10 Weekdays
    QTest::addColumn<bool>("said");
    QTest::newRow("a known code") << "DE-BY" << "1/8/2025" << false;
    QTest::newRow("a known code in small letters") << "de-by" << "1/8/2025" << false;
    QTest::newRow("a country without that region") << "DE-XX" << "1/2/2025" << true;
    QTest::newRow("no code at all") << "Bavaria" << "1/2/2025" << true;
  }

  void storedPublicCalendarRead() {
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QFETCH(bool, said);
    std::unique_ptr<RegistryApi> registry = MakePlatformRegistry();
    RecordingSink messages;
    SettingsEnv env{*registry, messages, FixedToday};
    QTemporaryDir appDir;
    QVERIFY(WriteIni(appDir, "[Tolvane]\nBizCalendar=" + stored.toUtf8() + "\n"));
    Settings settings = IniSettingsIn(appDir);
    QString result;
    RunMainPhase(settings, env, ScreenMetrics{}, Regional{}, [&](FrmTime& window) {
      DriveThenEsc(window, [&](FrmTime& w) {
        TypeInto(w, "Text1(0)", "12/19/2024");
        TypeInto(w, "Text1(1)", "10");
        Child<QComboBox>(w, "Combo1")->setCurrentIndex(3);
        QTest::mouseClick(Child<QPushButton>(w, "Command1(0)"), Qt::LeftButton);
        result = Child<QLabel>(w, "Label2(0)")->text();
      });
    });
    QCOMPARE(result, expected);
    QCOMPARE(messages.texts.size(), std::size_t{said ? 1u : 0u});
    if (said) {
      QCOMPARE(QString::fromStdString(messages.texts[0]),
               "The public holidays kept in the settings (" + stored +
                   ") name no calendar this version knows. No public holidays are used until a calendar is chosen "
                   "under Options, Business days.");
    }
    // Kept as it was, for a later version that may know it.
    QCOMPARE(QString::fromStdString(settings.bizCalendar), stored);
  }

  // A stored code that names nothing is shown in its message quoted: no
  // escape a window would act on, no bidirectional control that turns
  // the text around, no separator that starts a line of its own; a long
  // one cut after 80 characters. The stored value itself is kept.
  void storedCodesQuotedInStartUpMessages_data() {
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    for (const char* key : {"BizWeekend", "BizCalendar"}) {
      QTest::addRow("%s: a terminal's escape", key) << QByteArray(key) << QByteArray("DE\x1B]0;owned\x07") << "DE\\x1B]0;owned\\x07";
      QTest::addRow("%s: right-to-left override", key) << QByteArray(key) << QByteArray("DE\xE2\x80\xAE" "YB") << "DE\\u202EYB";
      QTest::addRow("%s: line separator", key) << QByteArray(key) << QByteArray("DE\xE2\x80\xA8" "OK") << "DE\\u2028OK";
      QTest::addRow("%s: next line (C1)", key) << QByteArray(key) << QByteArray("DE\xC2\x85" "OK") << "DE\\u0085OK";
      QTest::addRow("%s: 200 characters", key)
          << QByteArray(key) << QByteArray("\xC3\xA9").repeated(200) << QString(80, QChar(0xE9)) + "...";
    }
  }

  void storedCodesQuotedInStartUpMessages() {
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    std::unique_ptr<RegistryApi> registry = MakePlatformRegistry();
    RecordingSink messages;
    SettingsEnv env{*registry, messages, FixedToday};
    QTemporaryDir appDir;
    QVERIFY(WriteIni(appDir, "[Tolvane]\n" + key + "=" + stored + "\n"));
    Settings settings = IniSettingsIn(appDir);
    RunMainPhase(settings, env, ScreenMetrics{}, Regional{},
                 [&](FrmTime& window) { DriveThenEsc(window, [](FrmTime&) {}); });
    QCOMPARE(messages.texts.size(), std::size_t{1});
    const QString message = QString::fromStdString(messages.texts[0]);
    QVERIFY2(message.contains("(" + shown + ")"), qPrintable(message));
    for (const QChar c : message) {
      const char16_t u = c.unicode();
      QVERIFY2(u >= 0x20 && !(u >= 0x7F && u <= 0x9F) && u != 0x2028 && u != 0x2029 && !(u >= 0x202A && u <= 0x202E),
               qPrintable(message));
    }
    const std::string& kept = key == "BizWeekend" ? settings.bizWeekend : settings.bizCalendar;
    QCOMPARE(QByteArray::fromStdString(kept), stored);
  }

  void iniStoreKeepsTheMenuChoices() {
    std::unique_ptr<RegistryApi> platform = MakePlatformRegistry();
    WatchedRegistry registry(*platform);
    RecordingSink messages;
    SettingsEnv env{registry, messages, FixedToday};
    QTemporaryDir appDir;
    Settings settings = IniSettingsIn(appDir);
    const ScreenMetrics metrics;
    const Regional regional;

    MenuChooser chooser;
    auto choose = [&chooser](FrmTime& w, const char* label, const char* entry) {
      w.SetPopupOpener([&chooser](QMenu& menu, const QPoint& pos) { chooser(menu, pos); });
      chooser.choose = QString::fromLatin1(entry);
      QTest::mousePress(Child<QLabel>(w, label), Qt::RightButton);
    };
    RunMainPhase(settings, env, metrics, regional, [&](FrmTime& window) {
      DriveThenEsc(window, [&](FrmTime& w) {
        TypeInto(w, "Text1(0)", "2/29/2000");
        QTest::mouseClick(Child<QPushButton>(w, "Command1(0)"), Qt::LeftButton);
        choose(w, "Label1(0)", "mnuDefDateL");
        choose(w, "Label1(2)", "mnuClipCT");
      });
    });
    QCOMPARE(registry.writes, 0);
    const QString ini = ReadAll(appDir.path() + "/tolvane.ini");
    for (const char* line : {"[Tolvane]", "initDate=2/29/2000", "DefDate=1", "ClipCopy=-1", "intMode=0"}) {
      QVERIFY2(ini.contains(QString::fromLatin1(line)), line);
    }
    QVERIFY(!QFileInfo::exists(config_.path() + "/tolvane/user.reg"));

    Settings next;
    next.UseIni = true;
    next.AppDir = settings.AppDir;
    RunMainPhase(next, env, metrics, regional, [&](FrmTime& window) {
      DriveThenEsc(window, [](FrmTime& w) {
        QCOMPARE(Child<QLineEdit>(w, "Text1(0)")->text(), QString("2/29/2000"));
        QVERIFY(Child<QAction>(w, "mnuDefDateL")->isChecked());
        QVERIFY(Child<QAction>(w, "mnuClipCT")->isChecked());
      });
    });
  }

  void secondStartEndsAtOnceAndChangesNothing() {
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("XDG_CONFIG_HOME", config_.path());

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(TOLVANE_EXE), {});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(config_.path() + "/tolvane/user.reg.instance.lock"), 30000);
    QTest::qWait(300);
    const QString exeDir = QFileInfo(QStringLiteral(TOLVANE_EXE)).absolutePath();
    const auto configBefore = Snapshot(config_.path());
    const bool iniBefore = QFileInfo::exists(exeDir + "/tolvane.ini");

    // The same settings store from an environment without a runtime folder.
    env.remove("XDG_RUNTIME_DIR");
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(TOLVANE_EXE), {});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(Snapshot(config_.path()) == configBefore);
    QCOMPARE(QFileInfo::exists(exeDir + "/tolvane.ini"), iniBefore);

    first.kill();
    first.waitForFinished();
  }

  void heldWriteLockOneWaitOneMessage_data() {
    QTest::addColumn<bool>("useIni");
    QTest::newRow("registry hive") << false;
    QTest::newRow("INI file") << true;
  }

  // Another program holds the settings file's write lock past the end: the
  // eight values wait once, for kSettingsLockWait in all, then one message
  // names the file and the lock, shown only after the instance lock is let
  // go; nothing is written.
  void heldWriteLockOneWaitOneMessage() {
    QFETCH(bool, useIni);
    std::unique_ptr<RegistryApi> registry = MakePlatformRegistry();
    RecordingSink messages;
    SettingsEnv env{*registry, messages, FixedToday};
    QTemporaryDir appDir;
    Settings settings;
    settings.UseIni = useIni;
    settings.AppDir = (appDir.path() + "/").toStdString();
    const QString file = useIni ? appDir.path() + "/tolvane.ini" : config_.path() + "/tolvane/user.reg";
    const ScreenMetrics metrics;
    const Regional regional;

    const SettingsFileLock held(file.toStdString(), !useIni);
    QVERIFY(held.Locked());
    QElapsedTimer sinceEsc;
    std::size_t messagesBeforeRelease = 99;
    qint64 waited = -1;
    RunMainPhase(
        settings, env, metrics, regional,
        [&](FrmTime& window) {
          DriveThenEsc(window, [&](FrmTime& w) {
            TypeInto(w, "Text1(1)", "5");
            sinceEsc.start();
          });
        },
        [&] {
          messagesBeforeRelease = messages.texts.size();
          waited = sinceEsc.elapsed();
        });
    QCOMPARE(messagesBeforeRelease, 0u);
    QCOMPARE(messages.texts.size(), 1u);
    const QString text = QString::fromStdString(messages.texts[0]);
    QVERIFY2(text.contains(file) && text.contains(file + ".lock") && text.contains("locked"), qPrintable(text));
    // One wait: at least the bound, and far from the eight it once was.
    const qint64 bound = kSettingsLockWait.count();
    QVERIFY2(waited >= bound && waited < 2 * bound, qPrintable(QString::number(waited)));
    QVERIFY(!QFileInfo::exists(file));
  }

  void messagesNameTheFileAndWhy_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("busy") << int(FileProblem::Kind::Busy) << "locked for 5 seconds";
    QTest::newRow("link") << int(FileProblem::Kind::Link) << "is a symbolic link";
    QTest::newRow("folder") << int(FileProblem::Kind::Folder) << "is a folder";
    QTest::newRow("FIFO or device") << int(FileProblem::Kind::Special) << "is a pipe or a device";
    QTest::newRow("no folder") << int(FileProblem::Kind::NoFolder) << "cannot be made";
    QTest::newRow("damaged") << int(FileProblem::Kind::Damaged) << "holds no settings";
    QTest::newRow("system") << int(FileProblem::Kind::System) << "/cfg/user.reg.lock: Read-only file system.";
  }

  // Both messages name the file concerned and the place at fault, and say
  // why in words of their own.
  void messagesNameTheFileAndWhy() {
    QFETCH(int, kind);
    QFETCH(QString, why);
    const FileProblem problem{static_cast<FileProblem::Kind>(kind), "/cfg/user.reg", "/cfg/user.reg.lock",
                              "Read-only file system"};
    const QString save = SaveFailedMessage(problem);
    QVERIFY2(save.startsWith("The settings could not be saved to /cfg/user.reg.") && save.contains(why) &&
                 save.contains("/cfg/user.reg.lock"),
             qPrintable(save));
    const QString guard = InstanceLockMessage(problem);
    QVERIFY2(guard.contains("cannot tell whether it is already running") && guard.contains(why) &&
                 guard.contains("It starts anyway."),
             qPrintable(guard));
  }

  void windowStartsPastAnyInstanceLock_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("guarded");
    QTest::newRow("empty") << "empty" << true;
    QTest::newRow("garbage") << "garbage" << true;
    QTest::newRow("another host's process") << "foreign" << true;
    QTest::newRow("FIFO") << "fifo" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("dangling link") << "link" << false;
  }

  // The real program past each kind of instance lock: it runs (where it
  // once ended at once, silently, or hung), and where it could take the
  // lock it holds it against a second start. Where it could not, it
  // waits on its message, and the thing in the lock's place is left.
  void windowStartsPastAnyInstanceLock() {
    QFETCH(QString, kind);
    QFETCH(bool, guarded);
    const QString lock = config_.path() + "/tolvane/user.reg.instance.lock";
    QVERIFY(QDir().mkpath(config_.path() + "/tolvane"));
    QFile file(lock);
    if (kind == "fifo") {
      QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    } else if (kind == "folder") {
      QVERIFY(QDir().mkpath(lock));
    } else if (kind == "link") {
      QVERIFY(QFile::link(config_.path() + "/elsewhere/lock", lock));
    } else {
      QVERIFY(file.open(QIODevice::WriteOnly));
      if (kind == "garbage") file.write(QByteArray("\0\xff garbage", 10));
      if (kind == "foreign") file.write("4242\nTolvane?\nanother-host.example\n");
      file.close();
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", config_.path());
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(TOLVANE_EXE), {});
    QVERIFY(first.waitForStarted());
    QVERIFY(!first.waitForFinished(3000));  // still running
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(TOLVANE_EXE), {});
    if (guarded) {
      QVERIFY(second.waitForFinished(30000));
      QCOMPARE(second.exitCode(), 0);
    } else {
      QVERIFY(!second.waitForFinished(2000));  // unguarded: it runs too
      second.kill();
      second.waitForFinished();
    }
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
    QVERIFY(!QFileInfo::exists(config_.path() + "/elsewhere"));
    if (kind == "fifo") {
      struct stat info {};
      QVERIFY(::lstat(QFile::encodeName(lock).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
    }
    if (kind == "folder") QVERIFY(QFileInfo(lock).isDir());
    if (kind == "link") QVERIFY(QFileInfo(lock).isSymLink());
  }

 private:
  QTemporaryDir config_;
};

QTEST_MAIN(TstRunMain)
#include "tst_run_main.moc"
