#include "platform/win32/desktop_win32.h"

#include "platform/key_table.h"
#include "platform/win32/monitors_win32.h"
#include "platform/win32/text_win32.h"
#include "platform/win32/win32_shared.h"

#include <algorithm>

namespace kx::win32 {
namespace {

// Enumeration callback: adds the window's title, as the window manager keeps it, to a list (an empty one for
// a window without a title). Like FindWindowW it never sends the window a message, so a hung window cannot
// block the caller.
BOOL CALLBACK collectTitle(HWND hwnd, LPARAM list) {
    std::wstring title(64, L'\0');
    for (;;) {
        const int n = InternalGetWindowText(hwnd, title.data(), static_cast<int>(title.size()));
        if (n < static_cast<int>(title.size()) - 1) {
            title.resize(static_cast<std::size_t>(std::max(n, 0)));
            break;
        }
        title.resize(title.size() * 2); // it may have been cut off
    }
    reinterpret_cast<std::vector<std::wstring>*>(list)->push_back(std::move(title));
    return TRUE;
}

// The key table's codes are the ones Windows names.
static_assert(windowsKeyCode(VirtualKey::PageUp) == VK_PRIOR);
static_assert(windowsKeyCode(VirtualKey::PageDown) == VK_NEXT);
static_assert(windowsKeyCode(VirtualKey::Space) == VK_SPACE);

} // namespace

LocalTime Win32Clock::now() {
    SYSTEMTIME t{};
    GetLocalTime(&t);
    return LocalTime{t.wHour, t.wMinute, t.wSecond, t.wMilliseconds, t.wYear, t.wMonth, t.wDay};
}

CursorPos Win32Desktop::cursorPos() {
    POINT p{};
    if (!GetCursorPos(&p)) return {};
    return CursorPos{p.x, p.y};
}

WindowHandle Win32Desktop::foregroundWindow() {
    return fromHwnd(GetForegroundWindow());
}

// One of the program's own windows that is still hidden (the panel while it starts) comes forward once it is
// shown: its show activates it (Win32Widgets::controlChanged). Asked now, the activation would hold back its
// first appearance for nothing.
void Win32Desktop::setForegroundWindow(WindowHandle window) {
    const HWND hwnd = toHwnd(window);
    if (!hwnd || !IsWindow(hwnd)) return; // a missing or stale window is left alone
    DWORD process = 0;
    if (!IsWindowVisible(hwnd) && GetWindowThreadProcessId(hwnd, &process) &&
        process == GetCurrentProcessId()) {
        SetPropW(hwnd, kForegroundWhenShownProp, reinterpret_cast<HANDLE>(1));
        return;
    }
    SetForegroundWindow(hwnd); // its result is not examined
}

void Win32Desktop::releaseCapture() {
    ReleaseCapture();
}

// What FindWindowW(nullptr, title) finds: a top-level window whose whole title equals the one asked for,
// letters compared without case. Within one timer tick the titles are read in one pass, so that looking for
// two titles in one tick costs one walk over the windows rather than two.
bool Win32Desktop::topLevelWindowTitled(std::string_view title) {
    const unsigned tick = pacing_.tickUnderWay();
    if (tick == 0 || titlesTick_ != tick) {
        titles_.clear();
        // The windows FindWindowW walks (EnumWindows would also ask the window manager whether each still
        // exists).
        EnumDesktopWindows(nullptr, collectTitle, reinterpret_cast<LPARAM>(&titles_));
        titlesTick_ = tick;
    }
    const std::wstring wanted = widen(title);
    return std::any_of(titles_.begin(), titles_.end(), [&](const std::wstring& t) {
        return CompareStringOrdinal(t.data(), static_cast<int>(t.size()), wanted.data(),
                                    static_cast<int>(wanted.size()), TRUE) == CSTR_EQUAL;
    });
}

std::vector<Monitor> Win32Desktop::monitors() {
    return attachedMonitors();
}

// Square pixels: one factor across and down, at the DPI the program's windows are laid out for.
double Win32Desktop::twipsPerPixelX() {
    return dpi_.twipsPerPixel();
}

double Win32Desktop::twipsPerPixelY() {
    return dpi_.twipsPerPixel();
}

} // namespace kx::win32
