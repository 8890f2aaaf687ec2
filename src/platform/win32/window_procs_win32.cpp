#include "platform/win32/window_procs_win32.h"

#include "platform/win32/hotkey_win32.h"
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

bool isButtonUp(UINT msg) {
    return msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP;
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

LRESULT WindowProcs::dispatch(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, Handler handler) {
    Widget* w = userData<Widget>(hwnd, msg, lp);
    if (!w || !w->procs) return DefWindowProcW(hwnd, msg, wp, lp);
    if (msg == WM_NCCREATE) w->hwnd = hwnd;
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        w->hwnd = nullptr;
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
    return (w->procs->*handler)(*w, msg, wp, lp);
}

LRESULT CALLBACK WindowProcs::formProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return dispatch(hwnd, msg, wp, lp, &WindowProcs::onForm);
}

LRESULT CALLBACK WindowProcs::labelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return dispatch(hwnd, msg, wp, lp, &WindowProcs::onLabel);
}

LRESULT CALLBACK WindowProcs::panelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return dispatch(hwnd, msg, wp, lp, &WindowProcs::onPanel);
}

// The cursor poll sleeps while the cursor is away from the panel: a move over any part of it wakes the poll
// at once, and a button coming up (a drag's end, the hand maybe below the pinned panel) lets it look again.
void WindowProcs::watchMouse(const Widget& w, UINT msg) {
    if (GetAncestor(w.hwnd, GA_ROOT) != p_.table.mainHwnd()) return;
    if (msg == WM_MOUSEMOVE) p_.timers.cursorArrived();
    if (isButtonUp(msg)) p_.timers.panelMayHaveMoved();
}

// ---------------------------------------------------------------- forms

// The About dialog answers the main window's own messages as the main window does, but does nothing on them.
LRESULT WindowProcs::onForm(Widget& w, UINT msg, WPARAM wp, LPARAM lp) {
    const bool main = w.kind == ControlKind::Form;
    if (isControlColour(msg))
        return p_.painter.controlColour(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp),
                                        DefWindowProcW(w.hwnd, msg, wp, lp));
    if (isMouseMessage(msg)) {
        if (main) {
            watchMouse(w, msg);
            p_.input.onMouse(w, msg);
        }
        return 0;
    }
    switch (msg) {
    case WM_ERASEBKGND: p_.painter.eraseForm(w, reinterpret_cast<HDC>(wp)); return 1;
    case WM_COMMAND: p_.input.onCommand(w, wp); return 0;
    case WM_ACTIVATE: p_.focus.onActivate(w, wp); return 0;
    case WM_CAPTURECHANGED:
        if (main) p_.input.onCaptureLost(w);
        return 0;
    case WM_TIMER:
        if (main) p_.timers.onTimer(wp);
        return 0;
    case WM_SETCURSOR:
        // Sent for a move over any of the panel's controls too, the buttons and text boxes included.
        if (main) p_.timers.cursorArrived();
        break;
    case WM_INPUT:
        // A tick with the keys as this change left them, and a look once more a poll's time later, so that
        // the clicker's read-out of its step catches up.
        if (main && p_.keys.onInput(reinterpret_cast<HRAWINPUT>(lp))) {
            p_.timers.tickWatches(TimerWake::KeyChange);
            p_.timers.lookSoon(TimerWake::KeyChange, 0);
        }
        break; // DefWindowProc frees what Windows kept of the input
    case kWindowAppearedMessage:
        if (main) p_.timers.lookSoon(TimerWake::NewWindow, static_cast<unsigned>(wp));
        return 0;
    case WM_HOTKEY:
        if (main) p_.events.report(hotkeyEvent(wp));
        return 0;
    case kTrayCallbackMessage:
        if (main) p_.tray.onCallback(lp);
        return 0;
    case kPageLoadedMessage:
        if (main) onPageLoaded(wp, lp);
        return 0;
    case WM_CLOSE: {
        // The close box, Alt+F4, or a close from outside (a test, Windows): the program decides.
        Event close(EventKind::CloseRequested);
        close.control = w.id;
        p_.events.report(close);
        return 0;
    }
    case WM_QUERYENDSESSION:
        // Closing is never refused; the program saves and ends now, Windows may not wait for more.
        if (main) p_.events.report(Event(EventKind::SessionEnding));
        return TRUE;
    case WM_ENDSESSION:
        if (main && wp) p_.events.report(Event(EventKind::SessionEnding));
        return 0;
    case WM_DPICHANGED:
        if (!main) break;
        // The program lays the panel out for its monitor's DPI as it moves it; a change it did not make (the
        // teacher set another scale) is the program's to follow. Windows' suggested rectangle is not taken.
        // The message comes in the middle of a move (between its Left and its Top, say): the panel is looked
        // at again once the program's handler has ended.
        if (!p_.widgets.laidOutFor(LOWORD(wp))) PostMessageW(w.hwnd, kDpiCheckMessage, 0, 0);
        return 0;
    case kDpiCheckMessage:
        if (!main) break;
        if (const UINT dpi = Dpi::ofWindow(w.hwnd); dpi && !p_.widgets.laidOutFor(static_cast<int>(dpi)))
            p_.events.report(Event(EventKind::DpiChanged));
        return 0;
    case WM_WINDOWPOSCHANGED:
        if (!main) break;
        p_.timers.panelPlaced(w.hwnd);
        // A move the program did not make (Windows after a display change, another program) is the logic's to
        // know: looked at once this move, and whatever handler made it, have ended.
        if (const auto* pos = reinterpret_cast<const WINDOWPOS*>(lp);
            (pos->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE))
            PostMessageW(w.hwnd, kMoveCheckMessage, 0, 0);
        break;
    case kMoveCheckMessage:
        if (!main) break;
        if (const auto rect = p_.widgets.movedFromOutside(w)) {
            Event moved(EventKind::WindowMoved);
            moved.rect = *rect;
            p_.events.report(moved);
            p_.timers.tickWatches(TimerWake::OutsideMove);
            p_.timers.panelMayHaveMoved();
        }
        return 0;
    case WM_DISPLAYCHANGE:
        if (!main) break;
        p_.pacing.forgetRate(); // the refresh rate may have changed too
        p_.events.report(Event(EventKind::DisplayChanged));
        break;
    case WM_DESTROY:
        if (main) PostQuitMessage(0);
        break;
    default:
        if (main && p_.tray.onTaskbarCreated(msg)) return 0;
        break;
    }
    return DefWindowProcW(w.hwnd, msg, wp, lp);
}

void WindowProcs::onPageLoaded(WPARAM wp, LPARAM lp) {
    Event page(EventKind::PageLoaded);
    if (p_.fetcher.takeResult(wp, lp, page.page)) p_.events.report(page);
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

LRESULT WindowProcs::onLabel(Widget& w, UINT msg, WPARAM wp, LPARAM lp) {
    if (isMouseMessage(msg)) {
        watchMouse(w, msg);
        p_.input.onLabelMouse(w, msg, lp);
        return 0;
    }
    switch (msg) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: p_.painter.paintLabel(w); return 0;
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<const wchar_t*>(lp);
        w.text = text ? text : L"";
        if (!p_.pacing.deferCaptionDraw(w)) p_.painter.redrawLabelNow(w);
        return TRUE;
    }
    case WM_GETTEXT: return getLabelText(w, wp, lp);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w.text.size());
    case WM_SETFONT:
        w.font = reinterpret_cast<HFONT>(wp);
        if (LOWORD(lp)) p_.painter.redrawLabelNow(w);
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
        p_.input.onCaptureLost(w);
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

LRESULT WindowProcs::onPanel(Widget& w, UINT msg, WPARAM wp, LPARAM lp) {
    if (isControlColour(msg))
        return p_.painter.controlColour(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp),
                                        DefWindowProcW(w.hwnd, msg, wp, lp));
    const bool onMain = GetAncestor(w.hwnd, GA_ROOT) == p_.table.mainHwnd();
    if (isMouseMessage(msg) && onMain) {
        watchMouse(w, msg);
        onPanelMouse(w, msg);
        return 0;
    }
    switch (msg) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: p_.painter.paintPanel(w); return 0;
    case WM_CAPTURECHANGED:
        if (onMain) p_.input.onCaptureLost(w);
        return 0;
    default: return DefWindowProcW(w.hwnd, msg, wp, lp);
    }
}

} // namespace kx::win32
