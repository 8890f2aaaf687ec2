#include "window/drag.h"

#include "window/monitor_place.h"
#include "window/roll.h"

#include <cmath>

namespace kx::window {

// The drag follows the cursor on the desktop, not the mouse positions relative to the moving panel: those
// arrive late under a fast hand (the panel has moved since), and adding them up throws the panel away.
void dragMouseDown(Form1& f, CursorPos cursor) {
    // The grab point in twips from the panel's corner: the same point of the panel at any scale.
    f.dragX0 =
        static_cast<std::int32_t>(std::lround(cursor.x * f.os.desktop.twipsPerPixelX() - f.self.left()));
    f.dragY0 =
        static_cast<std::int32_t>(std::lround(cursor.y * f.os.desktop.twipsPerPixelY() - f.self.top()));
    f.dragX = cursor.x;
    f.dragY = cursor.y;
    f.dragging = true;
    f.dragMoved = false;
}

// The panel goes to the monitor under the cursor, at that monitor's top, the grab point under the cursor
// as far as the panel stays whole on the monitor.
void dragMouseMove(Form1& f, CursorPos cursor) {
    if (!f.dragging) return;
    f.dragX = cursor.x;
    f.dragY = cursor.y;
    const float left = f.self.left(), top = f.self.top();
    putUnderHand(f);
    if (f.self.left() != left || f.self.top() != top) f.dragMoved = true;
}

// A drag that moved the panel ends with its place remembered; a press and release without a move (a click
// on the number) leaves what is remembered alone.
void dragMouseUp(Form1& f, CursorPos cursor) {
    dragMouseMove(f, cursor); // where the button came up counts, should its last move have come with it
    const bool moved = f.dragging && f.dragMoved;
    f.dragging = false;
    f.dragMoved = false;
    if (moved) rememberPlace(f);
}

namespace {

bool isDragSurface(ControlId id) {
    switch (id) {
    case ControlId::Form1:
    case ControlId::Picture1:
    case ControlId::Label1:
    case ControlId::Label3:
    case ControlId::Label4:
    case ControlId::Label5:
    case ControlId::Label6:
    case ControlId::studentName:
    case ControlId::timelabel: return true;
    default: return false;
    }
}

} // namespace

void mouseOnPanel(Form1& f, const Event& e) {
    if (!isDragSurface(e.control)) return;
    if (e.kind == EventKind::MouseDown) {
        endStartHold(f);
        dragMouseDown(f, e.cursor);
    }
    if (e.kind == EventKind::MouseMove) dragMouseMove(f, e.cursor);
    if (e.kind == EventKind::MouseUp) dragMouseUp(f, e.cursor);
}

} // namespace kx::window
