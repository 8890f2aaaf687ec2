/*
 * Serves the Registry interface from the Win32 registry. An HKEY travels as the integer value of
 * RegistryKey, with RegistryKey::None for a key that did not open, so a caller opens with openKey,
 * queries, then hands the key back to closeKey. Reads go through one fixed-size buffer and
 * decodeRegistryValue. Writes open a key of the current user only for setting values and close it
 * before returning.
 */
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
    const HKEY rootKey = root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    HKEY key = nullptr;
    if (RegOpenKeyExW(rootKey, widen(keyName).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return RegistryKey::None;
    return static_cast<RegistryKey>(reinterpret_cast<std::uintptr_t>(key));
}

std::optional<RegistryValue> Win32Registry::queryValue(RegistryKey key, std::string_view valueName) {
    if (key == RegistryKey::None) return std::nullopt;
    StoredRegistryValue stored;
    // Only one read is made, so the buffer is sized to the largest value taken.
    stored.bytes.resize(kRegistryValueMaxBytes);
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(stored.bytes.size());
    const LONG result =
        RegQueryValueExW(toHkey(key), widen(valueName).c_str(), nullptr, &type, stored.bytes.data(), &size);
    if (result != ERROR_SUCCESS) return std::nullopt; // missing, or longer than one read takes
    stored.type = type;
    // On success size holds the bytes actually stored, so the buffer is trimmed to the value
    // before decoding.
    stored.bytes.resize(size);
    return decodeRegistryValue(stored);
}

void Win32Registry::closeKey(RegistryKey key) {
    if (key != RegistryKey::None) RegCloseKey(toHkey(key));
}

bool Win32Registry::setUserText(std::string_view keyName, std::string_view valueName, std::string_view text) {
    HKEY key = nullptr;
    // Creates the key path when it is missing, so a first save succeeds.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, widen(keyName).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return false;
    // For the text "hi" the REG_SZ data is three wide characters, six bytes, the terminator
    // included.
    const std::wstring wide = widen(text);
    const auto bytes = static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)); // with its NUL
    const LONG result = RegSetValueExW(key, widen(valueName).c_str(), 0, REG_SZ,
                                       reinterpret_cast<const BYTE*>(wide.c_str()), bytes);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

bool Win32Registry::deleteUserValue(std::string_view keyName, std::string_view valueName) {
    HKEY key = nullptr;
    const LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, widen(keyName).c_str(), 0, KEY_SET_VALUE, &key);
    if (opened == ERROR_FILE_NOT_FOUND) return true; // no key, no value
    if (opened != ERROR_SUCCESS) return false;
    const LONG result = RegDeleteValueW(key, widen(valueName).c_str());
    RegCloseKey(key);
    // A value already absent counts as deleted, the same as a missing key above.
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

} // namespace kx::win32
