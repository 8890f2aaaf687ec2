#include "program/classes.h"

#include "about/frm_about.h"
#include "form/message.h"
#include "form/new_class_form.h"
#include "form/window_look.h"
#include "store/classes.h"
#include "store/store_files.h"
#include "values/limit_rule.h"

#include <algorithm>
#include <memory>

namespace kx::program {
namespace {

// What start-up holds before loading a store: an empty ring, `count` 1, the default limit.
store::Values emptyStore(const Form1& f) {
    store::Values v;
    v.limit = std::string(values::kDefaultLimit);
    v.remoteOn = f.Check1.value() == 1;
    return v;
}

// Loads the store in use as start-up does, after finishing a save of it that a cut interrupted.
void loadStoreInUse(Form1& f) {
    store::finishInterruptedSave(f.storeFolder());
    takeStore(f, store::loadStore(f.storeFolder(), emptyStore(f)));
    store::noteLoadedStore(f.storeFolder(), f.storeValues());
    f.Text2.setText("");
    f.Text2.setSelStart(0);
    form::showClassName(f);
}

// A name or limit refused: the message, over the dialog, which stays open.
void refuse(Form1& f, std::string_view message) {
    form::showMessageAt(f, f.newClass->openedAt, message);
}

} // namespace

void useClass(Form1& f, const std::optional<std::string>& name) {
    f.currentClass = name;
    f.storeDir = name ? store::classFolderPath(f.savedir, *name) : f.savedir;
}

void takeStore(Form1& f, const store::Values& loaded) {
    f.recent = loaded.recent;
    f.count = loaded.count;
    f.Text1.setText(loaded.limit);
}

void chooseClass(Form1& f, int which) {
    const auto classes = store::listClasses(f.os.files, f.savedir);
    std::optional<std::string> name;
    if (which >= 0) {
        if (which >= static_cast<int>(classes.size())) return; // gone since the menu was shown
        name = classes[static_cast<std::size_t>(which)];
    }
    if (name == f.currentClass) return;
    // A number rolling on the panel was drawn for the class before: it is not committed into this one.
    f.drawnSinceCommit = false;
    // All-old or all-new, each store: the one in use is written whole, then the choice remembered in one
    // step.
    if (!store::saveStore(f.storeFolder(), f.storeValues())) form::showCannotSave(f);
    useClass(f, name);
    store::saveCurrentClass(f.dataFolder(), name);
    loadStoreInUse(f);
}

void openNewClass(Form1& f) {
    if (f.about) about::unloadAbout(f); // one dialog at a time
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
    if (const auto refusal = store::classNameRefusal(name, store::listClasses(f.os.files, f.savedir)))
        return refuse(f, *refusal);
    if (!values::usableLimit(limit)) return refuse(f, values::kBadLimit);
    closeNewClass(f);
    // The class's folder and its store: an empty ring under the limit typed, written before it is chosen.
    store::Values fresh = emptyStore(f);
    fresh.limit = limit;
    const std::string folder = store::classFolderPath(f.savedir, name);
    store::StoreNotes notes;
    if (!store::saveStore({f.os.files, folder, notes, false}, fresh)) return form::showCannotSave(f);
    const auto classes = store::listClasses(f.os.files, f.savedir);
    const auto at = std::find(classes.begin(), classes.end(), name);
    if (at != classes.end()) chooseClass(f, static_cast<int>(at - classes.begin()));
}

} // namespace kx::program
