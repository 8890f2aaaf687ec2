// Test-only tool for the monitors as Windows programs see them.
//   kxdisplays list    one line per monitor: "<device> <left> <top> <right> <bottom> primary|other"
//   kxdisplays reread  makes Wine read the displays again (it does not notice a change of the X monitors by
//                      itself) and send WM_DISPLAYCHANGE to every top-level window, as Windows does when a
//                      projector is plugged in or out
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

BOOL CALLBACK printMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM) {
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info)) return TRUE;
    const RECT& r = info.rcMonitor;
    std::wprintf(L"%ls %ld %ld %ld %ld %ls\n", info.szDevice, r.left, r.top, r.right, r.bottom,
                 (info.dwFlags & MONITORINFOF_PRIMARY) ? L"primary" : L"other");
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc > 1 && std::wcscmp(argv[1], L"reread") == 0)
        return ChangeDisplaySettingsExW(nullptr, nullptr, nullptr, 0, nullptr) == DISP_CHANGE_SUCCESSFUL ? 0
                                                                                                         : 1;
    if (argc > 1 && std::wcscmp(argv[1], L"list") == 0)
        return EnumDisplayMonitors(nullptr, nullptr, printMonitor, 0) ? 0 : 1;
    std::fputs("usage: kxdisplays list|reread\n", stderr);
    return 2;
}
