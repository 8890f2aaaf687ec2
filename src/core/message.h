// The main window's message boxes: the cursor poll is paused while one is open, so the window does not
// roll away under it (timers keep ticking inside a modal box).
#pragma once

#include "core/form1.h"

namespace kx::core {

inline void showMessage(Form1& f, std::string_view text, MessageIcon icon = MessageIcon::None) {
    f.Timer.setEnabled(false);
    f.os.dialogs.messageBox(text, MessageButtons::Ok, icon);
    f.Timer.setEnabled(true);
}

} // namespace kx::core
