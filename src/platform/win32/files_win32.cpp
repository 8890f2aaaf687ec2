#include "platform/win32/files_win32.h"

#include "platform/win32/text_win32.h"

#include <windows.h>

namespace kx::win32 {
namespace {

// A handle the files part opened, closed by its own function when it goes: a file (CloseHandle) or a search
// of a folder (FindClose). Either kind fails as INVALID_HANDLE_VALUE.
template <BOOL(WINAPI* Close)(HANDLE)> class Owned {
  public:
    explicit Owned(HANDLE h) : h_(h) {}
    ~Owned() {
        if (valid()) Close(h_);
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
    HANDLE get() const { return h_; }
    bool close() {
        const bool ok = Close(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

  private:
    HANDLE h_;
};
using Handle = Owned<CloseHandle>;
using Search = Owned<FindClose>;

std::wstring folderPath(std::string_view path) {
    return withoutTrailingSlashes(widen(path));
}

} // namespace

// A folder path without trailing backslashes (a drive root keeps its one).
std::wstring withoutTrailingSlashes(std::wstring p) {
    while (p.size() > 1 && (p.back() == L'\\' || p.back() == L'/') && !(p.size() == 3 && p[1] == L':'))
        p.pop_back();
    return p;
}

bool Win32Files::plainFileExists(std::string_view path) {
    const DWORD a = GetFileAttributesW(widen(path).c_str());
    if (a == INVALID_FILE_ATTRIBUTES) return false;
    return (a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

std::optional<std::string> Win32Files::readText(std::string_view path, std::size_t maxBytes) {
    const auto bytes = readBytes(path, maxBytes);
    if (!bytes) return std::nullopt;
    return fromStoreCodePage(*bytes);
}

std::string Win32Files::fromStoreCodePage(std::string_view bytes) {
    return fromCodePage(bytes, kCodePageGbk);
}

std::optional<std::string> Win32Files::readBytes(std::string_view path, std::size_t maxBytes) {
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
    return bytes;
}

bool Win32Files::fileExists(std::string_view path) {
    const DWORD a = GetFileAttributesW(widen(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32Files::folderExists(std::string_view path) {
    const DWORD a = GetFileAttributesW(folderPath(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// One call, without opening the file: Notepad's save changes the last write time and mostly the size.
std::optional<FileStamp> Win32Files::fileStamp(std::string_view path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(widen(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;
    const auto join = [](DWORD high, DWORD low) { return std::uint64_t{high} << 32 | low; };
    return FileStamp{join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime),
                     join(data.nFileSizeHigh, data.nFileSizeLow)};
}

namespace {

// A hidden, system or read-only file refuses to be overwritten or replaced; make it a plain file first.
void makePlainFile(const std::wstring& path) {
    const DWORD a = GetFileAttributesW(path.c_str());
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
        (a & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY)))
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The bytes written through to the disk: the file opened as asked (made over, or appended to), written whole
// (WriteFile may write less than asked: the rest follows, until a write fails or writes nothing), flushed and
// closed; false when any of that failed. The file is closed whatever failed.
bool writeFlushed(std::string_view path, std::string_view bytes, DWORD access, DWORD share,
                  DWORD disposition) {
    const std::wstring target = widen(path);
    if (target.empty()) return false;
    makePlainFile(target);
    Handle file(
        CreateFileW(target.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        DWORD wrote = 0;
        ok = WriteFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &wrote,
                       nullptr) &&
             wrote != 0;
        done += wrote;
    }
    ok = ok && FlushFileBuffers(file.get());
    return file.close() && ok;
}

} // namespace

bool Win32Files::writeTextFlushed(std::string_view path, std::string_view text) {
    return writeFlushed(path, toCodePage(text, kCodePageGbk), GENERIC_WRITE, 0, CREATE_ALWAYS);
}

bool Win32Files::writeBytesFlushed(std::string_view path, std::string_view bytes) {
    return writeFlushed(path, bytes, GENERIC_WRITE, 0, CREATE_ALWAYS);
}

// Another program may read the file meanwhile (a teacher looks at the record); one that holds it locked makes
// the append fail, which the caller says.
bool Win32Files::appendBytesFlushed(std::string_view path, std::string_view bytes) {
    return writeFlushed(path, bytes, FILE_APPEND_DATA, FILE_SHARE_READ, OPEN_ALWAYS);
}

bool Win32Files::replaceFile(std::string_view from, std::string_view to) {
    const std::wstring source = widen(from), target = widen(to);
    if (source.empty() || target.empty()) return false;
    makePlainFile(target);
    return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) !=
           0;
}

bool Win32Files::deleteFile(std::string_view path) {
    const std::wstring target = widen(path);
    if (!fileExists(path)) return true;
    makePlainFile(target);
    return DeleteFileW(target.c_str()) != 0;
}

bool Win32Files::setFolderNormal(std::string_view path) {
    return SetFileAttributesW(folderPath(path).c_str(), FILE_ATTRIBUTE_NORMAL) != 0;
}

bool Win32Files::setFolderHidden(std::string_view path) {
    return SetFileAttributesW(folderPath(path).c_str(), FILE_ATTRIBUTE_HIDDEN) != 0;
}

bool Win32Files::createFolder(std::string_view path) {
    return CreateDirectoryW(folderPath(path).c_str(), nullptr) != 0;
}

bool Win32Files::removeEmptyFolder(std::string_view path) {
    RemoveDirectoryW(folderPath(path).c_str()); // refuses a folder that holds anything
    return !folderExists(path);
}

// MoveFile renames a folder in one entry of its parent, a change of case alone too, and refuses when the
// target is there or a file inside is open.
bool Win32Files::moveFolder(std::string_view from, std::string_view to) {
    const std::wstring source = folderPath(from), target = folderPath(to);
    if (source.empty() || target.empty()) return false;
    return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

std::vector<std::string> Win32Files::subfolders(std::string_view path) {
    std::vector<std::string> names;
    std::wstring pattern = folderPath(path);
    if (pattern.empty()) return names;
    if (pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\'; // a drive root keeps its one
    pattern += L'*';
    WIN32_FIND_DATAW found{};
    // Limiting the search to folders is only a hint to the file system: the attributes decide.
    Search search(FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchLimitToDirectories,
                                   nullptr, 0));
    if (!search.valid()) return names;
    do {
        const std::wstring_view name = found.cFileName;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != L"." && name != L"..")
            names.push_back(narrow(name));
    } while (FindNextFileW(search.get(), &found));
    return names;
}

} // namespace kx::win32
