#include "window/drag.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace kx::window {
namespace {

// A mouse position as a whole number of twips: nearest value, a tie going to the even one.
std::int32_t wholeTwips(float v) {
    const double rounded = std::nearbyint(static_cast<double>(v)); // default rounding: half to even
    if (!(rounded > std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (!(rounded < std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

} // namespace

void dragMouseDown(Form1& f, float x, float y) {
    f.dragX0 = wholeTwips(x);
    f.dragY0 = wholeTwips(y);
    f.dragging = true;
}

void dragMouseMove(Form1& f, float x, float y) {
    if (!f.dragging) return;
    f.dragX = wholeTwips(x);
    f.dragY = wholeTwips(y);
    // The surface moves with the window, so the next position arrives relative to the moved surface:
    // adding the difference from the grab point keeps the grab point under the cursor.
    f.self.setLeft(static_cast<float>(static_cast<double>(f.self.left()) + f.dragX - f.dragX0));
    f.self.setTop(static_cast<float>(static_cast<double>(f.self.top()) + f.dragY - f.dragY0));
}

void dragMouseUp(Form1& f) {
    f.dragging = false;
}

} // namespace kx::window
