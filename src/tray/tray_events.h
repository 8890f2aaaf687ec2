// The tray icon's events and the Exit command of its menu.
#pragma once

#include "core/form1.h"

namespace kx::tray {

void iconEvent(Form1& f, TrayMouse what);
[[noreturn]] void exitCommand(Form1& f);

} // namespace kx::tray
