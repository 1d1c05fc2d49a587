/*
 * Checks that XpmPixmap reads an XPM file from disk into a pixmap, and that it gives a null pixmap
 * for a missing file or for content that is not a picture. Each test first writes its bytes into a
 * fresh temporary directory.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "ui/helpers/xpm_pixmap.h"

using namespace tolvane;

class TstXpmPixmap : public QObject {
  Q_OBJECT

 private slots:
  void readsTheStringsOfAnXpmFile();
  void missingOrEmptyGivesNull_data();
  void missingOrEmptyGivesNull();
};

namespace {

// A 3 x 2 picture with a transparent pixel, laid out as XPM files are:
// comments and the array declaration around the quoted strings.
constexpr char kSmallXpm[] =
    "/* XPM */\n"
    "static const char *small_xpm[] = {\n"
    "/* columns rows colours chars-per-pixel */\n"
    "\"3 2 3 1 \",\n"
    "\"  c None\",\n"
    "\"r c #FF0000\",\n"
    "\"b c #0000FF\",\n"
    "/* pixels */\n"
    "\"r b\",\n"
    "\"bbr\"\n"
    "};\n";

// Returns an empty path when the file cannot be opened or not every byte is written, and callers
// treat that as a failed test.
QString Write(const QTemporaryDir& dir, const QByteArray& bytes) {
  const QString path = dir.filePath("picture.xpm");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  return path;
}

}  // namespace

void TstXpmPixmap::readsTheStringsOfAnXpmFile() {
  QTemporaryDir dir;
  const QString path = Write(dir, kSmallXpm);
  QVERIFY(!path.isEmpty());
  // Converting to ARGB32 makes pixel() carry alpha, so the transparent pixel can be told apart
  // from the coloured ones.
  const QImage image = XpmPixmap(path).toImage().convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(image.size(), QSize(3, 2));
  QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
  // The space in the top row maps to the None colour.
  QCOMPARE(qAlpha(image.pixel(1, 0)), 0);
  QCOMPARE(image.pixel(2, 0), qRgb(0, 0, 255));
  QCOMPARE(image.pixel(2, 1), qRgb(255, 0, 0));
}

void TstXpmPixmap::missingOrEmptyGivesNull_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("write");
  QTest::newRow("no such file") << QByteArray() << false;
  QTest::newRow("empty file") << QByteArray() << true;
  QTest::newRow("no quoted strings") << QByteArray("/* XPM */\nstatic const char *x[] = {\n};\n") << true;
  QTest::newRow("header that is no XPM") << QByteArray("\"not a picture\"\n") << true;
}

void TstXpmPixmap::missingOrEmptyGivesNull() {
  QFETCH(QByteArray, bytes);
  QFETCH(bool, write);
  QTemporaryDir dir;
  // The missing-file row writes nothing, so its path names no file on disk.
  const QString path = write ? Write(dir, bytes) : dir.filePath("missing.xpm");
  QVERIFY(!path.isEmpty());
  QVERIFY(XpmPixmap(path).isNull());
}

QTEST_MAIN(TstXpmPixmap)
#include "tst_xpm_pixmap.moc"
