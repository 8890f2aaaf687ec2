// The Form1 record: the main window's state, its controls and timers, and the other forms it owns.
// It is the one place where the program keeps mutable state.
#pragma once

#include "form/form_ids.h"
#include "form/form_table.h"
#include "form/update_check.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "store/class_list.h"
#include "store/folder.h"
#include "store/panel_place.h"
#include "store/store.h"
#include "store/store_in_use.h"
#include "values/limit_rule.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kx {

struct FrmAbout;
struct FrmNewClass;
struct Row;

constexpr int kAppRevision = 71; // version 1.7.0.71

struct Form1 {
    explicit Form1(Platform& platform);
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    Platform& os;

    // --- state record ---
    WindowHandle win = 0;       // where the focus goes back after a roll-up
    std::int16_t quickstep = 0; // step of the presenter-remote key sequence, 0..7
    std::int16_t quicktime = 0; // seconds left for the clicker's gesture to be completed
    // The data folder and the store in use (its own, or a class's in "班级\<name>\"), with what is
    // remembered of each store between saves.
    store::Stores stores{os.files};
    KeysHeld clickerKeys;                      // Page Up and Page Down as the key watch last told them
    DriveType dDriveType = DriveType::Unknown; // of D:, which decides the default data folder
    std::int16_t current = 0;                  // the number on display in Label3
    std::array<std::int16_t, kRingSlots + 1> recent{};      // slots 1..30; index 0 unused; 0 = empty slot
    std::int16_t count = 0;                                 // ring slot the next commit writes, 1..31
    float pxLeft = 0, pxTop = 0, pxWidth = 0, pxHeight = 0; // window rectangle in pixels
    // A drag: the grab point in twips from the panel's top-left corner, and the cursor's last place in
    // pixels.
    std::int32_t dragX0 = 0, dragY0 = 0, dragX = 0, dragY = 0;
    bool dragging = false;
    bool dragMoved = false; // the drag under way has moved the panel: its end remembers the new place

    // The monitors as last read: at start-up, and when the displays or their scale change.
    std::vector<Monitor> monitors;
    // Where the teacher put the panel (by a drag or the tray menu); nothing: the design's place.
    std::optional<PanelPlace> place;
    std::string placeOnDisk; // the line the place file holds, "" when it holds none

    // The number on display was drawn since the last commit. Clicks queued faster than the rolling timer
    // reach Stop with the committed number still on display; Stop then draws afresh instead of committing
    // it a second time.
    bool drawnSinceCommit = false;

    bool customFolder = false;           // dareri.txt chose the data folder
    bool customFolderUnreadable = false; // dareri.txt is there but cannot be read: the hint line says so
    bool storeUnwritable = false;        // the data folder refused a write; the hint line says so
    bool recordUnwritable = false;       // the record of draws refused a line; the hint line says so
    // The class list 名单.txt of the store in use, as last read: the names beside the numbers.
    store::ClassListInUse classList;
    bool secondInstance = false; // another copy runs: this one leaves the store alone and ends
    bool trayIconAdded = false;  // so that shut-down removes only an icon that is there
    bool unloaded = false;       // shut down: no handler runs any more

    // While a pick from the tray menu is handled: where the cursor was, so that what it opens opens on the
    // monitor the teacher works at, not by the panel (which may be on the projector).
    std::optional<CursorPos> trayPickAt;
    int messageBoxesOpen = 0; // nested message boxes: the cursor poll rests while any dialog is open
    // Seconds since midnight when start-up showed the panel: until 3 s have passed, or the cursor has been on
    // the panel, the poll leaves it down, so that the teacher sees it. Nothing: no longer held.
    std::optional<double> heldDownSince;

    // Where the About dialog asks whether a newer version exists. Only the end-to-end test build of the
    // program points it elsewhere (a page server on the loopback); kestrix.exe always asks its own host.
    std::string updateUrl = about::projectUpdateUrl();

    // --- controls, from their table (form/form1_controls.h) ---
    Control self; // the window itself
    KX_TABLE_MEMBERS(KX_FORM1_CONTROLS)

    // --- timers, from their table (form/form1_timers.h) ---
    TimerControl Timer1, Timer, ontimer, offtimer, top, timetimer, Timer2, quicktimer, usbtimer;

    FormModel model; // the form as the widgets see it

    // The About dialog while it exists (created on first use, destroyed when it unloads).
    std::unique_ptr<FrmAbout> about;
    // The dialog that makes a new class, while it is open.
    std::unique_ptr<FrmNewClass> newClass;
    // Every feature's rows, gathered once (program/rows.cpp): a handler that runs rows of its own (the
    // clicker's look, which hands a gesture to its row) finds them here.
    std::span<const Row> rows;

    TimerControl& timer(TimerId id);
    // The text boxes the teacher types into: the limit box, and the new class dialog's while it is open;
    // null for any other control.
    Control* textBox(ControlId id);

    // The data folder (the clicker switch, the place, the current class), the folder of the store in use (the
    // ring, `count`, `max`, the record of draws), and the values the store keeps as this record holds them.
    store::Folder dataFolder() { return stores.dataFolder(); }
    store::Folder storeFolder() { return stores.inUseFolder(); }
    store::Values storeValues() const { return {recent, count, Text1.text(), Check1.value() == 1}; }

    // The limit in Text1, read once per change of its text (the rolling digits ask for it every tick).
    const values::LimitReading& typedLimit();

  private:
    values::LimitReading typedLimit_;
    std::uint32_t typedLimitRevision_ = 0; // Text1's text revision that typedLimit_ was read from
};

} // namespace kx
