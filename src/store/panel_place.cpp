/*
 * Writes and reads the one line of the place file. placeLine joins the fields with spaces and an
 * x. parsePlaceLine takes them back in the same order through numberField, stopping at the first
 * field that is missing, not a whole number, or out of range. The rest of the line must then be a
 * printable device name.
 */
#include "store/panel_place.h"

#include <charconv>

namespace kx::store {
namespace {

constexpr std::int32_t kMaxTwips = 10'000'000; // far beyond any monitor; more is damage
constexpr std::int32_t kMaxPixels = 1'000'000;

// The next space-separated field of `rest` as a whole number in [low, high]; the field is consumed.
std::optional<std::int32_t> numberField(std::string_view& rest, char end, std::int32_t low,
                                        std::int32_t high) {
    const auto cut = rest.find(end);
    // An empty field, two separators side by side, fails.
    if (cut == std::string_view::npos || cut == 0) return std::nullopt;
    std::int32_t value = 0;
    const auto field = rest.substr(0, cut);
    const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars must use up the whole field, so "12a" or "+5" fails; a leading minus parses but
    // falls below low.
    if (ec != std::errc() || ptr != field.data() + field.size() || value < low || value > high)
        return std::nullopt;
    // The field and its separator are consumed only on success, so the next call starts at the
    // next field.
    rest.remove_prefix(cut + 1);
    return value;
}

bool printableName(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
    for (const unsigned char c : name)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

} // namespace

std::string placeLine(const PanelPlace& place) {
    return std::to_string(place.rightTwips) + (place.primary ? " 1 " : " 0 ") + std::to_string(place.width) +
           "x" + std::to_string(place.height) + " " + place.deviceName + "\r\n";
}

std::optional<PanelPlace> parsePlaceLine(std::string_view text) {
    // A line without its CR LF counts as cut short.
    if (!text.ends_with("\r\n")) return std::nullopt;
    text.remove_suffix(2);
    PanelPlace place;
    const auto right = numberField(text, ' ', 0, kMaxTwips);
    const auto primary = numberField(text, ' ', 0, 1);
    const auto width = right && primary ? numberField(text, 'x', 1, kMaxPixels) : std::nullopt;
    const auto height = width ? numberField(text, ' ', 1, kMaxPixels) : std::nullopt;
    // Each field is parsed only when the ones before it parsed, so checking height covers them
    // all; what is left, e.g. "\\.\DISPLAY2", is the device name.
    if (!height || !printableName(text)) return std::nullopt;
    place.rightTwips = *right;
    place.primary = *primary == 1;
    place.width = *width;
    place.height = *height;
    place.deviceName = std::string(text);
    return place;
}

} // namespace kx::store
