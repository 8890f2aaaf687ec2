// Captions at the display's pace. A timer that ticks faster than the monitor refreshes (the rolling digits:
// every 3 ms, on a screen that shows 60 frames a second) would have a label drawn several times within one
// refresh, each a full draw and copy of which the teacher sees nothing. So during a tick of such a timer, a
// caption of a label that was already drawn in the current refresh only marks the label as waiting; it is
// drawn by the first tick of the next refresh, or at once when a fast timer stops, so that the number the
// digits stop on is always shown. Captions set by anything else (a click, a slower timer) are drawn at once.
// Every tick reaches the program through here, so the tick under way is known here too.
#pragma once

#include "platform/platform.h"
#include "platform/win32/form_messages_win32.h"
#include "platform/win32/painter_win32.h"
#include "platform/win32/widget_table_win32.h"

#include <string>

namespace kx::win32 {

class FramePacing {
  public:
    FramePacing(const WidgetTable& table, Painter& painter) : table_(table), painter_(painter) {}
    void registerMessages(FormMessages& messages); // the forms' messages it handles

    // The panel was moved or sized (WM_WINDOWPOSCHANGED): on another monitor now, that monitor's rate is read
    // before it is next used.
    void panelPlaced(HWND panel);

    // A timer's tick delivered to the program, which runs its handler: while the handler of a timer whose
    // `interval` is shorter than a refresh runs, its captions are paced. Ticks can nest in a message box's
    // loop.
    void deliverTick(unsigned interval, const Event& tick, EventSink& sink);
    // While a timer's handler runs: a number that is the same for everything the handler asks and different
    // for every other tick. 0 outside a handler.
    unsigned tickUnderWay() const { return ticking_ ? tick_ : 0; }

    // A label's new caption, kept in its record (which answers WM_GETTEXT) and drawn now, or at the next
    // refresh while a fast timer ticks.
    void showCaption(Widget& w, std::wstring text);
    void drawPendingCaptions(bool now); // captions that waited: drawn at a new refresh, or now

  private:
    int refreshRate();
    long long currentFrame();

    const WidgetTable& table_;
    Painter& painter_;
    int refreshHz_ = 0;            // of the panel's monitor; 0: read it again before the next use
    HMONITOR monitor_ = nullptr;   // the monitor the panel was last placed on
    bool captionsPending_ = false; // some label's caption waits for the next refresh
    bool pacedTick_ = false;       // the innermost timer handler running is a fast timer's
    unsigned tick_ = 1;            // counts the timer ticks handled
    bool ticking_ = false;         // a timer's handler is running
};

} // namespace kx::win32
