// frmAbout: the About dialog with the release notes, the update check and the system information button.
#pragma once

#include "core/controls.h"
#include "core/form1.h"

#include <optional>
#include <string>

namespace kx {

struct FrmAbout {
    explicit FrmAbout(Widgets& widgets);
    FrmAbout(const FrmAbout&) = delete;
    FrmAbout& operator=(const FrmAbout&) = delete;

    // The dialog itself, then its controls in stacking order from the topmost.
    Control self, Picture1, cmdSysInfo, Text1, cmdOK, newverlabel, Label5, Label4, Label3, Label2, Label1,
        lblDescription, lblTitle, lblDisclaimer;
    FormModel model;
};

namespace about {

void openAbout(Form1& f);   // creates the dialog on first use and shows it (modeless, centred)
void unloadAbout(Form1& f); // OK, Enter, Esc or the close box: the dialog goes, the cursor poll resumes
void sysInfoClick(Form1& f);
void linkClick(Form1& f);
void pageLoaded(Form1& f, std::optional<std::string> body);

} // namespace about
} // namespace kx
