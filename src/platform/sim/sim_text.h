// Text helpers of the simulated platform.
#pragma once

#include <string>
#include <string_view>

namespace kx::sim {

// Windows compares names without case: the simulation keeps them in upper case (ASCII letters).
inline std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace kx::sim
