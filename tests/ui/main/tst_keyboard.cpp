// frmTime by keyboard and by screen reader: the keys that reach the menus,
// the result lines' copy and today's date, Tab over the options, and the
// names and descriptions the accessibility interfaces report, the result
// lines' following their text.
#include <QAccessible>
#include <QAccessibleInterface>

#include "gui_harness.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Accessibility events as an assistive technology receives them: the
// object and what its name was when the event came.
struct AccessibleUpdate {
  QObject* object;
  QAccessible::Event type;
  QString name;
};
std::vector<AccessibleUpdate> g_updates;

void RecordUpdate(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  g_updates.push_back({event->object(), event->type(), iface ? iface->text(QAccessible::Name) : QString()});
}

QString Name(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); }
QString Description(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// Records the popups opened and where, choosing nothing.
struct OpenedMenus {
  QStringList names;
  std::vector<QPoint> places;
  std::vector<QColor> lineColours;  // of the watched line while the menu is open
  QLabel* watched = nullptr;
  void operator()(QMenu& menu, const QPoint& pos) {
    names << menu.objectName();
    places.push_back(pos);
    if (watched != nullptr) lineColours.push_back(watched->palette().color(QPalette::WindowText));
    // Opening the copy menu copies; the real menu announces it so.
    emit menu.aboutToShow();
  }
};

QPoint BelowLeft(QWidget* widget) { return widget->mapToGlobal(QPoint(0, widget->height())); }

}  // namespace

class TstKeyboard : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QAccessible::installUpdateHandler(RecordUpdate);
    QAccessible::setActive(true);
  }
  void init() {
    g_updates.clear();
    QGuiApplication::clipboard()->setText("untouched");
  }

  void controlsNamed_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("described");
    QTest::newRow("start field") << "Text1(0)" << "Start date" << true;
    QTest::newRow("count field") << "Text1(1)" << "Count" << true;
    QTest::newRow("unit list") << "Combo1" << "Unit" << true;
    QTest::newRow("end field") << "Text1(2)" << "End date" << true;
    QTest::newRow("Interval option") << "Option1(0)" << "Interval" << true;
    QTest::newRow("End Date option") << "Option1(1)" << "End Date" << true;
    QTest::newRow("Start Date label") << "Label1(0)" << "Start Date" << true;
    QTest::newRow("or") << "Label1(1)" << "or" << false;
    QTest::newRow("Results label") << "Label1(2)" << "Results" << true;
    QTest::newRow("result line 1") << "Label2(0)" << "Result line 1" << true;
    QTest::newRow("result line 2") << "Label2(1)" << "Result line 2" << true;
    QTest::newRow("result line 3") << "Label2(2)" << "Result line 3" << true;
    QTest::newRow("Calculate, no ampersand") << "Command1(0)" << "Calculate" << true;
    QTest::newRow("Options") << "Command1(3)" << "Options" << true;
    QTest::newRow("About") << "Command1(1)" << "About" << true;
    QTest::newRow("Exit") << "Command1(2)" << "Exit" << true;
  }

  void controlsNamed() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(bool, described);
    Harness h;
    QVERIFY(h.Open());
    QWidget* widget = h.Find<QWidget>(qPrintable(control));
    QCOMPARE(!Description(widget).isEmpty(), described);
#ifdef Q_OS_UNIX
    // Qt names a list on Linux by its entry, as screen readers there expect;
    // its own name leads its description.
    if (control == "Combo1") {
      QCOMPARE(widget->accessibleName(), name);
      QCOMPARE(Name(widget), QString("Hours"));
      QVERIFY(Description(widget).startsWith(name));
      return;
    }
#endif
    QCOMPARE(Name(widget), name);
  }

  // What a screen reader walks: the window and every control it shows,
  // none without a name.
  void noVisibleControlUnnamed() {
    Harness h;
    QVERIFY(h.Open());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(h.window.get());
    QCOMPARE(window->text(QAccessible::Name), QString("Tolvane?"));
    QStringList unnamed;
    int controls = 0;
    for (int i = 0; i < window->childCount(); ++i) {
      QAccessibleInterface* child = window->child(i);
      if (child->state().invisible) continue;
      ++controls;
      if (child->text(QAccessible::Name).isEmpty()) unnamed << child->object()->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    QCOMPARE(controls, 16);  // all but the hidden panel
  }

  // The line's name carries its text, and every change is announced.
  // Qt announces changes only while an assistive technology listens:
  // offscreen the names alone are checked; the test's run under the
  // accessibility bus (tst_keyboard_atspi) checks the announcements.
  void resultLinesAnnounceTheirText() {
    Harness h;
    QVERIFY(h.Open());
    // Set by the run under the bus, where Qt starts listening once it has
    // joined the bus.
    if (qEnvironmentVariableIsSet("TOLVANE_EXPECT_ACCESSIBILITY")) QTRY_VERIFY(QAccessible::isActive());
    g_updates.clear();
    h.Calculate();
    for (int i = 0; i < 3; ++i) {
      const QString expected = QString("Result line %1: %2").arg(i + 1).arg(h.LineText(i));
      QVERIFY(!h.LineText(i).isEmpty());
      QCOMPARE(Name(h.Line(i)), expected);
      if (!QAccessible::isActive()) continue;
      const bool announced = std::any_of(g_updates.begin(), g_updates.end(), [&](const AccessibleUpdate& u) {
        return u.object == h.Line(i) && u.type == QAccessible::NameChanged && u.name == expected;
      });
      QVERIFY2(announced, qPrintable(expected));
    }
    g_updates.clear();
    h.Type(1, "2");  // an edit clears the results
    QCOMPARE(Name(h.Line(0)), QString("Result line 1"));
    if (!QAccessible::isActive()) QSKIP("names checked; announcements need the accessibility bus");
    QVERIFY(std::any_of(g_updates.begin(), g_updates.end(), [&](const AccessibleUpdate& u) {
      return u.object == h.Line(0) && u.type == QAccessible::NameChanged && u.name == "Result line 1";
    }));
  }

  void menuKeysOpenMenusAtTheirLabels_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("label");
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Shift+F10 in the start field") << "Text1(0)" << int(Qt::Key_F10) << shift << "mnuDef" << "Label1(0)";
    QTest::newRow("Menu key in the start field") << "Text1(0)" << int(Qt::Key_Menu) << 0 << "mnuDef" << "Label1(0)";
    QTest::newRow("Shift+F10 in the count field")
        << "Text1(1)" << int(Qt::Key_F10) << shift << "mnuClip" << "Label1(2)";
    QTest::newRow("Shift+F10 in the unit list") << "Combo1" << int(Qt::Key_F10) << shift << "mnuClip" << "Label1(2)";
    QTest::newRow("Menu key on a button") << "Command1(0)" << int(Qt::Key_Menu) << 0 << "mnuClip" << "Label1(2)";
  }

  void menuKeysOpenMenusAtTheirLabels() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, menu);
    QFETCH(QString, label);
    Harness h;
    QVERIFY(h.Open());
    OpenedMenus opened;
    h.window->SetPopupOpener([&](QMenu& m, const QPoint& pos) { opened(m, pos); });
    QWidget* target = h.Find<QWidget>(qPrintable(focus));
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(opened.names, QStringList{menu});
    QCOMPARE(opened.places.at(0), BelowLeft(h.Find<QWidget>(qPrintable(label))));
  }

  // Opened from the keyboard, a menu shows its first entry highlighted
  // (a submenu's entry stays closed until asked for); opened by the mouse,
  // none.
  void menuKeysHighlightTheFirstEntry_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("highlighted");
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Shift+F10 in the start field") << "Text1(0)" << int(Qt::Key_F10) << shift << "" << "Default";
    QTest::newRow("Menu key on a button") << "Command1(0)" << int(Qt::Key_Menu) << 0 << "" << "AutoClipCopy";
    QTest::newRow("pressed Start Date") << "" << 0 << 0 << "Label1(0)" << "";
    QTest::newRow("pressed Results") << "" << 0 << 0 << "Label1(2)" << "";
  }

  void menuKeysHighlightTheFirstEntry() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, label);
    QFETCH(QString, highlighted);
    Harness h;
    QVERIFY(h.Open());
    QStringList opened;
    QString active = "(not opened)";
    bool submenuOpen = false;
    h.window->SetPopupOpener([&](QMenu& menu, const QPoint& pos) {
      opened << menu.objectName();
      menu.popup(pos);
      QTest::qWait(100);
      active = menu.activeAction() != nullptr ? menu.activeAction()->text() : QString();
      for (const QMenu* submenu : menu.findChildren<QMenu*>()) submenuOpen = submenuOpen || submenu->isVisible();
      menu.close();
    });
    if (!focus.isEmpty()) {
      QWidget* target = h.Find<QWidget>(qPrintable(focus));
      target->setFocus();
      QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    } else {
      QTest::mousePress(h.Find<QWidget>(qPrintable(label)), Qt::LeftButton);
    }
    QCOMPARE(opened.size(), 1);
    QCOMPARE(active, highlighted);
    QVERIFY(!submenuOpen);
  }

  // The keys lead to the same commands as the mouse: "Last Selected" from
  // the keyboard's menu puts the stored date into the start field.
  void menuByKeyboardRunsItsEntries() {
    Harness h;
    h.settings.initDate = "7/4/1976";
    QVERIFY(h.Open());
    h.chooser.choose = "mnuDefDateL";
    QTest::keyClick(h.Field(0), Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(h.chooser.opened, QStringList{"mnuDef"});
    QCOMPARE(h.Field(0)->text(), QString("7/4/1976"));
    QCOMPARE(h.settings.DefDate, 1);
  }

  void ctrlDigitCopiesAResultLine_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("endDateMode");
    QTest::addColumn<bool>("copies");
    QTest::newRow("Ctrl+1") << 0 << false << true;
    QTest::newRow("Ctrl+2") << 1 << false << true;
    QTest::newRow("Ctrl+3") << 2 << false << true;
    QTest::newRow("Ctrl+2 in End Date mode") << 1 << true << true;
    QTest::newRow("Ctrl+3, line hidden in End Date mode") << 2 << true << false;
  }

  // As a press on the line: dark red while its menu is open, the line on
  // the clipboard, black again afterwards.
  void ctrlDigitCopiesAResultLine() {
    QFETCH(int, line);
    QFETCH(bool, endDateMode);
    QFETCH(bool, copies);
    Harness h;
    h.settings.intMode = endDateMode ? 1 : 0;
    QVERIFY(h.Open());
    h.Calculate();
    OpenedMenus opened;
    opened.watched = h.Line(line);
    h.window->SetPopupOpener([&](QMenu& m, const QPoint& pos) { opened(m, pos); });
    QTest::keyClick(h.Field(0), Qt::Key(Qt::Key_1 + line), Qt::ControlModifier);
    if (!copies) {
      QVERIFY(opened.names.isEmpty());
      QCOMPARE(QGuiApplication::clipboard()->text(), QString("untouched"));
      return;
    }
    QCOMPARE(opened.names, QStringList{"mnuCopyClip"});
    QCOMPARE(opened.places.at(0), BelowLeft(h.Line(line)));
    QCOMPARE(opened.lineColours.at(0), QColor(192, 0, 0));
    QCOMPARE(h.Line(line)->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(QGuiApplication::clipboard()->text(), h.LineText(line));
    QCOMPARE(h.window->CopyIndex(), line);
    QCOMPARE(h.Field(0)->text(), QString(kToday));  // nothing typed into the field
  }

  void ctrlDigitOnEmptyLineDoesNothing() {
    Harness h;
    QVERIFY(h.Open());
    OpenedMenus opened;
    h.window->SetPopupOpener([&](QMenu& m, const QPoint& pos) { opened(m, pos); });
    QTest::keyClick(h.Field(0), Qt::Key_1, Qt::ControlModifier);
    QVERIFY(opened.names.isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("untouched"));
  }

  void ctrlSemicolonPutsToday_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("endDateMode");
    QTest::addColumn<bool>("changes");
    QTest::newRow("start field") << 0 << false << true;
    QTest::newRow("count field") << 1 << false << false;
    QTest::newRow("end field in End Date mode") << 2 << true << true;
  }

  // The same as the double-click: today's date, the results cleared.
  void ctrlSemicolonPutsToday() {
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
    h.Field(field)->setFocus();
    QTest::keyClick(h.Field(field), Qt::Key_Semicolon, Qt::ControlModifier);
    QCOMPARE(h.Field(field)->text(), changes ? QString(kToday) : before);
    QCOMPARE(h.LineText(0).isEmpty(), changes);
  }

  // Tab stops on the selected option only; the arrow keys select the other.
  void tabReachesTheSelectedOption_data() {
    QTest::addColumn<bool>("endDateMode");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("Interval mode") << false
                                   << QStringList{"Text1(0)", "Option1(0)", "Text1(1)", "Combo1", "Command1(0)"};
    QTest::newRow("End Date mode") << true << QStringList{"Text1(0)", "Option1(1)", "Text1(2)", "Command1(0)"};
  }

  void tabReachesTheSelectedOption() {
    QFETCH(bool, endDateMode);
    QFETCH(QStringList, stops);
    Harness h;
    h.settings.intMode = endDateMode ? 1 : 0;
    QVERIFY(h.Open());
    h.Field(0)->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < stops.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, stops);
  }

  void arrowKeysSwitchTheMode() {
    Harness h;
    QVERIFY(h.Open());
    h.Find<QWidget>("Option1(0)")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Option1(1)"));
    QCOMPARE(h.settings.intMode, 1);
    h.Field(0)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Option1(1)"));
  }

  // All four arrows switch the mode on the options, which lie one above
  // the other: Left as Up, Right as Down.
  void everyArrowSwitchesTheMode_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("Down from Interval") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("Right from Interval") << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("Up from End Date") << 1 << int(Qt::Key_Up) << 0;
    QTest::newRow("Left from End Date") << 1 << int(Qt::Key_Left) << 0;
  }

  void everyArrowSwitchesTheMode() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    Harness h;
    h.settings.intMode = static_cast<std::int16_t>(from);
    QVERIFY(h.Open());
    h.Calculate();
    const QString option = QString("Option1(%1)").arg(to);
    h.Find<QWidget>(from == 0 ? "Option1(0)" : "Option1(1)")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), option);
    QVERIFY(h.Find<QRadioButton>(qPrintable(option))->isChecked());
    QCOMPARE(int(h.settings.intMode), to);
    QCOMPARE(h.LineText(0), QString());  // the mode step ran: results cleared
  }

  // The keys leave the buttons' access keys alone.
  void accessKeysStillPress() {
    Harness h;
    QVERIFY(h.Open());
    QTest::keyClick(h.window.get(), Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!h.LineText(0).isEmpty());  // an access key presses its button after a short show
    QCOMPARE(h.Field(0)->text(), QString(kToday));
  }
};

QTEST_MAIN(TstKeyboard)
#include "tst_keyboard.moc"
