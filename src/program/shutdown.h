// Shut-down of the main window and the one way out of the program.
#pragma once

#include "form/form1.h"
#include "form/rows.h"

#include <string_view>

namespace kx::program {

constexpr std::string_view kExitItem = "退出";

// Said at the close when something this lesson changed could not be stored, with the store's folder.
constexpr std::string_view kSaveFailed = "本节课抽取的号码未能保存，数据文件夹无法写入：";

enum class ShutDownCause { Program, SessionEnding };

// The unload event: save the store (saying so when that fails), delete the tray icon.
void shutDown(Form1& f, ShutDownCause cause = ShutDownCause::Program);

// Every way out of the program: unload Form1 (which saves), then end the process at once.
[[noreturn]] void closeProgram(Form1& f);

// The ways out: 关闭, the tray's "退出" (the menu's last item), the window closed from outside, and Yes to
// the question the USB stick's eject raised.
std::span<const Row> closeRows();

} // namespace kx::program
