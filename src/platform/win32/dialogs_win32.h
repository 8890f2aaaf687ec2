// Message boxes, owned by the window the teacher is looking at.
#pragma once

#include "platform/platform.h"
#include "platform/win32/widget_table_win32.h"

namespace kx::win32 {

class Win32Dialogs final : public Dialogs {
  public:
    explicit Win32Dialogs(const WidgetTable& table) : table_(table) {}
    MessageAnswer messageBox(std::string_view text, MessageButtons buttons, MessageIcon icon,
                             std::optional<CursorPos> onMonitorOf) override;

  private:
    const WidgetTable& table_;
};

} // namespace kx::win32
