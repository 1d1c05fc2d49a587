// The profile-file functions on hand-written files: what a read finds and
// exactly which bytes a write leaves.
#include <QTemporaryDir>
#include <QTest>

#include "platform/ini_store.h"
#include "tests/platform/store_fixtures.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {
// A marker that read() and write() take to mean "no file before the call" rather than bytes to
// write, so no row can use these bytes as file content.
const QByteArray kNoFile = "<no file>";
}  // namespace

class TstIniStore : public QObject {
  Q_OBJECT

 private slots:
  void read_data();
  void read();
  void write_data();
  void write();
  void unreadableFileIsNotOverwritten();
  void lineBreakInTextStaysOnItsLine();

 private:
  // Every slot works on this one path inside the temporary directory, and each removes the file
  // first so earlier rows leave nothing behind.
  QString Path() const { return dir_.path() + "/tolvane.ini"; }
  QTemporaryDir dir_;
};

void TstIniStore::read_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QByteArray>("found");
  // Each read asks for "key" in section "Tolvane" with "dflt" as the default, so "dflt" marks a
  // key not found, while the "nothing after =" row shows that a found key can give the empty text.
  QTest::newRow("missing file gives the default") << kNoFile << QByteArray("dflt");
  QTest::newRow("missing section gives the default") << QByteArray("[Other]\nkey=x\n") << QByteArray("dflt");
  QTest::newRow("missing key gives the default") << QByteArray("[Tolvane]\nother=x\n") << QByteArray("dflt");
  QTest::newRow("key of another section is not found")
      << QByteArray("[Other]\nkey=x\n[Tolvane]\nb=1\n") << QByteArray("dflt");
  QTest::newRow("section and key in other letter case") << QByteArray("[tOLVANE]\nKEY=5\n") << QByteArray("5");
  QTest::newRow("blanks around = ignored") << QByteArray("[ Tolvane ]\n  key \t=  a b\n") << QByteArray("a b");
  QTest::newRow("blanks at the text's end kept") << QByteArray("[Tolvane]\nkey=a \n") << QByteArray("a ");
  QTest::newRow("nothing after = is the empty text") << QByteArray("[Tolvane]\nkey=\n") << QByteArray("");
  QTest::newRow("quotes and = belong to the text")
      << QByteArray("[Tolvane]\nkey=\"a=b\"\n") << QByteArray("\"a=b\"");
  QTest::newRow("first of repeated keys") << QByteArray("[Tolvane]\nkey=1\nkey=2\n") << QByteArray("1");
  QTest::newRow("comment line is no key") << QByteArray("[Tolvane]\n;key=x\n") << QByteArray("dflt");
  QTest::newRow("CRLF lines") << QByteArray("[Tolvane]\r\nkey=x\r\n") << QByteArray("x");
  QTest::newRow("last line without line end") << QByteArray("[Tolvane]\nkey=x") << QByteArray("x");
  QTest::newRow("byte-order mark ahead of the section")
      << QByteArray("\xEF\xBB\xBF[Tolvane]\nkey=x\n") << QByteArray("x");
  // The value is 510 bytes of 'a' and then the two bytes of a UTF-8 é, 512 in all; a cut at 511
  // would split é, so the read must stop after the 510th byte.
  QTest::newRow("cut at 511 bytes, not inside a character")
      << QByteArray("[Tolvane]\nkey=" + QByteArray(510, 'a') + "\xC3\xA9\n") << QByteArray(510, 'a');
  // A lone 0xB0 is a UTF-8 continuation byte with no lead byte, so no character boundary applies
  // and the 600-byte value is cut at exactly 511 bytes.
  QTest::newRow("8-bit text that is no UTF-8 cut at 511 bytes")
      << QByteArray("[Tolvane]\nkey=" + QByteArray(600, '\xB0') + "\n") << QByteArray(511, '\xB0');
}

void TstIniStore::read() {
  QFETCH(QByteArray, content);
  QFETCH(QByteArray, found);
  QFile::remove(Path());
  if (content != kNoFile) QVERIFY(WriteAll(Path(), content));
  QCOMPARE(QByteArray::fromStdString(GetProfileText("Tolvane", "key", "dflt", Path().toStdString())), found);
}

void TstIniStore::write_data() {
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QByteArray>("after");
  QTest::newRow("new file") << kNoFile << QByteArray("v") << QByteArray("[Tolvane]\nkey=v\n");
  QTest::newRow("empty text leaves nothing after =") << kNoFile << QByteArray() << QByteArray("[Tolvane]\nkey=\n");
  QTest::newRow("existing key replaced in its place")
      << QByteArray("[Tolvane]\na=1\nkey=old\nb=2\n") << QByteArray("new")
      << QByteArray("[Tolvane]\na=1\nkey=new\nb=2\n");
  // The matched line is written anew as "key=new", losing its blanks and letter case, while the
  // section line keeps its own case.
  QTest::newRow("key in other letter case replaced")
      << QByteArray("[tolvane]\n KEY = old\n") << QByteArray("new") << QByteArray("[tolvane]\nkey=new\n");
  // The new line goes right after "a=1", the last key line, ahead of the comment and the empty
  // line that lead into the next section.
  QTest::newRow("new key after the last key of its section")
      << QByteArray("; top\n[Tolvane]\na=1\n; note\n\n[Other]\nkey=x\n") << QByteArray("v")
      << QByteArray("; top\n[Tolvane]\na=1\nkey=v\n; note\n\n[Other]\nkey=x\n");
  QTest::newRow("new section at the end")
      << QByteArray("[Other]\nx=1\n") << QByteArray("v") << QByteArray("[Other]\nx=1\n\n[Tolvane]\nkey=v\n");
  QTest::newRow("CRLF file keeps CRLF")
      << QByteArray("[Tolvane]\r\na=1\r\n\r\n[Other]\r\nx=1\r\n") << QByteArray("v")
      << QByteArray("[Tolvane]\r\na=1\r\nkey=v\r\n\r\n[Other]\r\nx=1\r\n");
  // The last line, which has no line end, first gets its LF so that the new key starts a line of
  // its own.
  QTest::newRow("last line without line end")
      << QByteArray("[Tolvane]\na=1") << QByteArray("v") << QByteArray("[Tolvane]\na=1\nkey=v\n");
  QTest::newRow("section after a byte-order mark is found")
      << QByteArray("\xEF\xBB\xBF[Tolvane]\nkey=old\n") << QByteArray("new")
      << QByteArray("\xEF\xBB\xBF[Tolvane]\nkey=new\n");
  // "  a = 1 \t" counts as a key line and keeps its blanks, while "no equals here" does not count,
  // so the new key lands between them.
  QTest::newRow("odd lines and other sections kept byte for byte")
      << QByteArray("\xEF\xBB\xBFjunk line\n[Tolvane]\n  a = 1 \t\nno equals here\n[Other]\nkey=keep\n")
      << QByteArray("v")
      << QByteArray("\xEF\xBB\xBFjunk line\n[Tolvane]\n  a = 1 \t\nkey=v\nno equals here\n[Other]\nkey=keep\n");
}

void TstIniStore::write() {
  QFETCH(QByteArray, before);
  QFETCH(QByteArray, text);
  QFETCH(QByteArray, after);
  QFile::remove(Path());
  if (before != kNoFile) QVERIFY(WriteAll(Path(), before));
  QVERIFY(WriteProfileText("Tolvane", "key", text.toStdString(), Path().toStdString()));
  QCOMPARE(ReadAll(Path()), after);
  // Reading back must give the written text itself; for an empty text that is "", not "dflt".
  QCOMPARE(QByteArray::fromStdString(GetProfileText("Tolvane", "key", "dflt", Path().toStdString())), text);
}

// A text pasted with a line break writes no second line into the file:
// the key keeps the text's first line, which is all a read could give.
void TstIniStore::lineBreakInTextStaysOnItsLine() {
  QFile::remove(Path());
  QVERIFY(WriteAll(Path(), "[Tolvane]\nkey=old\n[Other]\nx=1\n"));
  // Everything from the first CR or LF on is dropped, so "[Other]" and "key=x" never become lines
  // and the real [Other] section keeps only x=1.
  QVERIFY(WriteProfileText("Tolvane", "key", "12-31-2024\r\n[Other]\nkey=x", Path().toStdString()));
  QCOMPARE(ReadAll(Path()), QByteArray("[Tolvane]\nkey=12-31-2024\n[Other]\nx=1\n"));
  QVERIFY(WriteProfileText("Tolvane", "key", "\nrest", Path().toStdString()));
  QCOMPARE(ReadAll(Path()), QByteArray("[Tolvane]\nkey=\n[Other]\nx=1\n"));
}

void TstIniStore::unreadableFileIsNotOverwritten() {
  // Something that is no readable file stands where the file should be.
  QFile::remove(Path());
  // A directory, kept non-empty by its child, now stands at the file's path, so the path can be
  // neither read nor replaced by a file.
  QVERIFY(QDir().mkpath(Path() + "/inside"));
  QVERIFY(!WriteProfileText("Tolvane", "key", "v", Path().toStdString()));
  QVERIFY(QFileInfo(Path() + "/inside").isDir());
  QCOMPARE(GetProfileText("Tolvane", "key", "dflt", Path().toStdString()), std::string("dflt"));
  // Slots run in declared order and lineBreakInTextStaysOnItsLine runs next; QFile::remove cannot
  // delete a directory, so without this its WriteAll would fail.
  QVERIFY(QDir(Path()).removeRecursively());
}

QTEST_GUILESS_MAIN(TstIniStore)
#include "tst_ini_store.moc"
