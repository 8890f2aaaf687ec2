#include "platform/win32/registry_win32.h"

#include "platform/win32/text_win32.h"

#include <windows.h>

namespace kx::win32 {

namespace {

HKEY toHkey(RegistryKey key) {
    return reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(key));
}

} // namespace

// Read rights only (KEY_READ): write rights under HKEY_LOCAL_MACHINE are refused to every standard user,
// and a classroom account is one.
RegistryKey Win32Registry::openKey(RegistryRoot root, std::string_view keyName) {
    if (root != RegistryRoot::LocalMachine) return RegistryKey::None;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, widen(keyName).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return RegistryKey::None;
    return static_cast<RegistryKey>(reinterpret_cast<std::uintptr_t>(key));
}

std::optional<RegistryValue> Win32Registry::queryValue(RegistryKey key, std::string_view valueName) {
    if (key == RegistryKey::None) return std::nullopt;
    StoredRegistryValue stored;
    stored.bytes.resize(kRegistryValueMaxBytes);
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(stored.bytes.size());
    const LONG result =
        RegQueryValueExW(toHkey(key), widen(valueName).c_str(), nullptr, &type, stored.bytes.data(), &size);
    if (result != ERROR_SUCCESS) return std::nullopt; // missing, or longer than one read takes
    stored.type = type;
    stored.bytes.resize(size);
    return decodeRegistryValue(stored);
}

void Win32Registry::closeKey(RegistryKey key) {
    if (key != RegistryKey::None) RegCloseKey(toHkey(key));
}

} // namespace kx::win32
