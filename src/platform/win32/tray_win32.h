// The tray icon with its tip and its menu, and the messages that concern it: the icon's mouse
// callback and Explorer's restart.
#pragma once

#include "platform/platform.h"
#include "platform/win32/event_port_win32.h"
#include "platform/win32/form_messages_win32.h"
#include "platform/win32/widget_table_win32.h"
#include "platform/win32/window_classes_win32.h"

#include <windows.h>

#include <string>
#include <vector>

namespace kx::win32 {

class Win32Tray final : public Tray {
  public:
    Win32Tray(const WidgetTable& table, WindowClasses& classes, EventPort& events);
    ~Win32Tray();
    Win32Tray(const Win32Tray&) = delete;
    Win32Tray& operator=(const Win32Tray&) = delete;

    bool addIcon(std::string_view tip) override;
    bool deleteIcon() override;
    TrayPick popupMenu(const std::vector<TrayMenuItem>& items) override;

    void registerMessages(FormMessages& messages); // the forms' messages it handles
    FormAnswer onCallback(const FormMessage& m);   // kTrayCallbackMessage: the mouse on the icon
    bool onTaskbarCreated(UINT message);           // true: it was Explorer's restart, and the icon is back

  private:
    static void CALLBACK addWhenDrawn(HWND helper, UINT, UINT_PTR self, DWORD);
    void cancelPending();
    bool addNow();

    const WidgetTable& table_;
    WindowClasses& classes_;
    EventPort& events_;
    UINT taskbarCreated_ = 0;
    bool added_ = false;
    bool pending_ = false; // asked for, and waiting for the windows to be drawn
    std::wstring tip_;
};

} // namespace kx::win32
