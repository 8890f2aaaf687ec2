#include "platform/win32/window_watch_win32.h"

#include "platform/win32/win32_shared.h"

namespace kx::win32 {
namespace {

// A window's title is set just after the window is made (a message box's in its WM_INITDIALOG): read it a
// moment later. A window that takes the focus has its title already.
constexpr WPARAM kAfterCreateMs = 100;
constexpr WPARAM kAfterFocusMs = 10;

// The program's main window: the one of its class made by this thread (the hook calls back on it).
BOOL CALLBACK findMain(HWND hwnd, LPARAM found) {
    wchar_t cls[64];
    if (GetClassNameW(hwnd, cls, 64) && lstrcmpW(cls, kMainWindowClass) == 0) {
        *reinterpret_cast<HWND*>(found) = hwnd;
        return FALSE;
    }
    return TRUE;
}

bool isTopLevel(HWND hwnd) {
    return hwnd && GetAncestor(hwnd, GA_PARENT) == GetDesktopWindow();
}

} // namespace

void WindowWatch::start() {
    if (!hooks_.empty()) return;
    constexpr DWORD flags = WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS;
    // Made, focused, brought to the foreground: the events of a window coming that both Windows and Wine
    // deliver for another program's windows. Not "shown": carets blink by it, twice a second.
    const DWORD ranges[][2] = {{EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND},
                               {EVENT_OBJECT_CREATE, EVENT_OBJECT_CREATE},
                               {EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS}};
    for (const auto& r : ranges)
        if (HWINEVENTHOOK hook = SetWinEventHook(r[0], r[1], nullptr, onEvent, 0, 0, flags))
            hooks_.push_back(hook);
}

void WindowWatch::stop() {
    for (HWINEVENTHOOK hook : hooks_)
        UnhookWinEvent(hook);
    hooks_.clear();
}

void CALLBACK WindowWatch::onEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD,
                                   DWORD) {
    WPARAM after = kAfterFocusMs;
    if (event == EVENT_OBJECT_CREATE) {
        if (object != OBJID_WINDOW || child != CHILDID_SELF || !isTopLevel(hwnd)) return;
        after = kAfterCreateMs;
    }
    HWND main = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findMain, reinterpret_cast<LPARAM>(&main));
    if (main) PostMessageW(main, kWindowAppearedMessage, after, 0);
}

} // namespace kx::win32
