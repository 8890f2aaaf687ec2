#include "program/startup.h"

#include "form/message.h"
#include "form/window_look.h"
#include "names/student_name.h"
#include "program/classes.h"
#include "program/draw_hotkey.h"
#include "program/shutdown.h"
#include "remote/key_sequence.h"
#include "store/classes.h"
#include "store/data_folder.h"
#include "store/place_file.h"
#include "store/store.h"
#include "store/store_files.h"
#include "store/store_in_use.h"
#include "values/number_text.h"
#include "window/monitor_place.h"
#include "window/roll.h"

namespace kx::program {
namespace {

// The folder that holds the store, as the state record keeps it.
void chooseFolder(Form1& f) {
    const store::FolderChoice choice = store::chooseDataFolder(f.os.shell, f.os.files);
    f.stores.setDataFolder(choice.savedir);
    f.dDriveType = choice.dDriveType;
    f.customFolder = choice.custom;
    f.customFolderUnreadable = choice.customUnreadable;
}

// The class in use as the data folder remembers it. The data folder's own store keeps the clicker switch also
// while a class is in use: a save of it that a cut interrupted is finished first, as the class's store is by
// its load. A second instance leaves the store alone.
void chooseStoreInUse(Form1& f) {
    const auto current =
        store::loadCurrentClass(f.dataFolder(), store::listClasses(f.os.files, f.stores.savedir()));
    if (current && !f.secondInstance) store::finishWhatACutLeft(f.dataFolder());
    f.stores.use(current);
}

// The store in use (the clicker switch with it), and the place the teacher chose.
void loadStored(Form1& f) {
    if (loadStoreInUse(f).remoteOn) remote::setCheck1Value(f, 1);
    const store::PlaceOnDisk place = store::loadPlace(f.dataFolder(), !f.secondInstance);
    f.place = place.place;
    f.placeOnDisk = place.line;
}

} // namespace

void startUp(Form1& f) {
    f.os.desktop.setForegroundWindow(f.os.widgets.mainWindow());

    // Asked first: a second instance must not touch the store that the running one owns, not even to
    // finish an interrupted save.
    f.secondInstance = f.os.shell.anotherInstanceRunning();

    // Folder choice never fails; a damaged store file costs only itself.
    chooseFolder(f);
    chooseStoreInUse(f);
    loadStored(f);
    names::lookAtClassList(f);

    if (f.secondInstance) {
        form::showMessage(f, kAlreadyRunning, MessageIcon::Exclamation);
        program::closeProgram(f);
    }

    f.os.widgets.makeTopmost();
    f.os.widgets.setTranslucency(f.os.widgets.mainWindow(), kStartOpacity);
    f.dragging = false;

    f.Label6.setText(std::string(form::startHint(f)));
    form::showClassName(f);
    // Whether the folder takes writes decides the hint line. A folder in the way of a store file's ".new"
    // would stop every save of that file: an empty one goes.
    if (!store::dataFolderWritable(f.dataFolder()) || !store::clearFoldersInTheWay(f.dataFolder()))
        form::showCannotSave(f);
    store::clearPlaceFoldersInTheWay(f.dataFolder());
    holdDrawHotkeyIfOn(f); // after the hint line's start: a refusal is said there

    // The window is placed while it is still hidden: it then appears once, whole and in its place, and no
    // step of this is drawn on screen and drawn again.
    f.self.setTop(0);
    window::cachePixelRect(f); // before the move below: pxLeft keeps the design position
    window::placeByTheRule(f);
    f.Text2.setSelStart(utf16Length(f.Text2.text()));
    f.quickstep = 0;
    f.quicktime = remote::kGestureSeconds;
    window::holdDownAtStart(f);
    f.self.setVisible(true);
    // After the window: the teacher sees the panel without waiting for the notification area.
    f.trayIconAdded = true;
    f.os.tray.addIcon(std::string(kAppTitle) + "\r\n" + std::string(kTrayHint));
}

} // namespace kx::program
