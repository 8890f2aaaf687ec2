// The tray icon and the menu of the hidden Form2 window.
#include "platform/win32/text_win32.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_shared.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windows.h>
#include <windowsx.h>

#include <cwchar>

namespace kx::win32 {

// ---------------------------------------------------------------- tray

namespace {
NOTIFYICONDATAW trayRecord(HWND main, HICON icon) {
    NOTIFYICONDATAW d{};
    d.cbSize = sizeof d;
    d.hWnd = main;
    d.uID = kTrayIconId;
    d.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    d.uCallbackMessage = kTrayCallbackMessage; // not WM_MOUSEMOVE: the callback has a message of its own
    d.hIcon = icon;
    return d;
}
} // namespace

bool Win32Platform::addIcon(std::string_view tip) {
    const HWND main = mainHwnd();
    if (!main) return false;
    trayTip_ = widen(tip);
    NOTIFYICONDATAW d = trayRecord(main, iconSmall_);
    wcsncpy(d.szTip, trayTip_.c_str(), std::size(d.szTip) - 1);
    trayAdded_ = Shell_NotifyIconW(NIM_ADD, &d) != 0;
    return trayAdded_;
}

bool Win32Platform::deleteIcon() {
    const HWND main = mainHwnd();
    if (!main) return false;
    NOTIFYICONDATAW d = trayRecord(main, iconSmall_);
    d.uFlags = 0;
    trayAdded_ = false;
    return Shell_NotifyIconW(NIM_DELETE, &d) != 0;
}

TrayMenuChoice Win32Platform::popupMenu() {
    const HWND owner = helperWindow(); // Form2 owns the menu
    if (!trayMenu_) {
        trayMenu_ = CreatePopupMenu();
        AppendMenuW(trayMenu_, MF_STRING, kExitCommand, L"退出");
    }
    const CursorPos p = cursorPos();
    // With the program in the foreground the menu closes when the user clicks anywhere else.
    bringToFront(mainHwnd());
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(
        trayMenu_, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, p.x, p.y, 0, owner, nullptr));
    PostMessageW(owner, WM_NULL, 0, 0);
    return chosen == kExitCommand ? TrayMenuChoice::Exit : TrayMenuChoice::Dismissed;
}

} // namespace kx::win32
