#include "about/sys_info.h"

#include "about/utf8.h"

#include <algorithm>
#include <vector>

namespace kx::about {
namespace {

// UTF-16 code units to UTF-8; a unit that is half of no pair becomes U+FFFD.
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

void sysInfoUnavailable(Platform& os) {
    os.dialogs.messageBox(kSysInfoUnavailable, MessageButtons::Ok, MessageIcon::None);
}

} // namespace

bool GetKeyValue(Registry& registry, std::uint32_t KeyRoot, std::string_view KeyName,
                 std::string_view SubKeyRef, std::string& KeyVal) {
    bool result = false;
    const std::uintptr_t key = registry.openKey(KeyRoot, KeyName, kKeyReadAccess);
    if (key == 0) {
        KeyVal.clear();
    } else if (const auto value = registry.queryValue(key, SubKeyRef, kValueBufferBytes); !value) {
        KeyVal.clear();
    } else {
        const std::size_t size = std::min(value->data.size(), kValueBufferBytes);
        if (value->type == kRegSz) {
            // Text comes as UTF-16 units; one terminating NUL, if stored, is not part of it.
            std::vector<char16_t> units;
            for (std::size_t i = 0; i + 1 < size; i += 2)
                units.push_back(static_cast<char16_t>(value->data[i] | (value->data[i + 1] << 8)));
            if (!units.empty() && units.back() == 0) units.pop_back();
            KeyVal = utf16ToUtf8(units);
        } else if (value->type == kRegDword) {
            // The four bytes, low byte first, read as the hexadecimal form "&h" + 8 digits reads: a signed
            // 32-bit number. Fewer bytes than four count as zero bytes at the top.
            std::uint32_t number = 0;
            for (std::size_t i = 0; i < size && i < 4; ++i)
                number |= std::uint32_t{value->data[i]} << (8 * i);
            KeyVal = std::to_string(static_cast<std::int32_t>(number));
        }
        result = true;
    }
    registry.closeKey(key); // also after a failed open: closing no key does nothing
    return result;
}

void StartSysInfo(Platform& os) {
    std::string path;
    if (!GetKeyValue(os.registry, kHkeyLocalMachine, kSysInfoKey, kSysInfoValue, path)) {
        if (!GetKeyValue(os.registry, kHkeyLocalMachine, kSysInfoLocationKey, kSysInfoLocationValue, path))
            return sysInfoUnavailable(os);
        const std::string program = path + std::string(kSysInfoProgram);
        if (!os.files.plainFileExists(program)) return sysInfoUnavailable(os);
        path = program;
    }
    // An empty path (an empty value, or a type that is neither text nor number) cannot be started.
    if (path.empty() || !os.shell.startProgram(path)) sysInfoUnavailable(os);
}

} // namespace kx::about
