// The simulated registry: keys a test puts there, opened, read and closed through handles.
#include "platform/sim/sim_platform.h"

#include "platform/sim/sim_text.h"

namespace kx::sim {

void SimPlatform::putRegistryText(std::string_view key, std::string_view name, std::string_view text,
                                  bool withNul) {
    StoredRegistryValue value;
    value.type = kRegSz;
    // ASCII and Latin text only: one UTF-16 unit per byte is enough for the tests' paths.
    for (unsigned char c : text) {
        value.bytes.push_back(c);
        value.bytes.push_back(0);
    }
    if (withNul) {
        value.bytes.push_back(0);
        value.bytes.push_back(0);
    }
    registryKeys[upperAscii(key)][upperAscii(name)] = value;
}

// A key's handle is its place in openKeys_, counted from 1.
std::string* SimPlatform::openKeyName(RegistryKey key) {
    const auto handle = static_cast<std::size_t>(key);
    if (handle == 0 || handle > openKeys_.size() || openKeys_[handle - 1].empty()) return nullptr;
    return &openKeys_[handle - 1];
}

RegistryKey SimPlatform::openKey(RegistryRoot root, std::string_view keyName) {
    registryOpens.emplace_back(keyName);
    if (root != RegistryRoot::LocalMachine) return RegistryKey::None;
    const auto name = "HKLM\\" + upperAscii(keyName);
    if (!registryKeys.count(name) || deniedKeys.count(name)) return RegistryKey::None;
    openKeys_.push_back(name);
    ++openKeyHandles;
    return static_cast<RegistryKey>(openKeys_.size());
}

std::optional<RegistryValue> SimPlatform::queryValue(RegistryKey key, std::string_view valueName) {
    const std::string* name = openKeyName(key);
    if (!name) return std::nullopt;
    const auto& values = registryKeys[*name];
    const auto it = values.find(upperAscii(valueName));
    if (it == values.end() || it->second.bytes.size() > kRegistryValueMaxBytes) return std::nullopt;
    return decodeRegistryValue(it->second);
}

void SimPlatform::closeKey(RegistryKey key) {
    std::string* name = openKeyName(key);
    if (!name) return;
    name->clear();
    --openKeyHandles;
}

} // namespace kx::sim
