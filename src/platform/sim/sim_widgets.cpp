// The simulated widgets: the forms and controls the program made, where the main window is in pixels, the
// monitor a dialog opens on, translucency and the scale of the windows.
#include "platform/sim/sim_platform.h"

#include "platform/units.h"

#include <algorithm>
#include <cmath>

namespace kx::sim {

namespace {

// Names a property for the log; a value outside the listed cases logs as "?".
const char* propertyName(ControlProperty property) {
    switch (property) {
    case ControlProperty::Text: return "Text";
    case ControlProperty::Enabled: return "Enabled";
    case ControlProperty::Visible: return "Visible";
    case ControlProperty::Value: return "Value";
    case ControlProperty::SelStart: return "SelStart";
    case ControlProperty::Geometry: return "Geometry";
    }
    return "?";
}

} // namespace

// Edges rather than sizes are rounded, as the backend lays the window out.
void SimPlatform::placeMainRect(const Control& form) {
    // At 96 DPI (15 twips a pixel) a form at left 1000 and width 1000 gets left 67 and right 133,
    // so 66 pixels wide where rounding the width alone would give 67.
    const auto px = [&](double twips) {
        return static_cast<std::int32_t>(std::lround(twips / twipsPerPixel));
    };
    mainRect = {px(form.left()), px(form.top()), px(form.left() + form.width()),
                px(form.top() + form.height())};
}

void SimPlatform::createForm(FormModel& form) {
    for (const Control* c : form.controls)
        created[c->id()] = c;
    // Only a top-level form resets what the desktop is taken to be and sets the main rectangle and
    // the main controls.
    if (form.self().kind() == ControlKind::Form) {
        seeDesktopAsItIs();
        placeMainRect(form.self());
        for (const Control* c : form.controls)
            mainControls_.insert(c->id());
    }
    // A disabled timer still gets an entry through stopTimer, so it is known but neither running
    // nor due.
    for (const TimerControl* t : form.timers)
        if (t->enabled())
            startTimer(*t);
        else
            stopTimer(t->id()); // known, not running
    log("create form " + std::string(form.self().design().name));
}

void SimPlatform::destroyForm(FormModel& form) {
    for (const Control* c : form.controls)
        created.erase(c->id());
    // Erasing the entries makes timerRunning and timerAsleep false for these ids afterwards.
    for (const TimerControl* t : form.timers)
        timers_.erase(t->id());
    log("destroy form " + std::string(form.self().design().name));
}

void SimPlatform::controlChanged(const Control& control, ControlProperty property) {
    const std::string name(control.design().name);
    if (control.kind() == ControlKind::Form &&
        (property == ControlProperty::Geometry || property == ControlProperty::Visible)) {
        if (property == ControlProperty::Geometry) placeMainRect(control);
        // Interval 0 wakes a sleeping cursor poll one interval from now; a polling one is left to
        // its schedule.
        wakeSoon(TimerWake::CursorNearPanel, 0); // the panel may have come under the cursor, or left it
    }
    if (property == ControlProperty::Visible && control.kind() == ControlKind::Form) {
        log(name + " Visible " + (control.visible() ? "1" : "0"));
        // The show is counted only on a hidden-to-visible change, not each time Visible is set
        // while already shown.
        if (control.visible() && !mainShown_) noteShown();
        mainShown_ = control.visible();
    } else if (property != ControlProperty::Text && property != ControlProperty::Geometry)
        log(name + " " + propertyName(property));
}

void SimPlatform::showForm(FormModel& form, std::optional<CursorPos> onMonitorOf) {
    dialogMonitor[form.self().id()] = dialogMonitorName(onMonitorOf);
    noteShown();
}

std::string SimPlatform::dialogMonitorName(std::optional<CursorPos> onMonitorOf) {
    // With no position given, the centre of the main window decides the monitor.
    const double x = onMonitorOf ? onMonitorOf->x : (mainRect.left + mainRect.right) / 2.0;
    const double y = onMonitorOf ? onMonitorOf->y : (mainRect.top + mainRect.bottom) / 2.0;
    const std::vector<Monitor> all = monitors();
    const auto distance = [&](const Monitor& m) {
        // A point inside a monitor is at distance 0; right and bottom are exclusive, so on a
        // monitor spanning 0 to 1920, x = 2000 gives dx = 2000 - 1919 = 81.
        const double dx = std::max({m.rect.left - x, 0.0, x - (m.rect.right - 1)});
        const double dy = std::max({m.rect.top - y, 0.0, y - (m.rect.bottom - 1)});
        return dx * dx + dy * dy;
    };
    // The first of equally near monitors wins; with no monitors the name is an empty string.
    const auto nearest = std::min_element(all.begin(), all.end(), [&](const Monitor& a, const Monitor& b) {
        return distance(a) < distance(b);
    });
    return nearest == all.end() ? std::string() : nearest->deviceName;
}

void SimPlatform::noteShown() {
    ++showCount;
    // Each show snapshots the file paths present at that moment, replacing the previous list.
    filesWhenShown.clear();
    for (const auto& [path, file] : files)
        filesWhenShown.push_back(path);
}

bool SimPlatform::setTranslucency(WindowHandle window, std::uint8_t value) {
    // Only the main window takes translucency; any other handle is refused and leaves alpha
    // unchanged.
    if (window != kMainWindow) return false;
    alpha = value;
    alphaHistory.push_back(value);
    return true;
}

void SimPlatform::useDpi(int dpi) {
    const double scale = twipsPerPixelAt(dpi);
    // A DPI giving the same scale returns early, so it is neither recorded in dpiChanges nor
    // logged.
    if (scale == twipsPerPixel) return;
    twipsPerPixel = scale;
    // The window keeps its place in pixels and takes its size at the new scale, until the program moves it.
    if (const Control* form = mainForm()) {
        const PixelRect before = mainRect;
        placeMainRect(*form);
        // Only the size comes from the new scale; left and top stay where they were in pixels.
        mainRect = {before.left, before.top, before.left + mainRect.width(), before.top + mainRect.height()};
    }
    // The window's size changed, so a sleeping cursor poll looks again whether the panel is now
    // under the cursor.
    wakeSoon(TimerWake::CursorNearPanel, 0);
    dpiChanges.push_back(dpi);
    log("dpi " + std::to_string(dpi));
}

} // namespace kx::sim
