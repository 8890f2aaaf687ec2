// Which upper limits the draw can use. The draw gives floor(r * N) + 1 for 0 <= r < 1, and a student
// number lives in a 16-bit ring slot and in the history: N must be a whole number in 1..32767, or some
// draw would give 0, a negative number, one that no slot can hold, or one above the limit itself (a
// limit of 45.5 would draw 46).
#pragma once

#include "values/number_text.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace kx::values {

constexpr double kSmallestLimit = 1;
constexpr double kLargestLimit = 32767;
// Below this limit the limit box warns that a number may come again within 30 draws.
constexpr double kNoRepeatFrom = 31;
// The draw avoids the last 30 numbers committed, but always leaves at least this many to draw from: so from
// a limit of 35 on none of the last 30 comes again, and below that none of the last (limit - 5).
constexpr int kFewestCandidates = 5;

// The limit box's text at first, and the limit that takes the place of one the draw cannot use.
constexpr std::string_view kDefaultLimit = "60";

// What the draw and the limit box say about a limit that is not a whole number or too large.
constexpr std::string_view kBadLimit = "你输入的 随机数上限 不当，请重新输入一个";

// The limit as a number when the draw can use it; nothing for a text that is not a whole number in
// 1..32767.
inline std::optional<double> usableLimit(std::string_view text) {
    const auto limit = textToNumber(text);
    if (!limit || !(*limit >= kSmallestLimit && *limit <= kLargestLimit) || *limit != std::floor(*limit))
        return std::nullopt;
    return limit;
}

// A limit text read once: the number it holds (whatever its value) and whether the draw can use it.
struct LimitReading {
    std::optional<double> number; // nothing when the text is not a number
    std::optional<double> usable; // see usableLimit
};

inline LimitReading readLimit(std::string_view text) {
    return {textToNumber(text), usableLimit(text)};
}

} // namespace kx::values
