// The events that a platform backend delivers to the logic. Each call is one handler that runs to
// completion on the GUI thread. A backend calls nothing else of the logic.
#pragma once

#include "core/controls.h"
#include "core/form1.h"

#include <optional>
#include <string>

namespace kx::events {

void load(Form1& f);          // the main window is created: start-up
void unload(Form1& f);        // the main window is being closed (Close, tray Exit, WM_CLOSE...)
void sessionEnding(Form1& f); // Windows is ending the session: close without asking anything

void timerTick(Form1& f, TimerId id);

void command1Click(Form1& f);
void command2Click(Form1& f);
void command3Click(Form1& f);
void command4Click(Form1& f);
void check1Clicked(Form1& f, int newValue);   // the user toggled the check box
void text1Edited(Form1& f, std::string text); // the user changed the limit box's text
void text1LostFocus(Form1& f);

// Mouse on one of the drag surfaces (Form1, Label1, Label3); x, y in twips relative to that surface.
void mouseDown(Form1& f, ControlId surface, float x, float y);
void mouseMove(Form1& f, ControlId surface, float x, float y);
void mouseUp(Form1& f, ControlId surface, float x, float y);

void trayIconEvent(Form1& f, int eventCode); // the tray icon's callback, with the mouse event code

// frmAbout
void aboutOkClick(Form1& f);                                     // cmdOK, Enter or Esc
void aboutCloseBox(Form1& f);                                    // the title bar's close box
void aboutSysInfoClick(Form1& f);                                // cmdSysInfo
void aboutLinkClick(Form1& f);                                   // the web site label
void aboutPageLoaded(Form1& f, std::optional<std::string> body); // the update page arrived (or failed)

} // namespace kx::events
