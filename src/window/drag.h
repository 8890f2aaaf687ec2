// Dragging the borderless panel by its name, its big number or its surface, from monitor to monitor.
#pragma once

#include "form/form1.h"

namespace kx::window {

// `cursor`: where the cursor was on the desktop when the button went down, the mouse moved, or the button
// came up.
void dragMouseDown(Form1& f, CursorPos cursor);
void dragMouseMove(Form1& f, CursorPos cursor);
void dragMouseUp(Form1& f, CursorPos cursor);

// A press, move or release on the panel: on a drag surface (its blank background, the name in the strip, the
// big number, the texts that do nothing else, as the hint line tells the teacher) it carries the panel, and a
// press ends the start-up hold (the hand is on the panel); elsewhere it does nothing.
void mouseOnPanel(Form1& f, const Event& mouse);

} // namespace kx::window
