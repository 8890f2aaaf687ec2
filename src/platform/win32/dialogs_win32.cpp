#include "platform/win32/dialogs_win32.h"

#include "platform/win32/text_win32.h"

namespace kx::win32 {

MessageAnswer Win32Dialogs::messageBox(std::string_view text, MessageButtons buttons, MessageIcon icon) {
    UINT flags = buttons == MessageButtons::YesNo ? MB_YESNO : MB_OK;
    if (icon == MessageIcon::Exclamation) flags |= MB_ICONEXCLAMATION;
    const std::wstring caption = widen(kAppTitle);
    // The box runs its own loop; WM_TIMER of the main window keeps arriving there.
    // Owned by the main window; a box raised from the active About dialog belongs to that dialog instead.
    const HWND dialog = table_.dialogHwnd();
    const HWND owner = dialog && GetActiveWindow() == dialog ? dialog : table_.mainHwnd();
    switch (MessageBoxW(owner, widen(text).c_str(), caption.c_str(), flags)) {
    case IDYES: return MessageAnswer::Yes;
    case IDNO: return MessageAnswer::No;
    case IDOK: return MessageAnswer::Ok;
    default: return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok; // not shown
    }
}

} // namespace kx::win32
