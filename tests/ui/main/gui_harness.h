// A main window over its own settings, driven as a person would, with
// today fixed at Friday 15 March 2024, messages recorded and popup menus
// answered by a chooser instead of a person.
#pragma once

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/main/frm_time.h"

namespace tolvane::test {

inline constexpr const char* kToday = "03-15-2024";

inline std::chrono::year_month_day FixedToday() {
  using namespace std::chrono;
  return year{2024} / March / 15;
}

struct RecordingSink : MessageSink {
  std::vector<std::string> texts;
  void Show(const std::string& text) override { texts.push_back(text); }
};

// The unit's short code, as the tables name units; empty for none chosen.
inline QString UnitCodeOf(std::optional<Unit> unit) {
  return unit ? QString::fromLatin1(kUnitCodes[Index(*unit)]) : QString();
}

// The settings a first start loads from an empty store. (Texts go in as
// std::string values: assigning a literal into a string, GCC 12 at -O3
// warns of an overlap that cannot happen.)
inline Settings FirstRunSettings() {
  using namespace std::string_literals;
  Settings settings;
  settings.initDate = std::string(kToday);
  settings.endDate = std::string(kToday);
  settings.interval = "1"s;
  settings.increment = "0"s;
  return settings;
}

// Answers a popup: shows it (so its opening notification runs), notes what
// it showed, chooses the entry named `choose` (none: dismissed), closes it.
struct MenuChooser {
  QString choose;
  QStringList opened;
  QString clipboardWhileOpen;
  QColor pressedLineColor;
  QLabel* watchedLine = nullptr;

  void operator()(QMenu& menu, const QPoint& pos) {
    opened << menu.objectName();
    menu.popup(pos);
    clipboardWhileOpen = QGuiApplication::clipboard()->text();
    if (watchedLine != nullptr) pressedLineColor = watchedLine->palette().color(QPalette::WindowText);
    if (!choose.isEmpty()) {
      if (auto* action = menu.findChild<QAction*>(choose)) action->trigger();
    }
    menu.close();
  }
};

struct Harness {
  Settings settings = FirstRunSettings();
  ScreenMetrics metrics;  // 15 twips per pixel
  Regional regional;      // US English
  RecordingSink messages;
  MenuChooser chooser;
  std::unique_ptr<FrmTime> window;

  // Creates the loaded window, not yet shown.
  void Create() {
    window = std::make_unique<FrmTime>(settings, metrics, regional, messages, FixedToday);
    window->SetPopupOpener([this](QMenu& menu, const QPoint& pos) { chooser(menu, pos); });
    window->SetUrlOpener([](const QUrl&) { return true; });
  }

  // Creates, shows and activates the window; false when it never became active.
  bool Open() {
    Create();
    window->show();
    return QTest::qWaitForWindowActive(window.get());
  }

  template <typename T>
  T* Find(const char* name) const {
    return window->findChild<T*>(QString::fromLatin1(name));
  }
  QLineEdit* Field(int i) const { return Find<QLineEdit>(i == 0 ? "Text1(0)" : i == 1 ? "Text1(1)" : "Text1(2)"); }
  QLabel* Line(int i) const { return Find<QLabel>(i == 0 ? "Label2(0)" : i == 1 ? "Label2(1)" : "Label2(2)"); }
  QAction* Entry(const char* name) const { return Find<QAction>(name); }

  // Empties the field with the keyboard and types the text.
  void Type(int field, const QString& text) const {
    QLineEdit* edit = Field(field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }
  void Click(const char* name) const { QTest::mouseClick(Find<QWidget>(name), Qt::LeftButton); }
  void Calculate() const { Click("Command1(0)"); }
  QString LineText(int i) const { return Line(i)->text(); }
};

// Runs `act` on the next modal dialog over the main window once it is
// shown, then closes it.
inline void OnNextModal(std::function<void(QWidget*)> act) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || qobject_cast<FrmTime*>(modal) != nullptr) return;
    poll->stop();
    poll->deleteLater();
    act(modal);
    modal->close();
  });
  poll->start();
}

}  // namespace tolvane::test
