// The message loop with its keyboard handling: the tab order, the default and cancel buttons.
#pragma once

#include "platform/win32/focus_win32.h"
#include "platform/win32/widget_table_win32.h"

#include <windows.h>

namespace kx::win32 {

class MessageLoop {
  public:
    MessageLoop(const WidgetTable& table, Focus& focus) : table_(table), focus_(focus) {}

    int run(); // until WM_QUIT; its exit code

  private:
    bool preTranslate(MSG& msg); // true: the message was handled here
    bool pressFocusedButton(HWND focus);

    const WidgetTable& table_;
    Focus& focus_;
};

} // namespace kx::win32
