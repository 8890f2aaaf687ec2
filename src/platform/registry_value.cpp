/*
 * Turns stored registry bytes into the program's RegistryValue by type tag: REG_SZ becomes UTF-8
 * text, REG_DWORD a signed number, and any other type stays Other with empty text and zero.
 */
#include "platform/registry_value.h"

#include "platform/utf8.h"

namespace kx {

RegistryValue decodeRegistryValue(const StoredRegistryValue& stored) {
    const auto& bytes = stored.bytes;
    RegistryValue value;
    if (stored.type == kRegSz) {
        std::vector<char16_t> units;
        // An odd last byte makes no whole UTF-16 unit and is dropped.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
        if (!units.empty() && units.back() == 0) units.pop_back();
        value.kind = RegistryValue::Kind::Text;
        value.text = utf16ToUtf8(std::u16string_view(units.data(), units.size()));
    } else if (stored.type == kRegDword) {
        std::uint32_t number = 0;
        for (std::size_t i = 0; i < bytes.size() && i < 4; ++i)
            number |= std::uint32_t{bytes[i]} << (8 * i);
        value.kind = RegistryValue::Kind::Number;
        value.number = static_cast<std::int32_t>(number);
    }
    return value;
}

} // namespace kx
