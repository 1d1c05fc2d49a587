// Message boxes as the program shows them: no icon, one OK button, the
// caption "Tolvane?", over the active window.
#pragma once

#include <string>

#include "platform/messages.h"

namespace tolvane {

class MessageBoxSink : public MessageSink {
 public:
  // Blocks until the user presses OK; the text is shown as plain text.
  // The window that was active before is activated again afterwards.
  void Show(const std::string& text) override;
};

}  // namespace tolvane
