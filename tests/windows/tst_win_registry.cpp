// The registry store against the registry of Windows itself (under Wine,
// a private prefix's): texts cross as UTF-16 and come back as the same
// UTF-8, the 255-byte read limit counts UTF-8 bytes, and what cannot
// cross is refused with the layer's fault message.
#include <windows.h>

#include <string>

#include "platform/registry_api.h"
#include "platform/settings_store.h"
#include "tests/windows/check.h"
#include "tests/windows/win_fixtures.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Each run uses a key of its own and removes it at the end.
const std::string kTestPath = "SOFTWARE\\Tolvane Tests\\registry " + std::to_string(GetCurrentProcessId());

std::wstring WideTestPath() { return std::wstring(kTestPath.begin(), kTestPath.end()); }

void RemoveTestKey() { RegDeleteTreeW(HKEY_CURRENT_USER, WideTestPath().c_str()); }

struct RawValue {
  LONG result = ERROR_FILE_NOT_FOUND;
  DWORD type = 0;
  std::wstring units;  // the stored data, zero unit included
  DWORD bytes = 0;
};

// What the registry holds, read past the code under test.
RawValue ReadRaw(const std::wstring& path, const std::wstring& name) {
  RawValue raw;
  HKEY key = nullptr;
  raw.result = RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, &key);
  if (raw.result != ERROR_SUCCESS) return raw;
  wchar_t buffer[2048];
  raw.bytes = sizeof buffer;
  raw.result = RegQueryValueExW(key, name.c_str(), nullptr, &raw.type, reinterpret_cast<BYTE*>(buffer), &raw.bytes);
  RegCloseKey(key);
  if (raw.result == ERROR_SUCCESS) raw.units.assign(buffer, raw.bytes / sizeof(wchar_t));
  return raw;
}

// Stores data as another program would, past the code under test.
bool WriteRaw(const std::wstring& name, DWORD type, const void* data, DWORD bytes) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, WideTestPath().c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const LONG result = RegSetValueExW(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), bytes);
  RegCloseKey(key);
  return result == ERROR_SUCCESS;
}

std::string Get(RegistryApi& api, RecordingSink& sink, const std::string& name, const std::string& fallback) {
  return GetRegvalue(api, sink, kHKeyCurrentUser, kTestPath, name, fallback);
}

std::int32_t Set(RegistryApi& api, RecordingSink& sink, const std::string& name, const std::string& value) {
  return SetRegvalue(api, sink, kHKeyCurrentUser, kTestPath, name, value, false);
}

struct TextRow {
  const char* name;
  std::u8string_view utf8;
  std::u16string_view utf16;
};

// Start dates as users type them under their own month names.
constexpr TextRow kNonAscii[] = {
    {"French month name", u8"15 d\u00E9cembre 2026", u"15 d\u00E9cembre 2026"},
    {"Russian month name", u8"15 \u0434\u0435\u043A\u0430\u0431\u0440\u044F 2026",
     u"15 \u0434\u0435\u043A\u0430\u0431\u0440\u044F 2026"},
    {"Japanese date", u8"2026\u5E7412\u670815\u65E5", u"2026\u5E7412\u670815\u65E5"},
    {"outside the first plane", u8"\U0001F4C5 12/15/2026", u"\U0001F4C5 12/15/2026"},
    {"Greek and German together", u8"\u0394\u03B5\u03BA \u00E4\u00F6\u00FC\u00DF", u"\u0394\u03B5\u03BA \u00E4\u00F6\u00FC\u00DF"},
};

TEST_CASE(nonAsciiTextStoredAsUtf16AndReadBackIdentical) {
  const auto registry = MakePlatformRegistry();
  for (const TextRow& row : kNonAscii) {
    ROW(row.name);
    RecordingSink sink;
    const std::string text = Bytes(row.utf8);
    CHECK_EQ(Set(*registry, sink, "initDate", text), 0);
    const RawValue raw = ReadRaw(WideTestPath(), L"initDate");
    CHECK_EQ(raw.result, ERROR_SUCCESS);
    CHECK_EQ(raw.type, static_cast<DWORD>(REG_SZ));
    CHECK_EQ(raw.units, Wide(row.utf16) + L'\0');
    CHECK_EQ(raw.bytes, static_cast<DWORD>((row.utf16.size() + 1) * 2));
    CHECK_EQ(Get(*registry, sink, "initDate", "default"), text);
    CHECK(sink.shown.empty());
  }
  RemoveTestKey();
}

struct LimitRow {
  const char* name;
  std::string text;
  bool readBack;  // false: read as missing, the default taken
};

std::string Repeat(std::u8string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += Bytes(piece);
  return out;
}

// Texts of up to 254 UTF-8 bytes read back; from 255 bytes on they are
// read as missing, whatever their size in UTF-16 (a text of 127 "é" is 254
// bytes in UTF-8 and 256 in UTF-16).
TEST_CASE(readLimitCountsUtf8Bytes) {
  const std::string a(1, 'a');
  const LimitRow rows[] = {
      {"254 ASCII bytes", std::string(254, 'x'), true},
      {"255 ASCII bytes", std::string(255, 'x'), false},
      {"256 ASCII bytes", std::string(256, 'x'), false},
      {"2-byte character ending at byte 254", std::string(252, 'x') + Bytes(u8"\u00E9"), true},
      {"2-byte character across byte 255", std::string(253, 'x') + Bytes(u8"\u00E9"), false},
      {"3-byte character ending at byte 254", std::string(251, 'x') + Bytes(u8"\u20AC"), true},
      {"3-byte character across byte 255", std::string(252, 'x') + Bytes(u8"\u20AC"), false},
      {"4-byte character ending at byte 254", std::string(250, 'x') + Bytes(u8"\U0001F4C5"), true},
      {"4-byte character across byte 255", std::string(251, 'x') + Bytes(u8"\U0001F4C5"), false},
      {"127 two-byte characters: 254 bytes, 256 in UTF-16", Repeat(u8"\u00E9", 127), true},
      {"128 two-byte characters: 256 bytes", Repeat(u8"\u00E9", 128), false},
      {"84 three-byte characters and 2 bytes: 254 bytes", Repeat(u8"\u6708", 84) + "ab", true},
      {"85 three-byte characters: 255 bytes", Repeat(u8"\u6708", 85), false},
  };
  const auto registry = MakePlatformRegistry();
  for (const LimitRow& row : rows) {
    ROW(row.name);
    RecordingSink sink;
    CHECK_EQ(Set(*registry, sink, "interval", row.text), 0);
    // Stored whole either way: the limit is the read's.
    CHECK_EQ(ReadRaw(WideTestPath(), L"interval").result, ERROR_SUCCESS);
    CHECK_EQ(Get(*registry, sink, "interval", "1"), row.readBack ? row.text : std::string("1"));
    CHECK(sink.shown.empty());
  }
  RemoveTestKey();
}

// The interface's own sizes, below the value helpers: UTF-8 bytes with
// the zero byte, whatever the registry holds.
TEST_CASE(queryReportsUtf8SizeAgainstTheBuffer) {
  const auto registry = MakePlatformRegistry();
  RecordingSink sink;
  const std::string text = Bytes(u8"d\u00E9c\U0001F4C5");  // 1 + 2 + 1 + 4 bytes, 5 UTF-16 units
  CHECK_EQ(Set(*registry, sink, "endDate", text), 0);
  HKey key = 0;
  if (!CHECK_EQ(registry->OpenKey(kHKeyCurrentUser, kTestPath, key), 0)) return;
  std::string data;
  std::uint32_t size = 9;
  CHECK_EQ(registry->QueryString(key, "endDate", data, size), 0);
  CHECK_EQ(size, 9u);
  CHECK_EQ(data, text + '\0');
  size = 8;
  CHECK_EQ(registry->QueryString(key, "endDate", data, size), kErrorMoreData);
  CHECK_EQ(size, 9u);
  size = 255;
  CHECK_EQ(registry->QueryString(key, "missing", data, size), kErrorFileNotFound);
  CHECK_EQ(registry->Close(key), 0);
  RemoveTestKey();
}

struct ForeignRow {
  const char* name;
  DWORD type;
  std::u16string_view units;  // stored as they are, terminator or not
  std::u8string_view read;
};

// Values another program wrote with the wide functions: read as UTF-8,
// less the last character as the value helper always cuts it (the zero
// unit when there is one). The type is not examined.
TEST_CASE(valuesOfOtherProgramsReadAsUtf8) {
  using namespace std::string_view_literals;
  const ForeignRow rows[] = {
      {"terminated", REG_SZ, u"M\u00E4rz 2026\0"sv, u8"M\u00E4rz 2026"},
      {"unterminated loses its last character", REG_SZ, u"M\u00E4rz"sv, u8"M\u00E4r"},
      {"unterminated ending in a pair loses the pair", REG_SZ, u"ab\U0001F4C5"sv, u8"ab"},
      {"expandable string", REG_EXPAND_SZ, u"%1 \u00E9\0"sv, u8"%1 \u00E9"},
      {"stored None is empty", REG_SZ, u"None\0"sv, u8""},
      {"none in other letters stays", REG_SZ, u"none\0"sv, u8"none"},
  };
  const auto registry = MakePlatformRegistry();
  for (const ForeignRow& row : rows) {
    ROW(row.name);
    RecordingSink sink;
    // A unit that is not zero follows the data: the registry extends data
    // that stop just ahead of a zero unit to take it in.
    const std::wstring units = Wide(row.units) + L'X';
    CHECK(WriteRaw(L"foreign", row.type, units.data(), static_cast<DWORD>((units.size() - 1) * 2)));
    CHECK_EQ(Get(*registry, sink, "foreign", "default"), Bytes(row.read));
    CHECK(sink.shown.empty());
  }
  RemoveTestKey();
}

struct FaultRow {
  const char* name;
  std::u16string_view units;
  DWORD bytes;
  const char* message;
};

// Data from which no text can be cut are the helper's own fault: the
// message, and the empty text in place of the default.
TEST_CASE(unreadableDataShowTheReadFault) {
  using namespace std::string_view_literals;
  const FaultRow rows[] = {
      {"zero bytes", u""sv, 0, "ERROR # 5 : Invalid procedure call or argument."},
      {"one byte: no whole character", u"A"sv, 1, "ERROR # 5 : Invalid procedure call or argument."},
      {"lone high surrogate", u"ab\xD800\0"sv, 8,
       "ERROR # 5 : The registry holds a text with a broken UTF-16 character."},
      {"lone low surrogate", u"\xDC00\0"sv, 4, "ERROR # 5 : The registry holds a text with a broken UTF-16 character."},
  };
  const auto registry = MakePlatformRegistry();
  for (const FaultRow& row : rows) {
    ROW(row.name);
    RecordingSink sink;
    const std::wstring units = Wide(row.units);
    CHECK(WriteRaw(L"broken", REG_SZ, units.data(), row.bytes));
    CHECK_EQ(Get(*registry, sink, "broken", "default"), std::string());
    CHECK_EQ(sink.shown, std::vector<std::string>{row.message});
  }
  RemoveTestKey();
}

struct RefusedRow {
  const char* name;
  std::string valueName;
  std::string value;
};

// Bytes that are not UTF-8 have no UTF-16 form: nothing is written, and
// the write's fault message is shown.
TEST_CASE(textThatIsNotUtf8IsRefused) {
  const RefusedRow rows[] = {
      {"Latin-1 value", "interval", "d\xE9" "cembre"},
      {"cut two-byte character", "interval", "abc\xC3"},
      {"overlong slash", "interval", "\xC0\xAF"},
      {"encoded surrogate", "interval", "\xED\xA0\x80"},
      {"beyond U+10FFFF", "interval", "\xF4\x90\x80\x80"},
      {"Latin-1 name", "d\xE9" "but", "1"},
  };
  const auto registry = MakePlatformRegistry();
  for (const RefusedRow& row : rows) {
    ROW(row.name);
    RecordingSink sink;
    CHECK_EQ(Set(*registry, sink, row.valueName, row.value), kSetRegvalueFault);
    CHECK_EQ(sink.shown, std::vector<std::string>{
                             "ERROR (in SetRegvalue)  # 5 : A text that is not UTF-8 cannot be kept in the registry"});
    CHECK_EQ(ReadRaw(WideTestPath(), L"interval").result, ERROR_FILE_NOT_FOUND);
  }
  RemoveTestKey();
}

TEST_CASE(emptyTextStoredAsNoneAndMissingReadsDefault) {
  const auto registry = MakePlatformRegistry();
  RecordingSink sink;
  CHECK_EQ(Get(*registry, sink, "endDate", "12-15-2026"), "12-15-2026");  // no key yet
  CHECK_EQ(Set(*registry, sink, "endDate", ""), 0);
  CHECK_EQ(ReadRaw(WideTestPath(), L"endDate").units, std::wstring(L"None", 5));
  CHECK_EQ(Get(*registry, sink, "endDate", "12-15-2026"), "");
  CHECK_EQ(Get(*registry, sink, "increment", "0"), "0");  // key, no value
  CHECK(sink.shown.empty());
  RemoveTestKey();
}

TEST_CASE(firstWriteCreatesEveryMissingKey) {
  const auto registry = MakePlatformRegistry();
  RecordingSink sink;
  const std::string deep = kTestPath + "\\M\u00E4rz\\b";
  CHECK_EQ(SetRegvalue(*registry, sink, kHKeyCurrentUser, deep, "intMode", "1", true), 0);
  const std::wstring wideDeep = WideTestPath() + L"\\M\u00E4rz\\b";
  CHECK_EQ(ReadRaw(wideDeep, L"intMode").units, std::wstring(L"1", 2));
  CHECK_EQ(GetRegvalue(*registry, sink, kHKeyCurrentUser, deep, "intMode", "0"), "1");
  CHECK(sink.shown.empty());
  RemoveTestKey();
}

// The settings record through the real key, as the program saves it at
// exit and loads it at the next start.
TEST_CASE(settingsSavedAndLoadedThroughTheRegistry) {
  if (GetEnvironmentVariableW(L"TOLVANE_SCRATCH_REGISTRY", nullptr, 0) == 0) {
    SKIP("writes the program's own key: set TOLVANE_SCRATCH_REGISTRY=1 in a registry of its own");
  }
  const auto registry = MakePlatformRegistry();
  RecordingSink sink;
  SettingsEnv env{*registry, sink, [] { return std::chrono::year{2026} / 12 / 15; }};
  Settings saved;
  saved.initDate = Bytes(u8"15 d\u00E9cembre 2026");
  saved.endDate = "";
  saved.interval = "-3";
  saved.increment = "4";
  saved.ClipCopy = -1;
  saved.DefDate = 1;
  saved.intMode = 1;
  saved.iDateFormat = 2;
  SaveSettings(saved, env);
  const std::wstring key = L"SOFTWARE\\Marrok Software\\Tolvane";
  CHECK_EQ(ReadRaw(key, L"initDate").units, Wide(u"15 d\u00E9cembre 2026") + L'\0');
  CHECK_EQ(ReadRaw(key, L"endDate").units, std::wstring(L"None", 5));
  CHECK_EQ(ReadRaw(key, L"ClipCopy").units, std::wstring(L"-1", 3));
  Settings loaded;
  LoadSettings(loaded, env);
  CHECK_EQ(loaded.initDate, saved.initDate);
  CHECK_EQ(loaded.endDate, "");
  CHECK_EQ(loaded.interval, "-3");
  CHECK_EQ(loaded.increment, "4");
  CHECK_EQ(loaded.ClipCopy, -1);
  CHECK_EQ(loaded.DefDate, 1);
  CHECK_EQ(loaded.intMode, 1);
  CHECK_EQ(loaded.iDateFormat, 2);
  CHECK(sink.shown.empty());
  RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
}

// A value longer than the registry store reads back, written by another
// program: noted when loading, with its field left empty, and left in the
// key as it is by the save at exit.
TEST_CASE(overlongValueKeptThroughTheRegistry) {
  if (GetEnvironmentVariableW(L"TOLVANE_SCRATCH_REGISTRY", nullptr, 0) == 0) {
    SKIP("writes the program's own key: set TOLVANE_SCRATCH_REGISTRY=1 in a registry of its own");
  }
  const std::wstring key = L"SOFTWARE\\Marrok Software\\Tolvane";
  RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
  const auto registry = MakePlatformRegistry();
  RecordingSink sink;
  SettingsEnv env{*registry, sink, [] { return std::chrono::year{2026} / 12 / 15; }};
  const std::string path = "C:\\Feiertage\\" + std::string(287, 'h');  // 300 bytes
  CHECK_EQ(SetRegvalue(*registry, sink, kHKeyCurrentUser, kRegistryPath, "BizWeekend", "96", false), 0);
  CHECK_EQ(SetRegvalue(*registry, sink, kHKeyCurrentUser, kRegistryPath, "BizHolidays2", path, false), 0);
  Settings loaded;
  LoadSettings(loaded, env);
  CHECK_EQ(loaded.bizHolidays[1], "");
  CHECK_EQ(loaded.unreadValues.size(), std::size_t{1});
  if (!loaded.unreadValues.empty()) {
    CHECK_EQ(loaded.unreadValues[0].key, "BizHolidays2");
    CHECK_EQ(loaded.unreadValues[0].bytes, std::size_t{300});
    CHECK_EQ(loaded.unreadValues[0].limit, std::size_t{254});
  }
  CHECK(!SaveSettings(loaded, env));
  CHECK_EQ(ReadRaw(key, L"BizHolidays2").units, std::wstring(path.begin(), path.end()) + L'\0');
  CHECK_EQ(ReadRaw(key, L"BizWeekend").units, std::wstring(L"96", 3));
  CHECK(sink.shown.empty());
  RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
}

TEST_CASE(firstRunWithNoKeyLoadsDefaults) {
  if (GetEnvironmentVariableW(L"TOLVANE_SCRATCH_REGISTRY", nullptr, 0) == 0) {
    SKIP("reads the program's own key: set TOLVANE_SCRATCH_REGISTRY=1 in a registry of its own");
  }
  RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\Marrok Software\\Tolvane");
  const auto registry = MakePlatformRegistry();
  RecordingSink sink;
  SettingsEnv env{*registry, sink, [] { return std::chrono::year{2026} / 12 / 15; }};
  Settings loaded;
  LoadSettings(loaded, env);
  CHECK_EQ(loaded.initDate, "12-15-2026");
  CHECK_EQ(loaded.endDate, "12-15-2026");
  CHECK_EQ(loaded.interval, "1");
  CHECK_EQ(loaded.increment, "0");
  CHECK_EQ(loaded.intMode, 0);
  CHECK(sink.shown.empty());
}

}  // namespace

TEST_MAIN()
