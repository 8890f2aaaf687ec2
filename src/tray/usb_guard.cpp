#include "tray/usb_guard.h"

#include "core/shutdown.h"

namespace kx::tray {

void usbTick(Form1& f) {
    Desktop& desktop = f.os.desktop;
    if (!desktop.topLevelWindowTitled(kEjectTitleChinese) &&
        !desktop.topLevelWindowTitled(kEjectTitleEnglish))
        return;
    // Asked once per run: the guard switches itself off before asking, and stays off whatever the answer.
    f.Timer.setEnabled(false);
    f.usbtimer.setEnabled(false);
    const int answer = f.os.dialogs.messageBox(kEjectQuestion, MessageButtons::YesNo, MessageIcon::None);
    f.Timer.setEnabled(true);
    if (answer == kAnswerYes) core::closeProgram(f);
}

} // namespace kx::tray
