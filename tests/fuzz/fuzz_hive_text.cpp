// The registry-export text on any file: reading never fails outright, a
// hive that reads renders back byte for byte, and one write of any key
// path, value name and text is refused with nothing changed or reads back
// as written with every other line kept (see hive_property.h).
//   input: flags (1 byte: 1 = the program's key path instead of the next
//   field), key path, value name, text (each ending at a zero byte), the
//   file's bytes
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/hive_property.h"

using namespace tolvane;
using namespace tolvane::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  const bool ownKey = (input.Byte() & 1) != 0;
  std::string keyPath = input.Field();
  if (ownKey) keyPath = "HKEY_CURRENT_USER\\SOFTWARE\\Marrok Software\\Tolvane";
  const std::string name = input.Field();
  const std::string text = input.Field();
  const std::string_view before = input.Rest();

  if (!HiveText::Parse(before)) return 0;
  const std::string fault = tolvane::test::CheckHiveWrite(before, keyPath, name, text);
  FUZZ_CHECK(fault.empty(), fault + ": [" + Shown(keyPath) + "] " + Shown(name) + "=" + Shown(text) + " in " +
                                Shown(before));
  return 0;
}
