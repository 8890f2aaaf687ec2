// The tray icon's events and the Exit command of its menu.
#pragma once

#include "core/form1.h"

namespace kx::tray {

constexpr int kLeftButtonUp = 514;
constexpr int kRightButtonUp = 517;

void iconEvent(Form1& f, int eventCode);
[[noreturn]] void exitCommand(Form1& f);

} // namespace kx::tray
