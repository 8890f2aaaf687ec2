// The simulated desktop: the foreground window, the mouse capture, the keys, the monitors, and the main
// window moved or sized from outside.
#include "platform/sim/sim_platform.h"

#include "platform/key_table.h"
#include "platform/units.h"

#include <algorithm>
#include <cmath>

namespace kx::sim {

void SimPlatform::setForegroundWindow(WindowHandle window) {
    foregroundRequests.push_back(window);
    if (window == kMainWindow || windows.count(window)) foreground = window;
}

// As WM_CAPTURECHANGED tells the window that had it: to the program, the end of whatever it was dragging.
void SimPlatform::loseCapture() {
    if (!capture) return;
    Event lost(EventKind::MouseUp);
    lost.control = *capture;
    lost.cursor = cursor;
    capture.reset();
    if (sink_) sink_->deliver(lost);
}

void SimPlatform::releaseCapture() {
    ++releaseCaptureCount;
    loseCapture();
}

// A picture box that holds controls (the panel's backdrop) and a text box take the focus when pressed;
// labels and the window itself never do.
bool SimPlatform::takesFocusWhenPressed(ControlId id) const {
    const auto it = created.find(id);
    if (it == created.end()) return false;
    const ControlKind kind = it->second->kind();
    return kind == ControlKind::Panel || kind == ControlKind::TextBox;
}

// As the key watch hears the keyboard: each key of the key table by its code, as the program last heard of
// the keys.
KeysHeld SimPlatform::keysHeard() const {
    KeysHeld held;
    for (const VirtualKey key : kProgramKeys)
        held.set(key, seen_.keysDown.count(*windowsKeyCode(key)) > 0);
    return held;
}

// As RegisterHotKey: refused when another program holds the combination, or the program under another id.
bool SimPlatform::holdHotkey(int id, KeyCombination keys) {
    const bool othersHoldIt = std::find(hotkeysOfOtherPrograms.begin(), hotkeysOfOtherPrograms.end(), keys) !=
                              hotkeysOfOtherPrograms.end();
    const bool heldUnderAnotherId = std::any_of(hotkeys.begin(), hotkeys.end(), [&](const auto& held) {
        return held.first != id && held.second == keys;
    });
    if (othersHoldIt || heldUnderAnotherId) return false;
    hotkeys[id] = keys;
    return true;
}

// As WM_HOTKEY: posted to the program's window whichever window has the focus; nothing is activated.
bool SimPlatform::pressHotkey(KeyCombination keys) {
    const auto held = std::find_if(hotkeys.begin(), hotkeys.end(),
                                   [&](const auto& hotkey) { return hotkey.second == keys; });
    if (held == hotkeys.end()) return false;
    Event pressed(EventKind::Hotkey);
    pressed.value = held->first;
    deliver(pressed);
    return true;
}

Monitor SimPlatform::monitor(std::string name, PixelRect rect, int dpi, bool primary) {
    Monitor m;
    m.rect = m.workArea = rect;
    m.dpi = dpi;
    m.primary = primary;
    m.deviceName = std::move(name);
    return m;
}

void SimPlatform::setMonitors(std::vector<Monitor> attached) {
    monitorList = std::move(attached);
    const Control* form = mainForm();
    if (!form || !form->visible()) return;
    const auto now = monitors();
    const bool onAMonitor = std::any_of(now.begin(), now.end(), [&](const Monitor& m) {
        return std::max(m.rect.left, mainRect.left) < std::min(m.rect.right, mainRect.right) &&
               std::max(m.rect.top, mainRect.top) < std::min(m.rect.bottom, mainRect.bottom);
    });
    if (onAMonitor || now.empty()) return;
    const auto primary = std::find_if(now.begin(), now.end(), [](const Monitor& m) { return m.primary; });
    const PixelRect& p = (primary != now.end() ? *primary : now.front()).rect;
    // Onto the primary, as near its old place as the window fits there.
    moveMainWindow(std::clamp(mainRect.left, p.left, std::max(p.left, p.right - mainRect.width())),
                   std::clamp(mainRect.top, p.top, std::max(p.top, p.bottom - mainRect.height())));
}

void SimPlatform::moveMainWindow(std::int32_t left, std::int32_t top) {
    placeMainWindow({left, top, left + mainRect.width(), top + mainRect.height()});
}

void SimPlatform::resizeMainWindow(std::int32_t width, std::int32_t height) {
    placeMainWindow({mainRect.left, mainRect.top, mainRect.left + width, mainRect.top + height});
}

void SimPlatform::placeMainWindow(const PixelRect& rect) {
    mainRect = rect;
    log("main window moved from outside");
    Event moved(EventKind::WindowMoved);
    moved.rect = mainRect;
    if (sink_) sink_->deliver(moved);
    tickWatches(TimerWake::OutsideMove);
    wakeSoon(TimerWake::CursorNearPanel, 0);
}

std::vector<Monitor> SimPlatform::monitors() {
    if (!monitorList.empty()) return monitorList;
    const PixelRect screen{0, 0, static_cast<std::int32_t>(screenWidthPixels),
                           static_cast<std::int32_t>(screenHeightPixels)};
    return {monitor("\\\\.\\DISPLAY1", screen, static_cast<int>(std::lround(kTwipsPerInch / twipsPerPixel)),
                    true)};
}

bool SimPlatform::topLevelWindowTitled(std::string_view title) {
    return std::any_of(windows.begin(), windows.end(), [&](const auto& w) { return w.second == title; });
}

} // namespace kx::sim
