// The program's keys (platform/key_table.h) heard as they go down and up, whichever window has the focus:
// raw input of the keyboard, sent to the main window also when it is in the background. A press too short
// for any poll is heard all the same, down and up, and the keys are told as they were at each change.
#pragma once

#include "platform/platform.h"

#include <windows.h>

#include <map>
#include <optional>

namespace kx::win32 {

class KeyWatch {
  public:
    // Starts or stops hearing the keyboard for `window`; false when Windows refused.
    bool listen(HWND window, bool on);
    // WM_INPUT: true when it told of a key of the program going down (again, as a held key repeats) or up.
    bool onInput(HRAWINPUT input);
    // The key as the last change heard left it; nothing while not listening.
    std::optional<bool> keyDown(VirtualKey key) const;

  private:
    bool listening_ = false;
    std::map<int, bool> down_; // by the key's code
};

} // namespace kx::win32
