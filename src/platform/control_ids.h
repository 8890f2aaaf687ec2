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

constexpr const char* timerName(TimerId id) {
    constexpr const char* names[] = {"Timer1",    "Timer",  "ontimer",    "offtimer", "top",
                                     "timetimer", "Timer2", "quicktimer", "usbtimer"};
    return names[static_cast<int>(id)];
}

// A control's name as the program knows it, for logs and test output.
constexpr const char* controlName(ControlId id) {
    switch (id) {
    case ControlId::Form1: return "Form1";
    case ControlId::Command4: return "Command4";
    case ControlId::Check1: return "Check1";
    case ControlId::Command3: return "Command3";
    case ControlId::Command2: return "Command2";
    case ControlId::Text2: return "Text2";
    case ControlId::Text1: return "Text1";
    case ControlId::Command1: return "Command1";
    case ControlId::Picture1: return "Picture1";
    case ControlId::Label7: return "Label7";
    case ControlId::Label1: return "Label1";
    case ControlId::Label3: return "Label3";
    case ControlId::Label6: return "Label6";
    case ControlId::Label2: return "Label2";
    case ControlId::Label5: return "Label5";
    case ControlId::Label4: return "Label4";
    case ControlId::timelabel: return "timelabel";
    case ControlId::frmAbout: return "frmAbout";
    case ControlId::AboutPicture1: return "AboutPicture1";
    case ControlId::cmdSysInfo: return "cmdSysInfo";
    case ControlId::AboutText1: return "AboutText1";
    case ControlId::cmdOK: return "cmdOK";
    case ControlId::newverlabel: return "newverlabel";
    case ControlId::AboutLabel5: return "AboutLabel5";
    case ControlId::AboutLabel4: return "AboutLabel4";
    case ControlId::AboutLabel3: return "AboutLabel3";
    case ControlId::AboutLabel2: return "AboutLabel2";
    case ControlId::AboutLabel1: return "AboutLabel1";
    case ControlId::lblDescription: return "lblDescription";
    case ControlId::lblTitle: return "lblTitle";
    case ControlId::lblDisclaimer: return "lblDisclaimer";
    }
    return "?";
}

} // namespace kx
