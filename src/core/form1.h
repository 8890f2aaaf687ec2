// The Form1 record: the main window's state, its controls and timers, and the other forms it owns.
// It is the one place where the program keeps mutable state.
#pragma once

#include "core/limit_rule.h"
#include "core/update_check.h"
#include "platform/controls.h"
#include "platform/platform.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace kx {

struct FrmAbout;

constexpr int kAppRevision = 71; // version 1.7.0.71

constexpr int kRingSlots = 30;

struct Form1 {
    explicit Form1(Platform& platform);
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    Platform& os;

    // --- state record ---
    WindowHandle win = 0;        // where the focus goes back after a roll-up
    std::int16_t quickstep = 0;  // step of the presenter-remote key sequence, 0..7
    std::int16_t quicktime = 0;  // set to 4 by start-up and read by nobody: kept as part of the record
    std::string savedir;         // data folder, always ending in a backslash
    std::int32_t dDriveType = 0; // drive type of D:, which decides the default data folder
    std::int16_t current = 0;    // the number on display in Label3
    std::array<std::int16_t, kRingSlots + 1> recent{};         // slots 1..30; index 0 unused; 0 = empty slot
    std::int16_t count = 0;                                    // ring slot the next commit writes, 1..31
    float pxLeft = 0, pxTop = 0, pxWidth = 0, pxHeight = 0;    // window rectangle in pixels
    std::int32_t dragX0 = 0, dragY0 = 0, dragX = 0, dragY = 0; // twips
    bool dragging = false;

    // The number on display was drawn since the last commit. Clicks queued faster than the rolling timer
    // reach Stop with the committed number still on display; Stop then draws afresh instead of committing
    // it a second time.
    bool drawnSinceCommit = false;

    bool customFolder = false;    // dareri.txt chose the data folder
    bool storeUnwritable = false; // the data folder refused a write; the hint line says so
    bool staleNewFiles = false;   // a ".new" file could not be removed: the next save removes it first
    // Each store file's text as start-up left it: a file that cannot be stored but still holds this loses
    // nothing of the lesson, so the close does not claim that draws were lost.
    std::map<std::string, std::string> storeAsLoaded;
    bool secondInstance = false; // another copy runs: this one leaves the store alone and ends
    bool trayIconAdded = false;  // so that shut-down removes only an icon that is there
    bool unloaded = false;       // shut down: no handler runs any more

    // Where the About dialog asks whether a newer version exists. Only the end-to-end test build of the
    // program points it elsewhere (a page server on the loopback); kestrix.exe always asks its own host.
    std::string updateUrl = about::projectUpdateUrl();

    // --- controls, in stacking order from the topmost ---
    Control self;      // the window itself: Left, Top, Width, Height in twips (320 rolled up, 3240 down)
    Control Command4;  // "？": help on the clicker
    Control Check1;    // "启用翻页笔遥控功能": the clicker on or off
    Control Command3;  // "关于": opens the About dialog
    Control Command2;  // "关闭": saves and ends the program
    Control Text2;     // the history: every committed number, newest at the bottom
    Control Text1;     // the upper limit N, as the teacher typed it ("60" at first)
    Control Command1;  // "停止！" / "继续！": commits the rolling number, or rolls again
    Control Picture1;  // the light cyan backdrop panel that holds the labels
    Control Label7;    // hidden: the clicker's step, for diagnosis
    Control Label1;    // "Kestrix", the name in the title strip (a drag surface)
    Control Label3;    // the big number (a drag surface)
    Control Label6;    // the hint line: how to use the panel, or that the store cannot be written
    Control Label2;    // outside the window's client area: the cursor position, for diagnosis
    Control Label5;    // "↓已生成的随机数↓", the caption of the history
    Control Label4;    // "随机数上限：", the caption of the limit box
    Control timelabel; // the clock in the title strip

    // --- timers ---
    TimerControl Timer1;     // 3 ms: rolls the digits (a candidate draw per tick)
    TimerControl Timer;      // 100 ms: polls the cursor and starts a roll-up or roll-down
    TimerControl ontimer;    // 1 ms: one step of the roll-down
    TimerControl offtimer;   // 1 ms: one step of the roll-up
    TimerControl top;        // 30 ms: pins the window topmost at the top edge
    TimerControl timetimer;  // 100 ms: the clock
    TimerControl Timer2;     // 25 ms: polls Page Up and Page Down while the clicker is on
    TimerControl quicktimer; // 1000 ms: switched off by the clicker's steps and never started: kept for them
    TimerControl usbtimer;   // 350 ms: looks for the USB eject failure dialog, until the guard has asked

    FormModel model; // the form as the widgets see it

    // The About dialog while it exists (created on first use, destroyed when it unloads).
    std::unique_ptr<FrmAbout> about;

    TimerControl& timer(TimerId id);

    // The limit in Text1, read once per change of its text (the rolling digits ask for it every tick).
    const core::LimitReading& typedLimit();

  private:
    core::LimitReading typedLimit_;
    std::uint32_t typedLimitRevision_ = 0; // Text1's text revision that typedLimit_ was read from
};

} // namespace kx
