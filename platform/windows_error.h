// The text of a Windows error code, for the descriptions the stores pass
// on. Windows only.
#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

// The system's message for code in UTF-8, without its closing full stop
// and line break; "Windows error <code>" when the system has none.
std::string WindowsErrorText(std::uint32_t code);

}  // namespace tolvane
