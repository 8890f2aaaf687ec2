/*
 * Each event of the panel's controls, timers, tray icon and About dialog is forwarded here to the
 * one function that handles it. Every function except load first checks closed(), so nothing runs
 * once the main window is unloaded. Timer ticks go to the handler for their timer, and mouse
 * events reach the drag only from the drag surfaces. The About handlers also need f.about, so an
 * event that arrives after that dialog is gone does nothing.
 */
#include "program/events.h"

#include "about/frm_about.h"
#include "core/shutdown.h"
#include "program/startup.h"
#include "draw/draw_engine.h"
#include "draw/upper_limit.h"
#include "program/window_buttons.h"
#include "remote/key_sequence.h"
#include "tray/tray_events.h"
#include "tray/usb_guard.h"
#include "window/clock.h"
#include "window/drag.h"
#include "window/roll.h"

namespace kx::events {
namespace {

// Once the main window has been unloaded nothing else may run; the process is ending.
bool closed(const Form1& f) { return f.unloaded; }

// Only the form and these two labels move the window; a press on any other control starts no drag.
bool isDragSurface(ControlId id) { return id == ControlId::Form1 || id == ControlId::Label1 || id == ControlId::Label3; }

} // namespace

void load(Form1& f) { program::startUp(f); }

void unload(Form1& f) {
    if (!closed(f)) core::shutDown(f);
}

void sessionEnding(Form1& f) {
    if (!closed(f)) core::shutDown(f, core::ShutDownCause::SessionEnding);
}

void timerTick(Form1& f, TimerId id) {
    // A tick that was queued before its timer was switched off is dropped here, before the switch.
    if (closed(f) || !f.timer(id).enabled()) return;
    switch (id) {
    case TimerId::Timer1: draw::timer1Tick(f); break;
    case TimerId::Timer: window::pollTick(f); break;
    case TimerId::ontimer: window::rollDownTick(f); break;
    case TimerId::offtimer: window::rollUpTick(f); break;
    case TimerId::top: window::topPinTick(f); break;
    case TimerId::timetimer: window::clockTick(f); break;
    case TimerId::Timer2: remote::timer2Tick(f); break;
    case TimerId::quicktimer: break; // never started
    case TimerId::usbtimer: tray::usbTick(f); break;
    }
}

void command1Click(Form1& f) {
    if (!closed(f)) draw::command1Click(f);
}
void command2Click(Form1& f) {
    if (!closed(f)) program::command2Click(f);
}
void command3Click(Form1& f) {
    if (!closed(f)) program::command3Click(f);
}
void command4Click(Form1& f) {
    if (!closed(f)) program::command4Click(f);
}

void check1Clicked(Form1& f, int newValue) {
    if (closed(f)) return;
    // The new value is stored first because check1Click reads the box's state, not the event.
    f.Check1.takeValueFromWidget(newValue);
    remote::check1Click(f);
}

void text1Edited(Form1& f, std::string text) {
    // The typed text is only stored; the limit is checked when the box loses focus
    // (text1LostFocus).
    if (!closed(f)) f.Text1.takeTextFromWidget(std::move(text));
}

void text1LostFocus(Form1& f) {
    if (!closed(f)) draw::text1LostFocus(f);
}

void mouseDown(Form1& f, ControlId surface, float x, float y) {
    if (!closed(f) && isDragSurface(surface)) window::dragMouseDown(f, x, y);
}
void mouseMove(Form1& f, ControlId surface, float x, float y) {
    if (!closed(f) && isDragSurface(surface)) window::dragMouseMove(f, x, y);
}
// The release position is ignored; dragMouseUp takes only the form.
void mouseUp(Form1& f, ControlId surface, float, float) {
    if (!closed(f) && isDragSurface(surface)) window::dragMouseUp(f);
}

void trayIconEvent(Form1& f, int eventCode) {
    if (!closed(f)) tray::iconEvent(f, eventCode);
}

void aboutOkClick(Form1& f) {
    // OK and the close box both unload the dialog the same way.
    if (!closed(f) && f.about) about::unloadAbout(f);
}
void aboutCloseBox(Form1& f) {
    if (!closed(f) && f.about) about::unloadAbout(f);
}
void aboutSysInfoClick(Form1& f) {
    if (!closed(f) && f.about) about::sysInfoClick(f);
}
void aboutLinkClick(Form1& f) {
    if (!closed(f) && f.about) about::linkClick(f);
}
void aboutPageLoaded(Form1& f, std::optional<std::string> body) {
    if (!closed(f) && f.about) about::pageLoaded(f, std::move(body));
}

} // namespace kx::events
