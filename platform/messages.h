// The one way the program shows a message box (no icon, OK only, caption
// "Tolvane?"). The window layer provides a QMessageBox implementation;
// tests record the texts instead of blocking.
#pragma once

#include <string>

namespace tolvane {

inline constexpr const char* kAppTitle = "Tolvane?";

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void Show(const std::string& text) = 0;
};

}  // namespace tolvane
