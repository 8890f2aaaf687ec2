// Which upper limits the draw can use. The draw gives floor(r * N) + 1 for 0 <= r < 1, and a student
// number lives in a 16-bit ring slot and in the history: N must lie in 1..32767, or some draw would give
// 0, a negative number or one that no slot can hold.
#pragma once

#include "core/number_text.h"

#include <optional>
#include <string_view>

namespace kx::core {

constexpr double kSmallestLimit = 1;
constexpr double kLargestLimit = 32767;
constexpr double kNoRepeatFrom = 31; // from this limit on, none of the last 30 numbers is drawn again

// What the draw and the limit box say about a limit that is not a number or too large.
constexpr std::string_view kBadLimit = "你输入的 随机数上限 不当，请重新输入一个";

// The limit as a number when the draw can use it; nothing for a text that is not a number or a number
// outside 1..32767.
inline std::optional<double> usableLimit(std::string_view text) {
    const auto limit = textToNumber(text);
    if (!limit || !(*limit >= kSmallestLimit && *limit <= kLargestLimit)) return std::nullopt;
    return limit;
}

} // namespace kx::core
