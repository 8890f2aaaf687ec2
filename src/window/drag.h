// Dragging the borderless panel by its name, its big number or its surface, from monitor to monitor.
#pragma once

#include "core/form1.h"

namespace kx::window {

void dragMouseDown(Form1& f);
void dragMouseMove(Form1& f);
void dragMouseUp(Form1& f);

} // namespace kx::window
