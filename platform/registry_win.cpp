// The registry functions of Windows (advapi32), in their 8-bit text forms.
#include <windows.h>

#include "platform/registry_api.h"

namespace tolvane {

namespace {

// kHKeyCurrentUser is the 32-bit value of the predefined handle; Windows
// sign-extends it on 64-bit systems.
HKEY ToHkey(HKey key) {
  if (key == kHKeyCurrentUser) return HKEY_CURRENT_USER;
  return reinterpret_cast<HKEY>(key);
}

HKey FromHkey(HKEY key) { return reinterpret_cast<HKey>(key); }

class RegistryWin : public RegistryApi {
 public:
  std::int32_t CreateKey(HKey root, const std::string& path, HKey& key) override {
    SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HKEY opened = nullptr;
    DWORD disposition = 0;
    const LONG result = RegCreateKeyExA(ToHkey(root), path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                        KEY_WRITE, &security, &opened, &disposition);
    if (result == ERROR_SUCCESS) key = FromHkey(opened);
    return result;
  }

  std::int32_t OpenKey(HKey root, const std::string& path, HKey& key) override {
    HKEY opened = nullptr;
    const LONG result = RegOpenKeyExA(ToHkey(root), path.c_str(), 0, KEY_QUERY_VALUE, &opened);
    if (result == ERROR_SUCCESS) key = FromHkey(opened);
    return result;
  }

  std::int32_t SetString(HKey key, const std::string& name, const std::string& data) override {
    return RegSetValueExA(ToHkey(key), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                          static_cast<DWORD>(data.size() + 1));
  }

  std::int32_t QueryString(HKey key, const std::string& name, std::string& data,
                           std::uint32_t& bufferSize) override {
    std::string buffer(bufferSize, '\0');
    DWORD type = 0;
    DWORD size = bufferSize;
    const LONG result = RegQueryValueExA(ToHkey(key), name.c_str(), nullptr, &type,
                                         reinterpret_cast<BYTE*>(buffer.data()), &size);
    bufferSize = size;
    if (result == ERROR_SUCCESS) data = buffer.substr(0, size);
    return result;
  }

  std::int32_t Flush(HKey key) override { return RegFlushKey(ToHkey(key)); }
  std::int32_t Close(HKey key) override { return RegCloseKey(ToHkey(key)); }
};

}  // namespace

std::unique_ptr<RegistryApi> MakePlatformRegistry() { return std::make_unique<RegistryWin>(); }

}  // namespace tolvane
