// The tray icon's events: the menu on a right click, and its Exit command.
#pragma once

#include "core/form1.h"

namespace kx::tray {

constexpr std::string_view kNextMonitorItem = "移到下一个显示器";
constexpr std::string_view kExitItem = "退出";

// A right click opens the menu; "退出" ends the program here. Returns what was chosen, for the caller to
// carry out "移到下一个显示器" (offered only while two or more monitors are attached).
TrayMenuChoice iconEvent(Form1& f, TrayMouse what);

} // namespace kx::tray
