#include "tray/tray_events.h"

namespace kx::tray {

TrayPick iconEvent(Form1& f, TrayMouse what) {
    // Only the right button's release opens the menu; a left click, a double click or anything else does
    // nothing.
    if (what != TrayMouse::RightUp) return TrayMenuChoice::Dismissed;
    // With the main window in front, the menu closes when the teacher clicks anywhere outside it.
    f.os.desktop.setForegroundWindow(f.os.widgets.mainWindow());
    std::vector<TrayMenuItem> items;
    if (f.os.desktop.monitors().size() >= 2)
        items.push_back({TrayMenuChoice::NextMonitor, std::string(kNextMonitorItem)});
    items.push_back({TrayMenuChoice::OpenRecord, std::string(kOpenRecordItem)});
    items.push_back({TrayMenuChoice::Exit, std::string(kExitItem)});
    return f.os.tray.popupMenu(items);
}

} // namespace kx::tray
