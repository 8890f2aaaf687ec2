#include "program/dispatcher.h"

#include "about/frm_about.h"
#include "core/shutdown.h"
#include "draw/draw_engine.h"
#include "draw/upper_limit.h"
#include "program/startup.h"
#include "program/window_buttons.h"
#include "remote/key_sequence.h"
#include "tray/tray_events.h"
#include "tray/usb_guard.h"
#include "window/clock.h"
#include "window/drag.h"
#include "window/monitor_place.h"
#include "window/roll.h"

namespace kx::program {
namespace {

// The window can be dragged by its blank background (the backdrop panel and the texts on it that do nothing
// else), the name in the strip and the big number, as the hint line tells the teacher.
bool isDragSurface(ControlId id) {
    switch (id) {
    case ControlId::Form1:
    case ControlId::Picture1:
    case ControlId::Label1:
    case ControlId::Label3:
    case ControlId::Label4:
    case ControlId::Label5:
    case ControlId::Label6:
    case ControlId::timelabel: return true;
    default: return false;
    }
}

} // namespace

void Dispatcher::deliver(const Event& e) {
    // Once the main window has been unloaded nothing else may run; the process is ending.
    if (f_.unloaded && e.kind != EventKind::Load) return;
    switch (e.kind) {
    case EventKind::Load: startUp(f_); break;
    case EventKind::Click: click(e.control); break;
    case EventKind::CheckToggled:
        if (e.control == ControlId::Check1) {
            f_.Check1.takeValueFromWidget(e.value);
            remote::check1Toggled(f_);
        }
        break;
    case EventKind::TextEdited:
        if (e.control == ControlId::Text1) f_.Text1.takeTextFromWidget(e.text);
        break;
    case EventKind::FocusLost:
        if (e.control == ControlId::Text1) draw::text1LostFocus(f_);
        break;
    case EventKind::MouseDown:
    case EventKind::MouseMove:
    case EventKind::MouseUp: mouse(e); break;
    case EventKind::TrayIcon:
        if (tray::iconEvent(f_, e.tray) == TrayMenuChoice::NextMonitor) window::moveToNextMonitor(f_);
        break;
    case EventKind::TimerTick: timerTick(e.timer); break;
    case EventKind::PageLoaded:
        if (f_.about) about::pageLoaded(f_, e.page);
        break;
    case EventKind::CloseRequested: closeRequested(e.control); break;
    case EventKind::DisplayChanged: window::displayChanged(f_); break;
    case EventKind::DpiChanged: window::dpiChanged(f_); break;
    case EventKind::WindowMoved: window::windowMoved(f_, e.rect); break;
    case EventKind::SessionEnding:
        core::shutDown(f_, core::ShutDownCause::SessionEnding);
        f_.os.shell.endProcess();
    }
}

void Dispatcher::click(ControlId control) {
    switch (control) {
    case ControlId::Command1: draw::command1Click(f_); break;
    case ControlId::Command2: command2Click(f_); break;
    case ControlId::Command3: command3Click(f_); break;
    case ControlId::Command4: command4Click(f_); break;
    case ControlId::frmAbout_cmdOK:
        if (f_.about) about::unloadAbout(f_);
        break;
    case ControlId::frmAbout_cmdSysInfo:
        if (f_.about) about::sysInfoClick(f_);
        break;
    case ControlId::frmAbout_Label2:
        if (f_.about) about::linkClick(f_);
        break;
    default: break;
    }
}

void Dispatcher::mouse(const Event& e) {
    if (!isDragSurface(e.control)) return;
    if (e.kind == EventKind::MouseDown) window::dragMouseDown(f_, e.cursor);
    if (e.kind == EventKind::MouseMove) window::dragMouseMove(f_, e.cursor);
    if (e.kind == EventKind::MouseUp) window::dragMouseUp(f_, e.cursor);
}

void Dispatcher::timerTick(TimerId timer) {
    if (!f_.timer(timer).enabled()) return; // a tick already queued when the timer was switched off
    switch (timer) {
    case TimerId::Timer1: draw::timer1Tick(f_); break;
    case TimerId::Timer: window::pollTick(f_); break;
    case TimerId::ontimer: window::rollDownTick(f_); break;
    case TimerId::offtimer: window::rollUpTick(f_); break;
    case TimerId::top: window::topPinTick(f_); break;
    case TimerId::timetimer: window::clockTick(f_); break;
    case TimerId::Timer2: remote::timer2Tick(f_); break;
    case TimerId::quicktimer: remote::quicktimerTick(f_); break;
    case TimerId::usbtimer: tray::usbTick(f_); break;
    }
}

void Dispatcher::closeRequested(ControlId form) {
    if (form == ControlId::Form1) core::closeProgram(f_); // saves, then ends the process
    if (form == ControlId::frmAbout && f_.about) about::unloadAbout(f_);
}

} // namespace kx::program
