#include "tray/usb_guard.h"

#include "form/message.h"

namespace kx::tray {

bool usbTick(Form1& f) {
    Desktop& desktop = f.os.desktop;
    if (!desktop.topLevelWindowTitled(kEjectTitleChinese) &&
        !desktop.topLevelWindowTitled(kEjectTitleEnglish))
        return false;
    // Asked once per run: the guard switches itself off before asking, and stays off whatever the answer.
    f.usbtimer.setEnabled(false);
    return form::askYesNo(f, kEjectQuestion);
}

} // namespace kx::tray
