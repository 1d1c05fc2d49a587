// frmTime driven offscreen: load from stored settings, the mode switch,
// the calculation with its messages and focus, the fields' double-click,
// the frame that springs back, the dialogs' buttons and the ways to close it.
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "gui_harness.h"
#include "ui/dialogs/frm_guilt.h"
#include "ui/dialogs/frm_opts.h"
#include "ui/main/message_box_sink.h"

using namespace tolvane;
using namespace tolvane::test;

class TstFrmTime : public QObject {
  Q_OBJECT

 private slots:
  void init() { QGuiApplication::clipboard()->clear(); }

  void firstStartShowsDefaults() {
    Harness h;
    QVERIFY(h.Open());
    QCOMPARE(h.Field(0)->text(), QString(kToday));
    QCOMPARE(h.Field(2)->text(), QString(kToday));
    QCOMPARE(h.Field(1)->text(), QString("1"));
    QCOMPARE(h.Find<QComboBox>("Combo1")->currentText(), QString("Hours"));
    QCOMPARE(h.Find<QComboBox>("Combo1")->count(), 7);
    QVERIFY(h.Find<QRadioButton>("Option1(0)")->isChecked());
    for (int i = 0; i < 3; ++i) QVERIFY(h.LineText(i).isEmpty());
    QVERIFY(h.Entry("mnuDefDateC")->isChecked());
    QVERIFY(!h.Entry("mnuDefDateL")->isChecked());
    QVERIFY(h.Entry("mnuClipCF")->isChecked());
    QVERIFY(!h.Entry("mnuClipCT")->isChecked());
    QCOMPARE(h.window->Model().StartText(), std::string(kToday));
    QCOMPARE(h.window->Model().CountText(), std::string("1"));
    QCOMPARE(h.window->Model().ChosenUnit(), std::optional<Unit>(Unit::Hours));
    // The first activation leaves the start field ready to be typed over.
    QCOMPARE(QApplication::focusWidget(), h.Field(0));
    QCOMPARE(h.Field(0)->selectedText(), QString(kToday));
  }

  void loadsStoredSettings_data() {
    QTest::addColumn<QString>("increment");
    QTest::addColumn<int>("intMode");
    QTest::addColumn<int>("defDate");
    QTest::addColumn<int>("clipCopy");
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<QString>("unitCode");
    QTest::addColumn<bool>("endDateMode");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("defEntry");
    QTest::addColumn<QString>("clipEntry");
    QTest::newRow("weekdays") << "3" << 0 << 0 << 0 << 3 << "w" << false << kToday << "mnuDefDateC" << "mnuClipCF";
    QTest::newRow("no unit -1") << "-1" << 0 << 0 << 0 << -1 << "" << false << kToday << "mnuDefDateC" << "mnuClipCF";
    QTest::newRow("unit 7 outside") << "7" << 0 << 0 << 0 << -1 << "" << false << kToday << "mnuDefDateC"
                                    << "mnuClipCF";
    QTest::newRow("unit 9 outside") << "9" << 0 << 0 << 0 << -1 << "" << false << kToday << "mnuDefDateC"
                                    << "mnuClipCF";
    QTest::newRow("unit not a number") << "x" << 0 << 0 << 0 << 0 << "h" << false << kToday << "mnuDefDateC"
                                       << "mnuClipCF";
    QTest::newRow("years, rounded 5.5") << "5.5" << 0 << 0 << 0 << 6 << "yyyy" << false << kToday << "mnuDefDateC"
                                        << "mnuClipCF";
    QTest::newRow("End Date mode") << "0" << 1 << 0 << 0 << 0 << "h" << true << kToday << "mnuDefDateC"
                                   << "mnuClipCF";
    QTest::newRow("mode 2 is Interval") << "0" << 2 << 0 << 0 << 0 << "h" << false << kToday << "mnuDefDateC"
                                        << "mnuClipCF";
    QTest::newRow("last selected date") << "0" << 0 << 1 << 0 << 0 << "h" << false << "7/4/1976" << "mnuDefDateL"
                                        << "mnuClipCF";
    QTest::newRow("auto copy on") << "0" << 0 << 0 << -1 << 0 << "h" << false << kToday << "mnuDefDateC"
                                  << "mnuClipCT";
    QTest::newRow("auto copy 1 is on") << "0" << 0 << 0 << 1 << 0 << "h" << false << kToday << "mnuDefDateC"
                                       << "mnuClipCT";
  }

  void loadsStoredSettings() {
    QFETCH(QString, increment);
    QFETCH(int, intMode);
    QFETCH(int, defDate);
    QFETCH(int, clipCopy);
    QFETCH(int, unitIndex);
    QFETCH(QString, unitCode);
    QFETCH(bool, endDateMode);
    QFETCH(QString, startText);
    QFETCH(QString, defEntry);
    QFETCH(QString, clipEntry);
    Harness h;
    h.settings.increment = increment.toStdString();
    h.settings.intMode = static_cast<std::int16_t>(intMode);
    h.settings.DefDate = static_cast<std::int16_t>(defDate);
    h.settings.ClipCopy = static_cast<std::int16_t>(clipCopy);
    h.settings.initDate = "7/4/1976";
    QVERIFY(h.Open());
    QCOMPARE(h.Find<QComboBox>("Combo1")->currentIndex(), unitIndex);
    QCOMPARE(UnitCodeOf(h.window->Model().ChosenUnit()), unitCode);
    QCOMPARE(h.Find<QRadioButton>("Option1(1)")->isChecked(), endDateMode);
    QCOMPARE(h.settings.intMode, endDateMode ? 1 : 0);
    QCOMPARE(h.Field(0)->text(), startText);
    QCOMPARE(QString::fromStdString(h.window->Model().StartText()), startText);
    const QStringList entries{"mnuDefDateC", "mnuDefDateL", "mnuClipCT", "mnuClipCF"};
    for (const QString& entry : entries) {
      const bool expected = entry == defEntry || entry == clipEntry;
      QVERIFY2(h.window->findChild<QAction*>(entry)->isChecked() == expected, qPrintable(entry));
    }
  }

  void fieldsHiddenUntilActivated() {
    Harness h;
    h.Create();
    const QStringList inputs{"Text1(0)", "Text1(1)", "Text1(2)", "Combo1"};
    for (const QString& name : inputs) QVERIFY(h.window->findChild<QWidget*>(name)->isHidden());
    h.window->show();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    for (const QString& name : inputs) QVERIFY2(h.window->findChild<QWidget*>(name)->isVisible(), qPrintable(name));
  }

  void modeSwitchSetsControlsAndClearsResults() {
    Harness h;
    QVERIFY(h.Open());
    h.Calculate();
    QVERIFY(!h.LineText(0).isEmpty());

    h.Click("Option1(1)");
    QCOMPARE(h.settings.intMode, 1);
    QVERIFY(!h.Field(1)->isEnabled());
    QVERIFY(!h.Find<QComboBox>("Combo1")->isEnabled());
    QVERIFY(h.Field(2)->isEnabled());
    QVERIFY(h.Field(0)->isEnabled());
    QVERIFY(h.Line(2)->isHidden());
    QVERIFY(h.LineText(0).isEmpty() && h.LineText(1).isEmpty());

    h.Click("Option1(0)");
    QCOMPARE(h.settings.intMode, 0);
    QVERIFY(h.Field(1)->isEnabled());
    QVERIFY(h.Find<QComboBox>("Combo1")->isEnabled());
    QVERIFY(!h.Field(2)->isEnabled());
    QVERIFY(h.Line(2)->isVisible());
  }

  // A click on the option already selected toggles nothing, yet it is a
  // click of the option: the mode step runs and clears the results.
  void clickOnSelectedOptionClearsResults_data() {
    QTest::addColumn<int>("intMode");
    QTest::addColumn<QString>("how");
    QTest::newRow("Interval, mouse") << 0 << "mouse";
    QTest::newRow("End Date, mouse") << 1 << "mouse";
    QTest::newRow("Interval, Space") << 0 << "space";
    QTest::newRow("End Date, Space") << 1 << "space";
  }

  void clickOnSelectedOptionClearsResults() {
    QFETCH(int, intMode);
    QFETCH(QString, how);
    Harness h;
    h.settings.intMode = static_cast<std::int16_t>(intMode);
    QVERIFY(h.Open());
    h.Calculate();
    QVERIFY(!h.LineText(0).isEmpty());
    auto* option = h.Find<QRadioButton>(intMode == 0 ? "Option1(0)" : "Option1(1)");
    QVERIFY(option->isChecked());
    if (how == "mouse") {
      QTest::mouseClick(option, Qt::LeftButton);
    } else {
      option->setFocus();
      QTest::keyClick(option, Qt::Key_Space);
    }
    QVERIFY(option->isChecked());
    QCOMPARE(h.settings.intMode, intMode);
    for (int i = 0; i < 3; ++i) QVERIFY(h.LineText(i).isEmpty());
    // And again: the click after a click is a click as well.
    h.Calculate();
    QTest::mouseClick(option, Qt::LeftButton);
    QVERIFY(h.LineText(0).isEmpty());
  }

  void calculatesWhatIsTyped_data() {
    QTest::addColumn<bool>("endDateMode");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("countOrEnd");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("10 weekdays") << false << "3/13/2024" << "10" << 3
                                 << QStringList{"3/27/2024", "Week 12 of year 2024", "Day 86 of year 2024"};
    QTest::newRow("25 hours") << false << "3/1/2024" << "25" << 0
                              << QStringList{"3/2/2024", "Week 8 of year 2024", "Day 61 of year 2024"};
    QTest::newRow("month end") << false << "1/31/2024" << "1" << 4
                               << QStringList{"2/29/2024", "Week 8 of year 2024", "Day 59 of year 2024"};
    QTest::newRow("January distance") << true << "1/1/2024" << "1/31/2024" << 0
                                      << QStringList{"30 days", "4 weeks and 2 days", ""};
    QTest::newRow("backwards distance") << true << "1/6/2024" << "1/1/2024" << 0
                                        << QStringList{"-5 days", "0 weeks and 5 days", ""};
  }

  void calculatesWhatIsTyped() {
    QFETCH(bool, endDateMode);
    QFETCH(QString, start);
    QFETCH(QString, countOrEnd);
    QFETCH(int, unit);
    QFETCH(QStringList, lines);
    Harness h;
    QVERIFY(h.Open());
    if (endDateMode) h.Click("Option1(1)");
    h.Type(0, start);
    h.Type(endDateMode ? 2 : 1, countOrEnd);
    if (!endDateMode) h.Find<QComboBox>("Combo1")->setCurrentIndex(unit);
    h.Calculate();
    QVERIFY(h.messages.texts.empty());
    for (int i = 0; i < 3; ++i) QCOMPARE(h.LineText(i), lines[i]);
    QCOMPARE(QString::fromStdString(h.settings.initDate), start);
    if (!endDateMode) QCOMPARE(QString::fromStdString(h.settings.interval), countOrEnd);
    if (endDateMode) QCOMPARE(QString::fromStdString(h.settings.endDate), countOrEnd);
    // Editing a field empties the lines again.
    QTest::keyClick(h.Field(0), Qt::Key_End);
    QTest::keyClick(h.Field(0), Qt::Key_Space);
    QVERIFY(h.LineText(0).isEmpty() && h.LineText(1).isEmpty());
  }

  void invalidInputShowsMessageAndMovesFocus_data() {
    QTest::addColumn<bool>("endDateMode");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("countOrEnd");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString date = "Please enter a valid date between January 1, 100 A.D. and December 31, 9999 A.D.";
    QTest::newRow("start not a date") << false << "abc" << "1" << 1 << date << "Text1(0)";
    QTest::newRow("count 10000") << false << "3/15/2024" << "10000" << 1
                                 << "Please enter a number between -9999 and 9999" << "Text1(1)";
    QTest::newRow("count not a number") << false << "3/15/2024" << "12abc" << 1
                                        << "Please enter a number between -9999 and 9999" << "Text1(1)";
    QTest::newRow("end not a date") << true << "3/15/2024" << "2/30/2024" << 0 << date << "Text1(2)";
    QTest::newRow("beyond 9999") << false << "12/31/9999" << "1" << 1
                                 << "Sorry, the resulting date is out of range.  I can only calculate dates "
                                    "between January 1, 100 A.D. and December 31, 9999 A.D."
                                 << "Command1(0)";
  }

  void invalidInputShowsMessageAndMovesFocus() {
    QFETCH(bool, endDateMode);
    QFETCH(QString, start);
    QFETCH(QString, countOrEnd);
    QFETCH(int, unit);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Harness h;
    QVERIFY(h.Open());
    if (endDateMode) h.Click("Option1(1)");
    h.Type(0, start);
    h.Type(endDateMode ? 2 : 1, countOrEnd);
    h.Find<QComboBox>("Combo1")->setCurrentIndex(unit);
    h.Find<QWidget>("Command1(0)")->setFocus();
    h.Calculate();
    QCOMPARE(h.messages.texts.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(h.messages.texts[0]), message);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    for (int i = 0; i < 3; ++i) QVERIFY(h.LineText(i).isEmpty());
  }

  // The program's message box: no icon, OK only, the application title,
  // and the text shown as it stands, never as markup.
  void messageBoxShowsPlainTextWithOkOnly() {
    QMessageBox::Icon icon = QMessageBox::Warning;
    QString title, text;
    Qt::TextFormat format = Qt::RichText;
    QMessageBox::StandardButtons buttons;
    OnNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      icon = box->icon();
      title = box->windowTitle();
      text = box->text();
      format = box->textFormat();
      buttons = box->standardButtons();
    });
    MessageBoxSink sink;
    sink.Show("<b>1 < 2</b>");
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(title, QString("Tolvane?"));
    QCOMPARE(text, QString("<b>1 < 2</b>"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  }

  void enterPressesOnlyAFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("calculates");
    QTest::newRow("in the start field") << "Text1(0)" << false;
    QTest::newRow("in the count field") << "Text1(1)" << false;
    QTest::newRow("on Calculate") << "Command1(0)" << true;
  }

  void enterPressesOnlyAFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(bool, calculates);
    Harness h;
    QVERIFY(h.Open());
    auto* widget = h.window->findChild<QWidget*>(focus);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Return);
    QCOMPARE(!h.LineText(0).isEmpty(), calculates);
    QVERIFY(h.window->isVisible());
  }

  void doubleClickPutsTodayIntoDateFields_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("endDateMode");
    QTest::addColumn<bool>("changes");
    QTest::newRow("start field") << 0 << false << true;
    QTest::newRow("count field") << 1 << false << false;
    QTest::newRow("end field in End Date mode") << 2 << true << true;
    QTest::newRow("end field disabled in Interval mode") << 2 << false << false;
  }

  void doubleClickPutsTodayIntoDateFields() {
    QFETCH(int, field);
    QFETCH(bool, endDateMode);
    QFETCH(bool, changes);
    Harness h;
    h.settings.initDate = h.settings.endDate = "1/2/2003";
    h.settings.DefDate = 1;
    h.settings.intMode = endDateMode ? 1 : 0;
    QVERIFY(h.Open());
    h.Calculate();
    QVERIFY(!h.LineText(0).isEmpty());
    const QString before = h.Field(field)->text();
    QTest::mouseDClick(h.Field(field), Qt::LeftButton);
    QCOMPARE(h.Field(field)->text(), changes ? QString(kToday) : before);
    if (changes) QVERIFY(!h.Field(field)->hasSelectedText());  // today's date, no word of it selected
    QCOMPARE(h.LineText(0).isEmpty(), changes);
    if (field == 2 && changes) QCOMPARE(h.settings.endDate, std::string(kToday));
  }

  void frameSpringsBackToItsSize() {
    Harness h;
    QVERIFY(h.Open());
    h.window->resize(420, 300);
    QTRY_COMPARE(h.window->size(), QSize(300, 220));
    h.window->showMinimized();
    QTRY_VERIFY(h.window->isMinimized());
    h.window->showNormal();
    QTRY_VERIFY(!h.window->isMinimized());
    QCOMPARE(h.window->size(), QSize(300, 220));
  }

  void closesLikeExit_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "esc";
    QTest::newRow("Exit button") << "button";
    QTest::newRow("Alt+X") << "alt-x";
    QTest::newRow("close box") << "close";
  }

  void closesLikeExit() {
    QFETCH(QString, how);
    Harness h;
    h.Create();
    QTimer::singleShot(0, h.window.get(), [&] {
      QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
      if (how == "esc") QTest::keyClick(h.Field(0), Qt::Key_Escape);
      if (how == "button") h.Click("Command1(2)");
      if (how == "alt-x") QTest::keyClick(h.window.get(), Qt::Key_X, Qt::AltModifier);
      if (how == "close") h.window->windowHandle()->close();
    });
    const int result = h.window->exec();
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!h.window->isVisible());
    QVERIFY(h.messages.texts.empty());
  }

  void optionsDialogMovesTheCheckMarks() {
    Harness h;
    QVERIFY(h.Open());
    bool sawOptions = false;
    OnNextModal([&](QWidget* modal) {
      sawOptions = qobject_cast<FrmOpts*>(modal) != nullptr;
      if (auto* box = modal != nullptr ? modal->findChild<QAbstractButton*>("Check1") : nullptr) box->click();
    });
    h.Click("Command1(3)");
    QVERIFY(sawOptions);
    QCOMPARE(h.settings.ClipCopy, -1);
    QVERIFY(h.Entry("mnuClipCT")->isChecked());
    QVERIFY(!h.Entry("mnuClipCF")->isChecked());
    QCOMPARE(h.Field(0)->text(), QString(kToday));
  }

  void aboutOpensTheAboutDialog() {
    Harness h;
    QVERIFY(h.Open());
    bool sawAbout = false;
    OnNextModal([&](QWidget* modal) { sawAbout = qobject_cast<FrmGuilt*>(modal) != nullptr; });
    QTest::keyClick(h.window.get(), Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(sawAbout);
    QVERIFY(h.window->isVisible());
  }
};

QTEST_MAIN(TstFrmTime)
#include "tst_frm_time.moc"
