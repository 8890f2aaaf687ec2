// The names of the program's controls and timers: the words in which the logic and a backend speak of
// them. A backend treats them as plain ids; only the logic knows what each one is.
#pragma once

namespace kx {

enum class ControlId : int {
    // Form1, then its controls in stacking order from the topmost
    Form1,
    Command4,
    Check1,
    Command3,
    Command2,
    Text2,
    Text1,
    Command1,
    Picture1,
    Label7,
    Label1,
    Label3,
    Label6,
    Label2,
    Label5,
    Label4,
    timelabel,
    // frmAbout, then its controls in stacking order from the topmost
    frmAbout,
    AboutPicture1,
    cmdSysInfo,
    AboutText1,
    cmdOK,
    newverlabel,
    AboutLabel5,
    AboutLabel4,
    AboutLabel3,
    AboutLabel2,
    AboutLabel1,
    lblDescription,
    lblTitle,
    lblDisclaimer,
};

enum class TimerId : int { Timer1, Timer, ontimer, offtimer, top, timetimer, Timer2, quicktimer, usbtimer };

} // namespace kx
