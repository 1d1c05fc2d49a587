// The program's entry. --help and --version answer on standard output and
// end before anything else starts: no instance test, no window, no
// settings. Every other command line goes to Main as it is.
#include <cstdio>
#include <string_view>

#include "ui/main/run_main.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: tolvane [/USEINI]\n"
    "       tolvane --help | --version\n"
    "\n"
    "Opens the Tolvane date calculator window. The settings are kept in\n"
    "$XDG_CONFIG_HOME/tolvane/user.reg (by default ~/.config/tolvane/user.reg).\n"
    "\n"
    "  /USEINI    keep the settings in tolvane.ini in the program's folder\n"
    "             instead; found anywhere on the command line, in any case\n"
    "  --help     this text\n"
    "  --version  the program's version\n"
    "\n"
    "Any other argument is ignored. tolvane-calc does the same calculations\n"
    "on the command line. See tolvane(1) and tolvane-calc(1).\n";

constexpr std::string_view kVersion = "tolvane " TOLVANE_VERSION "\n";

// 74, as tolvane-calc's, when standard output cannot take the text.
int Print(std::string_view text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
  return written ? 0 : 74;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") return Print(kHelp);
    if (arg == "--version") return Print(kVersion);
  }
  return tolvane::RunMain(argc, argv);
}
