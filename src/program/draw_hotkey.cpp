#include "program/draw_hotkey.h"

#include "form/window_look.h"
#include "program/quick_draw.h"
#include "store/store_files.h"

#include <string>

namespace kx::program {
namespace {

bool held(Form1& f) {
    return f.os.desktop.holdsHotkey(kDrawHotkeyId);
}

// Windows may refuse the keys (another program holds them): the hint line says so.
bool hold(Form1& f) {
    if (f.os.desktop.holdHotkey(kDrawHotkeyId, kDrawHotkeyKeys)) return true;
    form::showHint(f, kHintHotkeyTaken);
    return false;
}

bool storedOn(Form1& f) {
    const auto text =
        f.os.files.readText(f.stores.savedir() + std::string(kDrawHotkeyFile), store::kMaxStoreFileBytes);
    return text && text->substr(0, text->find_first_of("\r\n")) == "1";
}

// Written at once, as the tick now shows, in the one-step write of a single file: a kill keeps it. (A second
// copy of the program ends at its start, before it could hold the keys or offer the item.)
void keep(Form1& f, bool on) {
    store::writeOneFile(f.dataFolder(), {std::string(kDrawHotkeyFile), on ? "1\r\n" : "0\r\n"});
}

void switchDrawHotkey(Form1& f) {
    if (held(f)) {
        f.os.desktop.releaseHotkey(kDrawHotkeyId);
        return keep(f, false);
    }
    keep(f, hold(f));
}

// A number on display from a quick draw (the clicker's or these keys': step 6, or 7 while its return key is
// down) goes back; else one is drawn. The clicker's key watch runs while the number is on display, so that
// Page Down returns as after the clicker's draw.
void hotkeyPressed(Form1& f) {
    if (f.quickstep >= 6) {
        f.quickstep = 0;
        return returnFromQuickDraw(f);
    }
    f.quickstep = 6;
    f.Timer2.setEnabled(true);
    quickDraw(f);
}

constexpr Row kRows[] = {
    {Trigger::trayItem(kDrawHotkeyItem), switchDrawHotkey, {.checked = held}},
    {Trigger::hotkey(kDrawHotkeyId), hotkeyPressed},
};

} // namespace

void holdDrawHotkeyIfOn(Form1& f) {
    if (storedOn(f)) hold(f);
}

std::span<const Row> drawHotkeyRows() {
    return kRows;
}

} // namespace kx::program
