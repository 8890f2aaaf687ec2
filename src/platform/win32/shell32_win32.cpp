/*
 * Wraps four shell32.dll functions: each call looks its function up by name through libraryEntry
 * and calls it only when the lookup yields one. A nonzero BOOL becomes true, while the HRESULT and
 * SHFileOperationW results pass through unchanged.
 */
#include "platform/win32/shell32_win32.h"

#include "platform/win32/library_entry_win32.h"

#include <shlobj.h>

namespace kx::win32::shell32 {
namespace {

template <class Fn> Fn entry(const char* name) {
    return libraryEntry<Fn>(L"shell32.dll", name);
}

} // namespace

bool notifyIcon(DWORD message, NOTIFYICONDATAW* data) {
    const auto fn = entry<decltype(&::Shell_NotifyIconW)>("Shell_NotifyIconW");
    return fn && fn(message, data) != 0;
}

bool executeEx(SHELLEXECUTEINFOW* info) {
    const auto fn = entry<decltype(&::ShellExecuteExW)>("ShellExecuteExW");
    return fn && fn(info) != 0;
}

HRESULT folderPath(int csidl, wchar_t (&path)[MAX_PATH + 1]) {
    const auto fn = entry<decltype(&::SHGetFolderPathW)>("SHGetFolderPathW");
    return fn ? fn(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path) : E_FAIL;
}

int fileOperation(SHFILEOPSTRUCTW* operation) {
    const auto fn = entry<decltype(&::SHFileOperationW)>("SHFileOperationW");
    // ERROR_PROC_NOT_FOUND is nonzero, so a caller that tests for 0 counts a missing function as a
    // failed operation.
    return fn ? fn(operation) : ERROR_PROC_NOT_FOUND;
}

} // namespace kx::win32::shell32
