#include "ui/dialogs/calendar_finder.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSortFilterProxyModel>

namespace tolvane {

namespace {

// Katakana U+30A1..U+30F6 lie 0x60 above their hiragana.
constexpr char16_t kKatakanaFirst = 0x30A1, kKatakanaLast = 0x30F6, kKanaDistance = 0x60;

bool WrittenWithoutBlanks(const QString& text) {
  for (const QChar c : text) {
    switch (c.script()) {
      case QChar::Script_Han:
      case QChar::Script_Hiragana:
      case QChar::Script_Katakana:
      case QChar::Script_Hangul:
        return true;
      default:
        break;
    }
  }
  return false;
}

// A word starts at the text's start and after anything that is no letter
// or digit (a blank, a hyphen, a dash, "=" or "・" between names).
bool WordStartsAt(const QString& key, qsizetype at) {
  return at == 0 || !key.at(at - 1).isLetterOrNumber();
}

}  // namespace

QString SearchKey(const QString& text) {
  QString key;
  const QString decomposed = text.normalized(QString::NormalizationForm_KD);
  key.reserve(decomposed.size());
  for (QChar c : decomposed) {
    if (c.category() == QChar::Mark_NonSpacing) continue;
    if (c.unicode() >= kKatakanaFirst && c.unicode() <= kKatakanaLast) c = QChar(c.unicode() - kKanaDistance);
    key += c;
  }
  // NFKD splits the voicing marks off kana; put them back, so that が is
  // one letter as typed.
  return key.normalized(QString::NormalizationForm_C).toCaseFolded();
}

bool FindsWord(const QString& key, const QString& typed) {
  if (typed.isEmpty()) return false;
  if (WrittenWithoutBlanks(typed)) return key.contains(typed);
  for (qsizetype at = key.indexOf(typed); at >= 0; at = key.indexOf(typed, at + 1)) {
    if (WordStartsAt(key, at)) return true;
  }
  return false;
}

// The list's entries that the typed text finds, in list order.
class CalendarMatches : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  void Find(const QString& typed) {
    typed_ = SearchKey(typed.trimmed());
    invalidateFilter();
  }

  static QString KeyOf(const QModelIndex& entry) {
    return SearchKey(entry.data(Qt::DisplayRole).toString() + QLatin1Char('\n') +
                     entry.data(kCalendarReadingRole).toString() + QLatin1Char('\n') +
                     entry.data(kCalendarCodeRole).toString());
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    return FindsWord(KeyOf(sourceModel()->index(row, 0, parent)), typed_);
  }

 private:
  QString typed_;
};

// The completer lives with the field, as the list's own would; the
// entries found with the completer that shows them.
CalendarFinder::CalendarFinder(QComboBox& list) : QObject(&list), list_(list) {
  list_.setEditable(true);
  list_.setInsertPolicy(QComboBox::NoInsert);
  completer_ = new QCompleter(list_.lineEdit());
  matches_ = new CalendarMatches(completer_);
  matches_->setSourceModel(list_.model());
  completer_->setModel(matches_);
  completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer_->setCaseSensitivity(Qt::CaseInsensitive);
  list_.setCompleter(completer_);
  QLineEdit* field = list_.lineEdit();
  connect(field, &QLineEdit::textEdited, this, &CalendarFinder::Typed);
  connect(field, &QLineEdit::returnPressed, this, [this] { Confirm(true); });
  connect(field, &QLineEdit::editingFinished, this, [this] { Confirm(false); });
  connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this, &CalendarFinder::Picked);
  list_.installEventFilter(this);
  field->installEventFilter(this);
}

int CalendarFinder::FirstFound(const QString& text) const {
  const QString typed = SearchKey(text.trimmed());
  for (int row = 0; row < list_.count(); ++row) {
    if (SearchKey(list_.itemText(row)) == typed) return row;
  }
  for (int row = 0; row < list_.count(); ++row) {
    if (FindsWord(CalendarMatches::KeyOf(list_.model()->index(row, 0)), typed)) return row;
  }
  return -1;
}

// Runs before the field asks the completer for its drop-down, which then
// shows the entries found. The drop-down is a window of its own, given
// the list's font.
void CalendarFinder::Typed(const QString& text) {
  typed_ = true;
  completer_->popup()->setFont(list_.font());
  matches_->Find(text);
}

// Enter confirms the entry found (or the one highlighted among them), even
// the current entry again; leaving the field confirms only a search. A
// search that finds nothing gives the current entry back.
void CalendarFinder::Confirm(bool enterPressed) {
  if (!typed_ && !enterPressed) return;
  const int highlighted = PopupRow();
  const int found = highlighted >= 0 ? highlighted : FirstFound(list_.lineEdit()->text());
  completer_->popup()->hide();
  typed_ = false;
  if (found < 0) {
    Revert();
    return;
  }
  list_.setCurrentIndex(found);
  list_.lineEdit()->setText(list_.itemText(found));
  emit confirmed(found);
}

// A pick among the entries found, by the mouse or the keys of the
// drop-down; the list has made it current already.
void CalendarFinder::Picked(const QModelIndex& found) {
  if (!found.isValid()) return;
  typed_ = false;
  emit confirmed(ListRow(found));
}

// The current entry's name; the list's currentText() would be the field's.
void CalendarFinder::Revert() {
  typed_ = false;
  list_.lineEdit()->setText(list_.itemText(list_.currentIndex()));
}

// The list's row of the entry highlighted in the drop-down; -1 for none.
int CalendarFinder::PopupRow() const {
  const QAbstractItemView* popup = completer_->popup();
  if (!popup->isVisible() || !popup->currentIndex().isValid()) return -1;
  return ListRow(popup->currentIndex());
}

// The list's row of an entry of the drop-down, which shows the completer's
// own model over the entries found.
int CalendarFinder::ListRow(const QModelIndex& shown) const {
  const auto* completion = qobject_cast<const QAbstractProxyModel*>(completer_->completionModel());
  return matches_->mapToSource(completion != nullptr ? completion->mapToSource(shown) : shown).row();
}

// Esc takes a search back before it closes the dialog.
bool CalendarFinder::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && typed_ &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !completer_->popup()->isVisible()) {
    Revert();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tolvane
