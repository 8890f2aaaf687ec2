// The program's unit of length and the one conversion to the screen's pixels. Sizes and places in the
// forms' tables are twips, 1440 to the inch, as the design was drawn; a monitor's DPI says how many pixels
// an inch is there.
#pragma once

namespace kx {

constexpr double kTwipsPerInch = 1440;
constexpr int kDefaultDpi = 96; // 100 %: what a monitor that reports no DPI is taken for

// Twips per pixel on a monitor of this DPI (pixels are square: one factor across and down).
constexpr double twipsPerPixelAt(int dpi) {
    return kTwipsPerInch / (dpi > 0 ? dpi : kDefaultDpi);
}

} // namespace kx
