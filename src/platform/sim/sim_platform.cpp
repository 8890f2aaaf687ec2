// The simulated platform's one event path and what its parts share: the constructor that hands each
// interface to the program, the delivery of an event as Windows delivers it, the timeline, and the main form.
#include "platform/sim/sim_platform.h"

#include <algorithm>

namespace kx::sim {

SimPlatform::SimPlatform()
    : platform_{*this, *this, *this, *this, *this, *this, *this, *this, *this, *this, *this} {
    setDate(2026, 12, 14);
}

void SimPlatform::deliver(const Event& event) {
    if (!sink_) return;
    noticeDesktopChanges(); // the mouse moved to where it clicks before it clicked
    Event e = event;
    // A tick, also one a test makes, comes with the keys as the program last heard of them.
    if (e.kind == EventKind::TimerTick) e.keys = keysHeard();
    // A click on the main window's controls activates it (the panel does not refuse activation).
    if ((e.kind == EventKind::MouseDown || e.kind == EventKind::Click) && mainControls_.count(e.control) &&
        mainVisible())
        foreground = kMainWindow;
    switch (e.kind) {
    case EventKind::MouseDown:
        if (takesFocusWhenPressed(e.control) && focus != e.control) {
            const auto shown = messages.size();
            const auto had = focus;
            focus = e.control;
            if (had) {
                Event lost(EventKind::FocusLost);
                lost.control = *had;
                sink_->deliver(lost);
            }
            // A message box that the focus change opened was answered with the mouse: the button came up
            // there, and this press is over before it began.
            if (messages.size() != shown) return;
        }
        capture = e.control;
        break;
    case EventKind::MouseMove:
    case EventKind::MouseUp:
        if (capture)
            e.control = *capture; // while a control holds the capture, the mouse talks to it alone
        else if (e.kind == EventKind::MouseMove && !mainRect.contains(e.cursor.x, e.cursor.y))
            return; // nothing holds the capture and the cursor is elsewhere: the window hears nothing
        break;
    case EventKind::TextEdited: focus = e.control; break;
    case EventKind::FocusLost:
        if (focus == e.control) focus.reset();
        break;
    default: break;
    }
    sink_->deliver(e);
    if (e.kind == EventKind::MouseUp) {
        loseCapture(); // the backend lets the capture go with the button
        wakeSoon(TimerWake::CursorNearPanel, 0);
    }
}

void SimPlatform::log(const std::string& event) {
    timeline.push_back("t=" + std::to_string(nowMs_) + " " + event);
}

const Control* SimPlatform::mainForm() const {
    for (const auto& [id, c] : created)
        if (c->kind() == ControlKind::Form) return c;
    return nullptr;
}

bool SimPlatform::mainVisible() const {
    return std::any_of(created.begin(), created.end(), [](const auto& c) {
        return c.second->kind() == ControlKind::Form && c.second->visible();
    });
}

} // namespace kx::sim
