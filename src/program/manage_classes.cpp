#include "program/manage_classes.h"

#include "form/message.h"
#include "form/new_class_form.h"
#include "form/window_look.h"
#include "program/classes.h"
#include "store/classes.h"
#include "store/store_in_use.h"

#include <algorithm>
#include <optional>

namespace kx::program {
namespace {

// A name refused or a folder that stays: the message, and the poll rests again as long as the dialog is open.
void refuse(Form1& f, std::string_view message) {
    form::showMessage(f, message);
    f.Timer.setEnabled(false);
}

} // namespace

std::string deleteQuestion(std::string_view name) {
    return "要删除班级“" + std::string(name) +
           "”吗？\r\n它的文件夹（号码记录和抽取记录）会移到回收站，需要时可以从回收站还原。";
}

std::string cannotRecycle(std::string_view name) {
    return "班级“" + std::string(name) +
           "”没有删除：它的文件夹无法移到回收站（U盘和网络驱动器没有回收站，或者其中的文件正被打开）。";
}

void openRenameClass(Form1& f) {
    if (!f.stores.className()) return;
    if (f.newClass) closeNewClass(f); // a new class half typed, or another rename: this one instead
    openNewClass(f);
    FrmNewClass& dialog = *f.newClass;
    dialog.renames = f.stores.className();
    dialog.self.setText(std::string(kRenameClassTitle));
    dialog.txtName.setText(*f.stores.className());
    dialog.lblLimit.setVisible(false);
    dialog.txtLimit.setVisible(false);
}

void confirmClassDialog(Form1& f) {
    if (f.newClass && f.newClass->renames) return renameClass(f);
    createClass(f);
}

void renameClass(Form1& f) {
    if (!f.newClass || !f.newClass->renames) return;
    const std::string old = *f.newClass->renames;
    const std::string name = store::trimmedClassName(f.newClass->txtName.text());
    // The class's own folder is no other class: a change of case alone renames it.
    auto others = store::listClasses(f.os.files, f.stores.savedir());
    others.erase(std::remove(others.begin(), others.end(), old), others.end());
    if (const auto refusal = store::classNameRefusal(name, others)) return refuse(f, *refusal);
    if (name == old) return closeNewClass(f);
    const bool inUse = f.stores.className() == old;
    if (inUse) saveStoreInUse(f);
    const std::string oldFolder = store::classFolderPath(f.stores.savedir(), old);
    const std::string newFolder = store::classFolderPath(f.stores.savedir(), name);
    if (!f.os.files.moveFolder(oldFolder, newFolder)) return refuse(f, kCannotRename);
    // What this run remembers of the class's folder (what it still owes the disk, its record's end) goes with
    // it: left under the old name, the close would make that folder again for it.
    f.stores.renameClass(old, name);
    closeNewClass(f);
    if (!inUse) return;
    // A cut before this line leaves `class` naming the old folder, which is gone: the next start uses the
    // data folder's own store, and the class is whole under its new name.
    store::saveCurrentClass(f.dataFolder(), name);
    form::showClassName(f);
}

void deleteClass(Form1& f) {
    if (!f.stores.className()) return;
    const std::string name = *f.stores.className();
    if (!form::askYesNo(f, deleteQuestion(name))) return;
    saveStoreInUse(f);
    const std::string folder = store::classFolderPath(f.stores.savedir(), name);
    if (!f.os.shell.moveToRecycleBin(store::dataFolderPath(folder)))
        return form::showMessage(f, cannotRecycle(name));
    if (f.newClass && f.newClass->renames == name) closeNewClass(f);
    // A cut before this line leaves `class` naming a class that is gone: the next start uses the data
    // folder's own store too.
    takeStoreInUse(f, std::nullopt);
    // Nothing is owed any more to a folder in the Recycle Bin: the close must not make it again.
    f.stores.forget(folder);
}

namespace {

bool classInUse(Form1& f) {
    return f.stores.className().has_value();
}

constexpr Row kRows[] = {
    {Trigger::trayItem(kRenameClassItem), openRenameClass, {.enabled = classInUse, .under = kClassesItem}},
    {Trigger::trayItem(kDeleteClassItem), deleteClass, {.enabled = classInUse, .under = kClassesItem}},
    {Trigger::click(ControlId::frmNewClass_cmdOK), confirmClassDialog},
};

} // namespace

std::span<const Row> manageClassRows() {
    return kRows;
}

} // namespace kx::program
