// The real windows behind the control model: forms, controls, their properties, fonts, colours and timers.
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
namespace {

int CALLBACK fontFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool fontInstalled(const std::wstring& face) {
    if (face.empty() || face.size() >= LF_FACESIZE) return false;
    LOGFONTW lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    bool found = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(dc, &lf, fontFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);

using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

std::uint64_t initialSeed() {
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    return static_cast<std::uint64_t>(counter.QuadPart) ^ (GetTickCount64() << 20) ^
           (static_cast<std::uint64_t>(GetCurrentProcessId()) << 40);
}

} // namespace

// ---------------------------------------------------------------- construction

Win32Platform::Win32Platform(HINSTANCE instance)
    : instance_(instance), platform_{*this, random_, *this, *this, *this,
                                     *this, *this,   *this, *this, fetcher_},
      random_(initialSeed()) {
    iconLarge_ = programIcon(GetSystemMetrics(SM_CXICON));
    iconSmall_ = programIcon(GetSystemMetrics(SM_CXSMICON));
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    registerClasses();
    refreshDpi();
}

Win32Platform::~Win32Platform() {
    fetcher_.cancel();
    if (trayMenu_) DestroyMenu(trayMenu_);
    for (auto& [colour, b] : brushes_)
        DeleteObject(b);
    for (auto& [key, font] : fonts_)
        DeleteObject(font);
    if (backDc_) {
        SelectObject(backDc_, backOriginal_);
        DeleteDC(backDc_);
    }
    if (backBitmap_) DeleteObject(backBitmap_);
    if (instanceMutex_) CloseHandle(instanceMutex_);
}

HICON Win32Platform::programIcon(int size) const {
    return static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(kProgramIconResource), IMAGE_ICON, size,
                                         size, LR_DEFAULTCOLOR));
}

// The large picture of the About dialog: loaded when the dialog first paints it, not at start-up.
HICON Win32Platform::pictureIcon() {
    if (!iconPicture_) iconPicture_ = programIcon(kPictureIconSize);
    return iconPicture_;
}

void Win32Platform::registerClasses() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.hInstance = instance_;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = iconLarge_;
    wc.hIconSm = iconSmall_;

    wc.lpfnWndProc = formProc;
    wc.lpszClassName = kMainWindowClass;
    RegisterClassExW(&wc);

    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kAboutClass;
    RegisterClassExW(&wc);

    wc.hbrBackground = nullptr;
    // Each label keeps a device context of its own: a caption drawn at once (the digits, many times a second)
    // then gets it without the window manager working out the label's visible region again every time.
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    wc.lpfnWndProc = labelProc;
    wc.lpszClassName = kLabelClass;
    RegisterClassExW(&wc);

    wc.style = CS_HREDRAW | CS_VREDRAW; // a panel draws only when asked to paint
    wc.lpfnWndProc = panelProc;
    wc.lpszClassName = kBackdropClass;
    RegisterClassExW(&wc);

    wc.style = 0;
    wc.lpfnWndProc = helperProc;
    wc.lpszClassName = kHelperClass;
    RegisterClassExW(&wc);
}

HWND Win32Platform::helperWindow() {
    // Form2: never shown. It owns the forms (so that none of them appears in the taskbar) and the tray menu.
    if (!helper_)
        helper_ = CreateWindowExW(0, kHelperClass, L"Form2", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                                  instance_, this);
    return helper_;
}

LRESULT CALLBACK Win32Platform::helperProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    userData<Win32Platform>(hwnd, msg, lp);
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// ---------------------------------------------------------------- lookup and units

Widget* Win32Platform::widget(ControlId id) const {
    const auto it = widgets_.find(id);
    return it == widgets_.end() ? nullptr : it->second.get();
}

Widget* Win32Platform::widgetOf(HWND hwnd) const {
    if (!hwnd) return nullptr;
    for (const auto& [id, w] : widgets_)
        if (w->hwnd == hwnd) return w.get();
    return nullptr;
}

HWND Win32Platform::hwndOf(ControlId id) const {
    const Widget* w = widget(id);
    return w ? w->hwnd : nullptr;
}

HWND Win32Platform::formHwnd(ControlKind kind) const {
    for (const auto& [id, w] : widgets_)
        if (w->kind == kind && w->hwnd) return w->hwnd;
    return nullptr;
}

void Win32Platform::report(Event event) {
    if (sink_) sink_->deliver(event);
}

int Win32Platform::toPixels(double twips) const {
    return static_cast<int>(std::lround(twips / twipsPerPixel()));
}

void Win32Platform::refreshDpi() {
    UINT dpi = 0;
    const HWND main = mainHwnd();
    if (main) {
        if (auto fn = reinterpret_cast<GetDpiForWindowFn>(
                reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow"))))
            dpi = fn(main);
        if (!dpi) {
            if (HMODULE shcore = LoadLibraryW(L"shcore.dll")) {
                if (auto fn = reinterpret_cast<GetDpiForMonitorFn>(
                        reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))) {
                    UINT x = 0, y = 0;
                    if (SUCCEEDED(fn(MonitorFromWindow(main, MONITOR_DEFAULTTONEAREST), 0, &x, &y))) dpi = x;
                }
                FreeLibrary(shcore);
            }
        }
    }
    if (!dpi) {
        HDC dc = GetDC(nullptr);
        dpi = static_cast<UINT>(GetDeviceCaps(dc, LOGPIXELSX));
        ReleaseDC(nullptr, dc);
    }
    dpi_ = dpi ? dpi : 96;
}

void Win32Platform::relayoutAll() {
    auto old = std::move(fonts_);
    fonts_.clear();
    for (auto& [id, w] : widgets_) {
        w->fit = CaptionFit{}; // made for the fonts and sizes of the DPI before
        applyFont(*w);
        applyGeometry(*w);
    }
    for (auto& [key, font] : old)
        DeleteObject(font);
    for (auto& [id, w] : widgets_)
        InvalidateRect(w->hwnd, nullptr, TRUE);
}

// ---------------------------------------------------------------- colours and fonts

COLORREF Win32Platform::backColour(const Widget& w) const {
    const Colour c = w.model->design().back;
    if (c != kDefaultColour) return static_cast<COLORREF>(c); // &H00BBGGRR is a COLORREF
    return GetSysColor(w.kind == ControlKind::TextBox ? COLOR_WINDOW : COLOR_BTNFACE);
}

COLORREF Win32Platform::foreColour(const Widget& w) const {
    const Colour c = w.model->design().fore;
    if (c != kDefaultColour) return static_cast<COLORREF>(c);
    return GetSysColor(w.kind == ControlKind::TextBox ? COLOR_WINDOWTEXT : COLOR_BTNTEXT);
}

HBRUSH Win32Platform::brush(COLORREF colour) {
    auto& b = brushes_[colour];
    if (!b) b = CreateSolidBrush(colour);
    return b;
}

std::wstring Win32Platform::resolveFace(const std::string& face) {
    const auto cached = faces_.find(face);
    if (cached != faces_.end()) return cached->second;
    // 宋体 and 黑体 are on every Chinese Windows; elsewhere (Wine, a Windows without them) use an installed
    // CJK face.
    std::vector<std::wstring> candidates{widen(face)};
    if (face == "宋体") candidates.emplace_back(L"SimSun");
    if (face == "黑体") candidates.emplace_back(L"SimHei");
    for (const wchar_t* f : {L"Microsoft YaHei", L"WenQuanYi Micro Hei", L"WenQuanYi Zen Hei",
                             L"Noto Sans CJK SC", L"Noto Sans SC", L"SimSun"})
        candidates.emplace_back(f);
    std::wstring chosen = candidates.front();
    for (const auto& c : candidates)
        if (fontInstalled(c)) {
            chosen = c;
            break;
        }
    faces_[face] = chosen;
    return chosen;
}

HFONT Win32Platform::fontFor(const Font& requested) {
    const Font& font = requested.face.empty() ? kDefaultFont : requested;
    const std::string key = font.face + "|" + std::to_string(font.points) + "|" + (font.bold ? "b" : "") +
                            (font.underline ? "u" : "");
    auto& f = fonts_[key];
    if (!f) {
        LOGFONTW lf{};
        lf.lfHeight = -static_cast<LONG>(std::lround(font.points * dpi_ / 72.0));
        lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
        lf.lfUnderline = font.underline ? TRUE : FALSE;
        lf.lfCharSet = GB2312_CHARSET;
        lf.lfOutPrecision = OUT_TT_PRECIS;
        lf.lfQuality = DEFAULT_QUALITY;
        const std::wstring face = resolveFace(font.face);
        wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
        f = CreateFontIndirectW(&lf);
    }
    return f;
}

void Win32Platform::applyFont(Widget& w) {
    if (!w.hwnd || isForm(w.kind)) return;
    w.font = fontFor(w.model->design().font);
    SendMessageW(w.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(w.font), TRUE);
}

// ---------------------------------------------------------------- forms and controls

void Win32Platform::createForm(FormModel& form) {
    retired_.clear(); // the handlers of an earlier form of this kind have long returned
    const Control& self = form.self();
    auto owned = std::make_unique<Widget>();
    Widget& fw = *owned;
    fw.owner = this;
    fw.model = &self;
    fw.id = self.id();
    fw.kind = self.kind();
    fw.form = self.id();
    widgets_[fw.id] = std::move(owned);

    if (fw.kind == ControlKind::DialogForm) {
        const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
        const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
        CreateWindowExW(exStyle, kAboutClass, widen(self.text()).c_str(), style, 0, 0, 0, 0, helperWindow(),
                        nullptr, instance_, &fw);
    } else {
        // A borderless pop-up; owned by the hidden Form2, so it never shows in the taskbar, not even after
        // the translucency has replaced its extended style.
        // Created in its place (applyGeometry below moves it only should the window's own DPI differ).
        const RECT r = pixelRect(self);
        CreateWindowExW(0, kMainWindowClass, kMainWindowTitle, WS_POPUP | WS_CLIPCHILDREN, r.left, r.top,
                        r.right - r.left, r.bottom - r.top, helperWindow(), nullptr, instance_, &fw);
        refreshDpi();
        fetcher_.setNotifyWindow(fw.hwnd);
    }
    if (!fw.hwnd) return;
    SendMessageW(fw.hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(iconLarge_));
    SendMessageW(fw.hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(iconSmall_));
    applyGeometry(fw);

    // Controls, each inside its container (a container may come later in the stacking order).
    std::vector<const Control*> pending(form.controls.begin() + 1, form.controls.end());
    while (!pending.empty()) {
        const auto before = pending.size();
        for (auto it = pending.begin(); it != pending.end();) {
            const HWND parent = hwndOf((*it)->container());
            if (!parent) {
                ++it;
                continue;
            }
            auto child = std::make_unique<Widget>();
            child->owner = this;
            child->model = *it;
            child->id = (*it)->id();
            child->kind = (*it)->kind();
            child->form = fw.id;
            Widget& cw = *child;
            widgets_[cw.id] = std::move(child);
            createControl(cw, parent);
            it = pending.erase(it);
        }
        if (pending.size() == before) break; // a container that does not exist: leave those controls out
    }
    restack(fw.hwnd, fw.id);
    for (const Control* c : form.controls)
        if (c->kind() == ControlKind::Panel)
            if (HWND panel = hwndOf(c->id())) restack(panel, fw.id);

    for (const TimerControl* t : form.timers)
        if (t->enabled()) startTimer(t->id(), t->interval());
}

void Win32Platform::createControl(Widget& w, HWND parent) {
    const ControlDesign& d = w.model->design();
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    DWORD exStyle = 0;
    const wchar_t* cls = kLabelClass;
    if (d.visible) style |= WS_VISIBLE;
    if (!d.enabled) style |= WS_DISABLED;
    switch (w.kind) {
    case ControlKind::Button:
        cls = WC_BUTTONW;
        style |= WS_TABSTOP | (d.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        break;
    case ControlKind::CheckBox:
        cls = WC_BUTTONW;
        style |= WS_TABSTOP | BS_AUTOCHECKBOX;
        break;
    case ControlKind::TextBox:
        cls = WC_EDITW;
        exStyle |= WS_EX_CLIENTEDGE;
        style |= WS_TABSTOP;
        style |= d.multiLine ? (ES_MULTILINE | ES_AUTOVSCROLL) : ES_AUTOHSCROLL;
        if (d.verticalScroll) style |= WS_VSCROLL;
        if (d.readOnly) style |= ES_READONLY;
        break;
    case ControlKind::Panel:
    case ControlKind::Picture:
        cls = kBackdropClass;
        style |= WS_CLIPCHILDREN;
        break;
    default: break;
    }
    const bool own = cls == kLabelClass || cls == kBackdropClass;
    const std::wstring text = widen(d.text);
    if (cls == kLabelClass) w.text = text; // a label keeps its caption itself; the window gets no title
    {
        Applying applying(applying_);
        // Created in its place: applyGeometry below then has nothing to move (one window call less each).
        const RECT r = pixelRect(*w.model);
        const HWND hwnd = CreateWindowExW(exStyle, cls, cls == kLabelClass ? nullptr : text.c_str(), style,
                                          r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlIdOf(w.id))),
                                          instance_, own ? &w : nullptr);
        if (!own) w.hwnd = hwnd;
    }
    if (!w.hwnd) return;
    applyFont(w);
    applyGeometry(w);
    if (w.kind == ControlKind::TextBox) SendMessageW(w.hwnd, EM_SETLIMITTEXT, 0, 0); // the history only grows
    if (w.kind == ControlKind::CheckBox)
        SendMessageW(w.hwnd, BM_SETCHECK, w.model->value() ? BST_CHECKED : BST_UNCHECKED, 0);
}

RECT Win32Platform::pixelRect(const Control& c) const {
    // Edges rather than sizes are rounded, so that neighbouring controls meet without gaps.
    const int x = toPixels(c.left()), y = toPixels(c.top());
    const int cx = std::max(0, toPixels(c.left() + c.width()) - x);
    const int cy = std::max(0, toPixels(c.top() + c.height()) - y);
    return RECT{x, y, x + cx, y + cy};
}

void Win32Platform::applyGeometry(Widget& w) {
    if (!w.hwnd) return;
    const RECT target = pixelRect(*w.model);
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
    if (now.left == x && now.top == y && now.right - now.left == cx && now.bottom - now.top == cy) return;
    SetWindowPos(w.hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Platform::restack(HWND parent, ControlId form) {
    // The model lists controls from the topmost down; the first sibling goes to the top, each next one below
    // it. ControlId lists every form's controls in stacking order, so sorting by it gives the model's order.
    HWND above = HWND_TOP;
    std::vector<const Widget*> order;
    for (const auto& [id, w] : widgets_)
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

void Win32Platform::destroyForm(FormModel& form) {
    const HWND hwnd = hwndOf(form.self().id());
    for (const Control* c : form.controls) {
        auto it = widgets_.find(c->id());
        if (it == widgets_.end()) continue;
        retired_.push_back(std::move(it->second)); // a handler of this form may still be on the stack
        widgets_.erase(it);
    }
    for (const TimerControl* t : form.timers)
        stopTimer(t->id());
    if (hwnd) DestroyWindow(hwnd);
    lastFocus_.erase(form.self().id()); // after the window went: its deactivation may have stored a control
}

void Win32Platform::controlChanged(const Control& control, ControlProperty property) {
    Widget* w = widget(control.id());
    if (!w || !w->hwnd) return;
    Applying applying(applying_);
    const HWND hwnd = w->hwnd;
    switch (property) {
    case ControlProperty::Text:
        // The main window keeps its own title ("Kestrix"); its caption is never displayed.
        if (w->kind != ControlKind::Form) {
            // The clock and the read-outs are set far more often than they change: an unchanged text
            // is not set again, so nothing is redrawn for it.
            const std::wstring text = widen(control.text());
            if (text != (w->kind == ControlKind::Label ? w->text : windowText(hwnd)))
                SetWindowTextW(hwnd, text.c_str());
        }
        break;
    case ControlProperty::Enabled: EnableWindow(hwnd, control.enabled()); break;
    case ControlProperty::Visible: ShowWindow(hwnd, control.visible() ? SW_SHOWNA : SW_HIDE); break;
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
    case ControlProperty::Container:
        if (HWND parent = hwndOf(control.container()); parent && parent != GetParent(hwnd)) {
            SetParent(hwnd, parent);
            applyGeometry(*w);
            restack(parent, w->form);
        }
        break;
    case ControlProperty::Geometry: applyGeometry(*w); break;
    }
}

void Win32Platform::showForm(FormModel& form) {
    Widget* w = widget(form.self().id());
    if (!w || !w->hwnd || IsWindowVisible(w->hwnd)) return; // already visible: no activation
    if (w->kind == ControlKind::DialogForm) {
        RECT r{};
        GetWindowRect(w->hwnd, &r);
        MONITORINFO mi{};
        mi.cbSize = sizeof mi;
        GetMonitorInfoW(MonitorFromWindow(mainHwnd() ? mainHwnd() : w->hwnd, MONITOR_DEFAULTTOPRIMARY), &mi);
        const RECT& s = mi.rcMonitor;
        const int width = r.right - r.left, height = r.bottom - r.top;
        SetWindowPos(w->hwnd, nullptr, s.left + (s.right - s.left - width) / 2,
                     s.top + (s.bottom - s.top - height) / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(w->hwnd, SW_SHOW);
    bringToFront(w->hwnd);
    if (HWND first = firstInTabOrder(w->id)) SetFocus(first);
}

WindowHandle Win32Platform::mainWindow() {
    return fromHwnd(mainHwnd());
}

void Win32Platform::makeTopmost() {
    if (HWND main = mainHwnd()) SetWindowPos(main, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

bool Win32Platform::setTranslucency(WindowHandle window, std::uint8_t alpha) {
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

// ---------------------------------------------------------------- timers

void Win32Platform::startTimer(TimerId id, unsigned interval) {
    const HWND main = mainHwnd();
    if (!main) return;
    timerIntervals_[static_cast<int>(id)] = interval;
    refreshHz_ = 0; // read the monitor's rate again when next needed: the panel may have moved
    timersRunning_[static_cast<int>(id)] =
        SetTimer(main, timerIdOf(id), std::max(interval, 1u), nullptr) != 0;
}

void Win32Platform::stopTimer(TimerId id) {
    bool& running = timersRunning_[static_cast<int>(id)];
    if (running && mainHwnd()) KillTimer(mainHwnd(), timerIdOf(id));
    running = false;
    // A fast timer stops (the digits stop): what its last ticks set is shown at once, whatever the pace.
    drawPendingCaptions(true);
}

void Win32Platform::timerChanged(const TimerControl& timer) {
    if (timer.enabled())
        startTimer(timer.id(), timer.interval());
    else
        stopTimer(timer.id());
}

} // namespace kx::win32
