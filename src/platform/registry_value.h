// Registry values as the program sees them: text, a number or something else. The backends read the
// stored bytes and turn them into this, the same way on Windows and in the simulation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kx {

struct RegistryValue {
    enum class Kind { Text, Number, Other };
    Kind kind = Kind::Other;
    std::string text;        // Text: UTF-8
    std::int32_t number = 0; // Number
};

// A value as the registry stores it: its type and bytes.
struct StoredRegistryValue {
    std::uint32_t type = 0; // REG_SZ 1, REG_DWORD 4, ...
    std::vector<std::uint8_t> bytes;
};

constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegDword = 4;
// What one read takes; a longer value is not read at all, as the registry answers "more data".
constexpr std::size_t kRegistryValueMaxBytes = 1024;

// Text comes as UTF-16 units, low byte first, and one terminating NUL, if stored, is not part of it; a
// unit that is half of no pair becomes U+FFFD. A number (REG_DWORD) is its four bytes, low byte first, as
// a signed 32-bit number; fewer bytes count as zero bytes at the top. Other types are Other.
RegistryValue decodeRegistryValue(const StoredRegistryValue& stored);

} // namespace kx
