// The simulated tray: the icon, and the menu the teacher picks from as a test scripted.
#include "platform/sim/sim_platform.h"

namespace kx::sim {

bool SimPlatform::addIcon(std::string_view tip) {
    ++trayAddCount;
    mainShownAtTrayAdd = mainVisible() && showCount > 0;
    trayIconPresent = true;
    trayTip = std::string(tip);
    return true;
}

bool SimPlatform::deleteIcon() {
    ++trayDeleteCount;
    const bool was = trayIconPresent;
    trayIconPresent = false;
    return was;
}

namespace {

// A teacher can only choose an item that the menu shows, and a greyed one does not take the click. An item
// with a submenu opens it (a greyed one does not) and is no choice itself.
bool showsEnabledLeaf(const std::vector<TrayMenuItem>& items, const TrayPick& pick) {
    for (const auto& item : items) {
        if (!item.enabled) continue;
        if (item.submenu.empty() ? TrayPick{item.row, item.tag} == pick
                                 : showsEnabledLeaf(item.submenu, pick))
            return true;
    }
    return false;
}

} // namespace

TrayPick SimPlatform::popupMenu(const std::vector<TrayMenuItem>& items) {
    ++trayMenuCount;
    trayMenu = items;
    if (whileTrayMenuOpen) whileTrayMenuOpen();
    if (trayChoices.empty()) return {};
    const auto pick = trayChoices.front();
    trayChoices.pop_front();
    return showsEnabledLeaf(items, pick) ? pick : TrayPick{};
}

std::vector<std::string> SimPlatform::trayMenuTexts() const {
    std::vector<std::string> texts;
    for (const auto& item : trayMenu)
        texts.push_back(item.text);
    return texts;
}

} // namespace kx::sim
