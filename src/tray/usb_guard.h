// The USB eject guard: offers to close the program when Windows cannot eject a drive.
#pragma once

#include "form/form1.h"

namespace kx::tray {

constexpr std::string_view kEjectTitleChinese = "弹出 USB 大容量存储设备 时出问题";
constexpr std::string_view kEjectTitleEnglish = "弹出 USB Mass Storage Device 时出问题";
constexpr std::string_view kEjectQuestion =
    "检测到你正尝试弹出U盘且[Kestrix]正在运行\r\n"
    "如果该程序存放在你的U盘且正在运行,则可能会导致你无法正常弹出U盘\r\n"
    "你要立即关闭[Kestrix]吗?";

// One look for Windows' eject failure: when it is there, the teacher is asked once whether to close the
// program. True when the answer was Yes; the program then closes.
bool usbTick(Form1& f);

} // namespace kx::tray
