#include "platform/windows_error.h"

#include <windows.h>

#include "platform/utf16_win.h"

namespace tolvane {

std::string WindowsErrorText(std::uint32_t code) {
  wchar_t buffer[512];
  DWORD size = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                              buffer, static_cast<DWORD>(std::size(buffer)), nullptr);
  while (size > 0 && (buffer[size - 1] == L'\n' || buffer[size - 1] == L'\r' || buffer[size - 1] == L'.' ||
                      buffer[size - 1] == L' ')) {
    --size;
  }
  const std::optional<std::string> text = Utf8FromWide(std::wstring_view(buffer, size));
  if (size == 0 || !text) return "Windows error " + std::to_string(code);
  return *text;
}

}  // namespace tolvane
