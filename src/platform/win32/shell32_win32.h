// shell32.dll on first use. The program needs it for the tray icon, the shell's "open" and (rarely) the
// profile folder, all after the panel is shown; loaded with the process, it and the libraries it brings
// would hold back the first frame (under Wine by several milliseconds).
#pragma once

#include <windows.h>

#include <shellapi.h>

namespace kx::win32::shell32 {

// Each is false, or E_FAIL, when shell32.dll or the call cannot be had.
bool notifyIcon(DWORD message, NOTIFYICONDATAW* data);
bool executeEx(SHELLEXECUTEINFOW* info);
HRESULT folderPath(int csidl, wchar_t (&path)[MAX_PATH + 1]);
// SHFileOperationW; its result, or a failure of its own when shell32 cannot be had.
int fileOperation(SHFILEOPSTRUCTW* operation);

} // namespace kx::win32::shell32
