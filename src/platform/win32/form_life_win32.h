// A form asked to close, Windows ending the session, the main window gone: reported to the program, which
// decides; the message loop ends with the main window.
#pragma once

#include "platform/win32/event_port_win32.h"
#include "platform/win32/form_messages_win32.h"

namespace kx::win32 {

class FormLife {
  public:
    explicit FormLife(EventPort& events) : events_(events) {}
    void registerMessages(FormMessages& messages); // the forms' messages it handles

  private:
    EventPort& events_;
};

} // namespace kx::win32
