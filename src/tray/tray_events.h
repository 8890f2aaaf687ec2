// The tray icon's events: the menu on a right click.
#pragma once

#include "form/form1.h"

namespace kx::tray {

constexpr std::string_view kClassesItem = "班级";
constexpr std::string_view kDefaultStoreItem = "（默认）";
constexpr std::string_view kNewClassItem = "新建班级…";
constexpr std::string_view kRenameClassItem = "重命名当前班级…";
constexpr std::string_view kDeleteClassItem = "删除当前班级…";
constexpr std::string_view kNextMonitorItem = "移到下一个显示器";
constexpr std::string_view kOpenRecordItem = "打开抽取记录";
constexpr std::string_view kExitItem = "退出";

// A right click opens the menu ("移到下一个显示器" only while two or more monitors are attached, then
// "打开抽取记录" and "退出"). Returns what was chosen, for the program to carry out; Dismissed when nothing
// was.
TrayPick iconEvent(Form1& f, TrayMouse what);

} // namespace kx::tray
