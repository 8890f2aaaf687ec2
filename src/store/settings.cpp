/*
 * Reads the `max` and `key` store files' lines into setting values, and gives each value's
 * one-line text, ending in CR LF, for a save to write.
 */
#include "store/settings.h"

#include "values/limit_rule.h"
#include "values/number_text.h"

namespace kx::store {

std::optional<std::string> readLimit(const std::vector<std::string>& lines) {
    if (lines.empty() || !values::usableLimit(lines.back())) return std::nullopt;
    return lines.back();
}

std::string limitText(const std::string& limit) {
    return limit + "\r\n";
}

std::optional<bool> readClickerSwitch(const std::vector<std::string>& lines) {
    std::optional<std::int16_t> last;
    for (const auto& line : lines)
        if (!(last = textToInt16(line))) return std::nullopt;
    // A file with no lines leaves `last` unset, so it reads as unusable, not as off.
    if (!last) return std::nullopt;
    // Any number but 1, such as 0 or 2, reads as off.
    return *last == 1;
}

std::string clickerSwitchText(const bool& on) {
    return on ? "1\r\n" : "0\r\n";
}

} // namespace kx::store
