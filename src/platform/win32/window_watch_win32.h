// Top-level windows of other programs as they appear or take the focus: Windows' accessibility events,
// delivered through the message loop, each passed on to the main window as kWindowAppearedMessage (wParam:
// how many milliseconds from now its title is worth reading). Nothing is heard while no window comes.
#pragma once

#include <windows.h>

#include <vector>

namespace kx::win32 {

class WindowWatch {
  public:
    WindowWatch() = default;
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;
    ~WindowWatch() { stop(); }

    void start();
    void stop();

  private:
    static void CALLBACK onEvent(HWINEVENTHOOK hook, DWORD event, HWND hwnd, LONG object, LONG child,
                                 DWORD thread, DWORD time);
    std::vector<HWINEVENTHOOK> hooks_;
};

} // namespace kx::win32
