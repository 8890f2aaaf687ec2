// The Windows backend: every platform interface on the real Win32 API (wide functions throughout), made of
// parts that each own their state and their Win32 objects. This object only wires them: it lives in
// wWinMain beside the program and hands the program one `Platform`. The backend knows no control by name:
// what a control is and what an event on it means is the program's business. The parts are made in
// win32_platform.cpp alone, so that a new part is its own file pair and its lines there.
#pragma once

#include "platform/platform.h"

#include <memory>

#include <windows.h>

namespace kx::win32 {

struct BackendParts;

class Win32Platform {
  public:
    explicit Win32Platform(HINSTANCE instance);
    ~Win32Platform();
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    Platform& platform();
    void attach(EventSink& sink);
    void report(const Event& event); // to the program, once attached
    int runMessageLoop();

  private:
    std::unique_ptr<BackendParts> parts_;
};

} // namespace kx::win32
