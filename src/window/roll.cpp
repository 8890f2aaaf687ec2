#include "window/roll.h"

#include "form/layout.h"
#include "form/window_look.h"
#include "window/monitor_place.h"

#include <string>

namespace kx::window {
namespace {

using layout::kCollapsedHeight;

// Shown without taking the focus from the slideshow: a window that something hid comes back at the next
// step of a roll.
void showWindow(Form1& f) {
    f.self.setVisible(true);
}

void setTitleButtonsVisible(Form1& f, bool visible) {
    f.Command3.setVisible(visible);
    f.Command2.setVisible(visible);
}

// The pixel values are compared as they are stored (single precision, often not whole numbers:
// 320 twips are 21 1/3 pixels). The leftmost column is outside, the top row is inside.
float toPixelsX(Form1& f, float twips) {
    return static_cast<float>(twips / f.os.desktop.twipsPerPixelX());
}

float toPixelsY(Form1& f, float twips) {
    return static_cast<float>(twips / f.os.desktop.twipsPerPixelY());
}

// The window's top-left corner in pixels, as the poll compares the cursor with it.
void cachePixelPlace(Form1& f) {
    f.pxLeft = toPixelsX(f, f.self.left());
    f.pxTop = toPixelsY(f, f.self.top());
}

bool cursorInside(const Form1& f, CursorPos cursor) {
    const double x = cursor.x, y = cursor.y;
    const float right = f.pxLeft + f.pxWidth;
    const float topLimit = f.pxTop - 1.0f;
    const float bottom = f.pxTop + f.pxHeight;
    return x > f.pxLeft && x < right && y > topLimit && y < bottom;
}

bool startHoldElapsed(Form1& f) {
    double held = f.os.clock.now().secondsSinceMidnight() - *f.heldDownSince;
    if (held < 0) held += 24 * 3600.0; // midnight passed
    return held >= kStartHoldSeconds;
}

// The cursor on the panel ends the hold (its leaving then rolls the panel up, as ever), and so does time.
void endStartHoldIf(Form1& f, bool inside) {
    if (f.heldDownSince && (inside || startHoldElapsed(f))) f.heldDownSince.reset();
}

} // namespace

void endStartHold(Form1& f) {
    f.heldDownSince.reset();
}

void holdDownAtStart(Form1& f) {
    f.heldDownSince = f.os.clock.now().secondsSinceMidnight();
}

bool startHoldRunsOut(Form1& f) {
    return f.heldDownSince && f.Timer.enabled() && startHoldElapsed(f);
}

CursorMove pollTick(Form1& f) {
    const CursorPos cursor = f.os.desktop.cursorPos();
    cachePixelPlace(f);
    f.Label2.setText("X=" + std::to_string(cursor.x) + "\r\nY=" + std::to_string(cursor.y));

    // Every poll: the window the teacher works in, should a press activate the panel before a poll has seen
    // the cursor on its strip.
    f.win = focusOwnerToReturnTo(f);

    const bool inside = cursorInside(f, cursor);
    endStartHoldIf(f, inside);
    // The state is the height: a roll under way (any other height) is never reversed.
    if (inside && f.self.height() == kCollapsedHeight) return CursorMove::OntoStrip;
    // While the teacher carries the panel (the hand may pass below it, or over a gap between monitors) it
    // stays unrolled; the first poll after the drag rolls it up if the cursor is outside.
    if (!inside && f.self.height() == form::expandedHeight(f) && !f.dragging && !f.heldDownSince)
        return CursorMove::OffPanel;
    return CursorMove::None;
}

void startRollDown(Form1& f) {
    f.offtimer.setEnabled(false);
    f.ontimer.setEnabled(true);
}

void startRollUp(Form1& f) {
    f.ontimer.setEnabled(false);
    f.offtimer.setEnabled(true);
}

void rollDownTick(Form1& f) {
    if (f.self.height() >= form::expandedHeight(f)) {
        f.ontimer.setEnabled(false);
        f.self.setHeight(form::expandedHeight(f));
        setTitleButtonsVisible(f, true);
        showWindow(f);
        cachePixelRect(f);
        f.os.widgets.setTranslucency(f.os.widgets.mainWindow(), kExpandedOpacity);
        // A hand that pressed on the strip and is carrying the panel keeps it: losing the capture would end
        // the drag halfway.
        if (!f.dragging) f.os.desktop.releaseCapture();
        return;
    }
    showWindow(f);
    cachePixelRect(f); // the height before this step
    f.self.setHeight(f.self.height() + kRollStepTwips);
    setTitleButtonsVisible(f, true);
}

void rollUpTick(Form1& f) {
    if (f.self.height() > kCollapsedHeight) {
        showWindow(f);
        cachePixelRect(f); // the height before this step
        f.os.widgets.setTranslucency(f.os.widgets.mainWindow(), kCollapsedOpacity);
        f.self.setHeight(f.self.height() - kRollStepTwips);
        return;
    }
    f.offtimer.setEnabled(false);
    f.self.setHeight(kCollapsedHeight);
    setTitleButtonsVisible(f, false);
    showWindow(f);
    cachePixelRect(f);
    f.os.desktop.setForegroundWindow(f.win); // the slideshow gets its focus back
}

void topPinTick(Form1& f) {
    pinToOwnMonitor(f);
}

WindowHandle focusOwnerToReturnTo(const Form1& f) {
    // A press on the panel activates it, and may come before the poll has seen the cursor: the panel is
    // never where the focus goes back to, the window that had it before is.
    const WindowHandle owner = f.os.desktop.foregroundWindow();
    return owner != f.os.widgets.mainWindow() ? owner : f.win;
}

void cachePixelRect(Form1& f) {
    cachePixelPlace(f);
    f.pxWidth = toPixelsX(f, f.self.width());
    f.pxHeight = toPixelsY(f, f.self.height());
}

namespace {
constexpr Row kRows[] = {
    {Trigger::cursor(CursorMove::OntoStrip), startRollDown},
    {Trigger::cursor(CursorMove::OffPanel), startRollUp},
    {Trigger::tick(TimerId::ontimer), rollDownTick},
    {Trigger::tick(TimerId::offtimer), rollUpTick},
    {Trigger::tick(TimerId::top), topPinTick},
};
} // namespace

std::span<const Row> rollRows() {
    return kRows;
}

} // namespace kx::window
