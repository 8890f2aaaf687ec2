// The window procedures: what happens on the real windows is handed to the logic; labels and panels paint
// themselves.
#include "core/events.h"
#include "core/form1.h"
#include "platform/win32/text_win32.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_shared.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace kx::win32 {

// ---------------------------------------------------------------- window procedures

// The widget travels in the window's user data from WM_NCCREATE on, until the window is gone.
LRESULT Win32Platform::dispatch(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, MessageHandler handler) {
    Widget* w = userData<Widget>(hwnd, msg, lp);
    if (!w) return DefWindowProcW(hwnd, msg, wp, lp);
    if (msg == WM_NCCREATE) w->hwnd = hwnd;
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        w->hwnd = nullptr;
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
    return (w->owner->*handler)(*w, msg, wp, lp);
}

LRESULT CALLBACK Win32Platform::formProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return dispatch(hwnd, msg, wp, lp, &Win32Platform::onFormMessage);
}

LRESULT CALLBACK Win32Platform::labelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return dispatch(hwnd, msg, wp, lp, &Win32Platform::onLabelMessage);
}

LRESULT CALLBACK Win32Platform::panelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return dispatch(hwnd, msg, wp, lp, &Win32Platform::onPanelMessage);
}

LRESULT Win32Platform::onFormMessage(Widget& w, UINT msg, WPARAM wp, LPARAM lp) {
    const HWND hwnd = w.hwnd;
    const bool main = w.kind == ControlKind::Form;
    switch (msg) {
    case WM_ERASEBKGND: {
        RECT r{};
        GetClientRect(hwnd, &r);
        FillRect(reinterpret_cast<HDC>(wp), &r, brush(backColour(w)));
        return 1;
    }
    case WM_COMMAND:
        onCommand(w, wp, lp);
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        return onControlColour(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp),
                               DefWindowProcW(hwnd, msg, wp, lp));
    case WM_ACTIVATE:
        if (LOWORD(wp) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus && IsChild(hwnd, focus)) lastFocus_[w.id] = focus;
        } else if (!IsIconic(hwnd)) {
            HWND target = lastFocus_.count(w.id) ? lastFocus_[w.id] : nullptr;
            if (!target || !IsWindow(target) || !IsWindowVisible(target) || !IsWindowEnabled(target))
                target = firstInTabOrder(w.id);
            if (target)
                SetFocus(target);
            else
                SetFocus(hwnd);
        }
        return 0;
    case WM_TIMER:
        if (main && form1_ && wp >= timerIdOf(TimerId::Timer1) && wp <= timerIdOf(TimerId::usbtimer)) {
            const bool outer = ticking_, outerRolling = rollingTick_;
            const auto id = static_cast<TimerId>(wp - 1);
            ticking_ = true;
            rollingTick_ = id == TimerId::Timer1;
            ++tick_;
            events::timerTick(*form1_, id);
            if (rollingTick_) drawPendingBigNumber(false); // a caption that waited, once its refresh is over
            ticking_ = outer;
            rollingTick_ = outerRolling;
            ++tick_; // a handler that was interrupted by this one reads the titles again
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (main) mouseEvent(w, msg, lp);
        return 0;
    case kTrayCallbackMessage:
        if (main && form1_) events::trayIconEvent(*form1_, LOWORD(lp));
        return 0;
    case kPageLoadedMessage:
        if (main) {
            std::optional<std::string> body;
            if (fetcher_.takeResult(wp, lp, body) && form1_)
                events::aboutPageLoaded(*form1_, std::move(body));
        }
        return 0;
    case WM_CLOSE:
        if (!form1_) break;
        if (main) {
            // Closed from outside (a test, Windows): shut down as the Close button would.
            events::unload(*form1_);
            endProcess();
        }
        events::aboutCloseBox(*form1_);
        return 0;
    case WM_QUERYENDSESSION:
        if (main && form1_) {
            events::sessionEnding(*form1_); // closing is never refused; the store is saved now
            endProcess();
        }
        return TRUE;
    case WM_ENDSESSION:
        if (main && wp && form1_) {
            events::sessionEnding(*form1_);
            endProcess();
        }
        return 0;
    case WM_DPICHANGED:
        if (main) {
            refreshDpi();
            relayoutAll();
            return 0;
        }
        break;
    case WM_DISPLAYCHANGE:
        if (main) {
            refreshHz_ = 0; // the refresh rate may have changed too
            const double before = dpi_;
            refreshDpi();
            if (before != dpi_) relayoutAll();
        }
        break;
    case WM_DESTROY:
        if (main) PostQuitMessage(0);
        break;
    default:
        if (main && msg == taskbarCreated_ && trayAdded_) {
            // Explorer restarted: the icon has to be added again.
            trayAdded_ = false;
            addIcon(narrow(trayTip_));
            return 0;
        }
        break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

void Win32Platform::onCommand(Widget& form, WPARAM wp, LPARAM) {
    if (!form1_) return;
    Form1& f = *form1_;
    const int id = LOWORD(wp);
    const int code = HIWORD(wp);
    if (form.kind == ControlKind::DialogForm && (id == IDOK || id == IDCANCEL)) {
        events::aboutOkClick(f); // Enter or Esc
        return;
    }
    if (id < kControlIdBase) return;
    const auto control = static_cast<ControlId>(id - kControlIdBase);
    Widget* w = widget(control);
    if (!w || w->form != form.id) return;
    if (w->kind == ControlKind::TextBox) {
        if (control == ControlId::Text1 && code == EN_CHANGE && applying_ == 0)
            events::text1Edited(f, narrow(windowText(w->hwnd)));
        else if (control == ControlId::Text1 && code == EN_KILLFOCUS)
            events::text1LostFocus(f);
        return;
    }
    if (code != BN_CLICKED) return;
    switch (control) {
    case ControlId::Command1:
        events::command1Click(f);
        break;
    case ControlId::Command2:
        events::command2Click(f);
        break;
    case ControlId::Command3:
        events::command3Click(f);
        break;
    case ControlId::Command4:
        events::command4Click(f);
        break;
    case ControlId::Check1:
        if (applying_ == 0)
            events::check1Clicked(f, SendMessageW(w->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0);
        break;
    case ControlId::cmdOK:
        events::aboutOkClick(f);
        break;
    case ControlId::cmdSysInfo:
        events::aboutSysInfoClick(f);
        break;
    default:
        break;
    }
}

LRESULT Win32Platform::onControlColour(HWND child, HDC dc, LRESULT fallback) {
    const Widget* w = widgetOf(child);
    if (!w) return fallback;
    SetTextColor(dc, foreColour(*w));
    SetBkColor(dc, backColour(*w));
    return reinterpret_cast<LRESULT>(brush(backColour(*w)));
}

void Win32Platform::mouseEvent(Widget& w, UINT msg, LPARAM lp) {
    if (!form1_) return;
    const float x = static_cast<float>(GET_X_LPARAM(lp) * twipsPerPixelX());
    const float y = static_cast<float>(GET_Y_LPARAM(lp) * twipsPerPixelY());
    const HWND hwnd = w.hwnd;
    const ControlId id = w.id;
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        SetCapture(hwnd); // moves keep coming while the button is held, also outside the surface
        events::mouseDown(*form1_, id, x, y);
        break;
    case WM_MOUSEMOVE:
        events::mouseMove(*form1_, id, x, y);
        break;
    default: {
        const bool anyHeld =
            GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0 || GetKeyState(VK_MBUTTON) < 0;
        events::mouseUp(*form1_, id, x, y);
        if (!anyHeld && GetCapture() == hwnd) ReleaseCapture();
        refreshHz_ = 0; // a drag may have taken the panel to another monitor
        break;
    }
    }
}

LRESULT Win32Platform::onLabelMessage(Widget& w, UINT msg, WPARAM wp, LPARAM lp) {
    const HWND hwnd = w.hwnd;
    const bool dragSurface = w.id == ControlId::Label1 || w.id == ControlId::Label3;
    const bool link = w.id == ControlId::AboutLabel2;
    switch (msg) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paintLabel(w);
        return 0;
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<const wchar_t*>(lp);
        w.text = text ? text : L"";
        if (!deferCaptionDraw(w)) redrawLabelNow(w);
        return TRUE;
    }
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<wchar_t*>(lp);
        if (wp == 0 || !buffer) return 0;
        const std::size_t n = std::min(w.text.size(), static_cast<std::size_t>(wp) - 1);
        std::copy_n(w.text.data(), n, buffer);
        buffer[n] = L'\0';
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w.text.size());
    case WM_SETFONT:
        w.font = reinterpret_cast<HFONT>(wp);
        if (LOWORD(lp)) redrawLabelNow(w);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(w.font);
    case WM_SETCURSOR:
        if (link) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (dragSurface) {
            mouseEvent(w, msg, lp);
            return 0;
        }
        if (link && msg == WM_LBUTTONDOWN) {
            w.pressed = true;
            SetCapture(hwnd);
            return 0;
        }
        if (link && msg == WM_LBUTTONUP && w.pressed) {
            w.pressed = false;
            ReleaseCapture();
            RECT r{};
            GetClientRect(hwnd, &r);
            const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            if (PtInRect(&r, p) && form1_)
                events::aboutLinkClick(*form1_); // a click: down and up on the label
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        w.pressed = false;
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

HDC Win32Platform::backBuffer(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!backDc_) {
        backDc_ = CreateCompatibleDC(nullptr);
        if (!backDc_) return nullptr;
        backOriginal_ = GetCurrentObject(backDc_, OBJ_BITMAP);
    }
    if (width > backWidth_ || height > backHeight_) {
        const int cx = std::max(width, backWidth_), cy = std::max(height, backHeight_);
        HDC screen = GetDC(nullptr);
        HBITMAP bigger = CreateCompatibleBitmap(screen, cx, cy);
        ReleaseDC(nullptr, screen);
        if (!bigger) return nullptr;
        SelectObject(backDc_, bigger);
        if (backBitmap_) DeleteObject(backBitmap_);
        backBitmap_ = bigger;
        backWidth_ = cx;
        backHeight_ = cy;
    }
    return backDc_;
}

// Drawn off-screen, then copied in one step, so that a changing caption never flickers.
void Win32Platform::drawLabel(Widget& w, HDC target) {
    RECT r{};
    GetClientRect(w.hwnd, &r);
    const HDC dc = backBuffer(r.right, r.bottom);
    if (!dc) return;
    FillRect(dc, &r, brush(backColour(w)));
    const HGDIOBJ oldFont =
        SelectObject(dc, w.font ? static_cast<HGDIOBJ>(w.font) : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, foreColour(w));
    // Left-aligned from the top-left point, wrapped within the label's fixed width. A caption that can only
    // ever be one line (the digits, the clock) is drawn as DrawTextW would draw it, without its line layout,
    // which costs several times the drawing itself.
    if (oneLineOnly(w.text))
        ExtTextOutW(dc, r.left, r.top, ETO_CLIPPED, &r, w.text.c_str(), static_cast<UINT>(w.text.size()),
                    nullptr);
    else
        DrawTextW(dc, w.text.c_str(), static_cast<int>(w.text.size()), &r,
                  DT_LEFT | DT_TOP | DT_WORDBREAK | DT_EXPANDTABS);
    SelectObject(dc, oldFont);
    BitBlt(target, 0, 0, r.right, r.bottom, dc, 0, 0, SRCCOPY);
}

void Win32Platform::paintLabel(Widget& w) {
    PAINTSTRUCT ps{};
    const HDC dc = BeginPaint(w.hwnd, &ps);
    if (dc) drawLabel(w, dc);
    EndPaint(w.hwnd, &ps);
}

// A new caption or font is drawn at once, without a trip through WM_PAINT; a hidden label draws nothing.
void Win32Platform::redrawLabelNow(Widget& w) {
    if (!w.hwnd || !IsWindowVisible(w.hwnd)) return;
    if (const HDC dc = GetDC(w.hwnd)) {
        // A label wholly outside what the panel shows (the read-out below its edge, the digits of a rolled-up
        // panel) has nothing to draw; it is drawn when it comes into view.
        RECT shown{};
        if (GetClipBox(dc, &shown) != NULLREGION) drawLabel(w, dc);
        ReleaseDC(w.hwnd, dc);
    }
}

LRESULT Win32Platform::onPanelMessage(Widget& w, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paintPanel(w);
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        return onControlColour(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp),
                               DefWindowProcW(w.hwnd, msg, wp, lp));
    default:
        break;
    }
    return DefWindowProcW(w.hwnd, msg, wp, lp);
}

void Win32Platform::paintPanel(Widget& w) {
    PAINTSTRUCT ps{};
    const HDC target = BeginPaint(w.hwnd, &ps);
    RECT r{};
    GetClientRect(w.hwnd, &r);
    if (const HDC dc = target ? backBuffer(r.right, r.bottom) : nullptr) {
        FillRect(dc, &r, brush(backColour(w)));
        if (w.kind == ControlKind::Picture)
            if (const HICON picture = pictureIcon())
                DrawIconEx(dc, 0, 0, picture, kPictureIconSize, kPictureIconSize, 0, nullptr, DI_NORMAL);
        BitBlt(target, 0, 0, r.right, r.bottom, dc, 0, 0, SRCCOPY);
    }
    EndPaint(w.hwnd, &ps);
}

} // namespace kx::win32
