// What the parts of the Win32 backend share: window classes and private messages, control and timer ids,
// small helpers.
#pragma once

#include "platform/controls.h"
#include "platform/platform.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace kx::win32 {

// Private messages of the main window.
constexpr UINT kTrayCallbackMessage = WM_APP + 1;
constexpr UINT kPageLoadedMessage = WM_APP + 2;
constexpr UINT kDpiCheckMessage = WM_APP + 3; // after a WM_DPICHANGED: is the panel laid out for its DPI?
constexpr UINT kMoveCheckMessage =
    WM_APP + 4; // after a WM_WINDOWPOSCHANGED: is the panel where the program put it?
// A top-level window of another program appeared or took the focus: wParam, in how many ms to read the
// titles.
constexpr UINT kWindowAppearedMessage = WM_APP + 5;
// The property that marks the program's own window asked to the foreground while it was hidden, until its
// show activates it.
inline constexpr wchar_t kForegroundWhenShownProp[] = L"KestrixForegroundWhenShown";

// Window classes; tests tell the main window from message boxes (both titled "Kestrix") by its class.
inline constexpr wchar_t kMainWindowClass[] = L"KestrixPanel";
inline constexpr wchar_t kMainWindowTitle[] = L"Kestrix";
inline constexpr wchar_t kAboutClass[] = L"KestrixAbout";
inline constexpr wchar_t kLabelClass[] = L"KestrixLabel";
inline constexpr wchar_t kBackdropClass[] =
    L"KestrixBackdrop"; // the panel Picture1 and the About picture box
inline constexpr wchar_t kHelperClass[] = L"KestrixForm2";
inline constexpr int kControlIdBase = 1000;
inline constexpr WORD kProgramIconResource = 1;
inline constexpr UINT kTrayIconId = 1;
inline constexpr int kPictureIconSize = 128;

// The window font is not set anywhere; controls without a font of their own use this one.
inline const Font kDefaultFont{"宋体", 9, false, false};

inline int controlIdOf(ControlId id) {
    return kControlIdBase + static_cast<int>(id);
}

inline UINT_PTR timerIdOf(TimerId id) {
    return 1 + static_cast<UINT_PTR>(id);
}

inline bool isForm(ControlKind k) {
    return k == ControlKind::Form || k == ControlKind::DialogForm;
}

inline bool takesFocus(ControlKind k) {
    return k == ControlKind::Button || k == ControlKind::CheckBox || k == ControlKind::TextBox;
}

inline HWND toHwnd(WindowHandle handle) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle));
}

inline WindowHandle fromHwnd(HWND hwnd) {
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

template <class T> inline T* userData(HWND hwnd, UINT msg, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* p = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(p));
        return p;
    }
    return reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

inline std::wstring windowText(HWND hwnd) {
    const int n = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<std::size_t>(std::max(n, 0)) + 1, L'\0');
    const int got = GetWindowTextW(hwnd, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(std::max(got, 0)));
    return text;
}

// A caption without anything DrawTextW lays out (line breaks, tabs, spaces to wrap at, '&' prefixes, East
// Asian text it may wrap between characters): letters, digits, ':' and '.'.
inline bool oneLineOnly(const std::wstring& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t c) {
        return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') ||
               c == L':' || c == L'.';
    });
}

} // namespace kx::win32
