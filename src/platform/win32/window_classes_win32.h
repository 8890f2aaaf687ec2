// The program's icons, its window classes and the hidden window Form2 that owns the forms and the tray menu.
#pragma once

#include <windows.h>

namespace kx::win32 {

// The window procedure of each class.
struct WindowProcedures {
    WNDPROC form, label, panel;
};

class WindowClasses {
  public:
    WindowClasses(HINSTANCE instance, const WindowProcedures& procs);
    WindowClasses(const WindowClasses&) = delete;
    WindowClasses& operator=(const WindowClasses&) = delete;

    HINSTANCE instance() const { return instance_; }
    HICON smallIcon() const { return iconSmall_; }
    HICON pictureIcon(); // the About dialog's large picture, loaded when it is first painted
    HWND helperWindow(); // Form2, made on first use

  private:
    HICON programIcon(int size) const;
    void registerClasses(const WindowProcedures& procs);

    HINSTANCE instance_;
    HICON iconLarge_ = nullptr, iconSmall_ = nullptr, iconPicture_ = nullptr;
    HWND helper_ = nullptr;
};

} // namespace kx::win32
