/*
 * Checks the options dialog FrmOpts through its named child widgets. Each test builds a fresh
 * dialog over a local Settings with default ScreenMetrics. It then checks pixel layout, window
 * frame and font, centring over a parent, the stored settings shown in the lists and check box,
 * settings written back as soon as a choice changes, the ways of closing, Enter handling,
 * accessible names, the business-days hook, and taking focus when shown. The tests read the same
 * Settings object after acting on the dialog, so they expect every change to land there directly.
 * Tests that send real input or grab pixels first show the dialog and wait until it is exposed or
 * active.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/accessible_names.h"
#include "tests/ui/centred.h"
#include "tests/ui/ring_pixels.h"
#include "ui/dialogs/frm_opts.h"
#include "ui/helpers/window_frame.h"

using namespace tolvane;

namespace {

// Looks a control up by object name among all descendants and stops the whole run with qFatal when
// it is absent, so a renamed control fails at once instead of being dereferenced as null.
template <typename T>
T* Find(QWidget& dialog, const char* name) {
  T* widget = dialog.findChild<T*>(name);
  if (widget == nullptr) qFatal("no widget named %s", name);
  return widget;
}

// Collects every item text in list order, so a comparison catches missing, reordered or doubled
// entries alike.
QStringList Entries(QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

}  // namespace

// Each slot ending in _data supplies rows to the slot of the same name, which QTest runs once per
// row.
class TstFrmOpts : public QObject {
  Q_OBJECT

 private slots:
  void layout_data();
  void layout();
  void frameAndCaption();
  void centredOverMainWindow();
  void storedSettingsShown_data();
  void storedSettingsShown();
  void choicesWrittenAtOnce();
  void closingKeepsChanges_data();
  void closingKeepsChanges();
  void enterPressesOnlyTheFocusedButton();
  void reopeningRefillsOnce();
  void bevelKeptOnSurface();
  void controlsNamed_data();
  void controlsNamed();
  void businessDaysButtonOpensOverTheDialog();
  void takesTheKeyboardWhenShown();
};

// Twips / 15: the places of the Part's control table at 96 dpi.
void TstFrmOpts::layout_data() {
  // A null caption marks the panel and the lists, which have no text to check; geometry is
  // relative to the parent widget, e.g. Picture1's 120 twips become 8 px and its 3615 become 241.
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QRect>("pixels");
  QTest::newRow("Picture1") << "Picture1" << QString() << QRect(8, 8, 241, 98);
  QTest::newRow("Label1(0)") << "Label1(0)" << "Default start date" << QRect(12, 8, 225, 21);
  QTest::newRow("cbStartDate") << "cbStartDate" << QString() << QRect(128, 6, 105, 21);
  QTest::newRow("Label1(2)") << "Label1(2)" << "Results date format" << QRect(12, 40, 221, 21);
  QTest::newRow("cbFormat") << "cbFormat" << QString() << QRect(128, 37, 105, 21);
  QTest::newRow("Check1") << "Check1" << "Copy results to clipboard" << QRect(12, 72, 177, 17);
  QTest::newRow("cmdClose(2)") << "cmdClose(2)" << "&OK" << QRect(203, 116, 49, 20);
  QTest::newRow("cmdBizDays") << "cmdBizDays" << "&Business days…" << QRect(8, 116, 120, 20);
}

void TstFrmOpts::layout() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QRect, pixels);
  Settings settings;
  FrmOpts dialog(settings, ScreenMetrics{}, nullptr);
  QWidget* widget = Find<QWidget>(dialog, name.toLatin1().constData());
  QCOMPARE(widget->geometry(), pixels);
  // The panel and the two buttons sit directly on the dialog, whose object name is frmOpts; every
  // other control must be a child of Picture1, which is why their geometry starts near the panel's
  // origin.
  const bool insidePanel = name != "Picture1" && name != "cmdClose(2)" && name != "cmdBizDays";
  QCOMPARE(widget->parentWidget()->objectName(), insidePanel ? QString("Picture1") : QString("frmOpts"));
  // The kind of widget decides what is checked: labels and buttons, the check box included, by
  // their text; the lists by being non-editable; Picture1 by geometry and parent only.
  if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), caption);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) QCOMPARE(button->text(), caption);
  if (auto* list = qobject_cast<QComboBox*>(widget)) QVERIFY(!list->isEditable());
}

void TstFrmOpts::frameAndCaption() {
  Settings settings;
  FrmOpts dialog(settings, ScreenMetrics{}, nullptr);
  QCOMPARE(dialog.windowTitle(), QString("Options"));
  // A fixed client size of 256 x 141 px, and equal minimum and maximum sizes, so the user cannot
  // resize it.
  QCOMPARE(dialog.size(), QSize(256, 141));
  QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
  const Qt::WindowFlags flags = dialog.windowFlags();
  // The window type must be exactly Tool, with a close box but neither a minimise nor a maximise
  // button.
  QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  QCOMPARE(dialog.font().pointSizeF(), 8.25);
}

// Main window 2505, 1725, 4590 x 3750 twips; the dialog 3840 x 2115:
// 2505 + 2295 - 1920 = 2880 (192 px), 1725 + 1875 - 1057 = 2543 (169.5 px).
void TstFrmOpts::centredOverMainWindow() {
  QWidget mainWindow;
  // The main window's twips divided by 15: 2505 gives 167, 1725 gives 115, 4590 gives 306 and 3750
  // gives 250.
  mainWindow.setGeometry(167, 115, 306, 250);
  Settings settings;
  FrmOpts dialog(settings, ScreenMetrics{}, &mainWindow);
  // Centred by the outer rectangles, each with the frame the desktop
  // tells before the window is shown (none for a main window never shown);
  // the place itself depends on those frames: Windows draws taller ones
  // than the offscreen desktop, for which the numbers are worked out.
  QVERIFY(CentredOver(OuterGeometry(dialog), OuterGeometry(mainWindow)));
  // The exact place is only checked off Windows; the vertical 169.5 px of the worked numbers lands
  // on 170.
  if (QGuiApplication::platformName() != QLatin1String("windows")) {
    QCOMPARE(dialog.frameGeometry().topLeft(), QPoint(192, 170));
  }
}

void TstFrmOpts::storedSettingsShown_data() {
  QTest::addColumn<int>("defDate");
  QTest::addColumn<int>("dateFormat");
  QTest::addColumn<int>("clipCopy");
  QTest::addColumn<QString>("startEntry");
  QTest::addColumn<QString>("formatEntry");
  QTest::addColumn<bool>("ticked");
  // ClipCopy -1 means ticked, 0 unticked; the row for 1 below shows that only -1 ticks the box.
  QTest::newRow("first run") << 0 << 0 << 0 << "Current Date" << "Short date" << false;
  QTest::newRow("last selected, medium, copy on") << 1 << 1 << -1 << "Last Selected" << "Medium date" << true;
  QTest::newRow("long date") << 0 << 2 << 0 << "Current Date" << "Long date" << false;
  QTest::newRow("ClipCopy 1 shows unticked") << 0 << 0 << 1 << "Current Date" << "Short date" << false;
  // Values only an edited store holds: the entry the program acts on.
  QTest::newRow("DefDate 5 acts as last selected") << 5 << 0 << 0 << "Last Selected" << "Short date" << false;
  QTest::newRow("iDateFormat 7 acts as long") << 0 << 7 << 0 << "Current Date" << "Long date" << false;
  QTest::newRow("iDateFormat -1 acts as long") << 0 << -1 << 0 << "Current Date" << "Long date" << false;
}

void TstFrmOpts::storedSettingsShown() {
  QFETCH(int, defDate);
  QFETCH(int, dateFormat);
  QFETCH(int, clipCopy);
  QFETCH(QString, startEntry);
  QFETCH(QString, formatEntry);
  QFETCH(bool, ticked);
  Settings settings;
  // The settings fields are 16-bit, so each int column value is narrowed before the dialog reads
  // it.
  settings.DefDate = static_cast<std::int16_t>(defDate);
  settings.iDateFormat = static_cast<std::int16_t>(dateFormat);
  settings.ClipCopy = static_cast<std::int16_t>(clipCopy);
  FrmOpts dialog(settings, ScreenMetrics{}, nullptr);
  QCOMPARE(Find<QComboBox>(dialog, "cbStartDate")->currentText(), startEntry);
  QCOMPARE(Find<QComboBox>(dialog, "cbFormat")->currentText(), formatEntry);
  QCOMPARE(Find<QCheckBox>(dialog, "Check1")->isChecked(), ticked);
  // Opening the dialog writes nothing back.
  QCOMPARE(settings.DefDate, defDate);
  QCOMPARE(settings.iDateFormat, dateFormat);
  QCOMPARE(settings.ClipCopy, clipCopy);
}

void TstFrmOpts::choicesWrittenAtOnce() {
  Settings settings;
  FrmOpts dialog(settings, ScreenMetrics{}, nullptr);
  // The spy counts every settingsChanged emission, one per change a control makes.
  QSignalSpy changed(&dialog, &FrmOpts::settingsChanged);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));

  auto* startDate = Find<QComboBox>(dialog, "cbStartDate");
  // Down moves the start-date list from Current Date to index 1, and DefDate must hold 1 at once,
  // without closing.
  QTest::keyClick(startDate, Qt::Key_Down);
  QCOMPARE(startDate->currentText(), QString("Last Selected"));
  QCOMPARE(settings.DefDate, 1);
  QCOMPARE(changed.count(), 1);

  auto* format = Find<QComboBox>(dialog, "cbFormat");
  QTest::keyClick(format, Qt::Key_Down);
  // Two steps from Short date reach Long date; each step emits, so the count goes from 1 to 3.
  QTest::keyClick(format, Qt::Key_Down);
  QCOMPARE(format->currentText(), QString("Long date"));
  QCOMPARE(settings.iDateFormat, 2);
  QCOMPARE(changed.count(), 3);

  auto* copy = Find<QCheckBox>(dialog, "Check1");
  // Clicks at x 6, mid-height, over the box itself; the first click ticks it and writes -1, the
  // second unticks it and writes 0, bringing the count to 5.
  QTest::mouseClick(copy, Qt::LeftButton, {}, QPoint(6, copy->height() / 2));
  QCOMPARE(settings.ClipCopy, -1);
  QTest::mouseClick(copy, Qt::LeftButton, {}, QPoint(6, copy->height() / 2));
  QCOMPARE(settings.ClipCopy, 0);
  QCOMPARE(changed.count(), 5);

  // Up returns to index 0, and DefDate follows back to 0.
  QTest::keyClick(startDate, Qt::Key_Up);
  QCOMPARE(settings.DefDate, 0);
  QVERIFY(dialog.isVisible());  // nothing but closing closes it
}

void TstFrmOpts::closingKeepsChanges_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("OK button") << "click";
  QTest::newRow("Alt+O") << "alt";
  QTest::newRow("Esc") << "esc";
  QTest::newRow("close box") << "close";
}

void TstFrmOpts::closingKeepsChanges() {
  QFETCH(QString, how);
  Settings settings;
  FrmOpts dialog(settings, ScreenMetrics{}, nullptr);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  // The changes are made in code before closing; whichever way the dialog is closed, they must
  // still be in settings, so no path discards them.
  Find<QComboBox>(dialog, "cbFormat")->setCurrentIndex(1);
  Find<QCheckBox>(dialog, "Check1")->setChecked(true);
  if (how == "click") QTest::mouseClick(Find<QPushButton>(dialog, "cmdClose(2)"), Qt::LeftButton);
  // Alt+O goes to the focused control so that the access key of "&OK" is found the way a user's
  // key press would find it.
  if (how == "alt") QTest::keyClick(dialog.focusWidget(), Qt::Key_O, Qt::AltModifier);
  if (how == "esc") QTest::keyClick(&dialog, Qt::Key_Escape);
  if (how == "close") QVERIFY(dialog.close());
  QTRY_VERIFY(!dialog.isVisible());  // an access key presses the button after a short animation
  QCOMPARE(settings.iDateFormat, 1);
  QCOMPARE(settings.ClipCopy, -1);
}

// No default button: Enter in a list leaves the dialog open; Enter on the
// focused "&OK" closes it.
void TstFrmOpts::enterPressesOnlyTheFocusedButton() {
  Settings settings;
  FrmOpts dialog(settings, ScreenMetrics{}, nullptr);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  auto* ok = Find<QPushButton>(dialog, "cmdClose(2)");
  // With no default button, Return in a list must not close the dialog; only the focused OK button
  // reacts to it.
  QVERIFY(!ok->isDefault());
  Find<QComboBox>(dialog, "cbStartDate")->setFocus();
  QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
  QVERIFY(dialog.isVisible());
  ok->setFocus();
  QTest::keyClick(ok, Qt::Key_Return);
  // Waits because the button may close the dialog after its press animation.
  QTRY_VERIFY(!dialog.isVisible());
}

// Each opening is a new dialog over the same settings: the lists hold
// their entries once and show what the last opening chose.
void TstFrmOpts::reopeningRefillsOnce() {
  Settings settings;
  {
    FrmOpts first(settings, ScreenMetrics{}, nullptr);
    Find<QComboBox>(first, "cbStartDate")->setCurrentIndex(1);
  }
  FrmOpts second(settings, ScreenMetrics{}, nullptr);
  // Exactly two start entries and three format entries: building a new dialog does not add its
  // entries a second time.
  QCOMPARE(Entries(Find<QComboBox>(second, "cbStartDate")), (QStringList{"Current Date", "Last Selected"}));
  QCOMPARE(Entries(Find<QComboBox>(second, "cbFormat")), (QStringList{"Short date", "Medium date", "Long date"}));
  QCOMPARE(Find<QComboBox>(second, "cbStartDate")->currentText(), QString("Last Selected"));
}

// Picture1 at 120, 120, 3615 x 1475 twips, gap 2, raised, 2 rings:
// pixel rectangle (6, 6)-(250, 108).
void TstFrmOpts::bevelKeptOnSurface() {
  Settings settings;
  FrmOpts dialog(settings, ScreenMetrics{}, nullptr);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // Forces painting before the grab, so the image holds the bevel around the panel.
  dialog.repaint();
  const QImage image = dialog.grab().toImage();
  const QRgb background = dialog.palette().color(QPalette::Window).rgb();
  const QRect panel = Find<QWidget>(dialog, "Picture1")->geometry();
  // Two rings, white on the top and left and grey on the bottom and right, are checked against the
  // window palette's background colour, with the panel's geometry given as well.
  const QString mismatch = test::CheckRings(image, QRect(QPoint(6, 6), QPoint(250, 108)), 2, 0xFFFFFFFF,
                                            0xFF808080, background, 2, panel);
  QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TstFrmOpts::controlsNamed_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::newRow("panel") << "Picture1" << "Options";
  QTest::newRow("start date label") << "Label1(0)" << "Default start date";
  QTest::newRow("start date list") << "cbStartDate" << "Default start date";
  QTest::newRow("format label") << "Label1(2)" << "Results date format";
  QTest::newRow("format list") << "cbFormat" << "Results date format";
  QTest::newRow("check box") << "Check1" << "Copy results to clipboard";
  // The accessible name drops the ampersand; for "&Business days…" the ellipsis is dropped too.
  QTest::newRow("OK, no ampersand") << "cmdClose(2)" << "OK";
  QTest::newRow("business days") << "cmdBizDays" << "Business days";
}

void TstFrmOpts::controlsNamed() {
  QFETCH(QString, control);
  QFETCH(QString, name);
  Settings settings;
  FrmOpts dialog(settings, ScreenMetrics{}, nullptr);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // The dialog itself must be named Options, and every control in it must have a name, which the
  // unnamed list reports by object name.
  QCOMPARE(test::AccessibleText(&dialog, QAccessible::Name), QString("Options"));
  QCOMPARE(test::GivenName(Find<QWidget>(dialog, qPrintable(control))), name);
  const QStringList unnamed = test::UnnamedControls(dialog);
  QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

// The button hands the options dialog to whoever opens the business days,
// by a click and by its access key.
void TstFrmOpts::businessDaysButtonOpensOverTheDialog() {
  Settings settings;
  FrmOpts dialog(settings, ScreenMetrics{}, nullptr);
  QList<QWidget*> opened;
  // The hook receives the dialog it is opened over; the lambda records that dialog on each call.
  dialog.showBusinessDays = [&opened](FrmOpts& over) { opened << &over; };
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QTest::mouseClick(Find<QPushButton>(dialog, "cmdBizDays"), Qt::LeftButton);
  QTest::keyClick(&dialog, Qt::Key_B, Qt::AltModifier);
  // A click and Alt+B must each call the hook once, both with this dialog; the wait allows for the
  // access key's animated press.
  QTRY_COMPARE(opened, (QList<QWidget*>{&dialog, &dialog}));
}

// Shown over an active main window, the tool-framed dialog takes the
// keyboard by itself: it becomes the active window with its first list
// focused, nothing clicked and no activation asked for by the test.
void TstFrmOpts::takesTheKeyboardWhenShown() {
  QWidget mainWindow;
  mainWindow.setGeometry(167, 115, 306, 250);
  // The main window must be shown and active first, so the dialog has to take activation away from
  // it.
  mainWindow.show();
  mainWindow.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
  Settings settings;
  FrmOpts dialog(settings, ScreenMetrics{}, &mainWindow);
  dialog.show();
  // Activation and focus arrive asynchronously after show, so both checks wait.
  QTRY_VERIFY(dialog.isActiveWindow());
  QTRY_COMPARE(QApplication::focusWidget(), Find<QComboBox>(dialog, "cbStartDate"));
  // Taking focus must not come from changing the window type away from Tool.
  QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
}

// QTEST_MAIN supplies main for this class, and the moc include is needed because the Q_OBJECT
// class is declared in this source.
QTEST_MAIN(TstFrmOpts)
#include "tst_frm_opts.moc"
