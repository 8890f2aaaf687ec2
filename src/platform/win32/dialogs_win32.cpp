#include "platform/win32/dialogs_win32.h"

#include "platform/win32/text_win32.h"

namespace kx::win32 {
namespace {

// Windows centres a message box on its owner's monitor. To open one elsewhere, the point is hung on the owner
// as a window property for the call, and a hook moves the box as it is activated, before it is drawn.
constexpr wchar_t kBoxPlaceProperty[] = L"KestrixBoxPlace";

LRESULT CALLBACK placeBoxHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        const HWND owner = GetWindow(box, GW_OWNER);
        if (const auto* point =
                owner ? static_cast<const POINT*>(GetPropW(owner, kBoxPlaceProperty)) : nullptr) {
            RemovePropW(owner, kBoxPlaceProperty); // the box only, not a window it opens in turn
            MONITORINFO mi{};
            mi.cbSize = sizeof mi;
            GetMonitorInfoW(MonitorFromPoint(*point, MONITOR_DEFAULTTONEAREST), &mi);
            RECT r{};
            GetWindowRect(box, &r);
            const RECT& area = mi.rcWork;
            SetWindowPos(box, nullptr, area.left + (area.right - area.left - (r.right - r.left)) / 2,
                         area.top + (area.bottom - area.top - (r.bottom - r.top)) / 2, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

MessageAnswer Win32Dialogs::messageBox(std::string_view text, MessageButtons buttons, MessageIcon icon,
                                       std::optional<CursorPos> onMonitorOf) {
    UINT flags = buttons == MessageButtons::YesNo ? MB_YESNO : MB_OK;
    if (icon == MessageIcon::Exclamation) flags |= MB_ICONEXCLAMATION;
    const std::wstring caption = widen(kAppTitle);
    // The box runs its own loop; WM_TIMER of the main window keeps arriving there.
    // Owned by the main window; a box raised from the active About dialog belongs to that dialog instead.
    const HWND dialog = table_.dialogHwnd();
    const HWND owner = dialog && GetActiveWindow() == dialog ? dialog : table_.mainHwnd();
    POINT point{};
    HHOOK hook = nullptr;
    if (onMonitorOf && owner) {
        point = POINT{onMonitorOf->x, onMonitorOf->y};
        SetPropW(owner, kBoxPlaceProperty, &point);
        hook = SetWindowsHookExW(WH_CBT, placeBoxHook, nullptr, GetCurrentThreadId());
    }
    const int answer = MessageBoxW(owner, widen(text).c_str(), caption.c_str(), flags);
    if (hook) UnhookWindowsHookEx(hook);
    if (owner) RemovePropW(owner, kBoxPlaceProperty);
    switch (answer) {
    case IDYES: return MessageAnswer::Yes;
    case IDNO: return MessageAnswer::No;
    case IDOK: return MessageAnswer::Ok;
    default: return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok; // not shown
    }
}

} // namespace kx::win32
