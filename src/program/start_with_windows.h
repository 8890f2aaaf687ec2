// "开机时启动": the current user's Run entry names this program, so that Windows starts it at the logon. The
// tick is what the registry says each time the menu opens (the teacher may have removed the entry elsewhere,
// or it may name another copy); a program that runs from where it will not be at the next logon (a USB stick,
// a zip's temporary folder) is not offered it.
#pragma once

#include "form/form1.h"
#include "form/rows.h"

namespace kx::program {

constexpr std::string_view kStartWithWindowsItem = "开机时启动";
constexpr std::string_view kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr std::string_view kRunValue = "Kestrix";

// Why the item is greyed, on the hint line when the menu opens.
constexpr std::string_view kHintOnRemovableDrive = "程序在U盘上运行，\r\n不能开机时启动";
constexpr std::string_view kHintInTemporaryFolder = "程序在压缩包中运行，\r\n解压后才能开机时启动";
constexpr std::string_view kRunEntryRefused = "无法更改开机时启动的设置：注册表拒绝了写入。";

// Whether the program at `path` runs from inside a folder that is gone at the next logon: the user's
// temporary folder `temp` (where Explorer opens a program inside a zip), a folder named like a zip, or the
// folder 7-Zip or WinRAR extracts into to run a program from an archive.
bool inTemporaryFolder(std::string_view path, std::string_view temp);

std::span<const Row> startWithWindowsRows();

} // namespace kx::program
