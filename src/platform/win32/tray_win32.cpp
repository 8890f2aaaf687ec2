#include "platform/win32/tray_win32.h"

#include "platform/menu_text.h"
#include "platform/win32/shell32_win32.h"
#include "platform/win32/text_win32.h"
#include "platform/win32/win32_shared.h"

#include <cwchar>

namespace kx::win32 {
namespace {

NOTIFYICONDATAW trayRecord(HWND main, HICON icon) {
    NOTIFYICONDATAW d{};
    d.cbSize = sizeof d;
    d.hWnd = main;
    d.uID = kTrayIconId;
    d.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    d.uCallbackMessage = kTrayCallbackMessage; // not WM_MOUSEMOVE: the callback has a message of its own
    d.hIcon = icon;
    return d;
}

// The mouse message that the tray icon's callback carries, in the program's terms.
TrayMouse trayMouse(UINT message) {
    switch (message) {
    case WM_MOUSEMOVE: return TrayMouse::Move;
    case WM_LBUTTONDOWN: return TrayMouse::LeftDown;
    case WM_LBUTTONUP: return TrayMouse::LeftUp;
    case WM_LBUTTONDBLCLK: return TrayMouse::LeftDouble;
    case WM_RBUTTONDOWN: return TrayMouse::RightDown;
    case WM_RBUTTONUP: return TrayMouse::RightUp;
    case WM_RBUTTONDBLCLK: return TrayMouse::RightDouble;
    case WM_MBUTTONDOWN: return TrayMouse::MiddleDown;
    case WM_MBUTTONUP: return TrayMouse::MiddleUp;
    case WM_MBUTTONDBLCLK: return TrayMouse::MiddleDouble;
    default: return TrayMouse::Other;
    }
}

// A greyed item does not close the menu when clicked, so TrackPopupMenu never returns it; a greyed submenu
// does not open.
UINT itemFlags(const TrayMenuItem& item) {
    return MF_STRING | (item.checked ? MF_CHECKED : MF_UNCHECKED) | (item.enabled ? MF_ENABLED : MF_GRAYED);
}

// Appends the items to the menu, a submenu as a popup of its own. Each item that can be chosen gets the next
// command id, and picks[id - 1] is what choosing it means; 0 is no id, for TrackPopupMenu returns it when
// the menu was dismissed.
void appendItems(HMENU menu, const std::vector<TrayMenuItem>& items, std::vector<TrayPick>& picks) {
    for (const auto& item : items) {
        const std::wstring text = widen(literalMenuText(item.text));
        if (item.submenu.empty()) {
            picks.push_back({item.row, item.tag});
            AppendMenuW(menu, itemFlags(item), picks.size(), text.c_str());
            continue;
        }
        HMENU submenu = CreatePopupMenu();
        if (!submenu) continue;
        appendItems(submenu, item.submenu, picks);
        // Once appended, the submenu is destroyed with its menu.
        if (!AppendMenuW(menu, itemFlags(item) | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), text.c_str()))
            DestroyMenu(submenu);
    }
}

} // namespace

Win32Tray::Win32Tray(const WidgetTable& table, WindowClasses& classes, EventPort& events)
    : table_(table), classes_(classes), events_(events),
      taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {}

Win32Tray::~Win32Tray() {
    cancelPending();
}

// The icon is added on a timer of Form2's, named by this object: a timer's message comes only when no
// window of the thread has anything left to paint, so the panel is drawn first, and the notification area
// (another process, which may first have to show a window of its own) never holds back its first frame.
bool Win32Tray::addIcon(std::string_view tip) {
    if (!table_.mainHwnd()) return false;
    tip_ = widen(tip);
    if (pending_) return true;
    pending_ = SetTimer(classes_.helperWindow(), reinterpret_cast<UINT_PTR>(this), USER_TIMER_MINIMUM,
                        addWhenDrawn) != 0;
    return pending_ || addNow();
}

void CALLBACK Win32Tray::addWhenDrawn(HWND helper, UINT, UINT_PTR self, DWORD) {
    KillTimer(helper, self);
    auto* tray = reinterpret_cast<Win32Tray*>(self);
    if (!tray->pending_) return;
    tray->pending_ = false;
    tray->addNow();
}

void Win32Tray::cancelPending() {
    if (!pending_) return;
    KillTimer(classes_.helperWindow(), reinterpret_cast<UINT_PTR>(this));
    pending_ = false;
}

bool Win32Tray::addNow() {
    const HWND main = table_.mainHwnd();
    if (!main) return false;
    NOTIFYICONDATAW d = trayRecord(main, classes_.smallIcon());
    wcsncpy(d.szTip, tip_.c_str(), std::size(d.szTip) - 1);
    added_ = shell32::notifyIcon(NIM_ADD, &d);
    return added_;
}

bool Win32Tray::deleteIcon() {
    if (pending_) {
        cancelPending(); // never added: nothing to take away
        return true;
    }
    const HWND main = table_.mainHwnd();
    if (!main) return false;
    NOTIFYICONDATAW d = trayRecord(main, classes_.smallIcon());
    d.uFlags = 0;
    added_ = false;
    return shell32::notifyIcon(NIM_DELETE, &d);
}

// The menu is made anew each time: its items depend on how many monitors are attached.
TrayPick Win32Tray::popupMenu(const std::vector<TrayMenuItem>& items) {
    const HWND owner = classes_.helperWindow(); // Form2 owns the menu
    HMENU menu = CreatePopupMenu();
    if (!menu) return {};
    std::vector<TrayPick> picks;
    appendItems(menu, items, picks);
    POINT p{};
    GetCursorPos(&p);
    const auto chosen = static_cast<std::size_t>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, p.x, p.y, 0, owner, nullptr));
    PostMessageW(owner, WM_NULL, 0, 0);
    DestroyMenu(menu);
    return chosen >= 1 && chosen <= picks.size() ? picks[chosen - 1] : TrayPick{};
}

FormAnswer Win32Tray::onCallback(const FormMessage& m) {
    if (!m.main()) return 0; // the icon belongs to the main window
    Event tray(EventKind::TrayIcon);
    tray.tray = trayMouse(LOWORD(m.lp));
    events_.sink().deliver(tray);
    return 0;
}

bool Win32Tray::onTaskbarCreated(UINT message) {
    if (message != taskbarCreated_ || !(added_ || pending_)) return false;
    // Explorer restarted: the icon has to be added again (one still waiting to be added comes anyway).
    if (pending_) return true;
    added_ = false;
    addIcon(narrow(tip_));
    return true;
}

void Win32Tray::registerMessages(FormMessages& messages) {
    messages.on(kTrayCallbackMessage, std::bind_front(&Win32Tray::onCallback, this));
    messages.on(taskbarCreated_, [this](const FormMessage& m) -> FormAnswer {
        if (m.main() && onTaskbarCreated(m.msg)) return 0;
        return std::nullopt;
    });
}

} // namespace kx::win32
