// Dragging the borderless window by its name, its big number or its surface.
#pragma once

#include "core/form1.h"

namespace kx::window {

void dragMouseDown(Form1& f, float x, float y);
void dragMouseMove(Form1& f, float x, float y);
void dragMouseUp(Form1& f);

} // namespace kx::window
