#include "program/shutdown.h"

#include "store/folder.h"
#include "store/place_file.h"
#include "tray/usb_guard.h"

#include <cstdlib>

namespace kx::program {

void shutDown(Form1& f, ShutDownCause cause) {
    if (f.unloaded) return;
    f.unloaded = true;
    for (TimerControl* timer : f.model.timers)
        timer->setEnabled(false);
    // A second instance owns nothing: the running instance keeps the store and writes it itself.
    if (!f.secondInstance && !f.stores.saveAtClose(f.storeValues()) && cause == ShutDownCause::Program)
        // Windows ending the session would not wait for an answer; otherwise the teacher must know.
        f.os.dialogs.messageBox(std::string(kSaveFailed) + "\r\n" +
                                    store::dataFolderPath(f.stores.inUse().folder),
                                MessageButtons::Ok, MessageIcon::Exclamation, std::nullopt);
    // Where the teacher put the panel, should its write at the end of the drag have failed.
    if (!f.secondInstance && f.place) store::savePlace(f.dataFolder(), *f.place, f.placeOnDisk);
    if (f.trayIconAdded) f.os.tray.deleteIcon();
    f.trayIconAdded = false;
}

void closeProgram(Form1& f) {
    shutDown(f);
    f.os.shell.endProcess();
    std::abort(); // endProcess never returns; should a backend ever return, nothing may run on
}

namespace {

void close(Form1& f) {
    closeProgram(f); // saves, then ends the process
}

constexpr Row kRows[] = {
    {Trigger::click(ControlId::Command2), close},
    {Trigger::trayItem(kExitItem), close},
    {Trigger::closed(ControlId::Form1), close},
    {Trigger::tick(TimerId::usbtimer),
     [](Form1& f) {
         if (tray::usbTick(f)) closeProgram(f);
     }},
};

} // namespace

std::span<const Row> closeRows() {
    return kRows;
}

} // namespace kx::program
