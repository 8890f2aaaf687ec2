// The floor of the whole-program benchmark under Wine: what kestrix.exe's window and timers cost by
// themselves, with nothing done on any tick. The same panel (a borderless pop-up of 295 x 216 pixels at the
// top edge, owned by a hidden window so it stays out of the taskbar, topmost, layered and translucent) and
// the same nine timers at the same intervals: the five that run from the start (3 ms digits, 100 ms cursor
// poll, 30 ms top pin, 100 ms clock, 350 ms eject guard) are set; the four that start stopped (1 ms roll-down
// and roll-up, 25 ms clicker poll, 1000 ms never used) are not, as a stopped timer costs nothing. Every
// handler is empty; only a click stops the 3 ms timer, as Stop does. Built exactly like minimal.cpp and
// kestrix.exe (i686 MinGW-w64, static, -Os, stripped).
#include <windows.h>

namespace {

// Timer ids and intervals in the order of kestrix.exe's timers; those not running are created stopped.
struct TimerSpec {
    UINT_PTR id;
    UINT interval;
    bool running;
};
constexpr TimerSpec kTimers[] = {
    {1, 3, true},   {2, 100, true}, {3, 1, false},    {4, 1, false},  {5, 30, true},
    {6, 100, true}, {7, 25, false}, {8, 1000, false}, {9, 350, true},
};

LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_TIMER: return 0; // every handler is empty
    case WM_LBUTTONDOWN:
        // A click is the Stop button: as in kestrix.exe, the digits' timer stops and the other four run on,
        // so that the stopped panel is compared with a floor that is stopped too.
        KillTimer(h, 1);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(h, msg, wp, lp);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE inst, HINSTANCE, PWSTR, int) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = inst;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = CreateSolidBrush(RGB(0xC0, 0xFF, 0xFF)); // the panel's light cyan
    wc.lpszClassName = L"KxFloor";
    RegisterClassW(&wc);
    // The hidden owner, as kestrix.exe's: its panel never shows in the taskbar.
    HWND owner = CreateWindowExW(0, wc.lpszClassName, L"FloorOwner", WS_OVERLAPPED, 0, 0, 0, 0, nullptr,
                                 nullptr, inst, nullptr);
    HWND h = CreateWindowExW(0, wc.lpszClassName, L"Floor", WS_POPUP | WS_CLIPCHILDREN, 865, 0, 295, 216,
                             owner, nullptr, inst, nullptr);
    SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowLongW(h, GWL_EXSTYLE, WS_EX_LAYERED | (GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_TOPMOST));
    SetLayeredWindowAttributes(h, 0, 150, LWA_ALPHA);
    for (const TimerSpec& t : kTimers)
        if (t.running) SetTimer(h, t.id, t.interval, nullptr);
    ShowWindow(h, SW_SHOW);
    SetForegroundWindow(h);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return static_cast<int>(m.wParam);
}
