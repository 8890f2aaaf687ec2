// Test-only tool: asks the window of the given class (default "KestrixPanel") to close, as Windows does when
// a user logs off or a task manager ends a program gracefully. Exit code 1 when there is no such window.
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    const wchar_t* cls = argc > 1 ? argv[1] : L"KestrixPanel";
    HWND h = FindWindowW(cls, nullptr);
    if (!h) return 1;
    return PostMessageW(h, WM_CLOSE, 0, 0) ? 0 : 2;
}
