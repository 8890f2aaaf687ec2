#include "program/classes.h"

#include "about/frm_about.h"
#include "draw/draw_engine.h"
#include "form/message.h"
#include "form/new_class_form.h"
#include "form/window_look.h"
#include "names/student_name.h"
#include "platform/file_names.h"
#include "store/class_list.h"
#include "store/classes.h"
#include "store/draw_record.h"
#include "store/store_files.h"
#include "store/store_in_use.h"
#include "values/limit_rule.h"

#include <algorithm>
#include <memory>

namespace kx::program {
namespace {

// A name or limit refused: the message, over the dialog, which stays open.
void refuse(Form1& f, std::string_view message) {
    form::showMessageAt(f, f.newClass->openedAt, message);
}

} // namespace

store::Values loadStoreInUse(Form1& f) {
    const store::Values loaded = f.stores.load(!f.secondInstance);
    f.recent = loaded.recent;
    f.count = loaded.count;
    f.Text1.setText(loaded.limit);
    return loaded;
}

void chooseClass(Form1& f, const TrayMenuItem& picked) {
    std::optional<std::string> name;
    if (picked.tag != kOwnStoreTag) {
        name = picked.text;
        // The menu showed the list as it was when it opened; the folder may have gone since.
        const auto classes = store::listClasses(f.os.files, f.stores.savedir());
        if (std::find(classes.begin(), classes.end(), *name) == classes.end())
            return form::showMessage(f, kClassGone);
    }
    if (name == f.stores.className()) return;
    // All-old or all-new, each store: the one in use is written whole, then the choice remembered in one
    // step.
    saveStoreInUse(f);
    takeStoreInUse(f, name);
}

void saveStoreInUse(Form1& f) {
    // What it cannot write stays owed in its notes, for its next save or the close.
    if (!store::saveStore(f.storeFolder(), f.storeValues())) form::showCannotSave(f);
}

// The store taken into use is loaded as at start-up, this lesson's list emptied, and the hint line tells
// whether this store takes writes and whether its record took its last line, not what was true of the store
// left. What this run still owes its folder goes first (after a lesson whose writes all landed, nothing).
void takeStoreInUse(Form1& f, const std::optional<std::string>& name) {
    f.stores.use(name);
    store::saveCurrentClass(f.dataFolder(), name);
    loadStoreInUse(f);
    f.Text2.setText("");
    f.Text2.setSelStart(0);
    form::showClassName(f);
    const auto& notes = f.stores.inUse().notes;
    const bool writable = store::dataFolderWritable(f.storeFolder()) &&
                          (!notes.owesFiles() || store::writeWithOwed(f.storeFolder(), {}));
    if (notes.owesRecordLines()) store::appendToRecord(f.storeFolder());
    // This store's class list: the panel follows it where it says other than the list before (no list after
    // none, the usual switch, leaves the panel as it is; the hint line is set below).
    if (auto read = store::changedClassList(f.os.files, f.stores.inUse().folder, f.classList)) {
        if (read->list == f.classList.list)
            f.classList = std::move(*read);
        else
            names::takeClassList(f, std::move(*read));
    }
    form::showStoreInUse(f, writable, notes.recordFailed);
    // The panel as a start-up leaves it for this class: a number rolling on it was drawn for the class
    // before, and is neither committed into this one nor shown beside its empty list.
    draw::rollDigits(f, true);
}

void openNewClass(Form1& f) {
    if (f.about) about::unloadAbout(f);                      // one dialog at a time
    if (f.newClass && f.newClass->renames) closeNewClass(f); // the dialog open to rename: made afresh
    if (!f.newClass) {
        f.newClass = std::make_unique<FrmNewClass>(f.os.widgets);
        f.os.widgets.createForm(f.newClass->model);
    }
    f.Timer.setEnabled(false); // the panel stays in view while the dialog is open
    f.newClass->openedAt = form::dialogPlace(f);
    f.os.widgets.showForm(f.newClass->model, f.newClass->openedAt);
}

void closeNewClass(Form1& f) {
    if (!f.newClass) return;
    f.os.widgets.destroyForm(f.newClass->model);
    f.newClass.reset();
    form::resumePollUnlessDialogOpen(f);
}

void createClass(Form1& f) {
    if (!f.newClass) return;
    const std::string name = store::trimmedClassName(f.newClass->txtName.text());
    const std::string limit = f.newClass->txtLimit.text();
    if (const auto refusal =
            store::classNameRefusal(name, store::listClasses(f.os.files, f.stores.savedir())))
        return refuse(f, *refusal);
    if (!values::usableLimit(limit)) return refuse(f, kBadClassSize);
    // A class that cannot be made says why and the dialog stays: the store in use is not concerned.
    switch (store::makeClassFolder(f.dataFolder(), name)) {
    case store::ClassFolder::Taken: return refuse(f, store::kClassNameTaken);
    case store::ClassFolder::CannotMake: return refuse(f, store::kClassFolderUnmade);
    case store::ClassFolder::Made: break;
    }
    // Its store: an empty ring under the limit typed, written before it is chosen.
    store::Values fresh;
    fresh.limit = limit;
    const std::string folder = store::classFolderPath(f.stores.savedir(), name);
    store::StoreNotes notes;
    if (!store::saveStore({f.os.files, folder, notes, false}, fresh)) {
        f.os.files.removeEmptyFolder(store::dataFolderPath(folder)); // no class without its store
        return refuse(f, store::kClassFolderUnmade);
    }
    closeNewClass(f);
    // Nothing this run remembers of a folder of that name (one deleted since) belongs to the new store.
    f.stores.forget(folder);
    const auto classes = store::listClasses(f.os.files, f.stores.savedir());
    const auto at = std::find(classes.begin(), classes.end(), name);
    if (at == classes.end()) return;
    // The class in use made again after its folder was deleted: the new store is the one in use, and the
    // old one, gone with its folder, is not written over it.
    const auto& inUse = f.stores.className();
    if (!inUse || !sameFileName(*at, *inUse)) saveStoreInUse(f);
    takeStoreInUse(f, *at);
}

namespace {

// The classes as a pick names them, by their place in the list: the list is kept as shown. The data folder's
// own store is there when it is in use or holds a draw, so that its draws are never out of reach.
std::vector<TrayMenuItem> classItems(Form1& f) {
    std::vector<TrayMenuItem> items;
    const auto classes = store::listClasses(f.os.files, f.stores.savedir());
    for (std::size_t i = 0; i < classes.size(); ++i) {
        TrayMenuItem item{kClassesItem, classes[i]};
        item.checked = f.stores.className() == classes[i];
        item.tag = static_cast<int>(i);
        items.push_back(std::move(item));
    }
    if (!f.stores.className() || store::holdsAnyDraw(f.dataFolder())) {
        TrayMenuItem own{kClassesItem, std::string(kDefaultStoreItem)};
        own.checked = !f.stores.className();
        own.tag = kOwnStoreTag;
        items.push_back(std::move(own));
    }
    return items;
}

constexpr Row kRows[] = {
    {Trigger::trayItem(kClassesItem), nullptr, {.submenu = classItems}, chooseClass},
    {Trigger::trayItem(kNewClassItem), openNewClass, {.under = kClassesItem}},
    {Trigger::click(ControlId::frmNewClass_cmdCancel), closeNewClass},
    {Trigger::closed(ControlId::frmNewClass), closeNewClass},
};

} // namespace

std::span<const Row> classRows() {
    return kRows;
}

} // namespace kx::program
