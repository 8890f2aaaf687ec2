// The big number's pace: while the digits roll, Label3 is drawn at most once per refresh of the monitor the
// panel is on. The rolling timer may tick faster than the screen can show (and under Windows often does); a
// caption drawn twice within one refresh costs a full draw and copy of which the teacher sees nothing. So a
// caption set by a tick of the rolling timer within a refresh in which Label3 was already drawn only marks it
// as not yet drawn; it is drawn by the first tick of the next refresh, or at once when the rolling timer
// stops, so that the number the teacher sees when the digits stop is always the one that was committed. Any
// other caption change (the Stop button, the quick draw, the start) is drawn at once.
#include "core/controls.h"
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

// The number of the refresh period we are in, counted from the performance counter's start.
long long Win32Platform::currentFrame() {
    if (refreshHz_ == 0) refreshHz_ = refreshRateOf(mainHwnd());
    LARGE_INTEGER now{}, frequency{};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    if (frequency.QuadPart <= 0) return 0;
    const long long f = frequency.QuadPart, t = now.QuadPart; // split so that t * hz cannot overflow
    return t / f * refreshHz_ + t % f * refreshHz_ / f;
}

bool Win32Platform::deferCaptionDraw(const Widget& w) {
    if (w.id != ControlId::Label3) return false;
    const long long frame = currentFrame();
    if (rollingTick_ && frame == bigNumberFrame_) {
        bigNumberPending_ = true;
        return true;
    }
    bigNumberFrame_ = frame; // drawn now by the caller
    bigNumberPending_ = false;
    return false;
}

void Win32Platform::drawPendingBigNumber(bool now) {
    if (!bigNumberPending_) return;
    const long long frame = currentFrame();
    if (!now && frame == bigNumberFrame_) return;
    bigNumberPending_ = false;
    bigNumberFrame_ = frame;
    if (Widget* w = widget(ControlId::Label3)) redrawLabelNow(*w);
}

} // namespace kx::win32
