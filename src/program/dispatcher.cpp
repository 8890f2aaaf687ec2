#include "program/dispatcher.h"

#include "about/frm_about.h"
#include "draw/draw_engine.h"
#include "form/new_class_form.h"
#include "names/student_name.h"
#include "program/actions.h"
#include "program/shutdown.h"
#include "program/startup.h"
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
    case ControlId::studentName:
    case ControlId::timelabel: return true;
    default: return false;
    }
}

} // namespace

// The text boxes the teacher types into: the limit box, and the new class dialog's while it is open.
Control* Dispatcher::textBox(ControlId id) {
    if (id == ControlId::Text1) return &f_.Text1;
    if (f_.newClass && id == ControlId::frmNewClass_txtName) return &f_.newClass->txtName;
    if (f_.newClass && id == ControlId::frmNewClass_txtLimit) return &f_.newClass->txtLimit;
    return nullptr;
}

void Dispatcher::deliver(const Event& e) {
    // Once the main window has been unloaded nothing else may run; the process is ending.
    if (f_.unloaded && e.kind != EventKind::Load) return;
    switch (e.kind) {
    case EventKind::Load: startUp(f_); break;
    case EventKind::Click: act(f_, Input::click(e.control)); break;
    case EventKind::CheckToggled:
        if (e.control == ControlId::Check1) f_.Check1.takeValueFromWidget(e.value);
        act(f_, Input::toggled(e.control));
        break;
    case EventKind::TextEdited:
        if (Control* box = textBox(e.control)) box->takeTextFromWidget(e.text);
        break;
    case EventKind::FocusLost: act(f_, Input::left(e.control)); break;
    case EventKind::MouseDown:
    case EventKind::MouseMove:
    case EventKind::MouseUp: mouse(e); break;
    case EventKind::TrayIcon: {
        const TrayPick pick = tray::iconEvent(f_, e.tray);
        // What the teacher opens from the tray opens on the monitor where the cursor picked it.
        f_.trayPickAt = f_.os.desktop.cursorPos();
        act(f_, Input::trayMenu(pick.choice), pick.tag);
        f_.trayPickAt.reset();
        break;
    }
    case EventKind::TimerTick: timerTick(e.timer); break;
    case EventKind::PageLoaded:
        if (f_.about) about::pageLoaded(f_, e.page);
        break;
    case EventKind::CloseRequested: act(f_, Input::closed(e.control)); break;
    case EventKind::DisplayChanged: window::displayChanged(f_); break;
    case EventKind::DpiChanged: window::dpiChanged(f_); break;
    case EventKind::WindowMoved: window::windowMoved(f_, e.rect); break;
    case EventKind::SessionEnding:
        program::shutDown(f_, program::ShutDownCause::SessionEnding);
        f_.os.shell.endProcess();
    }
}

// A press, move or release on a drag surface carries the panel; the cursor's place on the desktop leads.
void Dispatcher::mouse(const Event& e) {
    if (!isDragSurface(e.control)) return;
    if (e.kind == EventKind::MouseDown) {
        window::endStartHold(f_); // the hand is on the panel
        window::dragMouseDown(f_, e.cursor);
    }
    if (e.kind == EventKind::MouseMove) window::dragMouseMove(f_, e.cursor);
    if (e.kind == EventKind::MouseUp) window::dragMouseUp(f_, e.cursor);
}

// The design's timers: the polls report what they found, and the inputs table says what it does.
void Dispatcher::timerTick(TimerId timer) {
    if (!f_.timer(timer).enabled()) return; // a tick already queued when the timer was switched off
    switch (timer) {
    case TimerId::Timer1: draw::timer1Tick(f_); break;
    case TimerId::Timer: act(f_, Input::cursor(window::pollTick(f_))); break;
    case TimerId::ontimer: window::rollDownTick(f_); break;
    case TimerId::offtimer: window::rollUpTick(f_); break;
    case TimerId::top: window::topPinTick(f_); break;
    case TimerId::timetimer:
        window::clockTick(f_);
        names::lookAtClassList(f_);
        if (window::startHoldRunsOut(f_)) act(f_, Input::cursor(window::pollTick(f_)));
        break;
    case TimerId::Timer2:
        remote::timer2Tick(f_, [this](remote::Gesture gesture) { act(f_, Input::clicker(gesture)); });
        break;
    case TimerId::quicktimer: remote::quicktimerTick(f_); break;
    case TimerId::usbtimer:
        if (tray::usbTick(f_)) act(f_, Input::ejectAnswered());
        break;
    }
}

} // namespace kx::program
