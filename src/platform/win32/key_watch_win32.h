// The program's keys (platform/key_table.h) heard as they go down and up, whichever window has the focus:
// raw input of the keyboard, sent to the main window also when it is in the background. A press too short
// for any poll is heard all the same, down and up, and each change is reported to the program with the keys
// as it left them.
#pragma once

#include "platform/platform.h"
#include "platform/win32/event_port_win32.h"
#include "platform/win32/form_messages_win32.h"

#include <windows.h>

#include <functional>
#include <map>

namespace kx::win32 {

class KeyWatch {
  public:
    explicit KeyWatch(EventPort& events) : events_(events) {}

    void registerMessages(FormMessages& messages); // the forms' messages it handles
    // Starts or stops hearing the keyboard for `window`; false when Windows refused.
    bool listen(HWND window, bool on);
    // WM_INPUT: a key of the program going down (again, as a held key repeats) or up is reported as
    // EventKind::KeysChanged, and then what follows each change is done (see afterEachChange).
    FormAnswer onInput(const FormMessage& m);
    // The keys as the last change heard left them; while not listening, as they are at this moment.
    KeysHeld held() const;
    // What is done once the program has handled a change: the timers' look a moment later.
    void afterEachChange(std::function<void()> then) { afterChange_ = std::move(then); }

  private:
    EventPort& events_;
    std::function<void()> afterChange_;
    bool listening_ = false;
    std::map<int, bool> down_; // by the key's code
};

} // namespace kx::win32
