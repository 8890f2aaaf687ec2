// Test-only stand-in for a program another program starts (the system information tool): appends one line
// with its own command line to the file named by the environment variable KX_DUMMY_LOG (default
// C:\kxdummy.log) and ends.
#include <windows.h>

#include <string>

int wmain() {
    wchar_t path[MAX_PATH] = L"C:\\kxdummy.log";
    GetEnvironmentVariableW(L"KX_DUMMY_LOG", path, MAX_PATH);
    HANDLE f = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return 1;
    std::wstring line = std::wstring(L"started ") + GetCommandLineW() + L"\r\n";
    int n = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), nullptr, 0, nullptr,
                                nullptr);
    std::string bytes(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), bytes.data(), n, nullptr,
                        nullptr);
    DWORD w = 0;
    WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &w, nullptr);
    CloseHandle(f);
    return 0;
}
