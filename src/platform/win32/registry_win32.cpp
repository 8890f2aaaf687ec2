#include "platform/win32/registry_win32.h"

#include "platform/win32/text_win32.h"

#include <windows.h>

namespace kx::win32 {

// Read rights only (KEY_READ): write rights under HKEY_LOCAL_MACHINE are refused to every standard user,
// and a classroom account is one.
std::uintptr_t Win32Registry::openKey(RegistryRoot root, std::string_view keyName) {
    if (root != RegistryRoot::LocalMachine) return 0;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, widen(keyName).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return 0;
    return reinterpret_cast<std::uintptr_t>(key);
}

std::optional<RegistryValue> Win32Registry::queryValue(std::uintptr_t key, std::string_view valueName) {
    if (key == 0) return std::nullopt;
    StoredRegistryValue stored;
    stored.bytes.resize(kRegistryValueMaxBytes);
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(stored.bytes.size());
    const LONG result = RegQueryValueExW(reinterpret_cast<HKEY>(key), widen(valueName).c_str(), nullptr,
                                         &type, stored.bytes.data(), &size);
    if (result != ERROR_SUCCESS) return std::nullopt; // missing, or longer than one read takes
    stored.type = type;
    stored.bytes.resize(size);
    return decodeRegistryValue(stored);
}

void Win32Registry::closeKey(std::uintptr_t key) {
    if (key) RegCloseKey(reinterpret_cast<HKEY>(key));
}

} // namespace kx::win32
