#include "window/clock.h"

namespace kx::window {
void clockTick(Form1&) {}
} // namespace kx::window
