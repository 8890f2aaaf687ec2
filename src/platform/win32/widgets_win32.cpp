#include "platform/win32/widgets_win32.h"

#include "platform/win32/text_win32.h"
#include "platform/win32/win32_shared.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace kx::win32 {
namespace {

// The window class and styles of a control of this design.
struct WindowKind {
    const wchar_t* cls = kLabelClass;
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    DWORD exStyle = 0;
};

WindowKind windowKind(ControlKind kind, const ControlDesign& d) {
    WindowKind k;
    if (d.visible) k.style |= WS_VISIBLE;
    if (!d.enabled) k.style |= WS_DISABLED;
    switch (kind) {
    case ControlKind::Button:
        k.cls = WC_BUTTONW;
        k.style |= WS_TABSTOP | (d.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        break;
    case ControlKind::CheckBox:
        k.cls = WC_BUTTONW;
        k.style |= WS_TABSTOP | BS_AUTOCHECKBOX;
        break;
    case ControlKind::TextBox:
        k.cls = WC_EDITW;
        k.exStyle |= WS_EX_CLIENTEDGE;
        k.style |= WS_TABSTOP;
        k.style |= d.multiLine ? (ES_MULTILINE | ES_AUTOVSCROLL) : ES_AUTOHSCROLL;
        if (d.verticalScroll) k.style |= WS_VSCROLL;
        if (d.readOnly) k.style |= ES_READONLY;
        break;
    case ControlKind::Panel:
    case ControlKind::Picture:
        k.cls = kBackdropClass;
        k.style |= WS_CLIPCHILDREN;
        break;
    default: break;
    }
    return k;
}

} // namespace

// ---------------------------------------------------------------- forms and controls

void Win32Widgets::createForm(FormModel& form) {
    p_.table.dropRetired();
    const Control& self = form.self();
    Widget& fw = p_.table.add(self, self.id());
    createFormWindow(fw);
    if (!fw.hwnd) return;
    // The icons are the window classes' own: setting them on the window as well only costs the start.
    applyGeometry(fw);
    createControls(form, fw);
    for (const TimerControl* t : form.timers)
        if (t->enabled()) p_.timers.startTimer(*t);
}

void Win32Widgets::createFormWindow(Widget& fw) {
    const HINSTANCE instance = p_.classes.instance();
    if (fw.kind == ControlKind::DialogForm) {
        const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
        const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
        CreateWindowExW(exStyle, kAboutClass, widen(fw.model->text()).c_str(), style, 0, 0, 0, 0,
                        p_.classes.helperWindow(), nullptr, instance, &fw);
        return;
    }
    // A borderless pop-up; owned by the hidden Form2, so it never shows in the taskbar, not even after
    // the translucency has replaced its extended style.
    // Created in its place (applyGeometry moves it only should the window's own DPI differ).
    const RECT r = p_.dpi.pixelRect(*fw.model);
    CreateWindowExW(0, kMainWindowClass, kMainWindowTitle, WS_POPUP | WS_CLIPCHILDREN, r.left, r.top,
                    r.right - r.left, r.bottom - r.top, p_.classes.helperWindow(), nullptr, instance, &fw);
    p_.dpi.refresh(p_.table.mainHwnd());
    p_.fetcher.setNotifyWindow(fw.hwnd);
}

// Each control inside its container (a container may come later in the stacking order), then stacked.
void Win32Widgets::createControls(FormModel& form, const Widget& fw) {
    std::vector<const Control*> pending(form.controls.begin() + 1, form.controls.end());
    while (!pending.empty()) {
        const auto before = pending.size();
        for (auto it = pending.begin(); it != pending.end();) {
            const HWND parent = p_.table.hwndOf((*it)->container());
            if (!parent) {
                ++it;
                continue;
            }
            createControl(p_.table.add(**it, fw.id), parent);
            it = pending.erase(it);
        }
        if (pending.size() == before) break; // a container that does not exist: leave those controls out
    }
    restack(fw.hwnd, fw.id);
    for (const Control* c : form.controls)
        if (c->kind() == ControlKind::Panel)
            if (HWND panel = p_.table.hwndOf(c->id())) restack(panel, fw.id);
}

void Win32Widgets::createControl(Widget& w, HWND parent) {
    const ControlDesign& d = w.model->design();
    const WindowKind k = windowKind(w.kind, d);
    const bool own = k.cls == kLabelClass || k.cls == kBackdropClass;
    const std::wstring text = widen(d.text);
    if (k.cls == kLabelClass) w.text = text; // a label keeps its caption itself; the window gets no title
    {
        Applying applying(p_.table.applyingDepth());
        // Created in its place: applyGeometry below then has nothing to move (one window call less each).
        const RECT r = p_.dpi.pixelRect(*w.model);
        const HWND hwnd = CreateWindowExW(k.exStyle, k.cls, k.cls == kLabelClass ? nullptr : text.c_str(),
                                          k.style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlIdOf(w.id))),
                                          p_.classes.instance(), own ? &w : nullptr);
        if (!own) w.hwnd = hwnd;
    }
    if (!w.hwnd) return;
    applyFont(w);
    applyGeometry(w);
    if (w.kind == ControlKind::TextBox) SendMessageW(w.hwnd, EM_SETLIMITTEXT, 0, 0); // the history only grows
    if (w.kind == ControlKind::CheckBox)
        SendMessageW(w.hwnd, BM_SETCHECK, w.model->value() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32Widgets::applyFont(Widget& w) {
    if (!w.hwnd || isForm(w.kind)) return;
    w.font = p_.look.fontFor(w.model->design().font);
    SendMessageW(w.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(w.font), TRUE);
}

void Win32Widgets::applyGeometry(Widget& w, bool keepPlace) {
    if (!w.hwnd) return;
    const RECT target = p_.dpi.pixelRect(*w.model);
    const int x = target.left, y = target.top;
    const int cx = target.right - target.left, cy = target.bottom - target.top;
    if (w.kind == ControlKind::DialogForm) {
        // The model gives the client area; the frame comes around it. The place is chosen when it is shown.
        RECT r{0, 0, cx, cy};
        AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongW(w.hwnd, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongW(w.hwnd, GWL_EXSTYLE)));
        SetWindowPos(w.hwnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    RECT now{};
    GetWindowRect(w.hwnd, &now);
    if (HWND parent = GetParent(w.hwnd); parent && !isForm(w.kind))
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&now), 2);
    if (keepPlace) {
        SetWindowPos(w.hwnd, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    if (now.left == x && now.top == y && now.right - now.left == cx && now.bottom - now.top == cy) return;
    SetWindowPos(w.hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Widgets::restack(HWND parent, ControlId form) {
    // The model lists controls from the topmost down; the first sibling goes to the top, each next one below
    // it. ControlId lists every form's controls in stacking order, so sorting by it gives the model's order.
    HWND above = HWND_TOP;
    std::vector<const Widget*> order;
    for (const auto& [id, w] : p_.table.all())
        if (w->form == form && w->hwnd && !isForm(w->kind) && GetParent(w->hwnd) == parent)
            order.push_back(w.get());
    std::sort(order.begin(), order.end(), [](const Widget* a, const Widget* b) { return a->id < b->id; });
    for (const Widget* w : order) {
        // Children are created below their siblings, so in model order most already stand where they belong:
        // only those that do not are moved.
        if (GetWindow(w->hwnd, GW_HWNDPREV) != above) // HWND_TOP is null: no window above the first
            SetWindowPos(w->hwnd, above, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        above = w->hwnd;
    }
}

void Win32Widgets::destroyForm(FormModel& form) {
    const HWND hwnd = p_.table.hwndOf(form.self().id());
    p_.table.retire(form); // a handler of this form may still be on the stack
    for (const TimerControl* t : form.timers)
        p_.timers.stopTimer(t->id());
    if (hwnd) DestroyWindow(hwnd);
    p_.focus.forget(form.self().id()); // after the window went: its deactivation may have stored a control
}

// ---------------------------------------------------------------- changes of the model

void Win32Widgets::controlChanged(const Control& control, ControlProperty property) {
    Widget* w = p_.table.find(control.id());
    if (!w || !w->hwnd) return;
    Applying applying(p_.table.applyingDepth());
    const HWND hwnd = w->hwnd;
    switch (property) {
    case ControlProperty::Text:
        // The main window keeps its own title ("Kestrix"); its caption is never displayed.
        if (w->kind != ControlKind::Form) {
            // The clock and the read-outs are set far more often than they change: an unchanged text
            // is not set again, so nothing is redrawn for it.
            const std::wstring text = widen(control.text());
            // A label keeps its caption in its record and is drawn here at once, with no trip through
            // WM_SETTEXT and back into the window procedure.
            if (w->kind == ControlKind::Label) {
                if (text != w->text) p_.pacing.showCaption(*w, text);
            } else if (text != windowText(hwnd)) {
                SetWindowTextW(hwnd, text.c_str());
            }
        }
        break;
    case ControlProperty::Enabled: EnableWindow(hwnd, control.enabled()); break;
    case ControlProperty::Visible:
        // A roll shows the window at each step, so that one hidden by something else comes back: a window
        // already as asked is left alone (under Wine each show costs the X server a round trip).
        if (((GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE) != 0) != control.visible()) {
            // A window asked to the foreground while it was hidden (the panel at start) is activated by its
            // show, as Windows activates a program's first window: mapped first, then made active, before
            // anything else of the thread runs, so a drag begun at once is never lost.
            const bool activate = control.visible() && RemovePropW(hwnd, kForegroundWhenShownProp);
            ShowWindow(hwnd, !control.visible() ? SW_HIDE : activate ? SW_SHOW : SW_SHOWNA);
        }
        break;
    case ControlProperty::Value:
        if (w->kind == ControlKind::CheckBox)
            SendMessageW(hwnd, BM_SETCHECK, control.value() ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case ControlProperty::SelStart:
        if (w->kind == ControlKind::TextBox) {
            // SelStart counts UTF-16 units, as the edit control does.
            const std::size_t total = widen(control.text()).size();
            const std::size_t pos =
                std::min(static_cast<std::size_t>(std::max(control.selStart(), 0)), total);
            SendMessageW(hwnd, EM_SETSEL, pos, static_cast<LPARAM>(pos));
            SendMessageW(hwnd, EM_SCROLLCARET, 0, 0);
        }
        break;
    case ControlProperty::Geometry: applyGeometry(*w); break;
    }
    // The panel may have come under the cursor, or left it: the sleeping cursor poll looks again.
    if (w->kind == ControlKind::Form &&
        (property == ControlProperty::Geometry || property == ControlProperty::Visible))
        p_.timers.panelMayHaveMoved();
}

// ---------------------------------------------------------------- showing the forms

// On the monitor of the point (the cursor's at a pick from the tray), else on the panel's.
void Win32Widgets::centreOnMonitor(HWND dialog, std::optional<CursorPos> onMonitorOf) {
    RECT r{};
    GetWindowRect(dialog, &r);
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    const HWND main = p_.table.mainHwnd();
    const HMONITOR monitor =
        onMonitorOf ? MonitorFromPoint(POINT{onMonitorOf->x, onMonitorOf->y}, MONITOR_DEFAULTTONEAREST)
                    : MonitorFromWindow(main ? main : dialog, MONITOR_DEFAULTTOPRIMARY);
    GetMonitorInfoW(monitor, &mi);
    const RECT& s = mi.rcMonitor;
    const int width = r.right - r.left, height = r.bottom - r.top;
    SetWindowPos(dialog, nullptr, s.left + (s.right - s.left - width) / 2,
                 s.top + (s.bottom - s.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Widgets::showForm(FormModel& form, std::optional<CursorPos> onMonitorOf) {
    Widget* w = p_.table.find(form.self().id());
    if (!w || !w->hwnd || IsWindowVisible(w->hwnd)) return; // already visible: no activation
    if (w->kind == ControlKind::DialogForm) centreOnMonitor(w->hwnd, onMonitorOf);
    ShowWindow(w->hwnd, SW_SHOW);
    SetForegroundWindow(w->hwnd);
    if (HWND first = p_.focus.firstInTabOrder(w->id)) SetFocus(first);
}

std::optional<PixelRect> Win32Widgets::movedFromOutside(const Widget& form) const {
    if (!form.hwnd || !form.model || !IsWindowVisible(form.hwnd) || IsIconic(form.hwnd)) return std::nullopt;
    RECT now{};
    if (!GetWindowRect(form.hwnd, &now)) return std::nullopt;
    const RECT put = p_.dpi.pixelRect(*form.model);
    if (EqualRect(&now, &put)) return std::nullopt;
    return PixelRect{now.left, now.top, now.right, now.bottom};
}

WindowHandle Win32Widgets::mainWindow() {
    return fromHwnd(p_.table.mainHwnd());
}

void Win32Widgets::makeTopmost() {
    // Not activated here: the panel, still hidden, is activated by its show (controlChanged), after it is
    // mapped. Activated while hidden, its first activation (the input method's set-up, 10-15 ms under Wine)
    // held back its appearance.
    if (HWND main = p_.table.mainHwnd())
        SetWindowPos(main, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool Win32Widgets::setTranslucency(WindowHandle window, std::uint8_t alpha) {
    const HWND hwnd = toHwnd(window);
    SetLastError(0);
    const LONG exStyle = GetWindowLongW(hwnd, GWL_EXSTYLE);
    // The whole extended style becomes "layered"; only the topmost bit, which this call cannot change, stays.
    const LONG layered = WS_EX_LAYERED | (exStyle & WS_EX_TOPMOST);
    // A roll-up sets the same alpha at every step: when the window is already layered with exactly this alpha
    // (as this function left it), setting it again would change nothing.
    if (exStyle == layered && GetLastError() == 0 && layered_.hwnd == hwnd && layered_.alpha == alpha)
        return true;
    layered_.hwnd = nullptr;
    if (exStyle != layered) SetWindowLongW(hwnd, GWL_EXSTYLE, layered);
    SetLayeredWindowAttributes(hwnd, 0, alpha, LWA_ALPHA);
    const bool ok = GetLastError() == 0;
    if (ok) layered_ = {hwnd, alpha};
    return ok;
}

// ---------------------------------------------------------------- DPI

// The main window keeps its place in pixels: its Left and Top are twips of the scale before, until the
// program moves it at the new one.
void Win32Widgets::relayoutAll() {
    const Look::Fonts old = p_.look.releaseFonts();
    for (auto& [id, w] : p_.table.all()) {
        w->fit = CaptionFit{}; // made for the fonts and sizes of the DPI before
        applyFont(*w);
        applyGeometry(*w, w->kind == ControlKind::Form);
    }
    Look::deleteFonts(old);
    for (auto& [id, w] : p_.table.all())
        InvalidateRect(w->hwnd, nullptr, TRUE);
}

void Win32Widgets::useDpi(int dpi) {
    if (laidOutFor(dpi)) return;
    p_.dpi.set(dpi);
    relayoutAll();
    p_.timers.panelMayHaveMoved();
}

} // namespace kx::win32
