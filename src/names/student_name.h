// The students' names beside the numbers: the class list 名单.txt of the store in use (store/class_list.h)
// read when the store in use changes and whenever its file changed, the committed number's name under the
// digits, in the history and in the record, and 编辑名单, which opens the list. Without a list the panel,
// the history and the record are as they always were.
#pragma once

#include "form/form1.h"
#include "form/rows.h"
#include "store/class_list.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kx::names {

constexpr std::string_view kEditClassListItem = "编辑名单";

// A name on the panel and in the history: the first 12 characters (the whole name goes in the record).
constexpr std::size_t kPanelNameLength = 12;

constexpr std::string_view kClassListCannotMake = "无法创建名单文件：";
constexpr std::string_view kClassListCannotOpen = "无法打开名单文件：";

// The class list of the store in use as store::changedClassList read it again: the hint line (when it shows
// what the list before decided) and the panel's height follow it.
void takeClassList(Form1& f, store::ClassListInUse read);

// Reads the class list of the store in use again when it is another store's than the one read, or its file
// was saved, made or removed since (its stamp or size), and takes it (takeClassList). At start-up, at each
// commit, and once a second at the clock's tick: a look asks only the file's stamp. A class switch looks as
// this does, and takes the list only when it says other than the list before.
void lookAtClassList(Form1& f);

// The number's name in the class list as last looked at, for the panel, the history and the record: nothing
// while the list names no student, else the name, empty when the number has none.
std::optional<std::string> nameOf(const Form1& f, int number);

// A name as the panel and the history show it (kPanelNameLength).
std::string panelName(std::string_view name);

// The history's line of a committed number: "17 张三" (the panel's part of the name), "17" without one.
std::string historyLine(std::string_view digits, const std::optional<std::string>& name);

// 编辑名单: opens the class list of the store in use with the program Windows opens a .txt with; a list
// that is not there yet is first made, with a header and the numbers 1 to the limit without names.
void editClassList(Form1& f);

// The tray's "编辑名单".
std::span<const Row> rows();

} // namespace kx::names
