// The hive's text form under any key path, value name and text: what the
// file can hold reads back as written and leaves every other line byte
// for byte; a name it cannot hold is refused and changes nothing.
#include <QTest>

#include "platform/hive_text.h"
#include "tests/fuzz/hive_property.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

const std::string kKey = "HKEY_CURRENT_USER\\SOFTWARE\\Marrok Software\\Tolvane";

// Hives as people and other programs leave them.
const std::vector<std::string> kHives{
    "",
    "REGEDIT4\n",
    "REGEDIT4\n\n[" + kKey + "]\n\"interval\"=\"7\"\n",
    "\xEF\xBB\xBFREGEDIT4\r\n\r\n; by hand\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Other]\r\n\"Count\"=dword:0000002a\r\n"
    "\"Blob\"=hex:01,02,\\\r\n  03\r\n\r\n[" + kKey + "]\r\n\"A\\\"b\"=\"x\"\r\n@=\"default\"\r\n\"gone\"=-\r\n"
    "; after\r\n\r\n[" + kKey + "\\Sub]\r\n\"a\"=\"1\"",
    "REGEDIT4\n[" + kKey + "]\n\"a\\nb\"=hex(1):31,\\\n  00\n[" + kKey + "]\n\"interval\"=\"2\"",
};

}  // namespace

Q_DECLARE_METATYPE(std::string)

class TstHiveText : public QObject {
  Q_OBJECT

 private slots:
  void anyWriteKeepsTheRest_data();
  void anyWriteKeepsTheRest();
  void escapedNamesAsWritten_data();
  void escapedNamesAsWritten();
};

void TstHiveText::anyWriteKeepsTheRest_data() {
  QTest::addColumn<std::string>("keyPath");
  QTest::addColumn<std::string>("name");
  QTest::addColumn<std::string>("text");
  QTest::addColumn<bool>("writable");
  QTest::newRow("plain") << kKey << std::string("interval") << std::string("10") << true;
  QTest::newRow("the value it already holds") << kKey << std::string("interval") << std::string("7") << true;
  QTest::newRow("name in other letter case") << kKey << std::string("INTERVAL") << std::string("10") << true;
  QTest::newRow("deleted value written again") << kKey << std::string("gone") << std::string("back") << true;
  QTest::newRow("default value") << kKey << std::string() << std::string("d") << true;
  QTest::newRow("name @") << kKey << std::string("@") << std::string("at") << true;
  QTest::newRow("quote and backslash in the name") << kKey << std::string("A\"b") << std::string("y") << true;
  QTest::newRow("backslash ending the name") << kKey << std::string("dir\\") << std::string("C:\\") << true;
  QTest::newRow("= and ] in the name") << kKey << std::string("a]=b") << std::string("[x]") << true;
  QTest::newRow("blanks around the name") << kKey << std::string(" a ") << std::string(" v ") << true;
  QTest::newRow("UTF-8 name") << kKey << std::string("Gr\xC3\xBC\xC3\x9F") << std::string("\xE2\x82\xAC") << true;
  QTest::newRow("8-bit name that is no UTF-8") << kKey << std::string("\xB0\xFF") << std::string("\xB0") << true;
  QTest::newRow("line break in the text") << kKey << std::string("t") << std::string("a\r\nb\n") << true;
  QTest::newRow("zero byte in the text") << kKey << std::string("t") << std::string("a\0b", 3) << true;
  QTest::newRow("new key") << kKey + "\\New" << std::string("n") << std::string("v") << true;
  QTest::newRow("key with ] and quotes") << kKey + "\\a]\"b\"" << std::string("n") << std::string("v") << true;
  QTest::newRow("key ending in ]") << kKey + "\\x]" << std::string("n") << std::string("v") << true;
  QTest::newRow("line feed in the name") << kKey << std::string("a\nb") << std::string("v") << false;
  QTest::newRow("carriage return in the name") << kKey << std::string("a\r") << std::string("v") << false;
  QTest::newRow("tab in the name") << kKey << std::string("a\tb") << std::string("v") << false;
  QTest::newRow("zero byte in the name") << kKey << std::string("a\0b", 3) << std::string("v") << false;
  QTest::newRow("DEL in the name") << kKey << std::string("a\x7F") << std::string("v") << false;
  QTest::newRow("line feed in the key") << kKey + "\\a\nb" << std::string("n") << std::string("v") << false;
  QTest::newRow("line feed ending the key") << kKey + "\n" << std::string("n") << std::string("v") << false;
}

void TstHiveText::anyWriteKeepsTheRest() {
  QFETCH(std::string, keyPath);
  QFETCH(std::string, name);
  QFETCH(std::string, text);
  QFETCH(bool, writable);
  QCOMPARE(HiveText::IsWritableName(keyPath) && HiveText::IsWritableName(name), writable);
  for (const std::string& before : kHives) {
    const std::string fault = CheckHiveWrite(before, keyPath, name, text);
    QVERIFY2(fault.empty(), (fault + " in:\n" + before).c_str());
  }
}

void TstHiveText::escapedNamesAsWritten_data() {
  QTest::addColumn<std::string>("name");
  QTest::addColumn<std::string>("line");
  QTest::newRow("quote") << std::string("a\"b") << std::string(R"("a\"b"="v")");
  QTest::newRow("backslash") << std::string("a\\b") << std::string(R"("a\\b"="v")");
  QTest::newRow("bracket") << std::string("a]") << std::string(R"("a]"="v")");
  QTest::newRow("default value") << std::string() << std::string(R"(@="v")");
}

void TstHiveText::escapedNamesAsWritten() {
  QFETCH(std::string, name);
  QFETCH(std::string, line);
  HiveText hive = *HiveText::Parse("");
  QVERIFY(hive.SetString(kKey, name, "v"));
  QCOMPARE(QByteArray::fromStdString(hive.Render()),
           QByteArray::fromStdString("REGEDIT4\n\n[" + kKey + "]\n" + line + "\n"));
}

QTEST_APPLESS_MAIN(TstHiveText)
#include "tst_hive_text.moc"
