#include "tray/tray_events.h"

#include "store/classes.h"
#include "store/store.h"

namespace kx::tray {
namespace {

// The classes in natural order, the current one ticked; the data folder's own store when it is in use or
// holds a draw; the way to make a new one; and, for the class in use, to rename it or send it to the Recycle
// Bin (greyed while the own store is in use, so the teacher always finds them in the same place). The list is
// kept as shown: a pick names the class by its place in it.
TrayMenuItem classesSubmenu(Form1& f) {
    TrayMenuItem menu{TrayMenuChoice::Dismissed, std::string(kClassesItem)};
    f.classesInMenu = store::listClasses(f.os.files, f.stores.savedir());
    const auto& classes = f.classesInMenu;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        TrayMenuItem item{TrayMenuChoice::ChooseClass, classes[i]};
        item.checked = f.stores.className() == classes[i];
        item.tag = static_cast<int>(i);
        menu.submenu.push_back(std::move(item));
    }
    if (!f.stores.className() || store::holdsAnyDraw(f.dataFolder())) {
        TrayMenuItem own{TrayMenuChoice::ChooseClass, std::string(kDefaultStoreItem)};
        own.checked = !f.stores.className();
        own.tag = -1;
        menu.submenu.push_back(std::move(own));
    }
    menu.submenu.push_back({TrayMenuChoice::NewClass, std::string(kNewClassItem)});
    for (const auto& [choice, text] : {std::pair{TrayMenuChoice::RenameClass, kRenameClassItem},
                                       std::pair{TrayMenuChoice::DeleteClass, kDeleteClassItem}}) {
        TrayMenuItem item{choice, std::string(text)};
        item.enabled = f.stores.className().has_value();
        menu.submenu.push_back(std::move(item));
    }
    return menu;
}

} // namespace

TrayPick iconEvent(Form1& f, TrayMouse what) {
    // Only the right button's release opens the menu; a left click, a double click or anything else does
    // nothing.
    if (what != TrayMouse::RightUp) return TrayMenuChoice::Dismissed;
    // With the main window in front, the menu closes when the teacher clicks anywhere outside it.
    f.os.desktop.setForegroundWindow(f.os.widgets.mainWindow());
    std::vector<TrayMenuItem> items{classesSubmenu(f)};
    if (f.os.desktop.monitors().size() >= 2)
        items.push_back({TrayMenuChoice::NextMonitor, std::string(kNextMonitorItem)});
    items.push_back({TrayMenuChoice::OpenRecord, std::string(kOpenRecordItem)});
    items.push_back({TrayMenuChoice::Exit, std::string(kExitItem)});
    return f.os.tray.popupMenu(items);
}

} // namespace kx::tray
