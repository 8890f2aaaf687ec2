// The form's timers as Win32 timers of the main window (each switch of a TimerControl comes here), and their
// ticks handed to the program through FramePacing. A plain timer ticks at its interval; a watch (TimerWake)
// is armed only when what it watches may have changed, so that a program at rest has no timer set but the
// clock's, once a second.
#pragma once

#include "platform/controls.h"
#include "platform/platform.h"
#include "platform/win32/event_port_win32.h"
#include "platform/win32/form_messages_win32.h"
#include "platform/win32/frame_pacing_win32.h"
#include "platform/win32/key_watch_win32.h"
#include "platform/win32/widget_table_win32.h"
#include "platform/win32/window_watch_win32.h"

#include <windows.h>

#include <map>

namespace kx::win32 {

class Timers final : public TimerSwitch {
  public:
    Timers(const WidgetTable& table, FramePacing& pacing, EventPort& events, KeyWatch& keys,
           WindowWatch& windows);

    void registerMessages(FormMessages& messages); // the forms' messages it handles
    void startTimer(const TimerControl& timer) override;
    void stopTimer(TimerId id) override;
    FormAnswer onTimer(const FormMessage& m); // WM_TIMER of the main window

    // What the watches wait for.
    // WM_WINDOWPOSCHANGED: where the main window is now; a move or size also asks PlaceWatch to look whether
    // the program made it (kMoveCheckMessage).
    FormAnswer panelPlaced(const FormMessage& m);
    void cursorArrived(); // the mouse moved over one of the program's windows: the poll looks now
    // A mouse message of one of the program's windows: a move over the panel wakes the cursor poll at once, a
    // button coming up lets it look again.
    void mouseOnWindow(HWND window, UINT msg);
    void panelMayHaveMoved(); // the main window moved, sized or shown, a button came up: the poll looks
    void tickWatches(TimerWake wake); // Windows moved the window: a tick now
    // A window appeared, a key changed: a tick in `ms` (0: the timer's interval), unless one comes sooner.
    void lookSoon(TimerWake wake, unsigned ms);

  private:
    struct Running {
        unsigned interval;
        TimerWake wake;
        unsigned armedMs = 0; // the Win32 timer's period now; 0: not set (a watch asleep)
    };
    void setPeriod(TimerId id, Running& timer, unsigned ms);
    void keepToSecondStarts(TimerId id, Running& timer);
    Event tickEvent(TimerId id, TimerWake wake) const;
    bool cursorNearPanel() const;
    bool cursorPollAsleep() const;

    const WidgetTable& table_;
    FramePacing& pacing_;
    EventPort& events_;
    KeyWatch& keys_;
    WindowWatch& windows_;
    std::map<TimerId, Running> running_;
    RECT panelRect_{};           // the main window on the desktop, pixels
    bool panelShown_ = false;    // it is visible
    unsigned secondsAsleep_ = 0; // clock ticks since the cursor poll fell asleep
};

} // namespace kx::win32
