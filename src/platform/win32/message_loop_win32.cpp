#include "platform/win32/message_loop_win32.h"

namespace kx::win32 {

// Enter on a focused push button presses that button; elsewhere in the About dialog (its release notes
// included) Enter is the default button, cmdOK.
bool MessageLoop::pressFocusedButton(HWND focus) {
    const Widget* w = table_.of(focus);
    if (w && w->kind == ControlKind::Button) {
        if (HWND parent = GetParent(focus))
            SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focus), BN_CLICKED),
                         reinterpret_cast<LPARAM>(focus));
        return true;
    }
    if (HWND about = table_.dialogHwnd(); about && focus && IsChild(about, focus)) {
        SendMessageW(about, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return true;
    }
    return false;
}

bool MessageLoop::preTranslate(MSG& msg) {
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
        GetKeyState(VK_MENU) >= 0 && focus_.moveByTab(msg.hwnd, GetKeyState(VK_SHIFT) < 0))
        return true;
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN && pressFocusedButton(GetFocus())) return true;
    // Esc and the access keys of the About dialog.
    if (HWND about = table_.dialogHwnd(); about && IsDialogMessageW(about, &msg)) return true;
    return false;
}

int MessageLoop::run() {
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (preTranslate(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

} // namespace kx::win32
