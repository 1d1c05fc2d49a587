#include "platform/stored_text.h"

#include "core/utf8_letters.h"

namespace tolvane {

StoredTextFault StoredTextFaultOf(std::string_view text) {
  if (text.size() > kMaxStoredTextBytes) return StoredTextFault::TooLong;
  StoredTextFault fault = StoredTextFault::None;
  for (std::size_t i = 0; i < text.size() && fault == StoredTextFault::None;) {
    const std::size_t at = i;
    const std::uint32_t c = letters::NextChar(text, i);
    const bool overlong = (i - at == 3 && c < 0x800) || (i - at == 4 && c < 0x10000);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || overlong) fault = StoredTextFault::NotUtf8;
    else if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) fault = StoredTextFault::ControlCharacter;
  }
  if (fault != StoredTextFault::None) return fault;
  if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) return StoredTextFault::EdgeBlank;
  if (text == "None") return StoredTextFault::ReservedWord;
  return StoredTextFault::None;
}

}  // namespace tolvane
