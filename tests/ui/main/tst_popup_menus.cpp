// The popup menus behind the labels, the highlight of a pressed result
// line and the copy of result lines to the clipboard.
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>

#include "gui_harness.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

const QColor kDarkRed(192, 0, 0);

QColor TextColor(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

}  // namespace

class TstPopupMenus : public QObject {
  Q_OBJECT

 private slots:
  void init() { QGuiApplication::clipboard()->setText(QStringLiteral("untouched")); }

  void menusHaveTheirEntries_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("parentMenu");
    QTest::addColumn<int>("entries");
    QTest::newRow("default-date root") << "mnuDef" << "DefaultDate" << "" << 1;
    QTest::newRow("Default") << "mnuDefDate" << "Default" << "mnuDef" << 2;
    QTest::newRow("Current Date") << "mnuDefDateC" << "Current Date" << "mnuDefDate" << 0;
    QTest::newRow("Last Selected") << "mnuDefDateL" << "Last Selected" << "mnuDefDate" << 0;
    QTest::newRow("auto-copy root") << "mnuClip" << "ClipCopy" << "" << 1;
    QTest::newRow("AutoClipCopy") << "mnuClipC" << "AutoClipCopy" << "mnuClip" << 2;
    QTest::newRow("True") << "mnuClipCT" << "True" << "mnuClipC" << 0;
    QTest::newRow("False") << "mnuClipCF" << "False" << "mnuClipC" << 0;
    QTest::newRow("copy root") << "mnuCopyClip" << "CopyClip" << "" << 1;
    QTest::newRow("Copy to Clipboard") << "mnuCopyClip1" << "Copy to Clipboard" << "mnuCopyClip" << 0;
  }

  void menusHaveTheirEntries() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, parentMenu);
    QFETCH(int, entries);
    Harness h;
    QVERIFY(h.Open());
    QVERIFY(h.window->findChild<QMenuBar*>() == nullptr);
    QAction* entry = nullptr;
    if (auto* menu = h.window->findChild<QMenu*>(name)) {
      QCOMPARE(menu->title(), caption);
      QVERIFY(!menu->isVisible());
      QCOMPARE(menu->actions().size(), entries);
      entry = menu->menuAction();
    } else {
      entry = h.window->findChild<QAction*>(name);
      QVERIFY2(entry != nullptr, qPrintable(name));
      QCOMPARE(entry->text(), caption);
      QVERIFY(entry->shortcut().isEmpty());
    }
    QVERIFY(entry->isEnabled());
    if (!parentMenu.isEmpty()) {
      auto* parent = h.window->findChild<QMenu*>(parentMenu);
      QVERIFY(parent->actions().contains(entry));
    }
  }

  void pressOnLabelOpensItsMenu_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Start Date, left") << "Label1(0)" << Qt::LeftButton << "mnuDef";
    QTest::newRow("Start Date, right") << "Label1(0)" << Qt::RightButton << "mnuDef";
    QTest::newRow("Results, right") << "Label1(2)" << Qt::RightButton << "mnuClip";
    QTest::newRow("Results, middle") << "Label1(2)" << Qt::MiddleButton << "mnuClip";
    QTest::newRow("or opens nothing") << "Label1(1)" << Qt::LeftButton << "";
  }

  void pressOnLabelOpensItsMenu() {
    QFETCH(QString, label);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, menu);
    Harness h;
    QVERIFY(h.Open());
    QTest::mousePress(h.window->findChild<QWidget*>(label), button);
    QCOMPARE(h.chooser.opened, menu.isEmpty() ? QStringList{} : QStringList{menu});
  }

  // Without a chooser the real menu runs on the press, before any release.
  void realMenuOpensOnThePress() {
    Harness h;
    QVERIFY(h.Open());
    h.window->SetPopupOpener([](QMenu& menu, const QPoint& pos) { menu.exec(pos); });
    QString shown;
    QTimer::singleShot(0, [&] {
      QWidget* popup = QApplication::activePopupWidget();
      shown = popup != nullptr ? popup->objectName() : QString();
      if (popup != nullptr) popup->close();
    });
    QTest::mousePress(h.Find<QWidget>("Label1(2)"), Qt::RightButton);
    QCOMPARE(shown, QString("mnuClip"));
  }

  void defaultDateCommands_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("defDate");
    QTest::addColumn<QString>("startText");
    QTest::newRow("Last Selected") << "mnuDefDateL" << 1 << "7/4/1976";
    QTest::newRow("Current Date") << "mnuDefDateC" << 0 << kToday;
  }

  void defaultDateCommands() {
    QFETCH(QString, entry);
    QFETCH(int, defDate);
    QFETCH(QString, startText);
    Harness h;
    h.settings.initDate = "7/4/1976";
    h.settings.DefDate = static_cast<std::int16_t>(1 - defDate);
    QVERIFY(h.Open());
    h.Type(0, "2/2/2022");
    h.Calculate();
    QVERIFY(!h.LineText(0).isEmpty());
    h.settings.initDate = "7/4/1976";  // as if the last accepted date were this one
    h.chooser.choose = entry;
    QTest::mousePress(h.Find<QWidget>("Label1(0)"), Qt::LeftButton);
    QCOMPARE(h.settings.DefDate, defDate);
    QCOMPARE(h.Field(0)->text(), startText);
    QCOMPARE(QString::fromStdString(h.window->Model().StartText()), startText);
    QVERIFY(h.LineText(0).isEmpty());
    QCOMPARE(h.Entry("mnuDefDateL")->isChecked(), defDate == 1);
    QCOMPARE(h.Entry("mnuDefDateC")->isChecked(), defDate == 0);
  }

  // Choosing the entry already checked keeps it checked.
  void choosingTheCheckedEntryKeepsItsMark() {
    Harness h;
    QVERIFY(h.Open());
    h.chooser.choose = "mnuClipCF";
    QTest::mousePress(h.Find<QWidget>("Label1(2)"), Qt::LeftButton);
    QVERIFY(h.Entry("mnuClipCF")->isChecked());
    QVERIFY(!h.Entry("mnuClipCT")->isChecked());
    QCOMPARE(h.settings.ClipCopy, 0);
  }

  void automaticCopyCommands_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("endDateMode");
    QTest::addColumn<int>("clipCopy");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("True, Interval") << "mnuClipCT" << false << -1 << "3/16/2024";
    QTest::newRow("True, End Date") << "mnuClipCT" << true << -1 << "30 days";
    QTest::newRow("False") << "mnuClipCF" << false << 0 << "untouched";
  }

  void automaticCopyCommands() {
    QFETCH(QString, entry);
    QFETCH(bool, endDateMode);
    QFETCH(int, clipCopy);
    QFETCH(QString, clipboard);
    Harness h;
    h.settings.ClipCopy = static_cast<std::int16_t>(clipCopy == 0 ? -1 : 0);
    h.settings.increment = std::string("1");  // a value: GCC 12 -O3 warns on a literal
    h.settings.intMode = endDateMode ? 1 : 0;
    QVERIFY(h.Open());
    h.chooser.choose = entry;
    QTest::mousePress(h.Find<QWidget>("Label1(2)"), Qt::RightButton);
    QCOMPARE(h.settings.ClipCopy, clipCopy);
    QCOMPARE(h.Entry("mnuClipCT")->isChecked(), clipCopy != 0);
    QCOMPARE(h.Entry("mnuClipCF")->isChecked(), clipCopy == 0);
    h.Type(0, "1/1/2024");
    if (endDateMode) h.Type(2, "1/31/2024");
    if (!endDateMode) h.Type(0, "3/15/2024");
    h.Calculate();
    QVERIFY(h.messages.texts.empty());
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
  }

  void pressedResultLineIsCopied_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("choose");
    QTest::newRow("line 2, Copy to Clipboard") << 1 << "mnuCopyClip1";
    QTest::newRow("line 2, dismissed") << 1 << "";
    QTest::newRow("line 1, right button") << 0 << "mnuCopyClip1";
    QTest::newRow("line 3, dismissed") << 2 << "";
  }

  // The line turns dark red while its menu shows, its text is on the
  // clipboard as soon as the menu opens, and as plain text only.
  void pressedResultLineIsCopied() {
    QFETCH(int, line);
    QFETCH(QString, choose);
    Harness h;
    QVERIFY(h.Open());
    h.Calculate();
    const QString expected = h.LineText(line);
    QVERIFY(!expected.isEmpty());
    h.chooser.choose = choose;
    h.chooser.watchedLine = h.Line(line);
    QTest::mousePress(h.Line(line), line == 0 ? Qt::RightButton : Qt::LeftButton);
    QCOMPARE(h.chooser.opened, QStringList{"mnuCopyClip"});
    QCOMPARE(h.chooser.pressedLineColor, kDarkRed);
    QCOMPARE(h.chooser.clipboardWhileOpen, expected);
    QCOMPARE(h.window->CopyIndex(), line);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->formats(), QStringList{"text/plain"});
    QCOMPARE(data->text(), expected);
    QCOMPARE(TextColor(h.Line(line)), kDarkRed);  // stays red after the menu closed
  }

  void highlightResets() {
    Harness h;
    QVERIFY(h.Open());
    h.Calculate();
    QTest::mousePress(h.Line(2), Qt::LeftButton);
    QCOMPARE(TextColor(h.Line(2)), kDarkRed);
    QTest::mouseRelease(h.Line(2), Qt::LeftButton);
    QCOMPARE(TextColor(h.Line(2)), QColor(Qt::black));

    QTest::mousePress(h.Line(0), Qt::LeftButton);
    QCOMPARE(TextColor(h.Line(0)), kDarkRed);
    QTest::mouseMove(h.Line(1));
    QTRY_COMPARE(TextColor(h.Line(0)), QColor(Qt::black));
    for (int i = 0; i < 3; ++i) QCOMPARE(TextColor(h.Line(i)), QColor(Qt::black));
  }

  void emptyLineIgnoresThePress() {
    Harness h;
    QVERIFY(h.Open());
    h.Calculate();
    h.Type(1, "2");  // editing empties the lines
    const QColor before = TextColor(h.Line(0));
    QTest::mousePress(h.Line(0), Qt::LeftButton);
    QVERIFY(h.chooser.opened.isEmpty());
    QCOMPARE(TextColor(h.Line(0)), before);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("untouched"));
    QCOMPARE(h.window->CopyIndex(), 0);
  }

  // In End Date mode line 3 is hidden and a press there reaches nothing.
  // The presses go through the window, which hands them to whatever lies
  // under the point: first the visible line of Interval mode opens its menu.
  void hiddenThirdLineCannotBePressed() {
    Harness h;
    QVERIFY(h.Open());
    h.Calculate();
    const QPoint where = h.Line(2)->geometry().center();
    QTest::mousePress(h.window->windowHandle(), Qt::LeftButton, {}, where);
    QTest::mouseRelease(h.window->windowHandle(), Qt::LeftButton, {}, where);
    QCOMPARE(h.chooser.opened, QStringList{"mnuCopyClip"});

    h.chooser.opened.clear();
    QGuiApplication::clipboard()->setText("untouched");
    h.Click("Option1(1)");
    h.Calculate();
    QVERIFY(!h.LineText(0).isEmpty());
    QVERIFY(!h.Line(2)->isVisible());
    QTest::mousePress(h.window->windowHandle(), Qt::LeftButton, {}, where);
    QTest::mouseRelease(h.window->windowHandle(), Qt::LeftButton, {}, where);
    QVERIFY(h.chooser.opened.isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("untouched"));
  }
};

QTEST_MAIN(TstPopupMenus)
#include "tst_popup_menus.moc"
