// What the user does with the mouse and the keyboard on the program's windows, reported to the program as
// its own events: clicks, edits, check box toggles, focus losses and the mouse, with the cursor's place on
// the desktop.
#pragma once

#include "platform/win32/event_port_win32.h"
#include "platform/win32/form_messages_win32.h"
#include "platform/win32/widget_table_win32.h"

#include <windows.h>

namespace kx::win32 {

class Input {
  public:
    Input(const WidgetTable& table, EventPort& events) : table_(table), events_(events) {}

    void registerMessages(FormMessages& messages);     // the forms' messages it handles
    FormAnswer onCommand(const FormMessage& m);        // WM_COMMAND of a form
    void onMouse(Widget& w, UINT msg);                 // a mouse message of a form
    void onLabelMouse(Widget& w, UINT msg, LPARAM lp); // a mouse message of a label: also its clicks
    void onCaptureLost(const Widget& w);               // WM_CAPTURECHANGED: a drag on it is over

  private:
    Widget* commandTarget(const Widget& form, int id) const;
    Widget* dialogButton(ControlId form, bool cancel) const;

    const WidgetTable& table_;
    EventPort& events_;
};

} // namespace kx::win32
