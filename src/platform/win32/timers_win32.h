// The form's timers as Win32 timers of the main window, and their ticks handed to the program.
#pragma once

#include "platform/platform.h"
#include "platform/win32/event_port_win32.h"
#include "platform/win32/frame_pacing_win32.h"
#include "platform/win32/widget_table_win32.h"

#include <windows.h>

#include <map>

namespace kx::win32 {

class Timers {
  public:
    Timers(const WidgetTable& table, FramePacing& pacing, EventPort& events)
        : table_(table), pacing_(pacing), events_(events) {}

    void start(TimerId id, unsigned interval);
    void stop(TimerId id);
    void onTimer(WPARAM timer); // WM_TIMER of the main window

    // While a timer's handler runs: a number that is the same for everything the handler asks and different
    // for every other tick. 0 outside a handler.
    unsigned tickUnderWay() const { return ticking_ ? tick_ : 0; }

  private:
    const WidgetTable& table_;
    FramePacing& pacing_;
    EventPort& events_;
    std::map<int, bool> running_;
    unsigned tick_ = 1;    // counts the timer ticks handled
    bool ticking_ = false; // a timer's handler is running
};

} // namespace kx::win32
