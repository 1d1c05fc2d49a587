// The file hive that stands in for the registry: its place, its text form,
// hand-written content, damaged and unreadable files.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/registry_file.h"
#include "platform/settings_store.h"
#include "tests/platform/store_fixtures.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// A std::string copy, so rows can append to it (kRegPath + "\\a\nb") and pass it where a
// std::string is taken.
const std::string kRegPath = kRegistryPath;
// The section header of the program's own key. Expected file texts are built from it, so the exact
// spelling here must match what the hive writes.
const QByteArray kSection = "[HKEY_CURRENT_USER\\SOFTWARE\\Marrok Software\\Tolvane]";

// The texts go in as std::string values: GCC 12 at -O3 warns of an
// overlap that cannot happen when a literal is assigned into a string.
Settings SampleSettings() {
  using namespace std::string_literals;
  Settings settings;
  settings.initDate = "03-05-2024"s;
  settings.endDate = "12-31-2024"s;
  settings.interval = "10"s;
  settings.increment = "3"s;
  // Reading back -1 after a save and a load at the end of damagedHiveMovedAsideNotLost checks that
  // a negative number survives the text form.
  settings.ClipCopy = -1;
  settings.DefDate = 1;
  settings.intMode = 1;
  settings.iDateFormat = 2;
  return settings;
}

// Lists only files, hidden ones included, so a folder standing in the hive's place is not listed.
// Sorting puts "user.reg" before "user.reg.damaged-…", which the index checks rely on.
QStringList FilesIn(const QString& folder) {
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
  names.sort();
  return names;
}

}  // namespace

// Registers std::string so it can be a data column and be read with QFETCH.
Q_DECLARE_METATYPE(std::string)

class TstRegistryFile : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void defaultPath_data();
  void defaultPath();
  void firstWriteCreatesPrivateFile();
  void readsHandWrittenValues_data();
  void readsHandWrittenValues();
  void handWrittenContentKept();
  void damagedHiveMovedAsideNotLost();
  void unreadableHiveIsAFault_data();
  void unreadableHiveIsAFault();
  void nameTheFileCannotHoldIsRefused_data();
  void nameTheFileCannotHoldIsRefused();

 private:
  // The same place DefaultHivePath gives when XDG_CONFIG_HOME is the temporary folder, which
  // firstWriteCreatesPrivateFile depends on.
  QString HivePath() const { return dir_->path() + "/tolvane/user.reg"; }
  std::unique_ptr<QTemporaryDir> dir_;
};

// QTest calls init before each test function and each data row, so replacing the pointer deletes
// the previous folder and every row starts with no hive.
void TstRegistryFile::init() { dir_ = std::make_unique<QTemporaryDir>(); }

void TstRegistryFile::defaultPath_data() {
  QTest::addColumn<QByteArray>("configHome");
  QTest::addColumn<QString>("expected");
  // A null QByteArray means XDG_CONFIG_HOME is unset for the row. A relative value must be
  // ignored, and the path falls back to HOME/.config.
  QTest::newRow("XDG_CONFIG_HOME set") << QByteArray("/x/conf") << QString("/x/conf/tolvane/user.reg");
  QTest::newRow("XDG_CONFIG_HOME unset") << QByteArray() << QString("<home>/.config/tolvane/user.reg");
  QTest::newRow("relative XDG_CONFIG_HOME ignored")
      << QByteArray("rel/conf") << QString("<home>/.config/tolvane/user.reg");
}

void TstRegistryFile::defaultPath() {
  QFETCH(QByteArray, configHome);
  QFETCH(QString, expected);
  // qgetenv gives a null QByteArray for an unset variable, so isNull below restores "unset" as
  // well as a value. The restore comes before QCOMPARE so that a failure cannot leave HOME changed
  // for later tests.
  const QByteArray savedHome = qgetenv("HOME");
  const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", dir_->path().toUtf8());
  configHome.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", configHome);
  const QString path = QString::fromStdString(RegistryFile::DefaultHivePath());
  qputenv("HOME", savedHome);
  savedConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", savedConfig);
  // The placeholder is filled with the temporary folder, which stands in as HOME for the row.
  QCOMPARE(path, expected.replace("<home>", dir_->path()));
}

void TstRegistryFile::firstWriteCreatesPrivateFile() {
  const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
  // The variable is changed only around MakePlatformRegistry, so the hive's place is fixed when
  // the registry is made and not at the write.
  qputenv("XDG_CONFIG_HOME", dir_->path().toUtf8());
  const std::unique_ptr<RegistryApi> registry = MakePlatformRegistry();
  qputenv("XDG_CONFIG_HOME", savedConfig);
  RecordingSink sink;
  // The value holds a backslash and two quotes. In the file, the backslash must be doubled and
  // each quote escaped with a backslash. A result of 0 means the write succeeded.
  QCOMPARE(SetRegvalue(*registry, sink, kHKeyCurrentUser, kRegPath, "interval", "C:\\a \"b\"", false), 0);
  // The whole file after the first write: the REGEDIT4 line, an empty line, the section, and the
  // one value, all with bare line feeds.
  QCOMPARE(ReadAll(HivePath()), "REGEDIT4\n\n" + kSection + "\n\"interval\"=\"C:\\\\a \\\"b\\\"\"\n");
  struct stat info {};
  QCOMPARE(::stat(QFile::encodeName(HivePath()).constData(), &info), 0);
  // The new hive is readable by its owner only (0600), and the folder made for it is owner-only
  // too (0700).
  QCOMPARE(info.st_mode & 0777, 0600u);
  QCOMPARE(::stat(QFile::encodeName(dir_->path() + "/tolvane").constData(), &info), 0);
  QCOMPARE(info.st_mode & 0777, 0700u);
}

void TstRegistryFile::readsHandWrittenValues_data() {
  QTest::addColumn<QByteArray>("hive");
  QTest::addColumn<std::string>("found");
  // The common start of the well-formed rows. Rows that omit the empty line or the final line feed
  // show that neither is required.
  const QByteArray head = "REGEDIT4\n\n" + kSection + "\n";
  QTest::newRow("escaped quotes and backslashes")
      << head + R"("interval"="a\\b\"c")" << std::string(R"(a\b"c)");
  // A backslash not followed by a backslash or a quote is not an escape and is kept as written.
  QTest::newRow("lone backslash kept as written") << head + R"("interval"="C:\dir")" << std::string(R"(C:\dir)");
  // The key path and the value name match in any letter case.
  QTest::newRow("key and value names in other letter case")
      << QByteArray("REGEDIT4\n[hkey_current_user\\software\\marrok software\\TOLVANE]\n\"INTERVAL\"=\"7\"")
      << std::string("7");
  QTest::newRow("string given as hex(1) bytes") << head + "\"interval\"=hex(1):37,00" << std::string("7");
  // A backslash at the end of a line continues the hex list on the next, indented line.
  QTest::newRow("hex bytes continued over lines")
      << head + "\"interval\"=hex(1):31,\\\n  32,00\n" << std::string("12");
  // When the section appears twice, the value in the later one is what is read.
  QTest::newRow("later mention of the key wins")
      << head + "\"interval\"=\"1\"\n\n" + kSection + "\n\"interval\"=\"2\"\n" << std::string("2");
  // "=-" marks a deleted value, which reads as missing and gives the caller's default.
  QTest::newRow("deleted value reads as missing") << head + "\"interval\"=-" << std::string("dflt");
  QTest::newRow("missing value") << head + "\"other\"=\"x\"" << std::string("dflt");
  QTest::newRow("missing key")
      << QByteArray("REGEDIT4\n[HKEY_CURRENT_USER\\SOFTWARE\\Other]\n\"interval\"=\"x\"") << std::string("dflt");
  QTest::newRow("empty file") << QByteArray() << std::string("dflt");
}

void TstRegistryFile::readsHandWrittenValues() {
  QFETCH(QByteArray, hive);
  QFETCH(std::string, found);
  QVERIFY(WriteAll(HivePath(), hive));
  RegistryFile registry(HivePath().toStdString());
  RecordingSink sink;
  QCOMPARE(GetRegvalue(registry, sink, kHKeyCurrentUser, kRegPath, "interval", "dflt"), found);
  // None of the rows, including the missing and empty cases, shows a message.
  QVERIFY(sink.shown.empty());
}

void TstRegistryFile::handWrittenContentKept() {
  const QByteArray before =
      "REGEDIT4\r\n\r\n"
      "; kept by hand\r\n"
      "[HKEY_CURRENT_USER\\SOFTWARE\\Other]\r\n"
      "\"Count\"=dword:0000002a\r\n"
      "\"Blob\"=hex:01,02,\\\r\n"
      "  03\r\n\r\n" +
      kSection + "\r\n"
      "\"Extra\"=\"unknown\"\r\n"
      "\"interval\"=\"old\"\r\n"
      "; end of ours\r\n\r\n"
      "[HKEY_CURRENT_USER\\SOFTWARE\\Other\\Sub]\r\n"
      "@=\"default value\"";
  // Everything outside the program's section is kept byte for byte, CRLF line ends and comments
  // included. Within the section, "interval" is replaced where it stands and "Extra" is kept. The
  // other values are inserted, in the save's own order, after the section's last value and before
  // its trailing comment.
  const QByteArray after =
      "REGEDIT4\r\n\r\n"
      "; kept by hand\r\n"
      "[HKEY_CURRENT_USER\\SOFTWARE\\Other]\r\n"
      "\"Count\"=dword:0000002a\r\n"
      "\"Blob\"=hex:01,02,\\\r\n"
      "  03\r\n\r\n" +
      kSection + "\r\n"
      "\"Extra\"=\"unknown\"\r\n"
      "\"interval\"=\"10\"\r\n"
      "\"initDate\"=\"03-05-2024\"\r\n"
      "\"endDate\"=\"12-31-2024\"\r\n"
      "\"increment\"=\"3\"\r\n"
      "\"DefDate\"=\"1\"\r\n"
      "\"iDateFormat\"=\"2\"\r\n"
      "\"ClipCopy\"=\"-1\"\r\n"
      "\"intMode\"=\"1\"\r\n"
      "; end of ours\r\n\r\n"
      "[HKEY_CURRENT_USER\\SOFTWARE\\Other\\Sub]\r\n"
      "@=\"default value\"";
  QVERIFY(WriteAll(HivePath(), before));
  RegistryFile registry(HivePath().toStdString());
  RecordingSink sink;
  SettingsEnv env{registry, sink};
  SaveSettings(SampleSettings(), env);
  QCOMPARE(ReadAll(HivePath()), after);
  QVERIFY(sink.shown.empty());
}

void TstRegistryFile::damagedHiveMovedAsideNotLost() {
  // The interval value's quote is never closed, so the file cannot be read as a hive.
  const QByteArray damaged = "REGEDIT4\n[HKEY_CURRENT_USER\\SOFTWARE\\Marrok Software\\Tolvane]\n\"interval\"=\"7\n";
  QVERIFY(WriteAll(HivePath(), damaged));
  RegistryFile registry(HivePath().toStdString());
  RecordingSink sink;
  SettingsEnv env{registry, sink};
  Settings loaded;
  LoadSettings(loaded, env);
  // The damaged file gives the default interval, "1", with no message. The empty sink is checked
  // after the save below, since nothing clears it before then.
  QCOMPARE(loaded.interval, std::string("1"));  // the default, quietly
  QCOMPARE(ReadAll(HivePath()), damaged);       // reading changes nothing
  // After the load, the registry names the damaged file; the file itself is left untouched until a
  // save.
  QCOMPARE(registry.DamagedFile(), std::optional<std::string>(HivePath().toStdString()));

  // The save renames the damaged file to user.reg.damaged-<date digits>-<time digits> with its
  // bytes unchanged, writes a fresh hive, and clears DamagedFile.
  SaveSettings(SampleSettings(), env);
  QVERIFY(sink.shown.empty());
  const QStringList files = FilesIn(dir_->path() + "/tolvane");
  QCOMPARE(files.size(), 2);
  QCOMPARE(files[0], QString("user.reg"));
  QVERIFY2(QRegularExpression(R"(^user\.reg\.damaged-\d{8}-\d{6}$)").match(files[1]).hasMatch(),
           qPrintable(files[1]));
  QCOMPARE(ReadAll(dir_->path() + "/tolvane/" + files[1]), damaged);
  QCOMPARE(registry.DamagedFile(), std::nullopt);
  LoadSettings(loaded, env);
  // Loading again reads the values just saved, so the fresh hive is whole.
  QCOMPARE(loaded.interval, std::string("10"));
  QCOMPARE(loaded.ClipCopy, -1);
}

void TstRegistryFile::unreadableHiveIsAFault_data() {
  // true makes a hive its owner may write but not read; false puts a folder with content where the
  // hive belongs.
  QTest::addColumn<bool>("byPermission");
  QTest::newRow("no read permission") << true;
  QTest::newRow("a folder in its place") << false;
}

void TstRegistryFile::unreadableHiveIsAFault() {
  // A hive that cannot be read must not be replaced either.
  QFETCH(bool, byPermission);
  const QByteArray hive = "REGEDIT4\n\n" + kSection + "\n\"interval\"=\"5\"\n";
  if (byPermission) {
    // Root reads a file whatever its mode, so this row cannot be set up.
    if (::geteuid() == 0) QSKIP("root reads any file whatever its mode");
    QVERIFY(WriteAll(HivePath(), hive));
    QVERIFY(QFile::setPermissions(HivePath(), QFileDevice::WriteOwner));
  } else {
    QVERIFY(QDir().mkpath(HivePath() + "/inside"));
  }
  RegistryFile registry(HivePath().toStdString());
  RecordingSink sink;
  SettingsEnv env{registry, sink};
  Settings loaded;
  // Set beforehand to show that a failed read replaces the value: it ends empty, not "5" and not
  // the default "1" that a damaged file gives.
  loaded.interval = std::string("5");  // a value: GCC 12 warns on a literal
  LoadSettings(loaded, env);
  // A message for each value read, each in the "ERROR # 75" form and naming the file in
  // parentheses.
  QCOMPARE(sink.shown.size(), 8u);
  for (const std::string& text : sink.shown) {
    QVERIFY2(text.starts_with("ERROR # 75 : Cannot read the settings file (") && text.ends_with(")."),
             text.c_str());
  }
  QCOMPARE(loaded.interval, std::string());

  // Saving is one write of the group: one problem for the caller's one
  // message, none of its own per value.
  sink.shown.clear();
  // The save shows nothing itself and returns one FileProblem. Its kind is System for the
  // permission case and Folder for the folder case, and both its file and its path are the hive's
  // path.
  const FileProblem problem = SaveSettings(SampleSettings(), env);
  QVERIFY(sink.shown.empty());
  QCOMPARE(problem.kind, byPermission ? FileProblem::Kind::System : FileProblem::Kind::Folder);
  QCOMPARE(problem.file, HivePath().toStdString());
  QCOMPARE(problem.path, HivePath().toStdString());
  if (byPermission) {
    // Read permission is given back only to check that the hive's bytes are unchanged and that
    // nothing was moved aside beside it.
    QVERIFY(QFile::setPermissions(HivePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(ReadAll(HivePath()), hive);
    QCOMPARE(FilesIn(dir_->path() + "/tolvane"), QStringList{"user.reg"});
  } else {
    // The folder and its content remain. FilesIn lists files only, so an empty list means no hive
    // and no damaged copy was made.
    QVERIFY(QFileInfo(HivePath() + "/inside").isDir());
    QCOMPARE(FilesIn(dir_->path() + "/tolvane"), QStringList());
  }
}

void TstRegistryFile::nameTheFileCannotHoldIsRefused_data() {
  QTest::addColumn<std::string>("path");
  QTest::addColumn<std::string>("name");
  // A line feed or a carriage return in a value name, and a line feed inside the key path.
  QTest::newRow("line feed in the value name") << kRegPath << std::string("a\nb");
  QTest::newRow("carriage return in the value name") << kRegPath << std::string("a\r");
  QTest::newRow("line feed in the key path") << kRegPath + "\\a\nb" << std::string("interval");
}

// A line break in a name would break the file, and the next write would
// move the whole hive aside: such a write is refused with a fault, and
// the hive stays readable and whole.
void TstRegistryFile::nameTheFileCannotHoldIsRefused() {
  QFETCH(std::string, path);
  QFETCH(std::string, name);
  RegistryFile registry(HivePath().toStdString());
  RecordingSink sink;
  SettingsEnv env{registry, sink};
  // The first save makes a whole hive with the sample values; its bytes are kept to show the
  // refused write changes nothing.
  SaveSettings(SampleSettings(), env);
  const QByteArray before = ReadAll(HivePath());

  // The refusal returns kSetRegvalueFault and shows exactly one "# 52" message.
  QCOMPARE(SetRegvalue(registry, sink, kHKeyCurrentUser, path, name, "v", false), kSetRegvalueFault);
  QCOMPARE(sink.shown, std::vector<std::string>{"ERROR (in SetRegvalue)  # 52 : A name with a control "
                                                "character cannot be kept in the settings file"});
  QCOMPARE(ReadAll(HivePath()), before);
  // The refused name was never stored, so reading it gives the default. Any message this read
  // shows is cleared on the next line and not checked.
  QCOMPARE(GetRegvalue(registry, sink, kHKeyCurrentUser, path, name, "dflt"), std::string("dflt"));

  sink.shown.clear();
  Settings loaded;
  // A full load and save after the refusal shows no messages, still reads interval "10" from the
  // first save, and leaves only user.reg in the folder.
  LoadSettings(loaded, env);
  SaveSettings(loaded, env);
  QVERIFY(sink.shown.empty());
  QCOMPARE(loaded.interval, std::string("10"));
  QCOMPARE(FilesIn(dir_->path() + "/tolvane"), QStringList{"user.reg"});  // nothing moved aside
}

// Runs the test under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstRegistryFile)
#include "tst_registry_file.moc"
