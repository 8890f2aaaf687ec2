// The system-wide hotkeys the program holds, registered on its main window: Windows posts WM_HOTKEY for each
// press whichever window has the focus, and the focused window never sees the keys.
#pragma once

#include "platform/platform.h"
#include "platform/win32/widget_table_win32.h"

#include <set>

#include <windows.h>

namespace kx::win32 {

class Hotkeys {
  public:
    explicit Hotkeys(const WidgetTable& table) : table_(table) {}
    Hotkeys(const Hotkeys&) = delete;
    Hotkeys& operator=(const Hotkeys&) = delete;

    bool hold(int id, KeyCombination keys); // false: refused (another program holds the combination)
    void release(int id);
    bool holds(int id) const { return held_.count(id) > 0; }

  private:
    const WidgetTable& table_; // the main window receives the presses
    std::set<int> held_;
};

// WM_HOTKEY as the program's event: the id the combination was held under.
Event hotkeyEvent(WPARAM id);

} // namespace kx::win32
