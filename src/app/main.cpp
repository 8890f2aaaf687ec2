// kestrix.exe: the Win32 platform, the Form1 record and the message loop.
#include "core/events.h"
#include "core/form1.h"
#include "platform/win32/win32_platform.h"

#include <commctrl.h>
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // Initialisation, before any window: the common controls (version 6 through the manifest).
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);

    kx::win32::Win32Platform platform(instance);
    kx::Form1 form(platform.platform());
    platform.attach(form);

    platform.createForm(form.model);
    kx::events::load(form);
    return platform.runMessageLoop();
}
