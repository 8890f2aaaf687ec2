#include "program/window_buttons.h"

#include "about/frm_about.h"
#include "core/message.h"
#include "core/shutdown.h"

namespace kx::program {
void command2Click(Form1& f) {
    core::closeProgram(f);
}
void command3Click(Form1& f) {
    f.Timer.setEnabled(false); // the window stays in view while the dialog is open
    about::openAbout(f);       // a dialog that is already open is only shown again
}
void command4Click(Form1& f) {
    core::showMessage(f, kRemoteHelp);
}
} // namespace kx::program
