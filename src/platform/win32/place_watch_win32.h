// The main window's place as Windows or another program changes it, and the displays: a move the program
// did not make, a DPI the program did not choose, a monitor plugged in or out, each reported to the program.
#pragma once

#include "platform/win32/event_port_win32.h"
#include "platform/win32/form_messages_win32.h"
#include "platform/win32/timers_win32.h"
#include "platform/win32/widgets_win32.h"

namespace kx::win32 {

class PlaceWatch {
  public:
    PlaceWatch(Win32Widgets& widgets, Timers& timers, EventPort& events)
        : widgets_(widgets), timers_(timers), events_(events) {}
    void registerMessages(FormMessages& messages); // the forms' messages it handles

  private:
    FormAnswer onDpiChanged(const FormMessage& m);
    FormAnswer onDpiCheck(const FormMessage& m);
    FormAnswer onMoveCheck(const FormMessage& m);

    Win32Widgets& widgets_;
    Timers& timers_;
    EventPort& events_;
};

} // namespace kx::win32
