// The local clock, and the desktop around the program: cursor, keys (and the hotkeys held), the foreground
// window, the other windows' titles and the monitors.
#pragma once

#include "platform/platform.h"
#include "platform/win32/dpi_win32.h"
#include "platform/win32/frame_pacing_win32.h"
#include "platform/win32/hotkey_win32.h"

#include <string>
#include <vector>

namespace kx::win32 {

class Win32Clock final : public Clock {
  public:
    LocalTime now() override;
};

class Win32Desktop final : public Desktop {
  public:
    Win32Desktop(const Dpi& dpi, const FramePacing& pacing, Hotkeys& hotkeys)
        : dpi_(dpi), pacing_(pacing), hotkeys_(hotkeys) {}

    CursorPos cursorPos() override;
    WindowHandle foregroundWindow() override;
    void setForegroundWindow(WindowHandle window) override;
    bool holdHotkey(int id, KeyCombination keys) override { return hotkeys_.hold(id, keys); }
    void releaseHotkey(int id) override { hotkeys_.release(id); }
    bool holdsHotkey(int id) override { return hotkeys_.holds(id); }
    void releaseCapture() override;
    bool topLevelWindowTitled(std::string_view title) override;
    std::vector<Monitor> monitors() override;
    double twipsPerPixelX() override;
    double twipsPerPixelY() override;

  private:
    const Dpi& dpi_;
    const FramePacing& pacing_; // delivers the ticks: which one is under way
    Hotkeys& hotkeys_;
    // Titles of the top-level windows, read once per timer tick (both eject titles are looked up in one
    // tick).
    std::vector<std::wstring> titles_;
    unsigned titlesTick_ = 0; // the tick they were read in; 0: not in a tick
};

} // namespace kx::win32
