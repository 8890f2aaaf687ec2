#include "platform/win32/frame_pacing_win32.h"

#include "platform/win32/gdi_win32.h"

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
        const WindowDc screen(nullptr);
        if (screen.get()) hz = GetDeviceCaps(screen.get(), VREFRESH);
    }
    return hz > 1 ? hz : kDefaultRefreshHz; // 0 and 1 mean "the hardware's default"
}

} // namespace

void FramePacing::deliverTick(unsigned interval, const Event& tick, EventSink& sink) {
    const bool outerTicking = ticking_, outerPaced = pacedTick_;
    ticking_ = true;
    ++tick_;
    pacedTick_ = interval * refreshRate() < 1000; // a tick faster than the monitor refreshes
    sink.deliver(tick);
    if (pacedTick_) drawPendingCaptions(false); // captions that waited, once their refresh is over
    pacedTick_ = outerPaced;
    ticking_ = outerTicking;
    ++tick_; // a handler that was interrupted by this one reads the titles again
}

void FramePacing::panelPlaced(HWND panel) {
    const HMONITOR monitor = MonitorFromWindow(panel, MONITOR_DEFAULTTONEAREST);
    if (monitor == monitor_) return; // a move within the monitor, or a drag's next step: the rate holds
    monitor_ = monitor;
    refreshHz_ = 0;
}

int FramePacing::refreshRate() {
    if (refreshHz_ == 0) refreshHz_ = refreshRateOf(table_.mainHwnd());
    return refreshHz_;
}

// The number of the refresh period we are in, counted from the performance counter's start.
long long FramePacing::currentFrame() {
    const long long hz = refreshRate();
    LARGE_INTEGER now{}, frequency{};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    if (frequency.QuadPart <= 0) return 0;
    const long long f = frequency.QuadPart, t = now.QuadPart; // split so that t * hz cannot overflow
    return t / f * hz + t % f * hz / f;
}

// A label already drawn in this refresh by a fast timer's tick waits for the next one.
void FramePacing::showCaption(Widget& w, std::wstring text) {
    w.text = std::move(text);
    const long long frame = currentFrame();
    if (pacedTick_ && frame == w.drawnFrame) {
        w.captionPending = true;
        captionsPending_ = true;
        return;
    }
    w.drawnFrame = frame;
    w.captionPending = false;
    painter_.drawLabel(w);
}

void FramePacing::drawPendingCaptions(bool now) {
    if (!captionsPending_) return;
    captionsPending_ = false;
    const long long frame = currentFrame();
    for (auto& [id, w] : table_.all()) {
        if (!w->captionPending) continue;
        if (!now && frame == w->drawnFrame) {
            captionsPending_ = true; // still within the refresh in which it was drawn
            continue;
        }
        w->captionPending = false;
        w->drawnFrame = frame;
        painter_.drawLabel(*w);
    }
}

// A change of the displays may change the refresh rate too.
void FramePacing::registerMessages(FormMessages& messages) {
    messages.on(WM_DISPLAYCHANGE, [this](const FormMessage& m) -> FormAnswer {
        if (m.main()) refreshHz_ = 0;
        return std::nullopt;
    });
}

} // namespace kx::win32
