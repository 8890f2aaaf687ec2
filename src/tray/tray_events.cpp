#include "tray/tray_events.h"

namespace kx::tray {
namespace {

bool holds(bool (*test)(Form1&), Form1& f, bool otherwise) {
    return test ? test(f) : otherwise;
}

// The items under the caption `parent` (empty: the menu itself), each as its row says it looks now.
std::vector<TrayMenuItem> itemsUnder(Form1& f, std::span<const Row> rows, std::string_view parent) {
    std::vector<TrayMenuItem> items;
    for (const Row& row : rows) {
        if (row.trigger.kind != TriggerKind::TrayItem || row.tray.under != parent) continue;
        if (!holds(row.tray.shown, f, true)) continue;
        const std::string_view caption = row.trigger.item;
        TrayMenuItem item{caption, std::string(caption)};
        item.checked = holds(row.tray.checked, f, false);
        item.enabled = holds(row.tray.enabled, f, true);
        if (row.tray.submenu) { // it opens its submenu and is no choice itself: both backends see to that
            item.submenu = row.tray.submenu(f);
            for (auto& under : itemsUnder(f, rows, caption))
                item.submenu.push_back(std::move(under));
        }
        items.push_back(std::move(item));
    }
    return items;
}

// The item of the menu that the pick names (its row and tag), in a submenu too; none: no such item.
const TrayMenuItem* pickedItem(const std::vector<TrayMenuItem>& items, const TrayPick& pick) {
    for (const TrayMenuItem& item : items) {
        if (item.submenu.empty() && item.row == pick.row && item.tag == pick.tag) return &item;
        if (const TrayMenuItem* under = pickedItem(item.submenu, pick)) return under;
    }
    return nullptr;
}

} // namespace

void iconEvent(Form1& f, TrayMouse what, std::span<const Row> rows) {
    // Only the right button's release opens the menu; a left click, a double click or anything else does
    // nothing.
    if (what != TrayMouse::RightUp) return;
    // With the main window in front, the menu closes when the teacher clicks anywhere outside it.
    f.os.desktop.setForegroundWindow(f.os.widgets.mainWindow());
    // The menu as it opens is kept until the pick is handled: a pick names the class the teacher saw,
    // whatever was added, removed or renamed on the disk while the menu was open.
    const std::vector<TrayMenuItem> menu = itemsUnder(f, rows, {});
    const TrayPick pick = f.os.tray.popupMenu(menu);
    const Row* row = pick.chosen() ? findRow(rows, Trigger::trayItem(pick.row)) : nullptr;
    const TrayMenuItem* picked = row ? pickedItem(menu, pick) : nullptr;
    if (!picked) return;
    // What the teacher opens from the tray opens on the monitor where the cursor picked it.
    f.trayPickAt = f.os.desktop.cursorPos();
    if (row->handlePick)
        row->handlePick(f, *picked); // the one of several the item names (a class of the 班级 submenu)
    else
        row->handle(f);
    f.trayPickAt.reset();
}

} // namespace kx::tray
