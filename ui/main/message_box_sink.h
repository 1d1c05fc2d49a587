// Message boxes as the program shows them: no icon, one OK button, the
// caption "Tolvane?", over the active window.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "platform/messages.h"

namespace tolvane {

class MessageBoxSink : public MessageSink {
 public:
  // Blocks until the user presses OK; the text is shown as plain text,
  // each date of MessageDates() and each number with its unit kept on
  // one line (KeptTogether). The window that was active before is
  // activated again afterwards.
  void Show(const std::string& text) override;
};

// The text as a message box shows it: where a line may break inside one
// of the phrases, or between a number and the word (or the character, in
// Chinese and Japanese) after it, the space becomes a no-break space and
// a break between two characters gets a word joiner; the rest is left as
// it is. Only for showing: the text itself stays as the calculation
// wrote it.
QString KeptTogether(const QString& text, const QStringList& phrases);

// A text as KeptTogether showed it, back as it was written: plain spaces,
// no joiners. (The program's messages have neither of their own.)
QString Unjoined(QString shown);

}  // namespace tolvane
