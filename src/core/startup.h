// Start-up and shut-down of the main window.
#pragma once

#include "core/form1.h"

namespace kx::core {

constexpr std::string_view kAlreadyRunning = "[Kestrix]已经在运行，鼠标移到标题栏上可显示界面";
constexpr std::string_view kTrayHint = "鼠标移到标题栏上可显示界面";
constexpr std::string_view kHintDefault = "拖动空白处可移动窗体\r\n鼠标移开可隐藏界面";
constexpr std::string_view kHintCustomFolder = "数据将保存在自定义位置";
constexpr std::uint8_t kStartOpacity = 150;
constexpr float kRightMarginTwips = 1800;

void startUp(Form1& f); // the load event
enum class ShutDownCause { Program, SessionEnding };

// The unload event: save the store (saying so when that fails), delete the tray icon.
void shutDown(Form1& f, ShutDownCause cause = ShutDownCause::Program);

// Every way out of the program: unload Form1 (which saves), then end the process at once.
[[noreturn]] void closeProgram(Form1& f);

// SetTranslucency: layered window at the given opacity; true when the platform reported no error.
bool SetTranslucency(Form1& f, WindowHandle window, std::uint8_t alpha);

} // namespace kx::core
