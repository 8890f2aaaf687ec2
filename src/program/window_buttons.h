// The Close, About and help buttons of the main window.
#pragma once

#include "core/form1.h"

namespace kx::program {

constexpr std::string_view kRemoteHelp = "启用翻页笔遥控功能可以让教师在上课时直接用翻页笔遥控抽学号\r\n"
                                         "使用方法：依次按下翻页笔的↑键、↓键、↑键\r\n"
                                         "之后程序将会马上为您抽取一个学号并显示出来\r\n"
                                         "再次按↓键返回ppt并继续上课";

[[noreturn]] void command2Click(Form1& f); // Close
void command3Click(Form1& f);              // About
void command4Click(Form1& f);              // help on the remote

} // namespace kx::program
