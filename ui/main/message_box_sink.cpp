#include "ui/main/message_box_sink.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/helpers/twips.h"
#include "ui/main/window_texts.h"

namespace tolvane {

namespace {

constexpr char16_t kNoBreakSpace = u'\u00a0';
constexpr char16_t kWordJoiner = u'\u2060';

using Span = std::pair<qsizetype, qsizetype>;  // [begin, end)

// A number, a blank at most, and its unit: a word, or one or two Chinese
// or Japanese characters.
const QRegularExpression& NumberWithUnit() {
  static const QRegularExpression pattern(QStringLiteral(
      R"((?<![\p{L}\p{N}])[-+]?\p{N}[\p{N}.,]*(?: ?)(?:[\p{Han}\p{Hiragana}\p{Katakana}]{1,2}|\p{L}[\p{L}\p{M}.'’-]*))"));
  return pattern;
}

std::vector<Span> SpansToKeep(const QString& text, const QStringList& phrases) {
  std::vector<Span> spans;
  for (const QString& phrase : phrases) {
    if (phrase.isEmpty()) continue;
    for (qsizetype at = text.indexOf(phrase); at >= 0; at = text.indexOf(phrase, at + phrase.size())) {
      spans.emplace_back(at, at + phrase.size());
    }
  }
  for (auto it = NumberWithUnit().globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    spans.emplace_back(match.capturedStart(), match.capturedEnd());
  }
  std::sort(spans.begin(), spans.end());
  std::vector<Span> merged;
  for (const Span& span : spans) {
    if (!merged.empty() && span.first <= merged.back().second) {
      merged.back().second = std::max(merged.back().second, span.second);
    } else {
      merged.push_back(span);
    }
  }
  return merged;
}

}  // namespace

QString Unjoined(QString shown) {
  shown.replace(QChar(kNoBreakSpace), QChar(u' '));
  shown.remove(QChar(kWordJoiner));
  return shown;
}

QString KeptTogether(const QString& text, const QStringList& phrases) {
  const std::vector<Span> spans = SpansToKeep(text, phrases);
  if (spans.empty()) return text;
  // Where a line may break, as the text layout finds it: before the
  // character at each position.
  std::vector<qsizetype> breaks;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
  for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary()) {
    const bool inside = std::any_of(spans.begin(), spans.end(),
                                    [at](const Span& span) { return at > span.first && at < span.second; });
    if (inside) breaks.push_back(at);
  }
  QString shown = text;
  // From the end, so that each joiner leaves the positions before it.
  for (auto it = breaks.rbegin(); it != breaks.rend(); ++it) {
    const qsizetype at = *it;
    if (shown.at(at - 1) == u' ') {
      shown[at - 1] = QChar(kNoBreakSpace);
    } else {
      shown.insert(at, QChar(kWordJoiner));
    }
  }
  return shown;
}

void MessageBoxSink::Show(const std::string& text) {
  const QPointer<QWidget> owner = QApplication::activeWindow();
  {
    const QString shown = KeptTogether(QString::fromStdString(text), MessageDates());
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kAppTitle), shown, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    box.setFont(DialogFont());
    // The box's text can be selected and copied: what the user copies is
    // the message as written, without the joins added for showing it.
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::changed, &box, [clipboard, shown](QClipboard::Mode mode) {
      const QString copied = clipboard->text(mode);
      if (copied != Unjoined(copied) && shown.contains(copied)) clipboard->setText(Unjoined(copied), mode);
    });
    box.exec();
  }
  // Without a window manager nothing hands the keyboard back when the box
  // goes: the X server gives it to the root window. Ask for it again.
  if (owner != nullptr) owner->activateWindow();
}

}  // namespace tolvane
