// The smallest honest Win32 window program, built exactly like kestrix.exe (i686 MinGW-w64, static): the
// baseline of the whole-program benchmark under Wine. One top-level window, a message loop, nothing else.
// Built with KX_MINIMAL_STYLED (and kestrix.exe's manifest linked in), it also has what every start of
// kestrix.exe must have before its panel shows: the common controls 6 with a button and an edit box, and a
// translucent window. The difference between the two is what those alone cost a start.
#include <windows.h>
#ifdef KX_MINIMAL_STYLED
#include <commctrl.h>
#endif

namespace {
LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}
} // namespace

int WINAPI wWinMain(HINSTANCE inst, HINSTANCE, PWSTR, int show) {
#ifdef KX_MINIMAL_STYLED
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const wchar_t* title = L"MinimalStyled";
#else
    const wchar_t* title = L"Minimal";
#endif
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = inst;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = L"KxMinimal";
    RegisterClassW(&wc);
    HWND h = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, title, WS_POPUP, 865, 0, 295, 216, nullptr,
                             nullptr, inst, nullptr);
#ifdef KX_MINIMAL_STYLED
    CreateWindowExW(0, L"BUTTON", L"Stop", WS_CHILD | WS_VISIBLE, 10, 10, 80, 30, h, nullptr, inst, nullptr);
    CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"50", WS_CHILD | WS_VISIBLE, 10, 50, 80, 30, h, nullptr, inst,
                    nullptr);
    SetWindowLongW(h, GWL_EXSTYLE, WS_EX_LAYERED | WS_EX_TOPMOST);
    SetLayeredWindowAttributes(h, 0, 230, LWA_ALPHA);
#endif
    ShowWindow(h, show);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return static_cast<int>(m.wParam);
}
