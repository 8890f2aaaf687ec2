// kestrix.exe: the Win32 platform, the Form1 record, the dispatcher between them and the message loop.
#include "form/form1.h"
#include "platform/win32/win32_platform.h"
#include "program/dispatcher.h"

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
#ifdef KX_UPDATE_URL
    form.updateUrl = KX_UPDATE_URL; // the end-to-end test build only
#endif
    kx::program::Dispatcher dispatcher(form);
    platform.attach(dispatcher);

    platform.platform().widgets.createForm(form.model);
    platform.report(kx::Event(kx::EventKind::Load));
    return platform.runMessageLoop();
}
