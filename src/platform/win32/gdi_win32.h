// Scoped owners of what GDI hands out in pairs: an object created and deleted, an object selected into a
// device context and the old one put back, a device context taken and released, a paint begun and ended.
// Each gives back what it took when it goes out of scope, on every way out of a function, so a GDI handle
// cannot leak from a redraw that happens 60 times a second.
#pragma once

#include <windows.h>

#include <utility>

namespace kx::win32 {

// A GDI object the program created (a font, a bitmap, a brush), deleted with its owner.
template <class Handle> class GdiObject {
  public:
    GdiObject() = default;
    explicit GdiObject(Handle object) : object_(object) {}
    ~GdiObject() { reset(); }
    GdiObject(GdiObject&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        if (this != &other) {
            reset();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    Handle get() const { return object_; }
    void reset() {
        if (object_) DeleteObject(object_);
        object_ = nullptr;
    }

  private:
    Handle object_ = nullptr;
};

// An object selected into a device context while this lives; the one it replaced is selected back after.
class ScopedSelect {
  public:
    ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
    ~ScopedSelect() {
        if (old_ && old_ != HGDI_ERROR) SelectObject(dc_, old_);
    }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

  private:
    HDC dc_;
    HGDIOBJ old_;
};

// A window's device context (the whole screen's for no window) from GetDC, released with its owner.
class WindowDc {
  public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC get() const { return dc_; } // null when GetDC failed

  private:
    HWND window_;
    HDC dc_;
};

// The painting of a window's invalid part, between BeginPaint and EndPaint; EndPaint comes also when
// BeginPaint gave no device context, as Windows asks.
class PaintDc {
  public:
    explicit PaintDc(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~PaintDc() { EndPaint(window_, &paint_); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;

    HDC get() const { return dc_; }

  private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

} // namespace kx::win32
