// Where the teacher put the panel: which monitor, and how far from that monitor's right edge. Kept in the
// data folder in the file `place`, one line of text:
//
//     <twips from the right edge> <1: the primary monitor, 0: another> <width>x<height> <device name> CR LF
//     e.g. "1800 0 1024x768 \\.\DISPLAY2"
//
// The distance runs from the monitor's right edge to the panel's right edge, in twips at that monitor's own
// scale, so it means the same on a monitor of any DPI. The device name comes last and runs to the line's
// end. The file is written in one step like the store files; a file that is missing or does not hold
// exactly such a line counts as no place: the panel goes to the design's place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kx {

struct PanelPlace {
    std::int32_t rightTwips = 0;        // from the monitor's right edge to the panel's right edge
    bool primary = false;               // the monitor was the primary one
    std::int32_t width = 0, height = 0; // of the monitor, pixels
    std::string deviceName;
    bool operator==(const PanelPlace&) const = default;
};

namespace store {

constexpr std::string_view kPlaceFile = "place";

std::string placeLine(const PanelPlace& place); // ends in CR LF
std::optional<PanelPlace> parsePlaceLine(std::string_view text);

} // namespace store
} // namespace kx
