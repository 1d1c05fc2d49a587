// Whether a text can be kept in the settings stores and read back as it
// was: both stores read a value into a buffer of 254 bytes (the registry's)
// or 511 (the profile functions'), the INI store ends a value at the line's
// end and trims its blanks, and the registry reads "None" as no value. A
// text that cannot come back the same is refused when it is chosen, never
// cut or dropped later.
#pragma once

#include <cstddef>
#include <string_view>

namespace tolvane {

inline constexpr std::size_t kMaxStoredTextBytes = 254;

enum class StoredTextFault {
  None,
  TooLong,           // more than kMaxStoredTextBytes bytes
  ControlCharacter,  // a line break, a tab, a zero byte or another control character
  NotUtf8,           // bytes that are no UTF-8
  EdgeBlank,         // a blank at either end, which the INI store trims
  ReservedWord,      // "None", which the registry store reads as no value
};

StoredTextFault StoredTextFaultOf(std::string_view text);

}  // namespace tolvane
