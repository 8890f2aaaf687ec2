// The real windows behind the control model: forms, controls, timers, translucency, the tray icon and its
// menu.
#include "core/events.h"
#include "core/form1.h"
#include "platform/win32/text_win32.h"
#include "platform/win32/win32_platform.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace kx::win32 {
namespace {

constexpr wchar_t kAboutClass[] = L"KestrixAbout";
constexpr wchar_t kLabelClass[] = L"KestrixLabel";
constexpr wchar_t kBackdropClass[] = L"KestrixBackdrop"; // the panel Picture1 and the About picture box
constexpr wchar_t kHelperClass[] = L"KestrixForm2";
constexpr int kControlIdBase = 1000;
constexpr WORD kProgramIconResource = 1;
constexpr UINT kTrayIconId = 1;
constexpr UINT kExitCommand = 1;
constexpr int kPictureIconSize = 128;

// The window font is not set anywhere; controls without a font of their own use this one.
const Font kDefaultFont{"宋体", 9, false, false};

int controlIdOf(ControlId id) {
    return kControlIdBase + static_cast<int>(id);
}
UINT_PTR timerIdOf(TimerId id) {
    return 1 + static_cast<UINT_PTR>(id);
}
bool isForm(ControlKind k) {
    return k == ControlKind::Form || k == ControlKind::DialogForm;
}
bool takesFocus(ControlKind k) {
    return k == ControlKind::Button || k == ControlKind::CheckBox || k == ControlKind::TextBox;
}
HWND toHwnd(WindowHandle handle) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle));
}
WindowHandle fromHwnd(HWND hwnd) {
    return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(hwnd));
}

// While the program itself changes a widget, the widget's notifications are not echoed back to the logic.
class Applying {
  public:
    explicit Applying(int& depth) : depth_(depth) { ++depth_; }
    ~Applying() { --depth_; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;

  private:
    int& depth_;
};

template <class T> T* userData(HWND hwnd, UINT msg, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* p = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(p));
        return p;
    }
    return reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

std::wstring windowText(HWND hwnd) {
    const int n = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<std::size_t>(std::max(n, 0)) + 1, L'\0');
    const int got = GetWindowTextW(hwnd, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(std::max(got, 0)));
    return text;
}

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

// A caption without anything DrawTextW lays out (line breaks, tabs, spaces to wrap at, '&' prefixes, East
// Asian text it may wrap between characters): letters, digits, ':' and '.'.
bool oneLineOnly(const std::wstring& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t c) {
        return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') ||
               c == L':' || c == L'.';
    });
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
    const auto icon = [&](int size) {
        return static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(kProgramIconResource), IMAGE_ICON,
                                             size, size, LR_DEFAULTCOLOR));
    };
    iconLarge_ = icon(GetSystemMetrics(SM_CXICON));
    iconSmall_ = icon(GetSystemMetrics(SM_CXSMICON));
    iconPicture_ = icon(kPictureIconSize);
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
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = labelProc;
    wc.lpszClassName = kLabelClass;
    RegisterClassExW(&wc);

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

int Win32Platform::toPixelsX(double twips) const {
    return static_cast<int>(std::lround(twips * dpi_ / 1440.0));
}
int Win32Platform::toPixelsY(double twips) const {
    return static_cast<int>(std::lround(twips * dpi_ / 1440.0));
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
        CreateWindowExW(0, kMainWindowClass, kMainWindowTitle, WS_POPUP | WS_CLIPCHILDREN, 0, 0, 0, 0,
                        helperWindow(), nullptr, instance_, &fw);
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
    default:
        break;
    }
    const bool own = cls == kLabelClass || cls == kBackdropClass;
    const std::wstring text = widen(d.text);
    if (cls == kLabelClass) w.text = text; // a label keeps its caption itself; the window gets no title
    {
        Applying applying(applying_);
        const HWND hwnd = CreateWindowExW(
            exStyle, cls, cls == kLabelClass ? nullptr : text.c_str(), style, 0, 0, 0, 0, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlIdOf(w.id))), instance_, own ? &w : nullptr);
        if (!own) w.hwnd = hwnd;
    }
    if (!w.hwnd) return;
    applyFont(w);
    applyGeometry(w);
    if (w.kind == ControlKind::TextBox) SendMessageW(w.hwnd, EM_SETLIMITTEXT, 0, 0); // the history only grows
    if (w.kind == ControlKind::CheckBox)
        SendMessageW(w.hwnd, BM_SETCHECK, w.model->value() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32Platform::applyGeometry(Widget& w) {
    if (!w.hwnd) return;
    const Control& c = *w.model;
    // Edges rather than sizes are rounded, so that neighbouring controls meet without gaps.
    const int x = toPixelsX(c.left()), y = toPixelsY(c.top());
    const int cx = std::max(0, toPixelsX(c.left() + c.width()) - x);
    const int cy = std::max(0, toPixelsY(c.top() + c.height()) - y);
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
    case ControlProperty::Enabled:
        EnableWindow(hwnd, control.enabled());
        break;
    case ControlProperty::Visible:
        ShowWindow(hwnd, control.visible() ? SW_SHOWNA : SW_HIDE);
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
    case ControlProperty::Container:
        if (HWND parent = hwndOf(control.container()); parent && parent != GetParent(hwnd)) {
            SetParent(hwnd, parent);
            applyGeometry(*w);
            restack(parent, w->form);
        }
        break;
    case ControlProperty::Geometry:
        applyGeometry(*w);
        break;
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
    SetForegroundWindow(w->hwnd);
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
    bool& running = timersRunning_[static_cast<int>(id)];
    if (!main || running) return;
    running = SetTimer(main, timerIdOf(id), std::max(interval, 1u), nullptr) != 0;
}

void Win32Platform::stopTimer(TimerId id) {
    bool& running = timersRunning_[static_cast<int>(id)];
    if (running && mainHwnd()) KillTimer(mainHwnd(), timerIdOf(id));
    running = false;
}

void Win32Platform::timerChanged(const TimerControl& timer) {
    // Only a change from off to on (re)starts a timer; setting it on again while it runs changes nothing.
    if (timer.enabled())
        startTimer(timer.id(), timer.interval());
    else
        stopTimer(timer.id());
}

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
        if (HWND about = aboutHwnd(); about && focus && IsChild(about, focus)) {
            SendMessageW(about, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return true;
        }
    }
    // Esc and the access keys of the About dialog.
    if (HWND about = aboutHwnd(); about && IsDialogMessageW(about, &msg)) return true;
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

// ---------------------------------------------------------------- window procedures

LRESULT CALLBACK Win32Platform::formProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Widget* w = userData<Widget>(hwnd, msg, lp);
    if (!w) return DefWindowProcW(hwnd, msg, wp, lp);
    if (msg == WM_NCCREATE) w->hwnd = hwnd;
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        w->hwnd = nullptr;
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
    return w->owner->onFormMessage(*w, msg, wp, lp);
}

LRESULT CALLBACK Win32Platform::labelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Widget* w = userData<Widget>(hwnd, msg, lp);
    if (!w) return DefWindowProcW(hwnd, msg, wp, lp);
    if (msg == WM_NCCREATE) w->hwnd = hwnd;
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        w->hwnd = nullptr;
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
    return w->owner->onLabelMessage(*w, msg, wp, lp);
}

LRESULT CALLBACK Win32Platform::panelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Widget* w = userData<Widget>(hwnd, msg, lp);
    if (!w) return DefWindowProcW(hwnd, msg, wp, lp);
    if (msg == WM_NCCREATE) w->hwnd = hwnd;
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        w->hwnd = nullptr;
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
    return w->owner->onPanelMessage(*w, msg, wp, lp);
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
            const bool outer = ticking_;
            ticking_ = true;
            ++tick_;
            events::timerTick(*form1_, static_cast<TimerId>(wp - 1));
            ticking_ = outer;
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
            events::unload(*form1_); // closing is never refused; the store is saved now
            endProcess();
        }
        return TRUE;
    case WM_ENDSESSION:
        if (main && wp && form1_) {
            events::unload(*form1_);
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
        redrawLabelNow(w);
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
        drawLabel(w, dc);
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
        if (w.kind == ControlKind::Picture && iconPicture_)
            DrawIconEx(dc, 0, 0, iconPicture_, kPictureIconSize, kPictureIconSize, 0, nullptr, DI_NORMAL);
        BitBlt(target, 0, 0, r.right, r.bottom, dc, 0, 0, SRCCOPY);
    }
    EndPaint(w.hwnd, &ps);
}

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
    POINT p{};
    GetCursorPos(&p);
    // With the program in the foreground the menu closes when the user clicks anywhere else.
    if (HWND main = mainHwnd()) SetForegroundWindow(main);
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(
        trayMenu_, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, p.x, p.y, 0, owner, nullptr));
    PostMessageW(owner, WM_NULL, 0, 0);
    return chosen == kExitCommand ? TrayMenuChoice::Exit : TrayMenuChoice::Dismissed;
}

} // namespace kx::win32
