// Captions at the display's pace. A timer that ticks faster than the monitor refreshes (the rolling digits:
// every 3 ms, on a screen that shows 60 frames a second) would have a label drawn several times within one
// refresh, each a full draw and copy of which the teacher sees nothing. So during a tick of such a timer, a
// caption of a label that was already drawn in the current refresh only marks the label as waiting; it is
// drawn by the first tick of the next refresh, or at once when a fast timer stops, so that the number the
// digits stop on is always shown. Captions set by anything else (a click, a slower timer) are drawn at once.
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_shared.h"

#include <windows.h>

namespace kx::win32 {
namespace {

constexpr int kDefaultRefreshHz = 60; // when the display does not say

// The refresh rate of the monitor a window is on: its current display mode, else the screen's VREFRESH.
int refreshRateOf(HWND hwnd) {
    int hz = 0;
    MONITORINFOEXW monitor{};
    monitor.cbSize = sizeof monitor;
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    if (GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor) &&
        EnumDisplaySettingsW(monitor.szDevice, ENUM_CURRENT_SETTINGS, &mode))
        hz = static_cast<int>(mode.dmDisplayFrequency);
    if (hz <= 1) {
        if (const HDC screen = GetDC(nullptr)) {
            hz = GetDeviceCaps(screen, VREFRESH);
            ReleaseDC(nullptr, screen);
        }
    }
    return hz > 1 ? hz : kDefaultRefreshHz; // 0 and 1 mean "the hardware's default"
}

} // namespace

int Win32Platform::refreshRate() {
    if (refreshHz_ == 0) refreshHz_ = refreshRateOf(mainHwnd());
    return refreshHz_;
}

// A timer whose interval is shorter than one refresh of the panel's monitor.
bool Win32Platform::pacesCaptions(TimerId id) {
    const auto it = timerIntervals_.find(static_cast<int>(id));
    return it != timerIntervals_.end() && it->second * refreshRate() < 1000;
}

// The number of the refresh period we are in, counted from the performance counter's start.
long long Win32Platform::currentFrame() {
    const long long hz = refreshRate();
    LARGE_INTEGER now{}, frequency{};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    if (frequency.QuadPart <= 0) return 0;
    const long long f = frequency.QuadPart, t = now.QuadPart; // split so that t * hz cannot overflow
    return t / f * hz + t % f * hz / f;
}

bool Win32Platform::deferCaptionDraw(Widget& w) {
    const long long frame = currentFrame();
    if (pacedTick_ && frame == w.drawnFrame) {
        w.captionPending = true;
        captionsPending_ = true;
        return true;
    }
    w.drawnFrame = frame; // drawn now by the caller
    w.captionPending = false;
    return false;
}

void Win32Platform::drawPendingCaptions(bool now) {
    if (!captionsPending_) return;
    captionsPending_ = false;
    const long long frame = currentFrame();
    for (auto& [id, w] : widgets_) {
        if (!w->captionPending) continue;
        if (!now && frame == w->drawnFrame) {
            captionsPending_ = true; // still within the refresh in which it was drawn
            continue;
        }
        w->captionPending = false;
        w->drawnFrame = frame;
        redrawLabelNow(*w);
    }
}

} // namespace kx::win32
