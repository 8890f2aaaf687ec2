/*
 * Finds the DPI of the program's windows and converts design twips to pixels at it. windowDpi asks
 * Windows per window first, then per monitor, and gives 0 when neither is known; refresh then
 * falls back to the screen's LOGPIXELSX and finally to kDefaultDpi, so dpi_ never holds zero.
 */
#include "platform/win32/dpi_win32.h"

#include "platform/win32/gdi_win32.h"
#include "platform/win32/library_entry_win32.h"

#include <algorithm>
#include <cmath>

namespace kx::win32 {
namespace {

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

// The window's own DPI where Windows knows one (Windows 10: GetDpiForWindow, 8.1: GetDpiForMonitor); 0 else.
UINT windowDpi(HWND window) {
    if (auto fn = libraryEntry<GetDpiForWindowFn>(L"user32.dll", "GetDpiForWindow"))
        if (const UINT dpi = fn(window)) return dpi;
    UINT x = 0, y = 0;
    if (auto fn = libraryEntry<GetDpiForMonitorFn>(L"shcore.dll", "GetDpiForMonitor"))
        if (SUCCEEDED(fn(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), 0, &x, &y))) return x;
    return 0;
}

} // namespace

UINT Dpi::ofWindow(HWND window) {
    return windowDpi(window);
}

void Dpi::refresh(HWND window) {
    UINT dpi = window ? windowDpi(window) : 0;
    if (!dpi) {
        const WindowDc screen(nullptr);
        if (screen.get()) dpi = static_cast<UINT>(GetDeviceCaps(screen.get(), LOGPIXELSX));
    }
    dpi_ = dpi ? static_cast<int>(dpi) : kDefaultDpi;
}

int Dpi::toPixels(double twips) const {
    return static_cast<int>(std::lround(twips / twipsPerPixel()));
}

// If twipsPerPixel is 15, a control at left 100 and width 50 twips gets edges lround(6.67) = 7 and
// lround(10) = 10, so it is 3 pixels wide and the next control starts exactly at 10; max(0, …)
// keeps a negative width from coming out.
RECT Dpi::pixelRect(const Control& c) const {
    // Edges rather than sizes are rounded, so that neighbouring controls meet without gaps.
    const int x = toPixels(c.left()), y = toPixels(c.top());
    const int cx = std::max(0, toPixels(c.left() + c.width()) - x);
    const int cy = std::max(0, toPixels(c.top() + c.height()) - y);
    return RECT{x, y, x + cx, y + cy};
}

} // namespace kx::win32
