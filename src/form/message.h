// The main window's message boxes: the cursor poll is paused while one is open, so the window does not
// roll away under it (timers keep ticking inside a modal box).
#pragma once

#include "form/form1.h"

namespace kx::form {

inline MessageAnswer askWithPollPaused(Form1& f, std::string_view text, MessageButtons buttons,
                                       MessageIcon icon) {
    f.Timer.setEnabled(false);
    const MessageAnswer answer = f.os.dialogs.messageBox(text, buttons, icon);
    f.Timer.setEnabled(true);
    return answer;
}

inline void showMessage(Form1& f, std::string_view text, MessageIcon icon = MessageIcon::None) {
    askWithPollPaused(f, text, MessageButtons::Ok, icon);
}

// True when the teacher answered Yes.
inline bool askYesNo(Form1& f, std::string_view question) {
    return askWithPollPaused(f, question, MessageButtons::YesNo, MessageIcon::None) == MessageAnswer::Yes;
}

} // namespace kx::form
