// Test-only tool: opens a plain visible window with the title given as the first argument, the way the
// system's eject-failure dialog appears, and keeps it open until it is closed or the optional second
// argument (seconds, default 120) runs out.
#include <windows.h>

#include <cwchar>

namespace {
LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    if (msg == WM_TIMER) {
        DestroyWindow(h);
        return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}
} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    int seconds = argc > 2 ? _wtoi(argv[2]) : 120;
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = L"KxTitleWindow";
    RegisterClassW(&wc);
    HWND h = CreateWindowExW(0, wc.lpszClassName, argv[1], WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 300, 400,
                             150, nullptr, nullptr, wc.hInstance, nullptr);
    if (!h) return 1;
    SetTimer(h, 1, static_cast<UINT>(seconds) * 1000u, nullptr);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return 0;
}
