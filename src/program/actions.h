// The things a teacher can do with the program, each done in one place, and the one table that says which
// input does which. A button, a tray menu item, the clicker's gesture, the mouse on the strip: each is a row
// of inputs() naming its action. A new way to do an existing thing is one row; a new thing is one Action,
// its function in actions.cpp and its rows.
#pragma once

#include "form/form1.h"
#include "remote/key_sequence.h"
#include "window/roll.h"

#include <span>

namespace kx::program {

constexpr std::string_view kRemoteHelp = "启用翻页笔遥控功能可以让教师在上课时直接用翻页笔遥控抽学号\r\n"
                                         "使用方法：依次按下翻页笔的↑键、↓键、↑键\r\n"
                                         "之后程序将会马上为您抽取一个学号并显示出来\r\n"
                                         "再次按↓键返回ppt并继续上课";

constexpr std::string_view kNoRecordYet = "还没有抽取记录：抽中第一个号码后才会有。";
constexpr std::string_view kRecordCannotOpen = "无法打开抽取记录，它在这里：";

enum class Action {
    StopOrContinue,      // 停止！ commits the rolling number; 继续！ rolls again
    CheckLimit,          // the limit box was left: the typed limit is checked and kept
    SwitchClicker,       // 启用翻页笔遥控功能 ticked or cleared
    QuickDraw,           // the clicker's ↑ ↓ ↑: a number drawn and shown over the slideshow
    ReturnFromQuickDraw, // the clicker's next page key: back to the slideshow
    RollDown,            // the mouse touched the rolled-up strip
    RollUp,              // the mouse left the panel
    ChooseClass,         // the tray's 班级 submenu: a class, or the data folder's own store
    NewClass,            // the tray's 新建班级…: the dialog that makes a class
    CreateClass,         // that dialog's 确定 (or Enter): makes the class, or renames the class in use
    CloseNewClass,       // that dialog's 取消, Esc or close box
    RenameClass,         // the tray's 重命名当前班级…: the same dialog, to rename the class in use
    DeleteClass,         // the tray's 删除当前班级…: the class in use to the Recycle Bin, after a Yes
    MoveToNextMonitor,   // the tray's 移到下一个显示器
    OpenRecord,          // the tray's 打开抽取记录: the record of draws in its default program
    OpenAbout,           // 关于
    CloseAbout,          // the About dialog's OK, Enter, Esc or close box
    StartSysInfo,        // the About dialog's system information button
    OpenWebSite,         // the About dialog's link
    ShowClickerHelp,     // ？ beside the clicker's switch
    Close,               // 关闭, the tray's 退出, Yes to the eject question, a close from outside
};

// Where an input comes from; `what` says which one of its kind (a control, a menu choice, a gesture...).
enum class InputKind {
    Click,
    CheckToggled,
    FocusLost,
    CloseRequested,
    TrayMenu,
    Clicker,
    Cursor,
    EjectAnswer
};

struct Input {
    InputKind kind;
    int what = 0;
    static constexpr Input click(ControlId control) { return {InputKind::Click, static_cast<int>(control)}; }
    static constexpr Input toggled(ControlId c) { return {InputKind::CheckToggled, static_cast<int>(c)}; }
    static constexpr Input left(ControlId control) {
        return {InputKind::FocusLost, static_cast<int>(control)};
    }
    static constexpr Input closed(ControlId form) {
        return {InputKind::CloseRequested, static_cast<int>(form)};
    }
    static constexpr Input trayMenu(TrayMenuChoice c) { return {InputKind::TrayMenu, static_cast<int>(c)}; }
    static constexpr Input clicker(remote::Gesture g) { return {InputKind::Clicker, static_cast<int>(g)}; }
    static constexpr Input cursor(window::CursorMove m) { return {InputKind::Cursor, static_cast<int>(m)}; }
    static constexpr Input ejectAnswered() { return {InputKind::EjectAnswer, 1}; } // Yes to the question
    bool operator==(const Input&) const = default;
};

struct InputRow {
    Input input;
    Action action;
};

// Every input the program acts on, and the action each one does.
std::span<const InputRow> inputs();

// The input's action, done; an input without a row does nothing. `which` says which one where an input
// names one of several (the class chosen in the tray's submenu).
void act(Form1& f, Input input, int which = 0);

// The action itself, whatever input asked for it.
void perform(Form1& f, Action action, int which = 0);

} // namespace kx::program
