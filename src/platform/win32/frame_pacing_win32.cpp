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

void FramePacing::timerStarted(TimerId id, unsigned interval) {
    timerIntervals_[static_cast<int>(id)] = interval;
    forgetRate(); // the panel may have moved since the rate was read
}

void FramePacing::forgetRate() {
    refreshHz_ = 0;
}

bool FramePacing::beginTick(TimerId id) {
    const bool outer = pacedTick_;
    pacedTick_ = pacesCaptions(id);
    return outer;
}

void FramePacing::endTick(bool outerPaced) {
    if (pacedTick_) drawPendingCaptions(false); // captions that waited, once their refresh is over
    pacedTick_ = outerPaced;
}

int FramePacing::refreshRate() {
    if (refreshHz_ == 0) refreshHz_ = refreshRateOf(table_.mainHwnd());
    return refreshHz_;
}

// A timer whose interval is shorter than one refresh of the panel's monitor.
bool FramePacing::pacesCaptions(TimerId id) {
    const auto it = timerIntervals_.find(static_cast<int>(id));
    return it != timerIntervals_.end() && it->second * refreshRate() < 1000;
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

void FramePacing::showCaption(Widget& w, std::wstring text) {
    w.text = std::move(text);
    if (!deferCaptionDraw(w)) painter_.redrawLabelNow(w);
}

bool FramePacing::deferCaptionDraw(Widget& w) {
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
        painter_.redrawLabelNow(*w);
    }
}

// A change of the displays may change the refresh rate too.
void FramePacing::registerMessages(FormMessages& messages) {
    messages.on(WM_DISPLAYCHANGE, [this](const FormMessage& m) -> FormAnswer {
        if (m.main()) forgetRate();
        return std::nullopt;
    });
}

} // namespace kx::win32
