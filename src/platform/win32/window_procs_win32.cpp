// The window procedures: what happens on the real windows is handed to the logic; labels and panels paint
// themselves.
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
namespace {

// The mouse message that the tray icon's callback carries, in the program's terms.
TrayMouse trayMouse(UINT message) {
    switch (message) {
    case WM_MOUSEMOVE: return TrayMouse::Move;
    case WM_LBUTTONDOWN: return TrayMouse::LeftDown;
    case WM_LBUTTONUP: return TrayMouse::LeftUp;
    case WM_LBUTTONDBLCLK: return TrayMouse::LeftDouble;
    case WM_RBUTTONDOWN: return TrayMouse::RightDown;
    case WM_RBUTTONUP: return TrayMouse::RightUp;
    case WM_RBUTTONDBLCLK: return TrayMouse::RightDouble;
    case WM_MBUTTONDOWN: return TrayMouse::MiddleDown;
    case WM_MBUTTONUP: return TrayMouse::MiddleUp;
    case WM_MBUTTONDBLCLK: return TrayMouse::MiddleDouble;
    default: return TrayMouse::Other;
    }
}

} // namespace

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
    case WM_COMMAND: onCommand(w, wp, lp); return 0;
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
        if (main && wp >= timerIdOf(TimerId::Timer1) && wp <= timerIdOf(TimerId::usbtimer)) {
            const bool outer = ticking_, outerPaced = pacedTick_;
            const auto id = static_cast<TimerId>(wp - 1);
            ticking_ = true;
            pacedTick_ = pacesCaptions(id);
            ++tick_;
            Event tick(EventKind::TimerTick);
            tick.timer = id;
            report(tick);
            if (pacedTick_) drawPendingCaptions(false); // captions that waited, once their refresh is over
            ticking_ = outer;
            pacedTick_ = outerPaced;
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
        if (main) {
            Event tray(EventKind::TrayIcon);
            tray.tray = trayMouse(LOWORD(lp));
            report(tray);
        }
        return 0;
    case kPageLoadedMessage:
        if (main) {
            Event page(EventKind::PageLoaded);
            if (fetcher_.takeResult(wp, lp, page.page)) report(page);
        }
        return 0;
    case WM_CLOSE: {
        // The close box, Alt+F4, or a close from outside (a test, Windows): the program decides.
        Event close(EventKind::CloseRequested);
        close.control = w.id;
        report(close);
        return 0;
    }
    case WM_QUERYENDSESSION:
        // Closing is never refused; the program saves and ends now, Windows may not wait for more.
        if (main) report(Event(EventKind::SessionEnding));
        return TRUE;
    case WM_ENDSESSION:
        if (main && wp) report(Event(EventKind::SessionEnding));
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

// A dialog's Enter and Esc are a click on its default and cancel buttons, as the design names them.
Widget* Win32Platform::dialogButton(ControlId form, bool cancel) const {
    for (const auto& [id, w] : widgets_)
        if (w->form == form && w->model &&
            (cancel ? w->model->design().isCancel : w->model->design().isDefault))
            return w.get();
    return nullptr;
}

void Win32Platform::onCommand(Widget& form, WPARAM wp, LPARAM) {
    const int id = LOWORD(wp);
    const int code = HIWORD(wp);
    Widget* w = nullptr;
    if (form.kind == ControlKind::DialogForm && (id == IDOK || id == IDCANCEL))
        w = dialogButton(form.id, id == IDCANCEL);
    else if (id >= kControlIdBase)
        w = widget(static_cast<ControlId>(id - kControlIdBase));
    if (!w || w->form != form.id) return;
    Event e(EventKind::Click);
    e.control = w->id;
    if (w->kind == ControlKind::TextBox) {
        // What the program itself sets is not echoed back as an edit.
        if (code == EN_CHANGE && applying_ == 0) {
            e.kind = EventKind::TextEdited;
            e.text = narrow(windowText(w->hwnd));
        } else if (code == EN_KILLFOCUS) {
            e.kind = EventKind::FocusLost;
        } else {
            return;
        }
    } else if (w->kind == ControlKind::CheckBox) {
        if (code != BN_CLICKED || applying_ != 0) return;
        e.kind = EventKind::CheckToggled;
        e.value = SendMessageW(w->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    } else if (code != BN_CLICKED && id >= kControlIdBase) {
        return;
    }
    report(e);
}

LRESULT Win32Platform::onControlColour(HWND child, HDC dc, LRESULT fallback) {
    const Widget* w = widgetOf(child);
    if (!w) return fallback;
    SetTextColor(dc, foreColour(*w));
    SetBkColor(dc, backColour(*w));
    return reinterpret_cast<LRESULT>(brush(backColour(*w)));
}

void Win32Platform::mouseEvent(Widget& w, UINT msg, LPARAM lp) {
    Event e(EventKind::MouseMove);
    e.control = w.id;
    e.x = static_cast<float>(GET_X_LPARAM(lp) * twipsPerPixelX());
    e.y = static_cast<float>(GET_Y_LPARAM(lp) * twipsPerPixelY());
    const HWND hwnd = w.hwnd;
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        SetCapture(hwnd); // moves keep coming while the button is held, also outside the control
        e.kind = EventKind::MouseDown;
        report(e);
        break;
    case WM_MOUSEMOVE: report(e); break;
    default: {
        const bool anyHeld =
            GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0 || GetKeyState(VK_MBUTTON) < 0;
        e.kind = EventKind::MouseUp;
        report(e);
        if (!anyHeld && GetCapture() == hwnd) ReleaseCapture();
        refreshHz_ = 0; // a drag may have taken the panel to another monitor
        break;
    }
    }
}

LRESULT Win32Platform::onLabelMessage(Widget& w, UINT msg, WPARAM wp, LPARAM lp) {
    const HWND hwnd = w.hwnd;
    const bool link = w.model && w.model->design().link;
    switch (msg) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paintLabel(w); return 0;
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
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w.text.size());
    case WM_SETFONT:
        w.font = reinterpret_cast<HFONT>(wp);
        if (LOWORD(lp)) redrawLabelNow(w);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(w.font);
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
    case WM_MBUTTONUP: {
        // A click is the left button pressed and released on the label.
        RECT r{};
        GetClientRect(hwnd, &r);
        const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        const bool clicked = msg == WM_LBUTTONUP && w.pressed && PtInRect(&r, p);
        if (msg == WM_LBUTTONDOWN) w.pressed = true;
        if (msg == WM_LBUTTONUP) w.pressed = false;
        mouseEvent(w, msg, lp);
        if (clicked) {
            Event click(EventKind::Click);
            click.control = w.id;
            report(click);
        }
        return 0;
    }
    case WM_CAPTURECHANGED: w.pressed = false; break;
    default: break;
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

// Every caption reaches the label in one step, so that a changing caption never flickers. A caption that can
// only ever be one line (the digits, the clock) is drawn straight onto the label by one opaque ExtTextOutW,
// background and text together, as DrawTextW would place it but without its line layout: the rolling digits
// are drawn up to 60 times a second, and so each frame spares a fill and a copy of the whole label. A wrapped
// caption is drawn off-screen and copied.
void Win32Platform::drawLabel(Widget& w, HDC target) {
    RECT r{};
    GetClientRect(w.hwnd, &r);
    if (oneLineOnly(w.text)) {
        const CaptionFit& fit = fittedCaption(w, target, SIZE{r.right, r.bottom});
        const HGDIOBJ oldFont = SelectObject(target, fit.font);
        SetBkColor(target, backColour(w));
        SetTextColor(target, foreColour(w));
        ExtTextOutW(target, fit.origin.x, fit.origin.y, ETO_OPAQUE | ETO_CLIPPED, &r, w.text.c_str(),
                    static_cast<UINT>(w.text.size()), nullptr);
        SelectObject(target, oldFont);
        return;
    }
    const HDC dc = backBuffer(r.right, r.bottom);
    if (!dc) return;
    FillRect(dc, &r, brush(backColour(w)));
    const CaptionFit& fit = fittedCaption(w, dc, SIZE{r.right, r.bottom});
    const HGDIOBJ oldFont = SelectObject(dc, fit.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, foreColour(w));
    RECT box = fit.rect; // wrapped within the label's fixed width
    DrawTextW(dc, w.text.c_str(), static_cast<int>(w.text.size()), &box, kWrappedFormat);
    SelectObject(dc, oldFont);
    BitBlt(target, 0, 0, r.right, r.bottom, dc, 0, 0, SRCCOPY);
}

void Win32Platform::paintLabel(Widget& w) {
    PAINTSTRUCT ps{};
    const HDC dc = BeginPaint(w.hwnd, &ps);
    if (dc) drawLabel(w, dc);
    EndPaint(w.hwnd, &ps);
}

// A new caption or font is drawn at once, without a trip through WM_PAINT. A label nothing of which can be
// seen (hidden, rolled up out of view, placed beyond its window's edge like the cursor read-out) draws
// nothing: it is painted when it comes into view.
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
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paintPanel(w); return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        return onControlColour(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp),
                               DefWindowProcW(w.hwnd, msg, wp, lp));
    default: break;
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
