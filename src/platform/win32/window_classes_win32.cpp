#include "platform/win32/window_classes_win32.h"

#include "platform/win32/win32_shared.h"

namespace kx::win32 {

WindowClasses::WindowClasses(HINSTANCE instance, const WindowProcedures& procs) : instance_(instance) {
    iconLarge_ = programIcon(GetSystemMetrics(SM_CXICON));
    iconSmall_ = programIcon(GetSystemMetrics(SM_CXSMICON));
    registerClasses(procs);
}

HICON WindowClasses::programIcon(int size) const {
    return static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(kProgramIconResource), IMAGE_ICON, size,
                                         size, LR_DEFAULTCOLOR));
}

// The large picture of the About dialog: loaded when the dialog first paints it, not at start-up.
HICON WindowClasses::pictureIcon() {
    if (!iconPicture_) iconPicture_ = programIcon(kPictureIconSize);
    return iconPicture_;
}

void WindowClasses::registerClasses(const WindowProcedures& procs) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.hInstance = instance_;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = iconLarge_;
    wc.hIconSm = iconSmall_;

    wc.lpfnWndProc = procs.form;
    wc.lpszClassName = kMainWindowClass;
    RegisterClassExW(&wc);

    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kAboutClass;
    RegisterClassExW(&wc);

    wc.hbrBackground = nullptr;
    // Each label keeps a device context of its own: a caption drawn at once (the digits, many times a second)
    // then gets it without the window manager working out the label's visible region again every time.
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    wc.lpfnWndProc = procs.label;
    wc.lpszClassName = kLabelClass;
    RegisterClassExW(&wc);

    wc.style = CS_HREDRAW | CS_VREDRAW; // a panel draws only when asked to paint
    wc.lpfnWndProc = procs.panel;
    wc.lpszClassName = kBackdropClass;
    RegisterClassExW(&wc);

    wc.style = 0;
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = kHelperClass;
    RegisterClassExW(&wc);
}

HWND WindowClasses::helperWindow() {
    // Form2: never shown. It owns the forms (so that none of them appears in the taskbar) and the tray menu.
    if (!helper_)
        helper_ = CreateWindowExW(0, kHelperClass, L"Form2", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                                  instance_, nullptr);
    return helper_;
}

} // namespace kx::win32
