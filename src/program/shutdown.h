// Shut-down of the main window and the one way out of the program.
#pragma once

#include "form/form1.h"

#include <string_view>

namespace kx::program {

// Said at the close when something this lesson changed could not be stored, with the store's folder.
constexpr std::string_view kSaveFailed = "本节课抽取的号码未能保存，数据文件夹无法写入：";

enum class ShutDownCause { Program, SessionEnding };

// The unload event: save the store (saying so when that fails), delete the tray icon.
void shutDown(Form1& f, ShutDownCause cause = ShutDownCause::Program);

// Every way out of the program: unload Form1 (which saves), then end the process at once.
[[noreturn]] void closeProgram(Form1& f);

} // namespace kx::program
