#include "window/drag.h"

namespace kx::window {
void dragMouseDown(Form1&, float, float) {}
void dragMouseMove(Form1&, float, float) {}
void dragMouseUp(Form1&) {}
} // namespace kx::window
