// A row: something that happens to the program (its trigger) and the function that handles it. A feature
// writes its rows in its own file, next to the handlers, and program/rows.cpp gathers every feature's rows
// into the one table the program acts on. A tray item is a row too: its caption, whether it is shown, ticked
// and enabled, all in its row, so the menu is drawn from the table in its order.
#pragma once

#include "form/form1.h"

#include <span>
#include <string_view>
#include <vector>

namespace kx {

enum class TriggerKind {
    Click,          // a button, or a label that acts on a click: `what` is its ControlId
    CheckToggled,   // a check box the teacher ticked or cleared
    FocusLost,      // a text box the teacher left
    CloseRequested, // a form's close box, Alt+F4, a close from outside
    TrayItem,       // an item of the tray menu: `item` is its caption (the row's name)
    Clicker,        // the clicker's gesture: `what` is a remote::Gesture
    Cursor,         // what the cursor poll found: `what` is a window::CursorMove
    Hotkey,         // a system-wide key combination the program holds: `what` is the id it was held under
    Tick,           // a timer of the form is due: `what` is its TimerId
    KeysChanged,    // Page Up or Page Down went down or up (Form1::clickerKeys holds them as they are now)
};

struct Trigger {
    TriggerKind kind;
    int what = 0;
    std::string_view item{};

    static constexpr Trigger click(ControlId c) { return {TriggerKind::Click, static_cast<int>(c)}; }
    static constexpr Trigger toggled(ControlId c) { return {TriggerKind::CheckToggled, static_cast<int>(c)}; }
    static constexpr Trigger left(ControlId c) { return {TriggerKind::FocusLost, static_cast<int>(c)}; }
    static constexpr Trigger closed(ControlId form) {
        return {TriggerKind::CloseRequested, static_cast<int>(form)};
    }
    static constexpr Trigger trayItem(std::string_view caption) {
        return {TriggerKind::TrayItem, 0, caption};
    }
    template <class Gesture> static constexpr Trigger clicker(Gesture g) {
        return {TriggerKind::Clicker, static_cast<int>(g)};
    }
    template <class CursorMove> static constexpr Trigger cursor(CursorMove m) {
        return {TriggerKind::Cursor, static_cast<int>(m)};
    }
    static constexpr Trigger hotkey(int id) { return {TriggerKind::Hotkey, id}; }
    static constexpr Trigger tick(TimerId t) { return {TriggerKind::Tick, static_cast<int>(t)}; }
    static constexpr Trigger keysChanged() { return {TriggerKind::KeysChanged}; }
    bool operator==(const Trigger&) const = default;
};

// How a tray item looks when the menu opens; a test that is not given holds (shown, enabled, unticked).
struct TrayItemLook {
    bool (*shown)(Form1&) = nullptr;
    bool (*checked)(Form1&) = nullptr;
    bool (*enabled)(Form1&) = nullptr;
    // An item that opens a submenu: the items made afresh from the state (the classes), followed by the rows
    // whose `under` names this item.
    std::vector<TrayMenuItem> (*submenu)(Form1&) = nullptr;
    std::string_view under{}; // the caption of the item whose submenu holds this one; empty: the menu itself
};

struct Row {
    Trigger trigger;
    void (*handle)(Form1& f) = nullptr;
    TrayItemLook tray{};
    // A row whose trigger names one of several (a class of the 班级 submenu) handles it here instead of in
    // `handle`: the item picked, as the menu showed it.
    void (*handlePick)(Form1& f, const TrayMenuItem& picked) = nullptr;
};

// The row of this trigger in the table; none: the trigger does nothing there.
inline const Row* findRow(std::span<const Row> table, Trigger trigger) {
    for (const Row& row : table)
        if (row.trigger == trigger) return &row;
    return nullptr;
}

} // namespace kx
