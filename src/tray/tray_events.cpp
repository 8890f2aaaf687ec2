#include "tray/tray_events.h"

#include "core/shutdown.h"

namespace kx::tray {

void iconEvent(Form1& f, TrayMouse what) {
    // Only the right button's release opens the menu; a left click, a double click or anything else does
    // nothing.
    if (what != TrayMouse::RightUp) return;
    // With the main window in front, the menu closes when the teacher clicks anywhere outside it.
    f.os.desktop.setForegroundWindow(f.os.widgets.mainWindow());
    // Exit: unloading Form1 saves the store and removes the icon; the hidden menu form ends with the process.
    if (f.os.tray.popupMenu() == TrayMenuChoice::Exit) core::closeProgram(f);
}

} // namespace kx::tray
