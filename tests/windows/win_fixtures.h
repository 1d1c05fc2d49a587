// What the Windows test programs share: a message sink that records, the
// expected UTF-16 of a text written out independently of the code under
// test, and scratch places that clean up after themselves.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/messages.h"

namespace tolvane::test {

class RecordingSink : public MessageSink {
 public:
  void Show(const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

// char16_t literals (u"...") are the compiler's own UTF-16, so they check
// the program's conversion; wchar_t is UTF-16 on Windows.
inline std::wstring Wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

inline std::string Bytes(std::u8string_view text) { return std::string(text.begin(), text.end()); }

// A folder of its own under the temporary folder, its name not ASCII so
// that every path through the stores takes the wide file functions;
// removed with everything in it at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    const std::u8string name =
        u8"Tolvane tests \u00E9\u03A9\u6708 " + std::u8string(reinterpret_cast<const char8_t*>(
                                                        std::to_string(GetCurrentProcessId()).c_str()));
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // A path inside, in UTF-8 as the stores take it.
  std::string Utf8(std::u8string_view relative = u8"") const {
    const std::u8string text = (relative.empty() ? path_ : path_ / relative).u8string();
    return std::string(text.begin(), text.end());
  }

 private:
  std::filesystem::path path_;
};

}  // namespace tolvane::test
