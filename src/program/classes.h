// A teacher's classes: switching the store in use from the tray, and making a new class with its dialog.
#pragma once

#include "form/form1.h"
#include "form/rows.h"
#include "store/store.h"

#include <optional>
#include <string>

namespace kx::program {

constexpr std::string_view kClassesItem = "班级";
constexpr std::string_view kDefaultStoreItem = "（默认）";
constexpr std::string_view kNewClassItem = "新建班级…";
// The tag of the （默认） item; a class's item is tagged with its place in the list.
constexpr int kOwnStoreTag = -1;

// A number of students the draw cannot use, said in the dialog's own word (its box is "学生人数").
constexpr std::string_view kBadClassSize = "你输入的 学生人数 不当，请重新输入一个";
constexpr std::string_view kClassGone = "这个班级已经不在了，请重新打开菜单再选。";

// The one way the store in use is loaded, at start-up and after a switch (store::Stores::load): its ring,
// `count` and limit into the state record and the limit box. Returns what was loaded.
store::Values loadStoreInUse(Form1& f);

// The tray's class submenu: the class of the item picked, as the menu showed it, or the data folder's own
// store (kOwnStoreTag); a class that is gone since the menu was shown is not chosen (a message says so).
// Another than the one in use is switched to: the store in use is written as at close (saveStoreInUse),
// then the class taken (takeStoreInUse); a rolling number is not committed.
void chooseClass(Form1& f, const TrayMenuItem& picked);

// The store in use written as at close, before it is left; the hint line says when it cannot be.
void saveStoreInUse(Form1& f);

// This store is in use from now on: remembered in the data folder and loaded as at start. A number rolling
// on the panel was drawn for the store before and is not committed into this one.
void takeStoreInUse(Form1& f, const std::optional<std::string>& name);

// "新建班级…": the dialog, on the panel's monitor; the cursor poll rests while it is open.
void openNewClass(Form1& f);
// Its "取消", Esc or close box.
void closeNewClass(Form1& f);
// Its "确定": a name and a limit that pass make the class (its folder and store) and switch to it; else a
// message says what is wrong and the dialog stays.
void createClass(Form1& f);

// The tray's 班级 submenu (the classes in natural order, the current one ticked; the data folder's own store
// when it is in use or holds a draw) and "新建班级…"; the new class dialog's 取消 and close box (its 确定:
// manage_classes.h).
std::span<const Row> classRows();

} // namespace kx::program
