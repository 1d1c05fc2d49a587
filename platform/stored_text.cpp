#include "platform/stored_text.h"

#include "core/utf8_letters.h"

namespace tolvane {

StoredTextFault StoredTextFaultOf(std::string_view text) {
  if (text.size() > kMaxStoredTextBytes) return StoredTextFault::TooLong;
  StoredTextFault fault = StoredTextFault::None;
  for (std::size_t i = 0; i < text.size() && fault == StoredTextFault::None;) {
    const std::uint32_t c = letters::NextUtf8Char(text, i);
    if (c > 0x10FFFF) fault = StoredTextFault::NotUtf8;
    else if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) fault = StoredTextFault::ControlCharacter;
  }
  if (fault != StoredTextFault::None) return fault;
  if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) return StoredTextFault::EdgeBlank;
  if (text == "None") return StoredTextFault::ReservedWord;
  return StoredTextFault::None;
}

}  // namespace tolvane
