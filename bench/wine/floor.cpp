// The floor of the whole-program benchmark under Wine: what kestrix.exe's window and timers cost by
// themselves, with nothing done on any tick. The same panel (a borderless pop-up of 295 x 216 pixels at the
// top edge, owned by a hidden window so it stays out of the taskbar, topmost, layered and translucent) and
// the same nine timers, taken from the program's own table (form/form1_timers.h): those that run from the
// start (the digits, the cursor poll, the top pin, the clock, the eject guard) are set; those that start
// stopped (the roll-down and roll-up steps, the clicker poll, the one never used) are not, as a stopped timer
// costs nothing. Every handler is empty; only a click stops the digits' timer, as Stop does. Built exactly
// like minimal.cpp and kestrix.exe (i686 MinGW-w64, static, -Os, stripped).
//
// Built with -DKX_FLOOR_WORK it is the floor with the work ("FloorWork"): on top of the same timers, what any
// program built to this design must do on them, each in the simplest Win32 way: the digits' tick draws a new
// number into a label of the big number's size and place, shown at most once per 1/60 s (the label's DC, one
// opaque ExtTextOutW); the cursor poll's tick reads the cursor (GetCursorPos); the eject guard's reads the
// title of every top-level window (EnumDesktopWindows, InternalGetWindowText), as looking for a window by its
// title does. That is what this work costs under Wine when done plainly, whatever program does it.
#include "form/form1_timers.h"

#include <windows.h>

#include <cstdlib>

namespace {

using kx::TimerId;

// A timer's id on the window, as kestrix.exe numbers them.
constexpr UINT_PTR timerId(TimerId id) {
    return 1 + static_cast<UINT_PTR>(id);
}

#ifdef KX_FLOOR_WORK
constexpr wchar_t kTitle[] = L"FloorWork";
constexpr int kFramesPerSecond = 60;
HWND digits;      // the label the number is drawn into
HFONT digitsFont; // 110 pt bold, as the big number
long long shownFrame = -1;

long long frameNow() {
    LARGE_INTEGER now{}, frequency{};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return now.QuadPart * kFramesPerSecond / frequency.QuadPart;
}

void drawNumber() {
    const long long frame = frameNow();
    const int n = std::rand() % 60 + 1; // drawn at every tick, shown at most once a frame
    if (frame == shownFrame) return;
    shownFrame = frame;
    const wchar_t text[] = {static_cast<wchar_t>(L'0' + n / 10), static_cast<wchar_t>(L'0' + n % 10)};
    RECT r{};
    GetClientRect(digits, &r);
    const HDC dc = GetDC(digits);
    const HGDIOBJ old = SelectObject(dc, digitsFont);
    SetBkColor(dc, RGB(0xC0, 0xFF, 0xFF));
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &r, text, 2, nullptr);
    SelectObject(dc, old);
    ReleaseDC(digits, dc);
}

void createDigits(HWND panel, HINSTANCE inst) {
    digits = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 8, 64, 161, 129, panel, nullptr, inst,
                             nullptr);
    const HDC screen = GetDC(nullptr);
    const int height = -MulDiv(110, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    digitsFont =
        CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"SimHei");
}

void readCursor() {
    POINT p{};
    GetCursorPos(&p);
}

BOOL CALLBACK readTitle(HWND hwnd, LPARAM) {
    wchar_t title[64];
    InternalGetWindowText(hwnd, title, 64);
    return TRUE;
}

void readTitles() {
    EnumDesktopWindows(nullptr, readTitle, 0);
}
#else
constexpr wchar_t kTitle[] = L"Floor";
#endif

LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_TIMER:
#ifdef KX_FLOOR_WORK
        if (wp == timerId(TimerId::Timer1)) drawNumber();
        if (wp == timerId(TimerId::Timer)) readCursor();
        if (wp == timerId(TimerId::usbtimer)) readTitles();
#endif
        return 0; // every other handler is empty
    case WM_LBUTTONDOWN:
        // A click is the Stop button: as in kestrix.exe, the digits' timer stops and the other four run on,
        // so that the stopped panel is compared with a floor that is stopped too.
        KillTimer(h, timerId(TimerId::Timer1));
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
    HWND h = CreateWindowExW(0, wc.lpszClassName, kTitle, WS_POPUP | WS_CLIPCHILDREN, 865, 0, 295, 216, owner,
                             nullptr, inst, nullptr);
    SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowLongW(h, GWL_EXSTYLE, WS_EX_LAYERED | (GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_TOPMOST));
    SetLayeredWindowAttributes(h, 0, 150, LWA_ALPHA);
#ifdef KX_FLOOR_WORK
    createDigits(h, inst);
#endif
    for (const kx::layout::TimerDesign& t : kx::layout::kTimers)
        if (t.enabled) SetTimer(h, timerId(t.id), t.interval, nullptr);
    ShowWindow(h, SW_SHOW);
    SetForegroundWindow(h);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return static_cast<int>(m.wParam);
}
