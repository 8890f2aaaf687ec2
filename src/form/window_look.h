// The main window's look that several parts of the program set: its opacity and the hint line.
#pragma once

#include "form/folder_hint.h"
#include "form/form1.h"
#include "form/layout.h"

#include <optional>
#include <string>

namespace kx::form {

// Each hint is broken into lines where a reader pauses: the hint line is about ten characters wide, and left
// to itself it would break inside a word.
constexpr std::string_view kHintDefault = "拖动空白处可移动窗体\r\n鼠标移开可隐藏界面";
constexpr std::string_view kHintCustomFolder = "数据将保存在\r\n自定义位置";
// dareri.txt is there but cannot be read: the teacher who wrote it must not take the default folder for
// theirs.
constexpr std::string_view kHintCustomFolderUnreadable = "dareri.txt 无法读取\r\n数据将保存在默认位置";

// The record of draws cannot be written, most often because a spreadsheet program holds it open.
constexpr std::string_view kHintRecordUnwritable = "抽取记录无法写入\r\n可能正被其他程序打开";

// A number drawn by the clicker is on display over the slideshow; the next page key returns.
constexpr std::string_view kHintDrawn = "已生成随机数，\r\n按[下翻页]键返回并继续";
// The same while the store cannot be written: the teacher, far from the laptop, must see it at once.
constexpr std::string_view kHintDrawnUnsaved = "数据无法保存\r\n按[下翻页]键返回并继续";

// Beside the class's name in the title strip while the store cannot be written: rolled up, the strip is all
// the teacher sees of the panel in a lesson.
constexpr std::string_view kUnsavedMark = "（未保存）";

// The class list 名单.txt cannot be read at all (too large, held by a program, no text): no names.
constexpr std::string_view kHintClassListUnreadable = "名单.txt 无法读取\r\n抽取照常进行";

// What the hint line says of a class list that it could not read whole, the worst first: the draws go on
// with the names that could be read, and the teacher learns which line to mend.
inline std::optional<std::string> classListHint(const store::ClassList& list) {
    if (list.unreadable) return std::string(kHintClassListUnreadable);
    if (list.firstUnreadableLine > 0)
        return "名单第" + std::to_string(list.firstUnreadableLine) + "行无法读取\r\n其余姓名照常显示";
    if (list.firstRepeatedNumber > 0)
        return "名单中" + std::to_string(list.firstRepeatedNumber) + "号出现多次\r\n以最后一行为准";
    return std::nullopt;
}

// The hint line as start-up puts it.
inline std::string startHint(const Form1& f) {
    if (f.customFolderUnreadable) return std::string(kHintCustomFolderUnreadable);
    if (auto hint = classListHint(f.classList.list)) return *hint;
    return std::string(f.customFolder ? kHintCustomFolder : kHintDefault);
}

// The hint line when the store can be written: what start-up put there, unless the record of draws fails.
inline std::string writableHint(const Form1& f) {
    return f.recordUnwritable ? std::string(kHintRecordUnwritable) : startHint(f);
}

// The class list of the store in use names students: the name shows under the number, in a taller panel.
inline bool namesInUse(const Form1& f) {
    return !f.classList.list.names.empty();
}

// The panel's height unrolled.
inline float expandedHeight(const Form1& f) {
    return namesInUse(f) ? layout::kExpandedHeightWithNames : layout::kExpandedHeight;
}

// The name in the title strip: the current class's, so that nobody draws into the wrong class, else the
// program's; marked while the store cannot be written.
inline void showClassName(Form1& f) {
    const auto& className = f.stores.className();
    const std::string name = className ? *className : std::string(kAppTitle);
    f.Label1.setText(f.storeUnwritable ? name + std::string(kUnsavedMark) : name);
}

// The hint line while the store in use cannot be written, with its folder.
inline std::string unsavedHint(const Form1& f) {
    return cannotSaveHint(f.stores.inUse().folder);
}

// Puts a hint on the hint line, unless the line is telling that the store cannot be written: that stays
// in view until a commit is saved again.
inline void showHint(Form1& f, std::string_view hint) {
    if (f.storeUnwritable) return f.Label6.setText(unsavedHint(f));
    f.Label6.setText(std::string(f.recordUnwritable ? kHintRecordUnwritable : hint));
}

// The store in use cannot be written: the hint line says so, with its folder.
inline void showCannotSave(Form1& f) {
    f.storeUnwritable = true;
    f.Label6.setText(unsavedHint(f));
    showClassName(f);
}

// A commit was saved after the store could not be written (a USB stick put back): the hint line shows its
// start-up text again, the strip the name alone. Only the warning goes: the clicker's hint over a number on
// display stays until its return. Called only while the warning is up.
inline void showCanSaveAgain(Form1& f) {
    f.storeUnwritable = false;
    if (f.Label6.text() == unsavedHint(f)) f.Label6.setText(std::string(writableHint(f)));
    if (f.Label6.text() == kHintDrawnUnsaved) f.Label6.setText(std::string(kHintDrawn));
    showClassName(f);
}

// After a switch the hint line speaks of the store now in use, as start-up's does: whether it takes writes,
// and whether its record took its last line.
inline void showStoreInUse(Form1& f, bool writable, bool recordFailed) {
    f.storeUnwritable = !writable;
    f.recordUnwritable = recordFailed;
    f.Label6.setText(writable ? std::string(writableHint(f)) : unsavedHint(f));
    showClassName(f);
}

// A line of the record could not be written: the hint line says so, below a store that cannot be written.
inline void showRecordFailed(Form1& f) {
    f.recordUnwritable = true;
    if (!f.storeUnwritable) f.Label6.setText(std::string(kHintRecordUnwritable));
}

// A line of the record was written after one that could not be: only that warning goes (called only while
// it is up).
inline void showRecordWritten(Form1& f) {
    f.recordUnwritable = false;
    if (f.Label6.text() == kHintRecordUnwritable) f.Label6.setText(std::string(startHint(f)));
}

} // namespace kx::form
