// Holiday files are read off the window's thread: a calculation that
// needs them shows that the calendar is being read, the window goes on
// turning its event loop, the result comes in once the files are read,
// and closing the window during a reading keeps the settings. A reader
// held by the test stands for a slow file, so that nothing here depends
// on how fast the machine is.
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "gui_harness.h"
#include "platform/settings_store.h"
#include "ui/main/run_main.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

const QString kReading = QStringLiteral("Reading the holiday files…");

// A reader that waits until the test lets it go, then reads as the
// window's own does; it notes each file it was asked for and whether it
// ran on the window's thread.
struct HeldReader {
  std::mutex mutex;
  std::condition_variable released;
  bool open = false;
  std::atomic<int> calls = 0;
  std::atomic<bool> onWindowThread = false;

  void Release() {
    {
      const std::lock_guard lock(mutex);
      open = true;
    }
    released.notify_all();
  }
  FrmTime::FileReader Reader(const std::shared_ptr<HeldReader>& self) {
    return [self](const std::string& path, HolidaySources sources) {
      ++self->calls;
      if (QThread::currentThread() == QCoreApplication::instance()->thread()) self->onWindowThread = true;
      std::unique_lock lock(self->mutex);
      self->released.wait(lock, [&] { return self->open; });
      lock.unlock();
      return CalendarMaker::ReadFile(path, sources);
    };
  }
};

// Counts the turns of the event loop: a timer of no interval ticks once
// per turn.
struct Ticks {
  int count = 0;
  QTimer timer;
  Ticks() {
    QObject::connect(&timer, &QTimer::timeout, [this] { ++count; });
    timer.start(0);
  }
};

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
  return path;
}

}  // namespace

class TstBackgroundReading : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(dir_.isValid()); }
  // A test that failed with its reader held lets it go, so that the
  // worker ends.
  void cleanup() {
    if (held_) held_->Release();
    held_.reset();
    QThreadPool::globalInstance()->waitForDone();
  }

  void heldReadingKeepsTheWindowTurning();
  void largeFileReadElsewhere();
  void closingDuringAReadingKeepsTheSettings();

 private:
  QTemporaryDir dir_;
  std::shared_ptr<HeldReader> held_;
};

// While the reader is held, the window says the calendar is being read,
// its event loop turns and it paints; once the file is read the result
// fills in, and the next calculation reads nothing.
void TstBackgroundReading::heldReadingKeepsTheWindowTurning() {
  const QString path = WriteFile(dir_, "held.txt", "2024-03-18\n");
  QVERIFY(!path.isEmpty());
  auto held = held_ = std::make_shared<HeldReader>();
  Harness h;
  h.settings.bizHolidays[0] = path.toStdString();
  h.Create();
  h.window->readFile = held->Reader(held);
  h.window->show();
  QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
  h.Type(0, "3/15/2024");
  h.Type(1, "1");
  h.Find<QComboBox>("Combo1")->setCurrentIndex(3);  // Weekdays
  h.Calculate();
  QCOMPARE(h.LineText(0), kReading);
  // The reader has the file, and the window goes on: its loop turns and
  // it paints, still saying the calendar is being read.
  QTRY_COMPARE(held->calls.load(), 1);
  Ticks ticks;
  QTRY_VERIFY(ticks.count >= 20);
  QCOMPARE(h.LineText(0), kReading);
  QVERIFY(!h.window->grab().isNull());
  held->Release();
  // Friday 15 March plus one business day skips the holiday on Monday.
  QTRY_COMPARE(h.LineText(0), QString("3/19/2024"));
  QVERIFY(!held->onWindowThread);
  QVERIFY(h.messages.texts.empty());
  h.Calculate();
  QCOMPARE(h.LineText(0), QString("3/19/2024"));
  QCOMPARE(held->calls.load(), 1);
}

// The window's own reader on a large list: the click that needs it
// returns before the file is read, and the result follows.
void TstBackgroundReading::largeFileReadElsewhere() {
  QByteArray text;
  const QDate first(1600, 1, 1);
  for (int i = 0; i < 400'000; ++i) text += first.addDays(2 * i).toString(Qt::ISODate).toLatin1() + "  # a day off\n";
  text += "2024-03-18\n";
  const QString path = WriteFile(dir_, "large.txt", text);
  QVERIFY(!path.isEmpty());
  Harness h;
  h.settings.bizHolidays[0] = path.toStdString();
  QVERIFY(h.Open());
  h.Type(0, "3/15/2024");
  h.Type(1, "1");
  h.Find<QComboBox>("Combo1")->setCurrentIndex(3);
  h.Calculate();
  QCOMPARE(h.LineText(0), kReading);
  QTRY_VERIFY_WITH_TIMEOUT(h.LineText(0) != kReading, 60000);
  QVERIFY(!h.LineText(0).isEmpty());
  QVERIFY(h.messages.texts.empty());
}

// The window closed while its files are read: the settings are saved as
// ever (the unit chosen before Calculate among them), with nothing lost
// and no message, and the reading stops after the
// file in hand; the second file is never read.
void TstBackgroundReading::closingDuringAReadingKeepsTheSettings() {
  const QString one = WriteFile(dir_, "one.txt", "2024-03-18\n");
  const QString two = WriteFile(dir_, "two.txt", "2024-03-19\n");
  QVERIFY(!one.isEmpty() && !two.isEmpty());
  QTemporaryDir appDir;
  {
    QFile ini(appDir.filePath(kIniFileName));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Tolvane]\nBizHolidays1=" + one.toUtf8() + "\nBizHolidays2=" + two.toUtf8() + "\n");
  }
  auto held = held_ = std::make_shared<HeldReader>();
  std::unique_ptr<RegistryApi> registry = MakePlatformRegistry();
  RecordingSink messages;
  SettingsEnv env{*registry, messages, FixedToday};
  Settings settings;
  settings.UseIni = true;
  settings.AppDir = (appDir.path() + "/").toStdString();
  QString shown;
  RunMainPhase(settings, env, ScreenMetrics{}, Regional{}, [&](FrmTime& window) {
    window.readFile = held->Reader(held);
    QTimer::singleShot(0, &window, [&window, &shown, held] {
      if (!QTest::qWaitForWindowActive(&window)) {
        window.close();
        return;
      }
      auto* start = window.findChild<QLineEdit*>("Text1(0)");
      start->selectAll();
      QTest::keyClicks(start, "3/15/2024");
      auto* count = window.findChild<QLineEdit*>("Text1(1)");
      count->selectAll();
      QTest::keyClicks(count, "7");
      window.findChild<QComboBox*>("Combo1")->setCurrentIndex(3);
      QTest::mouseClick(window.findChild<QPushButton*>("Command1(0)"), Qt::LeftButton);
      shown = window.findChild<QLabel*>("Label2(0)")->text();
      // Closed with the first file in the reader's hands.
      if (!QTest::qWaitFor([&] { return held->calls.load() == 1; })) shown.clear();
      QTest::keyClick(&window, Qt::Key_Escape);
    });
  });
  QCOMPARE(shown, kReading);
  QVERIFY(messages.texts.empty());
  QFile ini(appDir.filePath(kIniFileName));
  QVERIFY(ini.open(QIODevice::ReadOnly));
  const QByteArray saved = ini.readAll();
  QVERIFY2(saved.contains("increment=3"), saved.constData());
  QVERIFY2(saved.contains("BizHolidays1=" + one.toUtf8()), saved.constData());
  QVERIFY2(saved.contains("BizHolidays2=" + two.toUtf8()), saved.constData());
  held->Release();
  QThreadPool::globalInstance()->waitForDone();
  QCOMPARE(held->calls.load(), 1);
}

QTEST_MAIN(TstBackgroundReading)
#include "tst_background_reading.moc"
