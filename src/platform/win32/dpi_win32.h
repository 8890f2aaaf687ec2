// The panel's DPI and the one conversion between the program's twips and the screen's pixels. Pixels are
// square: one factor across and down.
#pragma once

#include "platform/controls.h"

#include <windows.h>

namespace kx::win32 {

constexpr double kTwipsPerInch = 1440;

class Dpi {
  public:
    Dpi() { refresh(nullptr); }

    // Reads the DPI again: of the monitor `window` is on, else of the screen.
    void refresh(HWND window);

    double dotsPerInch() const { return dpi_; }
    double twipsPerPixel() const { return kTwipsPerInch / dpi_; }
    int toPixels(double twips) const;
    // A control's place in pixels, in its parent's client area.
    RECT pixelRect(const Control& control) const;

  private:
    double dpi_ = 96;
};

} // namespace kx::win32
