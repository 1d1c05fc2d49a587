// Finding an entry of the public holidays' list by typing. Any word of a
// country's or region's name finds it, in any letter case, with or
// without its accents, as does its reading (にほん finds 日本) or its code;
// the entries found drop down under the field. What is typed is a search
// until it is confirmed (Enter, a pick among the entries found, or leaving
// the field); only then does the entry found become the list's own, so no
// keystroke on the way chooses a calendar.
#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QCompleter;
class QEvent;
class QModelIndex;

namespace tolvane {

// The roles of an entry's code and of its reading (calendar_names.h).
inline constexpr int kCalendarCodeRole = Qt::UserRole;
inline constexpr int kCalendarReadingRole = Qt::UserRole + 1;

// A text as the search compares it: letter case folded, accents dropped,
// full-width letters made plain and katakana written as hiragana.
QString SearchKey(const QString& text);

// Whether key holds typed (both SearchKeys) at the start of one of its
// words; for a typed text in a script written without blanks between
// words (Han, kana, Hangul), anywhere in key. An empty typed text finds
// nothing.
bool FindsWord(const QString& key, const QString& typed);

class CalendarFinder : public QObject {
  Q_OBJECT

 public:
  // Makes list editable for the search; list keeps its entries, and its
  // current entry changes only when one is confirmed.
  explicit CalendarFinder(QComboBox& list);

  // The entry a text confirms: the one whose name is the text (in any
  // letter case), else the first in list order that the text finds; -1 for
  // none.
  int FirstFound(const QString& text) const;

 signals:
  // The user confirmed the entry at index, now the list's current one. It
  // may have been current before: choosing it again is a choice too.
  void confirmed(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Typed(const QString& text);
  void Confirm(bool enterPressed);
  void Picked(const QModelIndex& found);
  void Revert();
  int PopupRow() const;
  int ListRow(const QModelIndex& shown) const;

  QComboBox& list_;
  QCompleter* completer_ = nullptr;
  class CalendarMatches* matches_ = nullptr;
  bool typed_ = false;  // the field holds a search not yet confirmed
};

}  // namespace tolvane
