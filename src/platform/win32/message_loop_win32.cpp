// The message loop with its keyboard handling: the tab order, the default and cancel buttons.
#include "platform/win32/text_win32.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_shared.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <cwchar>

namespace kx::win32 {

// ---------------------------------------------------------------- focus and keyboard

HWND Win32Platform::firstInTabOrder(ControlId form) const {
    const Widget* best = nullptr;
    for (const auto& [id, w] : widgets_)
        if (w->form == form && takesFocus(w->kind) && w->hwnd && IsWindowVisible(w->hwnd) &&
            IsWindowEnabled(w->hwnd) &&
            (!best || w->model->design().tabIndex < best->model->design().tabIndex))
            best = w.get();
    return best ? best->hwnd : nullptr;
}

bool Win32Platform::moveFocusByTab(HWND from, bool backwards) {
    const Widget* form = widgetOf(GetAncestor(from, GA_ROOT));
    if (!form || !isForm(form->kind)) return false;
    std::vector<const Widget*> order;
    for (const auto& [id, w] : widgets_)
        if (w->form == form->id && takesFocus(w->kind) && w->hwnd && IsWindowVisible(w->hwnd) &&
            IsWindowEnabled(w->hwnd))
            order.push_back(w.get());
    if (order.empty()) return true;
    std::sort(order.begin(), order.end(), [](const Widget* a, const Widget* b) {
        return a->model->design().tabIndex < b->model->design().tabIndex;
    });
    const HWND focus = GetFocus();
    const auto at =
        std::find_if(order.begin(), order.end(), [&](const Widget* w) { return w->hwnd == focus; });
    const std::size_t n = order.size();
    std::size_t next = backwards ? n - 1 : 0;
    if (at != order.end()) {
        const std::size_t i = static_cast<std::size_t>(at - order.begin());
        next = backwards ? (i + n - 1) % n : (i + 1) % n;
    }
    SetFocus(order[next]->hwnd);
    return true;
}

bool Win32Platform::preTranslate(MSG& msg) {
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
        GetKeyState(VK_MENU) >= 0 && moveFocusByTab(msg.hwnd, GetKeyState(VK_SHIFT) < 0))
        return true;
    // Enter on a focused push button presses that button.
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
        const HWND focus = GetFocus();
        const Widget* w = widgetOf(focus);
        if (w && w->kind == ControlKind::Button) {
            if (HWND parent = GetParent(focus))
                SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focus), BN_CLICKED),
                             reinterpret_cast<LPARAM>(focus));
            return true;
        }
        // Elsewhere in the About dialog (its release notes included) Enter is the default button, cmdOK.
        if (HWND about = dialogHwnd(); about && focus && IsChild(about, focus)) {
            SendMessageW(about, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return true;
        }
    }
    // Esc and the access keys of the About dialog.
    if (HWND about = dialogHwnd(); about && IsDialogMessageW(about, &msg)) return true;
    return false;
}

int Win32Platform::runMessageLoop() {
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (preTranslate(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

} // namespace kx::win32
