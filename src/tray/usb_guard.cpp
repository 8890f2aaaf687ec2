#include "tray/usb_guard.h"

#include "core/message.h"
#include "core/shutdown.h"

namespace kx::tray {

void usbTick(Form1& f) {
    Desktop& desktop = f.os.desktop;
    if (!desktop.topLevelWindowTitled(kEjectTitleChinese) &&
        !desktop.topLevelWindowTitled(kEjectTitleEnglish))
        return;
    // Asked once per run: the guard switches itself off before asking, and stays off whatever the answer.
    f.usbtimer.setEnabled(false);
    if (core::askYesNo(f, kEjectQuestion)) core::closeProgram(f);
}

} // namespace kx::tray
