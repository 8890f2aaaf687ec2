// The program's dialogs and message boxes: the cursor poll rests while any of them is open, so the window
// does not roll away under it (timers keep ticking inside a modal box); and they open where the teacher
// looks.
#pragma once

#include "form/form1.h"

namespace kx::form {

// A message box, 新建班级 or the About dialog is open.
inline bool dialogOpen(const Form1& f) {
    return f.messageBoxesOpen > 0 || f.about || f.newClass;
}

// The poll runs again when the last of the dialogs has closed, whichever it was.
inline void resumePollUnlessDialogOpen(Form1& f) {
    if (!dialogOpen(f)) f.Timer.setEnabled(true);
}

// Where a dialog opens: on the monitor of the cursor while a pick from the tray is handled, else by the
// panel.
inline std::optional<CursorPos> dialogPlace(const Form1& f) {
    return f.trayPickAt;
}

inline MessageAnswer askWithPollPaused(Form1& f, std::string_view text, MessageButtons buttons,
                                       MessageIcon icon, std::optional<CursorPos> place) {
    f.Timer.setEnabled(false);
    ++f.messageBoxesOpen;
    const MessageAnswer answer = f.os.dialogs.messageBox(text, buttons, icon, place);
    --f.messageBoxesOpen;
    resumePollUnlessDialogOpen(f);
    return answer;
}

inline void showMessage(Form1& f, std::string_view text, MessageIcon icon = MessageIcon::None) {
    askWithPollPaused(f, text, MessageButtons::Ok, icon, dialogPlace(f));
}

// A message over a dialog: on the monitor where the dialog opened.
inline void showMessageAt(Form1& f, std::optional<CursorPos> place, std::string_view text) {
    askWithPollPaused(f, text, MessageButtons::Ok, MessageIcon::None, place);
}

// True when the teacher answered Yes.
inline bool askYesNo(Form1& f, std::string_view question) {
    return askWithPollPaused(f, question, MessageButtons::YesNo, MessageIcon::None, dialogPlace(f)) ==
           MessageAnswer::Yes;
}

} // namespace kx::form
