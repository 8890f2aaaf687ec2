// What a teacher does with a class after a week: gives it another name, or sends a class made by mistake to
// the Recycle Bin. Both act on the class in use, from the tray's 班级 submenu.
#pragma once

#include "form/form1.h"
#include "form/rows.h"

#include <string>
#include <string_view>

namespace kx::program {

constexpr std::string_view kRenameClassItem = "重命名当前班级…";
constexpr std::string_view kDeleteClassItem = "删除当前班级…";
constexpr std::string_view kRenameClassTitle = "重命名班级";
constexpr std::string_view kCannotRename =
    "无法重命名这个班级：它的文件夹或其中的文件可能正被其他程序打开，或者无法写入。";

// The question before a class goes to the Recycle Bin, and what is said when it cannot go.
std::string deleteQuestion(std::string_view name);
std::string cannotRecycle(std::string_view name);

// "重命名当前班级…": the new class dialog, titled 重命名班级, holding the class's name; its limit box is
// hidden (the limit is the panel's). Nothing while no class is in use.
void openRenameClass(Form1& f);

// The new class dialog's "确定" (or Enter): renames the class when the dialog is open for that, else makes a
// new class.
void confirmClassDialog(Form1& f);

// That dialog's "确定" when it renames: a name that passes the rules of a new class (the class's own name in
// another case too: it is the same folder) renames the class's folder in one step and remembers the new name;
// the store in use is written first, as before a switch. A folder that cannot be renamed keeps its name, with
// a message, and the dialog stays.
void renameClass(Form1& f);

// "删除当前班级…": after a Yes to the question naming it, the class's store is written (the Recycle Bin keeps
// it as it is now) and its folder goes to the Recycle Bin; then the data folder's own store is in use, loaded
// as at start. Where the Recycle Bin refuses (a USB stick has none), a message says so and the class stays in
// use; it is never deleted outright.
void deleteClass(Form1& f);

// The 班级 submenu's "重命名当前班级…" and "删除当前班级…": greyed while the data folder's own store is in
// use, so that the teacher always finds them in the same place; the class dialog's 确定, which makes or
// renames.
std::span<const Row> manageClassRows();

} // namespace kx::program
