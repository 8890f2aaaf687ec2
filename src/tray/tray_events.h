// The tray icon's events: the menu on a right click, and its Exit command.
#pragma once

#include "core/form1.h"

namespace kx::tray {

void iconEvent(Form1& f, TrayMouse what);

} // namespace kx::tray
