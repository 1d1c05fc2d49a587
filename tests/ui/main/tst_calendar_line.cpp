// The line above the results that names the business calendar in force:
// shown while a result counts by it, what it says on the window and to a
// screen reader, where it sits, and how it follows the Business days
// dialog.
#include <QAccessible>
#include <QCheckBox>
#include <QTemporaryDir>

#include "gui_harness.h"
#include "platform/settings_codes.h"
#include "tests/ui/accessible_names.h"

using namespace tolvane;
using namespace tolvane::test;
using namespace std::chrono;

namespace {

QLabel* CalendarLine(const Harness& h) { return h.Find<QLabel>("lblCalendar"); }

// Bavaria's holidays, a file beside them, or a weekend of its own: each
// makes a calendar other than the plain week.
void SetCalendar(Settings& settings, const QString& kind, const QString& file) {
  if (kind.contains("Bavaria")) settings.bizCalendar = "DE-BY";
  if (kind.contains("file")) settings.bizHolidays[0] = file.toStdString();
  if (kind.contains("Friday")) settings.bizWeekend = BizWeekendOf(WeekendSet{Friday, Saturday});
  if (kind.contains("no weekend")) settings.bizWeekend = BizWeekendOf(WeekendSet{});
}

}  // namespace

class TstCalendarLine : public QObject {
  Q_OBJECT

 private slots:
  void shownWhileAResultCountsByIt_data() {
    QTest::addColumn<QString>("calendar");
    QTest::addColumn<int>("mode");  // intMode
    QTest::addColumn<QString>("unit");  // increment
    QTest::addColumn<int>("bizEndDate");
    QTest::addColumn<bool>("shown");
    QTest::newRow("plain week, Weekdays") << "" << 0 << "3" << 0 << false;
    QTest::newRow("Bavaria, Weekdays") << "Bavaria" << 0 << "3" << 0 << true;
    QTest::newRow("Bavaria, Days") << "Bavaria" << 0 << "1" << 0 << false;
    QTest::newRow("Bavaria, no unit chosen") << "Bavaria" << 0 << "-1" << 0 << false;
    QTest::newRow("Bavaria, End Date without business days") << "Bavaria" << 1 << "3" << 0 << false;
    QTest::newRow("Bavaria, End Date with business days") << "Bavaria" << 1 << "1" << 1 << true;
    QTest::newRow("plain week, End Date with business days") << "" << 1 << "1" << 1 << false;
    QTest::newRow("a file, Weekdays") << "file" << 0 << "3" << 0 << true;
    QTest::newRow("Friday and Saturday off, Weekdays") << "Friday" << 0 << "3" << 0 << true;
  }

  void shownWhileAResultCountsByIt() {
    QFETCH(QString, calendar);
    QFETCH(int, mode);
    QFETCH(QString, unit);
    QFETCH(int, bizEndDate);
    QFETCH(bool, shown);
    QTemporaryDir dir;
    Harness h;
    SetCalendar(h.settings, calendar, dir.filePath("a.txt"));
    h.settings.intMode = static_cast<std::int16_t>(mode);
    h.settings.increment = unit.toStdString();
    h.settings.bizEndDate = static_cast<std::int16_t>(bizEndDate);
    QVERIFY(h.Open());
    QCOMPARE(CalendarLine(h)->isVisible(), shown);
    QCOMPARE(CalendarLine(h)->text().isEmpty(), !shown);
  }

  void namesTheCalendar_data() {
    QTest::addColumn<QString>("calendar");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    const QLocale locale;
    const QString fridaySaturday = locale.createSeparatedList({"Fri", "Sat"});
    const QString longFridaySaturday = locale.createSeparatedList({"Friday", "Saturday"});
    QTest::newRow("Bavaria") << "Bavaria" << "Business days: Germany — Bavaria"
                             << "Business days: Germany — Bavaria";
    QTest::newRow("a file by its name") << "file" << "Business days: a.txt" << "Business days: a.txt";
    QTest::newRow("Friday and Saturday off")
        << "Friday" << "Business days: " + fridaySaturday + " off" << "Business days: " + longFridaySaturday + " off";
    QTest::newRow("no weekend") << "no weekend" << "Business days: no weekend" << "Business days: no weekend";
    QTest::newRow("Bavaria and a file") << "Bavaria file" << "Business days: Germany — Bavaria; a.txt"
                                        << "Business days: Germany — Bavaria; a.txt";
  }

  // What sets the calendar apart from the plain week, short on the window
  // and whole to a screen reader, with the unit list's longer words as
  // its description.
  void namesTheCalendar() {
    QFETCH(QString, calendar);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QTemporaryDir dir;
    Harness h;
    SetCalendar(h.settings, calendar, dir.filePath("a.txt"));
    h.settings.increment = "3";
    QVERIFY(h.Open());
    QLabel* line = CalendarLine(h);
    QCOMPARE(line->text(), shown);
    QCOMPARE(AccessibleText(line, QAccessible::Name), spoken);
    const QString unitTip = h.Find<QComboBox>("Combo1")->toolTip();
    QVERIFY(!unitTip.isEmpty());
    QCOMPARE(AccessibleText(line, QAccessible::Description), unitTip);
    QCOMPARE(line->toolTip(), unitTip);
  }

  // Between the end field and the results, across the panel; it touches
  // neither the end field's ring nor the first result line's.
  void placeAboveTheResults() {
    Harness h;
    h.settings.bizCalendar = "DE-BY";
    h.settings.increment = "3";
    QVERIFY(h.Open());
    QLabel* line = CalendarLine(h);
    QCOMPARE(line->geometry(), QRect(180 / 15, 1530 / 15, 4140 / 15, 225 / 15));
    const QRect endRing = h.Field(2)->geometry().adjusted(-1, -1, 1, 1);
    const QRect resultRing = h.Line(0)->geometry().adjusted(-1, -1, 1, 1);
    QVERIFY(!line->geometry().intersects(endRing));
    QVERIFY(!line->geometry().intersects(resultRing));
    QVERIFY(h.Find<QWidget>("Label4")->geometry().contains(line->geometry()));
    // the whole height of the font's ink
    QVERIFY2(line->fontMetrics().height() <= line->height(),
             qPrintable(QString("%1 > %2").arg(line->fontMetrics().height()).arg(line->height())));
  }

  // Longer than the window: cut with an ellipsis, read whole.
  void longCalendarCutOnTheWindowOnly() {
    QTemporaryDir dir;
    Harness h;
    h.settings.bizCalendar = "DE-NW";
    h.settings.bizWeekend = BizWeekendOf(WeekendSet{Thursday, Friday, Saturday});
    h.settings.bizHolidays[0] = dir.filePath("company-closing-days-2025.txt").toStdString();
    h.settings.bizHolidays[1] = dir.filePath("works-council-days.ics").toStdString();
    h.settings.increment = "3";
    QVERIFY(h.Open());
    QLabel* line = CalendarLine(h);
    QVERIFY2(line->text().endsWith(QChar(0x2026)), qPrintable(line->text()));
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());
    const QString spoken = AccessibleText(line, QAccessible::Name);
    QVERIFY2(spoken.startsWith("Business days: Germany — North Rhine-Westphalia; ") &&
                 spoken.contains("company-closing-days-2025.txt") && spoken.contains("works-council-days.ics") &&
                 spoken.contains("Thursday") && spoken.endsWith(" off"),
             qPrintable(spoken));
  }

  // It comes and goes with the unit and the mode, and Tab reaches it while
  // it is shown.
  void followsTheUnitAndTheMode() {
    Harness h;
    h.settings.bizCalendar = "DE-BY";
    h.settings.bizEndDate = 1;
    QVERIFY(h.Open());
    QLabel* line = CalendarLine(h);
    auto* unit = h.Find<QComboBox>("Combo1");
    QVERIFY(!line->isVisible());  // Days
    unit->setCurrentIndex(3);
    QVERIFY(line->isVisible());
    unit->setCurrentIndex(4);
    QVERIFY(!line->isVisible());
    h.Click("Option1(1)");
    QVERIFY(line->isVisible());
    h.Field(2)->setFocus();
    QTest::keyClick(h.Field(2), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), line);
    QTest::keyClick(line, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Command1(0)"));
    h.Click("Option1(0)");
    QVERIFY(!line->isVisible());
  }

  // Bavaria chosen in the Business days dialog: the line names it as soon
  // as the dialog has stored it; None chosen again: it goes.
  void followsTheDialog() {
    Harness h;
    h.settings.increment = "3";
    QVERIFY(h.Open());
    QLabel* line = CalendarLine(h);
    QVERIFY(!line->isVisible());
    const auto choose = [&h](const QString& entry) {
      OnNextModal([&h, entry](QWidget* options) {
        OnNextModal([entry](QWidget* days) {
          auto* list = days->findChild<QComboBox*>("cboCalendar");
          list->setCurrentIndex(list->findText(entry));
        });
        QTest::mouseClick(options->findChild<QWidget*>("cmdBizDays"), Qt::LeftButton);
      });
      h.Click("Command1(3)");
    };
    choose("Germany — Bavaria");
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), QString("Business days: Germany — Bavaria"));
    choose("None");
    QVERIFY(!line->isVisible());
  }
};

QTEST_MAIN(TstCalendarLine)
#include "tst_calendar_line.moc"
