#include "platform/registry_value.h"

#include "platform/utf8.h"

namespace kx {
namespace {

std::string utf16ToUtf8(const std::vector<char16_t>& units) {
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

} // namespace

RegistryValue decodeRegistryValue(const StoredRegistryValue& stored) {
    const auto& bytes = stored.bytes;
    RegistryValue value;
    if (stored.type == kRegSz) {
        std::vector<char16_t> units;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
        if (!units.empty() && units.back() == 0) units.pop_back();
        value.kind = RegistryValue::Kind::Text;
        value.text = utf16ToUtf8(units);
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
