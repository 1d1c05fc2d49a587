// The display platform the window asks Qt for, from the environment.
#include <QMap>
#include <QTest>

#include "ui/main/display_platform.h"

using namespace tolvane;

class TstDisplayPlatform : public QObject {
  Q_OBJECT

 private slots:
  void choice_data() {
    QTest::addColumn<QString>("environment");  // NAME=value pairs, blank-separated; "NAME=" is set but empty
    QTest::addColumn<QString>("platform");
    QTest::newRow("X only") << "DISPLAY=:0" << "";
    QTest::newRow("Wayland only") << "WAYLAND_DISPLAY=wayland-0" << "";
    QTest::newRow("Wayland with XWayland") << "WAYLAND_DISPLAY=wayland-0 DISPLAY=:0" << "xcb;wayland";
    QTest::newRow("Wayland session with XWayland")
        << "XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-1 DISPLAY=:1" << "xcb;wayland";
    QTest::newRow("user chose Wayland") << "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0 DISPLAY=:0" << "";
    QTest::newRow("user chose offscreen") << "QT_QPA_PLATFORM=offscreen WAYLAND_DISPLAY=wayland-0 DISPLAY=:0"
                                          << "";
    QTest::newRow("empty choice is no choice") << "QT_QPA_PLATFORM= WAYLAND_DISPLAY=wayland-0 DISPLAY=:0"
                                               << "xcb;wayland";
    QTest::newRow("empty X display") << "WAYLAND_DISPLAY=wayland-0 DISPLAY=" << "";
    QTest::newRow("empty Wayland display") << "WAYLAND_DISPLAY= DISPLAY=:0" << "";
    QTest::newRow("nothing") << "" << "";
  }

  void choice() {
    QFETCH(QString, environment);
    QFETCH(QString, platform);
    QMap<QByteArray, QByteArray> variables;
    for (const QString& pair : environment.split(' ', Qt::SkipEmptyParts)) {
      const qsizetype equals = pair.indexOf('=');
      variables.insert(pair.left(equals).toUtf8(), pair.mid(equals + 1).toUtf8());
    }
    const auto env = [&variables](const char* name) -> const char* {
      const auto found = variables.constFind(QByteArray(name));
      return found == variables.constEnd() ? nullptr : found->constData();
    };
    QCOMPARE(QString::fromStdString(PreferredDisplayPlatform(env)), platform);
  }
};

QTEST_APPLESS_MAIN(TstDisplayPlatform)
#include "tst_display_platform.moc"
