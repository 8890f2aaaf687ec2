// The system-wide hotkeys the program holds, registered on its main window: Windows posts WM_HOTKEY for each
// press whichever window has the focus, and the focused window never sees the keys.
#pragma once

#include "platform/platform.h"
#include "platform/win32/event_port_win32.h"
#include "platform/win32/form_messages_win32.h"
#include "platform/win32/widget_table_win32.h"

#include <set>

#include <windows.h>

namespace kx::win32 {

class Hotkeys {
  public:
    Hotkeys(const WidgetTable& table, EventPort& events) : table_(table), events_(events) {}
    Hotkeys(const Hotkeys&) = delete;
    Hotkeys& operator=(const Hotkeys&) = delete;

    bool hold(int id, KeyCombination keys); // false: refused (another program holds the combination)
    void release(int id);
    bool holds(int id) const { return held_.count(id) > 0; }
    void registerMessages(FormMessages& messages); // WM_HOTKEY: a press, reported as the program's event

  private:
    const WidgetTable& table_; // the main window receives the presses
    EventPort& events_;
    std::set<int> held_;
};

} // namespace kx::win32
