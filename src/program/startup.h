// Start-up of the main window: the load event.
#pragma once

#include "form/form1.h"

namespace kx::program {

constexpr std::string_view kAlreadyRunning = "[Kestrix]已经在运行，鼠标移到标题栏上可显示界面";
constexpr std::string_view kTrayHint = "鼠标移到标题栏上可显示界面";
constexpr std::uint8_t kStartOpacity = 150;

void startUp(Form1& f);

} // namespace kx::program
