#include "platform/win32/shell_win32.h"

#include "platform/win32/files_win32.h"
#include "platform/win32/library_entry_win32.h"
#include "platform/win32/shell32_win32.h"
#include "platform/win32/text_win32.h"

#include <shlobj.h>

namespace kx::win32 {

Win32Shell::~Win32Shell() {
    if (instanceMutex_) CloseHandle(instanceMutex_);
}

DriveType Win32Shell::driveType(std::string_view root) {
    std::wstring r = widen(root);
    if (r.empty()) return DriveType::Unknown;
    if (r.back() != L'\\') r += L'\\';
    switch (GetDriveTypeW(r.c_str())) {
    case DRIVE_NO_ROOT_DIR: return DriveType::NoRootDir;
    case DRIVE_REMOVABLE: return DriveType::Removable;
    case DRIVE_FIXED: return DriveType::Fixed;
    case DRIVE_REMOTE: return DriveType::Remote;
    case DRIVE_CDROM: return DriveType::CdRom;
    case DRIVE_RAMDISK: return DriveType::RamDisk;
    default: return DriveType::Unknown;
    }
}

// Windows names the profile folder in the environment of every session it starts; the shell is asked only
// when the environment does not say (asking it first would load shell32 before the panel shows).
std::string Win32Shell::profileFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD n = GetEnvironmentVariableW(L"USERPROFILE", buffer, static_cast<DWORD>(std::size(buffer)));
    if (n > 0 && n < std::size(buffer)) return narrow(withoutTrailingSlashes(buffer));
    buffer[0] = L'\0';
    if (FAILED(shell32::folderPath(CSIDL_PROFILE, buffer))) return {};
    return narrow(withoutTrailingSlashes(buffer));
}

namespace {

// The program's file, its full path; empty when Windows does not say.
std::wstring moduleFileName() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        if (n < buffer.size()) {
            buffer.resize(n);
            return buffer;
        }
        if (buffer.size() >= 32768) return {};
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

std::string Win32Shell::programPath() {
    return narrow(moduleFileName());
}

// GetTempPathW may give the folder in short names ("ADMINI~1"), as %TEMP% holds it; the program's path comes
// in long names, and the two are compared.
std::string Win32Shell::tempFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD n = GetTempPathW(static_cast<DWORD>(std::size(buffer)), buffer);
    if (n == 0 || n >= std::size(buffer)) return {};
    std::wstring longName(32768, L'\0');
    const DWORD m = GetLongPathNameW(buffer, longName.data(), static_cast<DWORD>(longName.size()));
    if (m > 0 && m < longName.size()) return narrow(withoutTrailingSlashes(longName.substr(0, m)));
    return narrow(withoutTrailingSlashes(buffer));
}

std::string Win32Shell::programFolder() {
    std::wstring buffer = moduleFileName();
    if (buffer.empty()) return {};
    const auto cut = buffer.find_last_of(L"\\/");
    if (cut == std::wstring::npos) return {};
    buffer.resize(cut == 2 && buffer[1] == L':' ? 2 : cut); // "C:" for a program in a drive's root
    return narrow(buffer);
}

bool Win32Shell::anotherInstanceRunning() {
    if (!instanceChecked_) {
        instanceChecked_ = true;
        // The mutex stays open until the process ends; a second start finds it.
        instanceMutex_ = CreateMutexW(nullptr, FALSE, L"Kestrix.SingleInstance.5E0C2F4B");
        otherInstance_ = instanceMutex_ != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
    }
    return otherInstance_;
}

// ShellExecuteEx may hand the start to a shell extension, which needs COM on this thread. Only a teacher's
// click starts a program or opens a file this way, so ole32 (and the COM apartment with its hidden window)
// is loaded on that first click rather than with the process.
void Win32Shell::initComOnce() {
    if (comInitialised_) return;
    comInitialised_ = true;
    using CoInitializeExFn = HRESULT(WINAPI*)(void*, DWORD);
    if (auto init = libraryEntry<CoInitializeExFn>(L"ole32.dll", "CoInitializeEx"))
        init(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
}

// The shell's "open" verb, as a double click in Explorer: a program starts, a document opens in the program
// associated with its type, a folder in Explorer. No dialog of the shell's: what cannot be opened is false.
bool Win32Shell::shellOpen(std::string_view path) {
    initComOnce();
    const std::wstring file = widen(path);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.hwnd = table_.mainHwnd();
    info.lpVerb = L"open";
    info.lpFile = file.c_str();
    info.nShow = SW_SHOWNORMAL;
    return shell32::executeEx(&info);
}

bool Win32Shell::startProgram(std::string_view path) {
    return shellOpen(path);
}

bool Win32Shell::openWithDefaultProgram(std::string_view path) {
    return shellOpen(path);
}

// The shell's delete with undo puts the folder in the Recycle Bin of its drive. A drive without one (a USB
// stick, a network share) would have the folder deleted outright without a word, so only a fixed drive is
// asked; the nuke warning stops a delete that the shell finds it cannot recycle after all.
bool Win32Shell::moveToRecycleBin(std::string_view folder) {
    std::wstring path = withoutTrailingSlashes(widen(folder));
    if (path.size() < 3 || path[1] != L':' || path[2] != L'\\') return false;
    if (driveType(narrow(path.substr(0, 3))) != DriveType::Fixed) return false;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return false;
    path.push_back(L'\0'); // the list of paths ends with a second NUL
    SHFILEOPSTRUCTW operation{};
    operation.hwnd = table_.mainHwnd();
    operation.wFunc = FO_DELETE;
    operation.pFrom = path.c_str();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI | FOF_WANTNUKEWARNING;
    const int result = shell32::fileOperation(&operation);
    const bool gone = GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES;
    return result == 0 && !operation.fAnyOperationsAborted && gone;
}

void Win32Shell::runCommandLine(std::string_view commandLine) {
    std::wstring line = widen(commandLine);
    if (line.empty()) return;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

void Win32Shell::endProcess() {
    ExitProcess(0);
}

} // namespace kx::win32
