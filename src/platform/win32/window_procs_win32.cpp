#include "platform/win32/window_procs_win32.h"

#include "platform/win32/gdi_win32.h"
#include "platform/win32/win32_shared.h"

#include <algorithm>

namespace kx::win32 {
namespace {

bool isMouseMessage(UINT msg) {
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: return true;
    default: return false;
    }
}

bool isButtonDown(UINT msg) {
    return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN;
}

// The button of a button-down message is still held as the thread sees it now: no message since (one that a
// message box's loop handled, say) has told of its release.
bool stillHeld(UINT downMsg) {
    const int key = downMsg == WM_LBUTTONDOWN   ? VK_LBUTTON
                    : downMsg == WM_RBUTTONDOWN ? VK_RBUTTON
                                                : VK_MBUTTON;
    return GetKeyState(key) < 0;
}

bool isControlColour(UINT msg) {
    return msg == WM_CTLCOLORSTATIC || msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORBTN;
}

} // namespace

WindowProcs::WindowProcs(const ProcsParts& parts) : p_(parts) {
    p_.table.route(*this);
}

WindowProcedures WindowProcs::procedures() {
    return WindowProcedures{formProc, labelProc, panelProc};
}

// The widget a message is for, its window handle kept as the window is made and destroyed; null when the
// window has none (before WM_NCCREATE, from WM_NCDESTROY on): DefWindowProc has the message.
Widget* WindowProcs::liveWidget(HWND hwnd, UINT msg, LPARAM lp) {
    Widget* w = userData<Widget>(hwnd, msg, lp);
    if (!w || !w->procs) return nullptr;
    if (msg == WM_NCCREATE) w->hwnd = hwnd;
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        w->hwnd = nullptr;
        return nullptr;
    }
    return w;
}

// A form's message goes to the handlers its parts registered for it (win32_platform.cpp), in their order,
// until one answers; what none answers goes to DefWindowProc.
LRESULT CALLBACK WindowProcs::formProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (Widget* w = liveWidget(hwnd, msg, lp))
        for (const FormHandler& handler : w->procs->p_.formMessages.handlersOf(msg))
            if (const FormAnswer answer = handler({*w, msg, wp, lp})) return *answer;
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// ---------------------------------------------------------------- labels and panels

LRESULT WindowProcs::getLabelText(const Widget& w, WPARAM wp, LPARAM lp) {
    auto* buffer = reinterpret_cast<wchar_t*>(lp);
    if (wp == 0 || !buffer) return 0;
    const std::size_t n = std::min(w.text.size(), static_cast<std::size_t>(wp) - 1);
    std::copy_n(w.text.data(), n, buffer);
    buffer[n] = L'\0';
    return static_cast<LRESULT>(n);
}

// A label's own messages: its caption kept and drawn here (no window text), the mouse over it.
LRESULT CALLBACK WindowProcs::labelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Widget* live = liveWidget(hwnd, msg, lp);
    if (!live) return DefWindowProcW(hwnd, msg, wp, lp);
    Widget& w = *live;
    const ProcsParts& parts = w.procs->p_;
    if (isMouseMessage(msg)) {
        parts.timers.mouseOnWindow(w.hwnd, msg);
        parts.input.onLabelMouse(w, msg, lp);
        return 0;
    }
    switch (msg) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        const PaintDc paint(w.hwnd);
        if (paint.get()) parts.painter.drawLabel(w, paint.get());
        return 0;
    }
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<const wchar_t*>(lp);
        parts.pacing.showCaption(w, text ? text : L"");
        return TRUE;
    }
    case WM_GETTEXT: return getLabelText(w, wp, lp);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w.text.size());
    case WM_SETFONT:
        w.font = reinterpret_cast<HFONT>(wp);
        if (LOWORD(lp)) parts.painter.drawLabel(w);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(w.font);
    case WM_SETCURSOR:
        if (w.model && w.model->design().link) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_CAPTURECHANGED:
        w.pressed = false;
        parts.input.onCaptureLost(w);
        break;
    default: break;
    }
    return DefWindowProcW(w.hwnd, msg, wp, lp);
}

// The main window's backdrop panel is its blank background: pressed, it takes the focus as a picture box
// does (a text box left that way checks what was typed), then carries the window like its labels.
void WindowProcs::onPanelMouse(Widget& w, UINT msg) {
    if (isButtonDown(msg)) {
        if (GetFocus() != w.hwnd) SetFocus(w.hwnd);
        if (!stillHeld(msg)) return; // a message box that the focus change opened took the release
    }
    p_.input.onMouse(w, msg);
}

LRESULT CALLBACK WindowProcs::panelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Widget* live = liveWidget(hwnd, msg, lp);
    if (!live) return DefWindowProcW(hwnd, msg, wp, lp);
    Widget& w = *live;
    const ProcsParts& parts = w.procs->p_;
    if (isControlColour(msg))
        return parts.painter.controlColour(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp),
                                           DefWindowProcW(w.hwnd, msg, wp, lp));
    const bool onMain = GetAncestor(w.hwnd, GA_ROOT) == parts.table.mainHwnd();
    if (isMouseMessage(msg) && onMain) {
        parts.timers.mouseOnWindow(w.hwnd, msg);
        w.procs->onPanelMouse(w, msg);
        return 0;
    }
    switch (msg) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: parts.painter.paintPanel(w); return 0;
    case WM_CAPTURECHANGED:
        if (onMain) parts.input.onCaptureLost(w);
        return 0;
    default: return DefWindowProcW(w.hwnd, msg, wp, lp);
    }
}

} // namespace kx::win32
