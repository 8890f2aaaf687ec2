#include "program/startup.h"

#include "core/data_folder.h"
#include "core/message.h"
#include "core/number_text.h"
#include "core/place_file.h"
#include "core/shutdown.h"
#include "core/store.h"
#include "core/store_files.h"
#include "core/window_look.h"
#include "remote/key_sequence.h"
#include "window/monitor_place.h"
#include "window/roll.h"

namespace kx::program {
namespace {

void moveLabelsIntoPanel(Form1& f) {
    for (Control* label : {&f.Label6, &f.Label3, &f.Label1, &f.Label4, &f.Label5, &f.timelabel})
        label->setContainer(ControlId::Picture1);
}

} // namespace

void startUp(Form1& f) {
    f.os.desktop.setForegroundWindow(f.os.widgets.mainWindow());
    f.count = 1;
    for (int slot = 1; slot <= kRingSlots; ++slot)
        f.recent[slot] = 0;

    // Asked first: a second instance must not touch the store that the running one owns, not even to
    // finish an interrupted save.
    f.secondInstance = f.os.shell.anotherInstanceRunning();

    // Folder choice never fails; a damaged store file costs only itself.
    store::chooseDataFolder(f);
    if (!f.secondInstance) {
        store::finishInterruptedSave(f);
        store::removeLeftoverProbe(f);
    }
    if (store::loadStore(f).remoteSwitchedOn) remote::setCheck1Value(f, 1);
    store::noteLoadedStore(f);
    store::loadPlace(f);

    if (f.secondInstance) {
        core::showMessage(f, kAlreadyRunning, MessageIcon::Exclamation);
        core::closeProgram(f);
    }

    f.os.widgets.makeTopmost();
    core::SetTranslucency(f, f.os.widgets.mainWindow(), kStartOpacity);
    f.dragging = false;

    f.Label6.setText(std::string(core::startHint(f)));

    f.self.setTop(0); // shown at the top of the desktop first, then placed on its monitor (below)
    f.self.setVisible(true);
    // After the window: the teacher sees the panel without waiting for the notification area.
    f.trayIconAdded = true;
    f.os.tray.addIcon(std::string(kAppTitle) + "\r\n" + std::string(kTrayHint));
    // Also after it: the check writes and flushes a file, which may wait on the disk.
    // A folder in the way of a store file's ".new" would stop every save of that file: an empty one goes.
    if (!store::dataFolderWritable(f) || !store::clearFoldersInTheWay(f)) store::showCannotSave(f);
    store::clearPlaceFoldersInTheWay(f);
    window::cachePixelRect(f); // before the move below: pxLeft keeps the design position

    window::placeAtStart(f);
    f.Text2.setSelStart(utf16Length(f.Text2.text()));
    f.quickstep = 0;
    f.quicktime = 4;
    moveLabelsIntoPanel(f);
}

} // namespace kx::program
