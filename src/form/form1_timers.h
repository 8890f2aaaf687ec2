// Form1's timers: the one table of their intervals and of which run from the start. Header-only, so that
// the benchmark's floor program runs the same timers.
#pragma once

#include "platform/control_ids.h"
#include "platform/controls.h"

#include <array>
#include <cstddef>

namespace kx::layout {

struct TimerDesign {
    TimerId id;
    unsigned interval; // ms
    bool enabled;      // running from the moment the window is created
    TimerWake wake = TimerWake::Interval;
};

// Form1's timers, in the order of their ids.
inline constexpr std::array<TimerDesign, 9> kTimers{{
    {TimerId::Timer1, 3, true}, // rolls the digits (a candidate draw per tick)
    {TimerId::Timer, 100, true,
     TimerWake::CursorNearPanel},                     // polls the cursor, starts a roll-up or roll-down
    {TimerId::ontimer, 1, false},                     // one step of the roll-down
    {TimerId::offtimer, 1, false},                    // one step of the roll-up
    {TimerId::top, 30, true, TimerWake::OutsideMove}, // pins the window at the top edge
    {TimerId::timetimer, 100, true, TimerWake::SecondStart}, // the clock
    {TimerId::Timer2, 25, false, TimerWake::KeyChange},      // Page Up and Page Down while the clicker is on
    {TimerId::quicktimer, 1000, false}, // the clicker's gesture: its seconds, from the first Page Up
    {TimerId::usbtimer, 350, true,
     TimerWake::NewWindow}, // the USB eject failure dialog, until the guard asked
}};

constexpr const TimerDesign& timerDesign(TimerId id) {
    return kTimers[static_cast<std::size_t>(id)];
}

static_assert(
    [] {
        for (std::size_t i = 0; i < kTimers.size(); ++i)
            if (static_cast<std::size_t>(kTimers[i].id) != i) return false;
        return true;
    }(),
    "the timers are listed in the order of their ids");

} // namespace kx::layout
