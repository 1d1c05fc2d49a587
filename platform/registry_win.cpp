// The registry functions of Windows (advapi32) in their wide forms. Key
// paths, value names and texts arrive in UTF-8 and go to the registry in
// UTF-16; what the registry gives back is UTF-8 again. Sizes that leave
// this file are UTF-8 byte counts, so a read buffer of 255 bytes holds
// the same texts here as anywhere else.
#include <windows.h>

#include <optional>

#include "platform/registry_api.h"
#include "platform/utf16_win.h"

namespace tolvane {

namespace {

// kHKeyCurrentUser is the 32-bit value of the predefined handle; Windows
// sign-extends it on 64-bit systems.
HKEY ToHkey(HKey key) {
  if (key == kHKeyCurrentUser) return HKEY_CURRENT_USER;
  return reinterpret_cast<HKEY>(key);
}

HKey FromHkey(HKEY key) { return reinterpret_cast<HKey>(key); }

// Bytes that are not UTF-8 have no UTF-16 form: they are refused whole
// rather than stored changed.
std::wstring Wide(const std::string& text) {
  std::optional<std::wstring> wide = WideFromUtf8(text);
  if (!wide) throw RegistryFault{kFaultNotUtf8, "A text that is not UTF-8 cannot be kept in the registry"};
  return std::move(*wide);
}

// The whole stored data as UTF-16 units; an odd last byte, which is no
// whole unit, is dropped. The data may grow between the size query and
// the read: then it is read again.
LONG QueryUnits(HKEY key, const std::wstring& name, std::wstring& units) {
  DWORD bytes = 0;
  LONG result = RegQueryValueExW(key, name.c_str(), nullptr, nullptr, nullptr, &bytes);
  while (result == ERROR_SUCCESS || result == ERROR_MORE_DATA) {
    units.assign(bytes / sizeof(wchar_t) + 1, L'\0');
    DWORD size = static_cast<DWORD>(units.size() * sizeof(wchar_t));
    result = RegQueryValueExW(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(units.data()), &size);
    if (result == ERROR_SUCCESS) units.resize(size / sizeof(wchar_t));
    if (result != ERROR_MORE_DATA) return result;
    bytes = size;
  }
  return result;
}

class RegistryWin : public RegistryApi {
 public:
  std::int32_t CreateKey(HKey root, const std::string& path, HKey& key) override {
    const std::wstring widePath = Wide(path);
    SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HKEY opened = nullptr;
    DWORD disposition = 0;
    const LONG result = RegCreateKeyExW(ToHkey(root), widePath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                        KEY_WRITE, &security, &opened, &disposition);
    if (result == ERROR_SUCCESS) key = FromHkey(opened);
    return result;
  }

  std::int32_t OpenKey(HKey root, const std::string& path, HKey& key) override {
    const std::wstring widePath = Wide(path);
    HKEY opened = nullptr;
    const LONG result = RegOpenKeyExW(ToHkey(root), widePath.c_str(), 0, KEY_QUERY_VALUE, &opened);
    if (result == ERROR_SUCCESS) key = FromHkey(opened);
    return result;
  }

  // The data are the UTF-16 text and its zero unit: twice the units plus
  // two bytes.
  std::int32_t SetString(HKey key, const std::string& name, const std::string& data) override {
    const std::wstring wideName = Wide(name);
    const std::wstring wideData = Wide(data);
    const auto bytes = static_cast<DWORD>((wideData.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(ToHkey(key), wideName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wideData.c_str()),
                          bytes);
  }

  // The data as the registry holds them, zero unit included, in UTF-8:
  // their UTF-8 byte count is what must fit bufferSize, as the stored
  // bytes themselves must on a system that keeps texts in 8 bits.
  std::int32_t QueryString(HKey key, const std::string& name, std::string& data,
                           std::uint32_t& bufferSize) override {
    const std::wstring wideName = Wide(name);
    std::wstring units;
    const LONG result = QueryUnits(ToHkey(key), wideName, units);
    if (result != ERROR_SUCCESS) return result;
    std::optional<std::string> text = Utf8FromWide(units);
    if (!text) {
      throw RegistryFault{kFaultNotUtf8, "The registry holds a text with a broken UTF-16 character"};
    }
    const auto size = static_cast<std::uint32_t>(text->size());
    const bool fits = size <= bufferSize;
    bufferSize = size;
    if (!fits) return ERROR_MORE_DATA;
    data = std::move(*text);
    return ERROR_SUCCESS;
  }

  std::int32_t Flush(HKey key) override { return RegFlushKey(ToHkey(key)); }
  std::int32_t Close(HKey key) override { return RegCloseKey(ToHkey(key)); }
};

}  // namespace

std::unique_ptr<RegistryApi> MakePlatformRegistry() { return std::make_unique<RegistryWin>(); }

}  // namespace tolvane
