// Clock, desktop, message boxes, files, shell and registry on the Win32 API.
#include "platform/win32/text_win32.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_shared.h"

#include <shellapi.h>
#include <shlobj.h>
#include <windows.h>

#include <algorithm>

namespace kx::win32 {
namespace {

// A folder path without trailing backslashes (a drive root keeps its one).
std::wstring withoutTrailingSlashes(std::wstring p) {
    while (p.size() > 1 && (p.back() == L'\\' || p.back() == L'/') && !(p.size() == 3 && p[1] == L':'))
        p.pop_back();
    return p;
}

std::wstring folderPath(std::string_view path) {
    return withoutTrailingSlashes(widen(path));
}

class Handle {
  public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() {
        if (valid()) CloseHandle(h_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
    HANDLE get() const { return h_; }
    bool close() {
        const bool ok = CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

  private:
    HANDLE h_;
};

// Enumeration callback: adds the window's title, as the window manager keeps it, to a list (an empty one for
// a window without a title). Like FindWindowW it never sends the window a message, so a hung window cannot
// block the caller.
BOOL CALLBACK collectTitle(HWND hwnd, LPARAM list) {
    std::wstring title(64, L'\0');
    for (;;) {
        const int n = InternalGetWindowText(hwnd, title.data(), static_cast<int>(title.size()));
        if (n < static_cast<int>(title.size()) - 1) {
            title.resize(static_cast<std::size_t>(std::max(n, 0)));
            break;
        }
        title.resize(title.size() * 2); // it may have been cut off
    }
    reinterpret_cast<std::vector<std::wstring>*>(list)->push_back(std::move(title));
    return TRUE;
}

} // namespace

// ---------------------------------------------------------------- clock

LocalTime Win32Platform::now() {
    SYSTEMTIME t{};
    GetLocalTime(&t);
    return LocalTime{t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
}

// ---------------------------------------------------------------- desktop

CursorPos Win32Platform::cursorPos() {
    POINT p{};
    if (!GetCursorPos(&p)) return {};
    return CursorPos{p.x, p.y};
}

WindowHandle Win32Platform::foregroundWindow() {
    return fromHwnd(GetForegroundWindow());
}

void Win32Platform::setForegroundWindow(WindowHandle window) {
    bringToFront(toHwnd(window));
}

void Win32Platform::bringToFront(HWND hwnd) {
    if (hwnd && IsWindow(hwnd)) SetForegroundWindow(hwnd); // the result is not examined
}

bool Win32Platform::keyDown(VirtualKey key) {
    return (GetAsyncKeyState(static_cast<int>(key)) & 0x8000) != 0; // the top bit: down at this moment
}

void Win32Platform::releaseCapture() {
    ReleaseCapture();
}

// What FindWindowW(nullptr, title) finds: a top-level window whose whole title equals the one asked for,
// letters compared without case. Within one timer tick the titles are read in one pass, so that looking for
// two titles in one tick costs one walk over the windows rather than two.
bool Win32Platform::topLevelWindowTitled(std::string_view title) {
    if (!ticking_ || titlesTick_ != tick_) {
        topLevelTitles_.clear();
        // The windows FindWindowW walks (EnumWindows would also ask the window manager whether each still
        // exists).
        EnumDesktopWindows(nullptr, collectTitle, reinterpret_cast<LPARAM>(&topLevelTitles_));
        titlesTick_ = tick_;
    }
    const std::wstring wanted = widen(title);
    return std::any_of(topLevelTitles_.begin(), topLevelTitles_.end(), [&](const std::wstring& t) {
        return CompareStringOrdinal(t.data(), static_cast<int>(t.size()), wanted.data(),
                                    static_cast<int>(wanted.size()), TRUE) == CSTR_EQUAL;
    });
}

double Win32Platform::screenWidthTwips() {
    return GetSystemMetrics(SM_CXSCREEN) * twipsPerPixelX();
}
// Square pixels: one factor across and down, from the monitor's DPI.
double Win32Platform::twipsPerPixelX() {
    return twipsPerPixel();
}
double Win32Platform::twipsPerPixelY() {
    return twipsPerPixel();
}

// ---------------------------------------------------------------- dialogs

int Win32Platform::messageBox(std::string_view text, MessageButtons buttons, MessageIcon icon) {
    UINT flags = buttons == MessageButtons::YesNo ? MB_YESNO : MB_OK;
    if (icon == MessageIcon::Exclamation) flags |= MB_ICONEXCLAMATION;
    const std::wstring caption = widen(kAppTitle);
    // The box runs its own loop; WM_TIMER of the main window keeps arriving there.
    // Owned by the main window; a box raised from the active About dialog belongs to that dialog instead.
    const HWND dialog = dialogHwnd();
    const HWND owner = dialog && GetActiveWindow() == dialog ? dialog : mainHwnd();
    return MessageBoxW(owner, widen(text).c_str(), caption.c_str(), flags);
}

// ---------------------------------------------------------------- files

bool Win32Platform::plainFileExists(std::string_view path) {
    const DWORD a = GetFileAttributesW(widen(path).c_str());
    if (a == INVALID_FILE_ATTRIBUTES) return false;
    return (a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

std::optional<std::string> Win32Platform::readText(std::string_view path, std::size_t maxBytes) {
    Handle file(CreateFileW(widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return std::nullopt;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0 ||
        static_cast<unsigned long long>(size.QuadPart) > maxBytes)
        return std::nullopt;
    // Read to the end, but never past maxBytes: the file may grow while it is read.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char chunk[4096];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr)) return std::nullopt;
        if (got == 0) break;
        bytes.append(chunk, got);
        if (bytes.size() > maxBytes) return std::nullopt;
    }
    return fromCodePage(bytes, kCodePageGbk);
}

bool Win32Platform::fileExists(std::string_view path) {
    const DWORD a = GetFileAttributesW(widen(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32Platform::folderExists(std::string_view path) {
    const DWORD a = GetFileAttributesW(folderPath(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

namespace {

// A hidden, system or read-only file refuses to be overwritten or replaced; make it a plain file first.
void makePlainFile(const std::wstring& path) {
    const DWORD a = GetFileAttributesW(path.c_str());
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
        (a & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY)))
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

bool writeAll(HANDLE file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD wrote = 0;
        if (!WriteFile(file, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &wrote, nullptr) ||
            wrote == 0)
            return false;
        done += wrote;
    }
    return true;
}

} // namespace

bool Win32Platform::writeTextFlushed(std::string_view path, std::string_view text) {
    const std::wstring target = widen(path);
    if (target.empty()) return false;
    makePlainFile(target);
    Handle file(CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr));
    if (!file.valid()) return false;
    bool ok = writeAll(file.get(), toCodePage(text, kCodePageGbk));
    ok = ok && FlushFileBuffers(file.get());
    return file.close() && ok;
}

bool Win32Platform::replaceFile(std::string_view from, std::string_view to) {
    const std::wstring source = widen(from), target = widen(to);
    if (source.empty() || target.empty()) return false;
    makePlainFile(target);
    return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) !=
           0;
}

bool Win32Platform::deleteFile(std::string_view path) {
    const std::wstring target = widen(path);
    if (!fileExists(path)) return true;
    makePlainFile(target);
    return DeleteFileW(target.c_str()) != 0;
}

bool Win32Platform::setFolderNormal(std::string_view path) {
    return SetFileAttributesW(folderPath(path).c_str(), FILE_ATTRIBUTE_NORMAL) != 0;
}

bool Win32Platform::setFolderHidden(std::string_view path) {
    return SetFileAttributesW(folderPath(path).c_str(), FILE_ATTRIBUTE_HIDDEN) != 0;
}

bool Win32Platform::createFolder(std::string_view path) {
    return CreateDirectoryW(folderPath(path).c_str(), nullptr) != 0;
}

bool Win32Platform::removeEmptyFolder(std::string_view path) {
    RemoveDirectoryW(folderPath(path).c_str()); // refuses a folder that holds anything
    return !folderExists(path);
}

// ---------------------------------------------------------------- shell

std::int32_t Win32Platform::driveType(std::string_view root) {
    std::wstring r = widen(root);
    if (r.empty()) return DRIVE_UNKNOWN;
    if (r.back() != L'\\') r += L'\\';
    return static_cast<std::int32_t>(GetDriveTypeW(r.c_str()));
}

std::string Win32Platform::profileFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, SHGFP_TYPE_CURRENT, buffer))) return {};
    return narrow(withoutTrailingSlashes(buffer));
}

std::string Win32Platform::programFolder() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        if (n < buffer.size()) {
            buffer.resize(n);
            break;
        }
        if (buffer.size() >= 32768) return {};
        buffer.resize(buffer.size() * 2);
    }
    const auto cut = buffer.find_last_of(L"\\/");
    if (cut == std::wstring::npos) return {};
    buffer.resize(cut == 2 && buffer[1] == L':' ? 2 : cut); // "C:" for a program in a drive's root
    return narrow(buffer);
}

bool Win32Platform::anotherInstanceRunning() {
    if (!instanceChecked_) {
        instanceChecked_ = true;
        // The mutex stays open until the process ends; a second start finds it.
        instanceMutex_ = CreateMutexW(nullptr, FALSE, L"Kestrix.SingleInstance.5E0C2F4B");
        otherInstance_ = instanceMutex_ != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
    }
    return otherInstance_;
}

// ShellExecuteEx may hand the start to a shell extension, which needs COM on this thread. Only the About
// dialog's system-information button starts a program this way, so ole32 (and the COM apartment with its
// hidden window) is loaded on that first click rather than with the process.
void Win32Platform::initComOnce() {
    if (comInitialised_) return;
    comInitialised_ = true;
    using CoInitializeExFn = HRESULT(WINAPI*)(void*, DWORD);
    if (HMODULE ole32 = LoadLibraryW(L"ole32.dll"))
        if (auto init = reinterpret_cast<CoInitializeExFn>(
                reinterpret_cast<void*>(GetProcAddress(ole32, "CoInitializeEx"))))
            init(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
}

bool Win32Platform::startProgram(std::string_view path) {
    initComOnce();
    const std::wstring file = widen(path);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.hwnd = mainHwnd();
    info.lpVerb = L"open";
    info.lpFile = file.c_str();
    info.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&info) != 0;
}

void Win32Platform::runCommandLine(std::string_view commandLine) {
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

void Win32Platform::endProcess() {
    ExitProcess(0);
}

// ---------------------------------------------------------------- registry

// Read rights only (KEY_READ): write rights under HKEY_LOCAL_MACHINE are refused to every standard user,
// and a classroom account is one.
std::uintptr_t Win32Platform::openKey(RegistryRoot root, std::string_view keyName) {
    if (root != RegistryRoot::LocalMachine) return 0;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, widen(keyName).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return 0;
    return reinterpret_cast<std::uintptr_t>(key);
}

std::optional<RegistryValue> Win32Platform::queryValue(std::uintptr_t key, std::string_view valueName) {
    if (key == 0) return std::nullopt;
    StoredRegistryValue stored;
    stored.bytes.resize(kRegistryValueMaxBytes);
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(stored.bytes.size());
    const LONG result = RegQueryValueExW(reinterpret_cast<HKEY>(key), widen(valueName).c_str(), nullptr,
                                         &type, stored.bytes.data(), &size);
    if (result != ERROR_SUCCESS) return std::nullopt; // missing, or longer than one read takes
    stored.type = type;
    stored.bytes.resize(size);
    return decodeRegistryValue(stored);
}

void Win32Platform::closeKey(std::uintptr_t key) {
    if (key) RegCloseKey(reinterpret_cast<HKEY>(key));
}

} // namespace kx::win32
