// The options and about dialogs opened from the main window's buttons:
// what they show, and how their choices reach the main window's check
// marks, its next calculation and the browser hook.
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include "gui_harness.h"
#include "ui/dialogs/frm_guilt.h"
#include "ui/dialogs/frm_opts.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// What the options dialog showed when it opened.
struct OptionsSeen {
  QStringList startDates;
  QStringList formats;
  QString startDate;
  QString format;
  bool ticked = false;
};

QStringList Entries(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

// Opens the options dialog with "&Options", notes what it shows, lets
// `act` work on it, then closes it.
OptionsSeen WithOptions(Harness& h, const std::function<void(QWidget*)>& act = {}) {
  OptionsSeen seen;
  OnNextModal([&](QWidget* dialog) {
    auto* startDate = dialog->findChild<QComboBox*>("cbStartDate");
    auto* format = dialog->findChild<QComboBox*>("cbFormat");
    seen = {Entries(startDate), Entries(format), startDate->currentText(), format->currentText(),
            dialog->findChild<QCheckBox*>("Check1")->isChecked()};
    if (act) act(dialog);
  });
  h.Click("Command1(3)");
  return seen;
}

void Choose(QWidget* dialog, const char* list, int index) {
  dialog->findChild<QComboBox*>(list)->setCurrentIndex(index);
}

}  // namespace

class TstDialogsFromMain : public QObject {
  Q_OBJECT

 private slots:
  void init() { QGuiApplication::clipboard()->clear(); }

  void firstRunSelections() {
    Harness h;
    QVERIFY(h.Open());
    const OptionsSeen seen = WithOptions(h);
    QCOMPARE(seen.startDates, QStringList({"Current Date", "Last Selected"}));
    QCOMPARE(seen.formats, QStringList({"Short date", "Medium date", "Long date"}));
    QCOMPARE(seen.startDate, QString("Current Date"));
    QCOMPARE(seen.format, QString("Short date"));
    QVERIFY(!seen.ticked);
  }

  void reopeningDoesNotDoubleTheEntries() {
    Harness h;
    QVERIFY(h.Open());
    WithOptions(h);
    const OptionsSeen again = WithOptions(h);
    QCOMPARE(again.startDates.size(), 2);
    QCOMPARE(again.formats.size(), 3);
  }

  void lastSelectedMovesTheCheckMarkOnly() {
    Harness h;
    h.settings.initDate = "1/2/2003";
    QVERIFY(h.Open());
    h.Type(0, "7/4/2024");
    bool markedWhileOpen = false;
    WithOptions(h, [&](QWidget* dialog) {
      Choose(dialog, "cbStartDate", 1);
      markedWhileOpen = h.Entry("mnuDefDateL")->isChecked() && !h.Entry("mnuDefDateC")->isChecked();
    });
    QVERIFY(markedWhileOpen);  // at once, not only when the dialog closes
    QCOMPARE(h.settings.DefDate, 1);
    QVERIFY(h.Entry("mnuDefDateL")->isChecked());
    QVERIFY(!h.Entry("mnuDefDateC")->isChecked());
    QCOMPARE(h.Field(0)->text(), QString("7/4/2024"));
    // The dialog's choice shows when it opens next time.
    QCOMPARE(WithOptions(h).startDate, QString("Last Selected"));
  }

  void boxSwitchesTheCopyOfTheNextCalculation() {
    Harness h;
    QVERIFY(h.Open());
    h.Type(0, "3/15/2024");
    h.Type(1, "2");
    bool markedWhileOpen = false;
    WithOptions(h, [&](QWidget* dialog) {
      dialog->findChild<QCheckBox*>("Check1")->click();
      markedWhileOpen = h.Entry("mnuClipCT")->isChecked() && !h.Entry("mnuClipCF")->isChecked();
    });
    QVERIFY(markedWhileOpen);
    QCOMPARE(h.settings.ClipCopy, -1);
    QVERIFY(h.Entry("mnuClipCT")->isChecked());
    h.Calculate();
    QCOMPARE(h.LineText(0), QString("3/15/2024"));  // two hours later, same day
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("3/15/2024"));

    QGuiApplication::clipboard()->clear();
    WithOptions(h, [](QWidget* dialog) { dialog->findChild<QCheckBox*>("Check1")->click(); });
    QCOMPARE(h.settings.ClipCopy, 0);
    QVERIFY(h.Entry("mnuClipCF")->isChecked());
    h.Calculate();
    QVERIFY(!h.LineText(0).isEmpty());
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
  }

  void longDateUsedByTheNextCalculation() {
    Harness h;
    QVERIFY(h.Open());
    h.Type(0, "3/15/2024");
    h.Find<QComboBox>("Combo1")->setCurrentIndex(1);  // Days
    h.Type(1, "3");
    h.Calculate();
    QCOMPARE(h.LineText(0), QString("3/18/2024"));
    WithOptions(h, [](QWidget* dialog) { Choose(dialog, "cbFormat", 2); });
    QCOMPARE(h.settings.iDateFormat, 2);
    QCOMPARE(h.LineText(0), QString("3/18/2024"));  // shown lines keep their text
    QCOMPARE(h.LineText(1), QString("Week 11 of year 2024"));
    h.Calculate();
    QCOMPARE(h.LineText(0), QString("Monday, March 18, 2024"));
  }

  void storedClipCopyOfOneShowsTheBoxUnticked() {
    Harness h;
    h.settings.ClipCopy = 1;
    QVERIFY(h.Open());
    QVERIFY(!WithOptions(h).ticked);
    QCOMPARE(h.settings.ClipCopy, 1);  // opening alone changes nothing
    // The main window still copies: any value but 0 is on.
    h.Type(0, "3/15/2024");
    h.Calculate();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("3/15/2024"));
  }

  void aboutOpensAddressesWhileItStaysOpen() {
    Harness h;
    QVERIFY(h.Open());
    QList<QUrl> opened;
    h.window->SetUrlOpener([&opened](const QUrl& url) {
      opened << url;
      return false;  // no browser: nothing may change
    });
    bool stayedOpen = false;
    OnNextModal([&](QWidget* dialog) {
      if (!QTest::qWaitForWindowActive(dialog)) return;
      QTest::mouseClick(dialog->findChild<QWidget*>("Command1(0)"), Qt::LeftButton);
      QTest::mouseClick(dialog->findChild<QWidget*>("Command1(2)"), Qt::LeftButton);
      QTest::mouseClick(dialog->findChild<QWidget*>("Label1(1)"), Qt::LeftButton);
      stayedOpen = dialog->isVisible();
    });
    h.Click("Command1(1)");
    QCOMPARE(opened, QList<QUrl>({DonationPageUrl(), HomePageUrl(), HomePageUrl()}));
    QVERIFY(stayedOpen);
    QVERIFY(h.window->isVisible());
    QVERIFY(h.messages.texts.empty());
  }

  // Options, then "Business days…": the dialog opens over the options,
  // centred over the main window, and a weekend day ticked there walks the
  // window's Weekdays at once.
  void businessDaysThroughTheOptions() {
    Harness h;
    QVERIFY(h.Open());
    h.Type(0, "3/13/2024");
    h.Type(1, "10");
    h.Find<QComboBox>("Combo1")->setCurrentIndex(3);
    h.Calculate();
    QCOMPARE(h.LineText(0), QString("3/27/2024"));
    auto* unit = h.Find<QComboBox>("Combo1");
    const QString plainDescription = unit->accessibleDescription();
    QVERIFY(unit->toolTip().isEmpty());
    QString opened;
    QPoint centreOffset;
    OnNextModal([&](QWidget* options) {
      OnNextModal([&](QWidget* days) {
        opened = days->objectName() + " over " + days->parentWidget()->objectName();
        centreOffset = days->frameGeometry().center() - h.window->frameGeometry().center();
        days->findChild<QCheckBox*>("chkWeekend(4)")->click();  // Friday off
      });
      QTest::mouseClick(options->findChild<QWidget*>("cmdBizDays"), Qt::LeftButton);
    });
    h.Click("Command1(3)");
    QCOMPARE(opened, QString("frmBizDays over frmOpts"));
    // CenterForm works in whole twips and rounds the frame: a few pixels.
    QVERIFY2(std::abs(centreOffset.x()) <= 3 && std::abs(centreOffset.y()) <= 3,
             qPrintable(QString("%1,%2").arg(centreOffset.x()).arg(centreOffset.y())));
    QCOMPARE(h.settings.bizWeekend, std::string("112"));
    // The unit list names the calendar now in force, and says it to a
    // screen reader after what it said before.
    const QString calendar = unit->toolTip();
    QVERIFY2(calendar.startsWith("Business days: Friday, Saturday") && calendar.contains("Sunday off") &&
                 calendar.endsWith("no holiday files."),
             qPrintable(calendar));
    QCOMPARE(unit->accessibleDescription(), plainDescription + "\n" + calendar);
    QVERIFY(h.LineText(0).isEmpty());  // results of the calendar before are gone
    h.Calculate();
    QCOMPARE(h.LineText(0), QString("4/1/2024"));
  }

  // Bavaria's public holidays chosen from the main window: 12/19/2024 + 10
  // Weekdays skips 25 and 26 December, 1 and 6 January (24 and 31 December
  // are working days there), as tolvane-calc --calendar DE-BY gives; the
  // unit list names the calendar.
  void publicHolidaysChosenThroughTheWindow() {
    Harness h;
    QVERIFY(h.Open());
    h.Type(0, "12/19/2024");
    h.Type(1, "10");
    h.Find<QComboBox>("Combo1")->setCurrentIndex(3);
    h.Calculate();
    QCOMPARE(h.LineText(0), QString("1/2/2025"));
    OnNextModal([&](QWidget* options) {
      OnNextModal([&](QWidget* days) {
        auto* list = days->findChild<QComboBox*>("cboCalendar");
        list->setFocus();
        list->setCurrentIndex(list->findText("Germany — Bavaria"));
      });
      QTest::mouseClick(options->findChild<QWidget*>("cmdBizDays"), Qt::LeftButton);
    });
    h.Click("Command1(3)");
    QCOMPARE(h.settings.bizCalendar, std::string("DE-BY"));
    // The days are joined as the user's locale joins a list: "Saturday,
    // Sunday" in the C locale, "Saturday and Sunday" in American English.
    const QString off = QLocale().createSeparatedList({"Saturday", "Sunday"});
    QCOMPARE(h.Find<QComboBox>("Combo1")->toolTip(),
             QString("Business days: %1 off; public holidays of Germany — Bavaria; no holiday files.").arg(off));
    h.Calculate();
    QCOMPARE(h.LineText(0), QString("1/8/2025"));
  }

  // With the box on, End Date mode shows line 3 with the business days;
  // a holiday file gone missing gives a message naming it and no lines.
  void endDateThirdLineAndMissingFile() {
    QTemporaryDir dir;
    const QString file = dir.filePath("holidays.txt");
    {
      QFile out(file);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write("2024-03-18\n2024-03-25\n");
    }
    Harness h;
    h.settings.intMode = 1;
    h.settings.bizEndDate = 1;
    h.settings.bizHolidays[0] = file.toStdString();
    QVERIFY(h.Open());
    QVERIFY(h.Line(2)->isVisible());
    h.Type(0, "3/13/2024");
    h.Type(2, "4/13/2024");
    // The file is read off the window's thread: the lines come once it is.
    h.Calculate();
    QTRY_COMPARE(h.LineText(0), QString("31 days"));
    QCOMPARE(h.LineText(2), QString("20 weekdays"));
    QVERIFY(QFile::remove(file));
    h.Calculate();
    QTRY_COMPARE(h.messages.texts.size(), std::size_t{1});
    for (int i = 0; i < 3; ++i) QVERIFY(h.LineText(i).isEmpty());
    QCOMPARE(QString::fromStdString(h.messages.texts[0]),
             "The business calendar cannot be used:\ncannot read holiday file " + file +
                 ": No such file or directory");
    // Interval mode never hides line 3; back in End Date mode without the
    // box, it is hidden as ever.
    h.settings.bizEndDate = 0;
    h.Click("Option1(0)");
    QVERIFY(h.Line(2)->isVisible());
    h.Click("Option1(1)");
    QVERIFY(!h.Line(2)->isVisible());
  }
};

QTEST_MAIN(TstDialogsFromMain)
#include "tst_dialogs_from_main.moc"
