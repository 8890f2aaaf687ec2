// The keys the program asks about, each with its Windows virtual-key code: one row per key. A new key is a
// name in VirtualKey and its row here; without the row the build fails (the switch has no default and a
// missing case is an error), and a value that names no key of the program has no code, so it is never read
// as another key.
#pragma once

#include "platform/platform.h"

#include <array>
#include <optional>

namespace kx {

#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr std::optional<int> windowsKeyCode(VirtualKey key) {
    switch (key) {
    case VirtualKey::PageUp: return 0x21;   // VK_PRIOR
    case VirtualKey::PageDown: return 0x22; // VK_NEXT
    case VirtualKey::Space: return 0x20;    // VK_SPACE
    }
    return std::nullopt;
}
#pragma GCC diagnostic pop

// The keys the backends watch for the program, as each goes down and up (a key of a hotkey is not watched:
// the system reports the whole combination).
inline constexpr std::array kProgramKeys{VirtualKey::PageUp, VirtualKey::PageDown};

} // namespace kx
