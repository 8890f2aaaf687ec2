/*
 * Lists the attached monitors through EnumDisplayMonitors. attachedMonitors prepares an
 * Enumeration with the screen's DPI as a fallback and GetDpiForMonitor looked up in shcore.dll at
 * run time. addMonitor is called once per monitor and appends each one with its rectangles,
 * primary flag, narrowed device name and DPI.
 */
#include "platform/win32/monitors_win32.h"

#include "platform/units.h"
#include "platform/win32/gdi_win32.h"
#include "platform/win32/library_entry_win32.h"
#include "platform/win32/text_win32.h"

#include <windows.h>

namespace kx::win32 {
namespace {

using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
constexpr int kEffectiveDpi = 0; // MDT_EFFECTIVE_DPI: the scale the user chose for that monitor

PixelRect pixelRect(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

int screenDpi() {
    const WindowDc screen(nullptr);
    const int dpi = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSX) : 0;
    // A missing screen DC or a zero reading falls back to kDefaultDpi.
    return dpi > 0 ? dpi : kDefaultDpi;
}

struct Enumeration {
    std::vector<Monitor> monitors;
    GetDpiForMonitorFn dpiForMonitor = nullptr;
    int fallbackDpi = 96;
};

BOOL CALLBACK addMonitor(HMONITOR handle, HDC, LPRECT, LPARAM data) {
    auto& e = *reinterpret_cast<Enumeration*>(data);
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    // A monitor whose info cannot be read is left out; returning TRUE keeps the enumeration going.
    if (!GetMonitorInfoW(handle, &info)) return TRUE;
    Monitor m;
    m.rect = pixelRect(info.rcMonitor);
    m.workArea = pixelRect(info.rcWork);
    m.primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
    m.deviceName = narrow(info.szDevice);
    UINT x = 0, y = 0;
    // The monitor's own effective DPI only when the call exists, succeeds and gives a nonzero x;
    // otherwise the screen's DPI is used.
    m.dpi = e.dpiForMonitor && SUCCEEDED(e.dpiForMonitor(handle, kEffectiveDpi, &x, &y)) && x
                ? static_cast<int>(x)
                : e.fallbackDpi;
    e.monitors.push_back(std::move(m));
    return TRUE;
}

} // namespace

std::vector<Monitor> attachedMonitors() {
    Enumeration e;
    e.fallbackDpi = screenDpi();
    e.dpiForMonitor = libraryEntry<GetDpiForMonitorFn>(L"shcore.dll", "GetDpiForMonitor");
    EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&e));
    return e.monitors;
}

} // namespace kx::win32
