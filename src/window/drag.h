// Dragging the borderless panel by its name, its big number or its surface, from monitor to monitor.
#pragma once

#include "form/form1.h"

namespace kx::window {

// `cursor`: where the cursor was on the desktop when the button went down, the mouse moved, or the button
// came up.
void dragMouseDown(Form1& f, CursorPos cursor);
void dragMouseMove(Form1& f, CursorPos cursor);
void dragMouseUp(Form1& f, CursorPos cursor);

} // namespace kx::window
