// The three hidden popup menus behind the labels, the highlight of a
// pressed result line and the copy of a result line to the clipboard.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include "core/conversions.h"
#include "core/today_text.h"
#include "ui/helpers/contrast.h"
#include "ui/helpers/twips.h"
#include "ui/main/frm_time.h"

namespace tolvane {

namespace {

QMenu* MakeMenu(const char* name, const char* caption, QWidget* parent) {
  auto* menu = new QMenu(QCoreApplication::translate("FrmTime", caption), parent);
  menu->setObjectName(QString::fromLatin1(name));
  menu->setFont(DialogFont());
  return menu;
}

QMenu* AddSubmenu(QMenu& root, const char* name, const char* caption) {
  QMenu* submenu = MakeMenu(name, caption, &root);
  root.addMenu(submenu);
  return submenu;
}

// Check marks are set explicitly by the commands, never by the menu itself.
QAction* AddEntry(QMenu& menu, const char* name, const char* caption, bool checkable) {
  QAction* action = menu.addAction(QCoreApplication::translate("FrmTime", caption));
  action->setObjectName(QString::fromLatin1(name));
  action->setCheckable(checkable);
  return action;
}

template <std::size_t N>
int IndexOf(const std::array<QLabel*, N>& labels, const QObject* object) {
  for (std::size_t i = 0; i < N; ++i) {
    if (labels[i] == object) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void CopyToClipboard(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return;
  clipboard->clear();
  clipboard->setText(text);
}

void FrmTime::CreateMenus() {
  mnuDef_ = MakeMenu("mnuDef", "DefaultDate", this);
  QMenu* defDate = AddSubmenu(*mnuDef_, "mnuDefDate", QT_TRANSLATE_NOOP("FrmTime", "Default"));
  mnuDefDateC_ = AddEntry(*defDate, "mnuDefDateC", QT_TRANSLATE_NOOP("FrmTime", "Current Date"), true);
  mnuDefDateL_ = AddEntry(*defDate, "mnuDefDateL", QT_TRANSLATE_NOOP("FrmTime", "Last Selected"), true);

  mnuClip_ = MakeMenu("mnuClip", "ClipCopy", this);
  QMenu* clipC = AddSubmenu(*mnuClip_, "mnuClipC", QT_TRANSLATE_NOOP("FrmTime", "AutoClipCopy"));
  mnuClipCT_ = AddEntry(*clipC, "mnuClipCT", QT_TRANSLATE_NOOP("FrmTime", "True"), true);
  mnuClipCF_ = AddEntry(*clipC, "mnuClipCF", QT_TRANSLATE_NOOP("FrmTime", "False"), true);

  mnuCopyClip_ = MakeMenu("mnuCopyClip", "CopyClip", this);
  mnuCopyClip1_ = AddEntry(*mnuCopyClip_, "mnuCopyClip1", QT_TRANSLATE_NOOP("FrmTime", "Copy to Clipboard"), false);

  connect(mnuDefDateC_, &QAction::triggered, this, [this] { SetDefDate(0); });
  connect(mnuDefDateL_, &QAction::triggered, this, [this] { SetDefDate(1); });
  connect(mnuClipCT_, &QAction::triggered, this, [this] { SetClipCopy(-1); });
  connect(mnuClipCF_, &QAction::triggered, this, [this] { SetClipCopy(0); });
  // Opening the copy menu copies at once; choosing its entry copies again.
  connect(mnuCopyClip_, &QMenu::aboutToShow, this, &FrmTime::CopyChosenLine);
  connect(mnuCopyClip1_, &QAction::triggered, this, &FrmTime::CopyChosenLine);
}

// The marks as the settings stand, for changes made by the options dialog.
void FrmTime::UpdateCheckMarks() {
  mnuDefDateC_->setChecked(settings_.DefDate == 0);
  mnuDefDateL_->setChecked(settings_.DefDate != 0);
  mnuClipCT_->setChecked(settings_.ClipCopy != 0);
  mnuClipCF_->setChecked(settings_.ClipCopy == 0);
}

void FrmTime::SetDefDate(std::int16_t value) {
  settings_.DefDate = value;
  UpdateCheckMarks();
  const std::string text = value == 0 ? TodayText(today_(), model_.RegionalSettings()) : settings_.initDate;
  SetFieldText(Field::Start, QString::fromStdString(text));
}

void FrmTime::SetClipCopy(std::int16_t value) {
  settings_.ClipCopy = value;
  UpdateCheckMarks();
}

void FrmTime::OpenPopup(QMenu& menu, const QPoint& globalPos) {
  if (popupOpener_) popupOpener_(menu, globalPos);
}

// Whatever the button: "Start Date" and "Results" open their menus on the
// press itself; "or" opens nothing.
void FrmTime::Label1Pressed(Caption caption, const QPoint& globalPos) {
  if (caption == Caption::StartDate) OpenPopup(*mnuDef_, globalPos);
  if (caption == Caption::Results) OpenPopup(*mnuClip_, globalPos);
}

// An empty line is ignored; otherwise it stays dark red while its copy
// menu is open, and until the pointer next moves over a result line.
void FrmTime::Label2Pressed(int index, const QPoint& globalPos) {
  if (label2_[index]->text().isEmpty()) return;
  SetLineColor(index, kPressedLineColor);
  copyIndex_ = static_cast<std::int16_t>(index);
  OpenPopup(*mnuCopyClip_, globalPos);
}

void FrmTime::Label2Released(int index) { SetLineColor(index, kResultLineColor); }

void FrmTime::Label2Moved() {
  for (int i = 0; i < 3; ++i) SetLineColor(i, kResultLineColor);
}

void FrmTime::CopyChosenLine() { CopyToClipboard(label2_[copyIndex_]->text()); }

void FrmTime::SetLineColor(int index, QRgb color) {
  lineColors_[index] = color;
  ShowLineColor(index);
}

// The colour as set where it is readable on the line's background (every
// light scheme), else a lighter one of the same hue.
void FrmTime::ShowLineColor(int index) {
  if (!lineColors_[index]) return;
  QLabel* line = label2_[index];
  QPalette palette = line->palette();
  const QColor shown = ReadableColor(QColor::fromRgba(*lineColors_[index]), palette.color(QPalette::Window));
  const bool set = palette.isBrushSet(QPalette::Active, QPalette::WindowText);
  if (set && palette.color(QPalette::WindowText) == shown) return;
  palette.setColor(QPalette::WindowText, shown);
  line->setPalette(palette);
}

bool FrmTime::eventFilter(QObject* watched, QEvent* event) {
  if (OptionArrowKey(watched, event)) return true;
  const QEvent::Type type = event->type();
  // The Menu key opens the window's own menus (keyboard.cpp), not the
  // field's editing menu; the right mouse button still opens that.
  if (type == QEvent::ContextMenu && qobject_cast<QLineEdit*>(watched) != nullptr &&
      static_cast<const QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    return true;
  }
  if (type == QEvent::MouseButtonDblClick) {
    // A date field takes today's date and nothing else: the field's own
    // double click would then select a word of it.
    for (const Field field : {Field::Start, Field::End}) {
      if (watched != Text1(field)) continue;
      FieldDoubleClicked(field);
      return true;
    }
    return QDialog::eventFilter(watched, event);
  }
  if (type == QEvent::MouseButtonPress) {
    const QPoint globalPos = static_cast<const QMouseEvent*>(event)->globalPosition().toPoint();
    if (const int i = IndexOf(label1_, watched); i >= 0) {
      Label1Pressed(static_cast<Caption>(i), globalPos);
      return true;
    }
    if (const int i = IndexOf(label2_, watched); i >= 0) {
      Label2Pressed(i, globalPos);
      return true;
    }
  } else if (type == QEvent::MouseButtonRelease) {
    if (const int i = IndexOf(label2_, watched); i >= 0) Label2Released(i);
  } else if (type == QEvent::MouseMove) {
    if (IndexOf(label2_, watched) >= 0) Label2Moved();
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace tolvane
