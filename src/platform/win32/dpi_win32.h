// The DPI of the program's windows (the panel's monitor's), and twips converted to pixels at it through the
// one conversion (platform/units.h).
#pragma once

#include "platform/controls.h"
#include "platform/units.h"

#include <windows.h>

namespace kx::win32 {

class Dpi {
  public:
    Dpi() { refresh(nullptr); }

    // Reads the DPI again: of the monitor `window` is on, else of the screen.
    void refresh(HWND window);
    void set(int dpi) { dpi_ = dpi > 0 ? dpi : kDefaultDpi; } // the program chose its monitor's

    int dotsPerInch() const { return dpi_; }
    // The DPI Windows gives the window now (0 where it knows none per window).
    static UINT ofWindow(HWND window);
    double twipsPerPixel() const { return twipsPerPixelAt(dpi_); }
    int toPixels(double twips) const;
    // A control's place in pixels, in its parent's client area.
    RECT pixelRect(const Control& control) const;

  private:
    int dpi_ = kDefaultDpi;
};

} // namespace kx::win32
