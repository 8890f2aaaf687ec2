// The simulated registry: keys a test puts there, opened, read and closed through handles.
#include "platform/sim/sim_platform.h"

#include "platform/sim/sim_text.h"

namespace kx::sim {
namespace {

// Well-formed UTF-8 as UTF-16 units, as the wide registry functions take it.
std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string units;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone sets the sequence length and the mask keeps its payload bits; for
        // "é" (C3 A9), length 2 and mask 0x1F give 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        // The bound on text.size() stops a sequence cut off at the end early, so its partial value
        // is stored instead of reading past the text.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // Above the 16-bit range a pair is written: U+1F600 leaves 0xF600, whose high ten bits
        // 0x3D give 0xD83D and low ten bits 0x200 give 0xDE00.
        if (c >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(c));
        }
        i += length;
    }
    return units;
}

} // namespace

// Each byte becomes one unit with a zero high byte; withNul false lets a test store text without
// its terminator.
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
    // Key and value names are upper-cased so later lookups ignore ASCII case; an existing value of
    // that name is replaced.
    registryKeys[upperAscii(key)][upperAscii(name)] = value;
}

// A key's handle is its place in openKeys_, counted from 1.
std::string* SimPlatform::openKeyName(RegistryKey key) {
    const auto handle = static_cast<std::size_t>(key);
    // Handle 0, handles past the end and slots emptied by closeKey all give nullptr; slots are
    // never reused, so a closed handle stays invalid.
    if (handle == 0 || handle > openKeys_.size() || openKeys_[handle - 1].empty()) return nullptr;
    return &openKeys_[handle - 1];
}

RegistryKey SimPlatform::openKey(RegistryRoot root, std::string_view keyName) {
    // Every attempt is recorded, including ones that fail below.
    registryOpens.emplace_back(keyName);
    const auto name = (root == RegistryRoot::LocalMachine ? "HKLM\\" : "HKCU\\") + upperAscii(keyName);
    // A missing or denied key fails without taking a slot, so handles count only successful opens.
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
    // A stored value longer than kRegistryValueMaxBytes reads as absent, not truncated.
    if (it == values.end() || it->second.bytes.size() > kRegistryValueMaxBytes) return std::nullopt;
    return decodeRegistryValue(it->second);
}

// Reads by the full rooted key name with no handle and no size limit, and answers only for values
// that decode as text.
std::optional<std::string> SimPlatform::registryText(std::string_view key, std::string_view name) const {
    const auto values = registryKeys.find(upperAscii(key));
    if (values == registryKeys.end()) return std::nullopt;
    const auto value = values->second.find(upperAscii(name));
    if (value == values->second.end()) return std::nullopt;
    const RegistryValue read = decodeRegistryValue(value->second);
    if (read.kind != RegistryValue::Kind::Text) return std::nullopt;
    return read.text;
}

// Stored as Windows stores REG_SZ: UTF-16 units, low byte first, with the terminating NUL.
bool SimPlatform::setUserText(std::string_view keyName, std::string_view valueName, std::string_view text) {
    const auto key = "HKCU\\" + upperAscii(keyName);
    // The read-only check comes before anything is written, so a refused write leaves the old
    // value.
    if (readOnlyKeys.count(key)) return false;
    StoredRegistryValue value;
    value.type = kRegSz;
    for (const char16_t unit : utf8ToUtf16(text)) {
        value.bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        value.bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    value.bytes.insert(value.bytes.end(), {0, 0});
    registryKeys[key][upperAscii(valueName)] = value;
    return true;
}

bool SimPlatform::deleteUserValue(std::string_view keyName, std::string_view valueName) {
    const auto key = "HKCU\\" + upperAscii(keyName);
    const auto values = registryKeys.find(key);
    // Deleting a value that is not there succeeds even under a read-only key; only removing an
    // existing value from one fails.
    if (values == registryKeys.end() || !values->second.count(upperAscii(valueName))) return true;
    if (readOnlyKeys.count(key)) return false;
    values->second.erase(upperAscii(valueName));
    return true;
}

void SimPlatform::closeKey(RegistryKey key) {
    std::string* name = openKeyName(key);
    if (!name) return;
    // Emptying the name is what marks the slot closed for openKeyName; openKeyHandles counts the
    // handles still open.
    name->clear();
    --openKeyHandles;
}

} // namespace kx::sim
