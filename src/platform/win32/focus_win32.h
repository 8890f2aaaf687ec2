// The keyboard focus within the forms: the tab order of the design, and the control that gets the focus
// back when a form is activated again.
#pragma once

#include "platform/win32/form_messages_win32.h"
#include "platform/win32/widget_table_win32.h"

#include <windows.h>

#include <map>

namespace kx::win32 {

class Focus {
  public:
    explicit Focus(const WidgetTable& table) : table_(table) {}

    HWND firstInTabOrder(ControlId form) const;    // the first visible, enabled control that takes the focus
    bool moveByTab(HWND from, bool backwards);     // false: `from` is not in one of the program's forms
    void registerMessages(FormMessages& messages); // the forms' messages it handles
    FormAnswer onActivate(const FormMessage& m);   // WM_ACTIVATE
    void forget(ControlId form);                   // the form is gone

  private:
    const WidgetTable& table_;
    std::map<ControlId, HWND> lastFocus_; // per form: the control that had the focus when it was deactivated
};

} // namespace kx::win32
