#include <QDate>
#include <QtTest>

#include "core/conversions.h"
#include "core/today_text.h"
#include "platform/clock.h"

using namespace tolvane;

class TstClock : public QObject {
  Q_OBJECT

 private slots:
  void localTodayIsTodaysDate();
};

// The clock's date is the one Qt reads from the same clock; a run across
// midnight may see the next day between the two readings.
void TstClock::localTodayIsTodaysDate() {
  const QDate before = QDate::currentDate();
  const std::chrono::year_month_day today = LocalToday();
  const QDate after = QDate::currentDate();
  QVERIFY(today.ok());
  const QDate ours(int(today.year()), int(unsigned(today.month())), int(unsigned(today.day())));
  QVERIFY2(ours == before || ours == after, qPrintable(ours.toString(Qt::ISODate)));
  const std::string text = TodayText(today);
  QCOMPARE(QString::fromStdString(text), ours.toString("MM-dd-yyyy"));
}

QTEST_APPLESS_MAIN(TstClock)
#include "tst_clock.moc"
