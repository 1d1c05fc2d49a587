// UTF-8 <-> UTF-16 at the edge of the Windows calls: the program keeps
// every text and path in UTF-8, Windows' wide functions take UTF-16.
// Windows only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

// nullopt for bytes that are not UTF-8 (a stray continuation byte, a cut
// or overlong sequence, an encoded surrogate): no wide text would give
// them back, so they are refused rather than changed. Zero bytes inside
// the text are kept.
std::optional<std::wstring> WideFromUtf8(std::string_view text);

// nullopt for UTF-16 with a surrogate that has no partner, which has no
// UTF-8 form.
std::optional<std::string> Utf8FromWide(std::wstring_view text);

}  // namespace tolvane
