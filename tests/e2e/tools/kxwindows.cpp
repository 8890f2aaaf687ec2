// Test-only window-listing tool for the end-to-end tests: prints what a user would see of the windows on the
// desktop, one line per window or control, in UTF-8, as tab-separated key=value fields.
//
//   kxwindows windows [CLASS]   visible top-level windows (of that class) and their child controls
//   kxwindows all [CLASS]       the same, hidden windows included
//   kxwindows foreground        the foreground window
//   kxwindows attrib PATH       the file attributes of PATH (hidden, system, directory...)
//   kxwindows processes         the processes the Wine server still runs (gone only once their handles are
//                               closed, so a program's single-instance mutex with them)
//
// Text fields escape backslash, tab, CR and LF as \\ \t \r \n so that each record stays on one line.
#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& w) {
    if (w.empty()) return {};
    int n =
        WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

std::string Escaped(const std::wstring& w) {
    std::string out;
    for (char c : Utf8(w)) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default: out += c;
        }
    }
    return out;
}

void Write(const std::string& s) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), s.data(), static_cast<DWORD>(s.size()), &written, nullptr);
}

std::wstring ClassOf(HWND h) {
    wchar_t buf[256] = {};
    GetClassNameW(h, buf, 256);
    return buf;
}

// WM_GETTEXT rather than GetWindowTextW: for a control of another process GetWindowTextW does not ask the
// control.
std::wstring TextOf(HWND h) {
    DWORD_PTR len = 0;
    if (!SendMessageTimeoutW(h, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &len)) return L"<no answer>";
    std::vector<wchar_t> buf(len + 2, L'\0');
    DWORD_PTR got = 0;
    if (!SendMessageTimeoutW(h, WM_GETTEXT, buf.size(), reinterpret_cast<LPARAM>(buf.data()),
                             SMTO_ABORTIFHUNG, 2000, &got))
        return L"<no answer>";
    return std::wstring(buf.data(), got);
}

std::string Hex(const void* p) {
    char b[32];
    std::snprintf(b, sizeof b, "0x%lx", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(p)));
    return b;
}

std::string RectFields(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    char b[96];
    std::snprintf(b, sizeof b, "x=%ld\ty=%ld\tw=%ld\th=%ld", r.left, r.top, r.right - r.left,
                  r.bottom - r.top);
    return b;
}

struct Options {
    bool hidden = false;
    std::wstring cls;
};

BOOL CALLBACK OnChild(HWND h, LPARAM parent) {
    if (GetParent(h) != reinterpret_cast<HWND>(parent) &&
        GetAncestor(h, GA_ROOT) != reinterpret_cast<HWND>(parent))
        return TRUE;
    std::string line =
        "C\thwnd=" + Hex(h) + "\tparent=" + Hex(GetParent(h)) + "\tid=" + std::to_string(GetDlgCtrlID(h)) +
        "\tclass=" + Escaped(ClassOf(h)) + "\ttext=" + Escaped(TextOf(h)) + "\t" + RectFields(h) +
        "\tvisible=" + (IsWindowVisible(h) ? "1" : "0") + "\tenabled=" + (IsWindowEnabled(h) ? "1" : "0");
    LONG style = GetWindowLongW(h, GWL_STYLE);
    if (_wcsicmp(ClassOf(h).c_str(), L"Edit") == 0) {
        DWORD_PTR sel = 0; // start of the selection = the caret (for texts below 64 K characters)
        SendMessageTimeoutW(h, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 2000, &sel);
        line += "\tcaret=" + std::to_string(LOWORD(sel));
    }
    if (_wcsicmp(ClassOf(h).c_str(), L"Button") == 0) {
        LONG kind = style & BS_TYPEMASK;
        if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX) {
            DWORD_PTR check = 0;
            SendMessageTimeoutW(h, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &check);
            line += "\tcheck=" + std::to_string(check);
        }
    }
    if (_wcsicmp(ClassOf(h).c_str(), L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
        DWORD_PTR icon = 0; // a message box shows its icon in such a control
        SendMessageTimeoutW(h, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 2000, &icon);
        line += std::string("\ticon=") + (icon ? "1" : "0");
    }
    Write(line + "\n");
    return TRUE;
}

void PrintWindow(HWND h, HWND fg) {
    LONG ex = GetWindowLongW(h, GWL_EXSTYLE);
    std::string alpha = "none";
    if (ex & WS_EX_LAYERED) {
        BYTE a = 0;
        DWORD flags = 0;
        COLORREF key = 0;
        if (GetLayeredWindowAttributes(h, &key, &a, &flags) && (flags & LWA_ALPHA)) alpha = std::to_string(a);
    }
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    Write("W\thwnd=" + Hex(h) + "\tpid=" + std::to_string(pid) + "\tclass=" + Escaped(ClassOf(h)) +
          "\ttitle=" + Escaped(TextOf(h)) + "\t" + RectFields(h) + "\tvisible=" +
          (IsWindowVisible(h) ? "1" : "0") + "\ttopmost=" + ((ex & WS_EX_TOPMOST) ? "1" : "0") +
          "\talpha=" + alpha + "\tforeground=" + (h == fg ? "1" : "0") + "\n");
    EnumChildWindows(h, OnChild, reinterpret_cast<LPARAM>(h));
}

BOOL CALLBACK OnTop(HWND h, LPARAM param) {
    const Options& o = *reinterpret_cast<const Options*>(param);
    if (!o.hidden && !IsWindowVisible(h)) return TRUE;
    if (!o.cls.empty() && ClassOf(h) != o.cls) return TRUE;
    PrintWindow(h, GetForegroundWindow());
    return TRUE;
}

int Attrib(const wchar_t* path) {
    DWORD a = GetFileAttributesW(path);
    if (a == INVALID_FILE_ATTRIBUTES) {
        Write("missing\n");
        return 1;
    }
    std::string s = "attributes=" + std::to_string(a);
    s += (a & FILE_ATTRIBUTE_HIDDEN) ? "\thidden=1" : "\thidden=0";
    s += (a & FILE_ATTRIBUTE_SYSTEM) ? "\tsystem=1" : "\tsystem=0";
    s += (a & FILE_ATTRIBUTE_READONLY) ? "\treadonly=1" : "\treadonly=0";
    s += (a & FILE_ATTRIBUTE_DIRECTORY) ? "\tdirectory=1" : "\tdirectory=0";
    Write(s + "\n");
    return 0;
}

int Processes() {
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snap == INVALID_HANDLE_VALUE) return 1;
    PROCESSENTRY32W p{};
    p.dwSize = sizeof p;
    for (BOOL more = Process32FirstW(snap, &p); more; more = Process32NextW(snap, &p))
        Write("P\tpid=" + std::to_string(p.th32ProcessID) + "\tname=" + Escaped(p.szExeFile) + "\n");
    CloseHandle(snap);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring cmd = argc > 1 ? argv[1] : L"windows";
    if (cmd == L"attrib" && argc > 2) return Attrib(argv[2]);
    if (cmd == L"processes") return Processes();
    if (cmd == L"foreground") {
        HWND fg = GetForegroundWindow();
        if (!fg) {
            Write("none\n");
            return 1;
        }
        PrintWindow(fg, fg);
        return 0;
    }
    if (cmd == L"windows" || cmd == L"all") {
        Options o;
        o.hidden = cmd == L"all";
        if (argc > 2) o.cls = argv[2];
        EnumWindows(OnTop, reinterpret_cast<LPARAM>(&o));
        return 0;
    }
    Write("usage: kxwindows windows|all [CLASS] | foreground | attrib PATH | processes\n");
    return 2;
}
