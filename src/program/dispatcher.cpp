#include "program/dispatcher.h"

#include "about/frm_about.h"
#include "program/rows.h"
#include "program/shutdown.h"
#include "program/startup.h"
#include "tray/tray_events.h"
#include "window/drag.h"
#include "window/monitor_place.h"

namespace kx::program {

void Dispatcher::deliver(const Event& e) {
    // Once the main window has been unloaded nothing else may run; the process is ending.
    if (f_.unloaded && e.kind != EventKind::Load) return;
    switch (e.kind) {
    case EventKind::Load: startUp(f_); break;
    case EventKind::Click: act(f_, Trigger::click(e.control)); break;
    case EventKind::CheckToggled:
        if (e.control == ControlId::Check1) f_.Check1.takeValueFromWidget(e.value);
        act(f_, Trigger::toggled(e.control));
        break;
    case EventKind::TextEdited:
        if (Control* box = f_.textBox(e.control)) box->takeTextFromWidget(e.text);
        break;
    case EventKind::FocusLost: act(f_, Trigger::left(e.control)); break;
    case EventKind::MouseDown:
    case EventKind::MouseMove:
    case EventKind::MouseUp: window::mouseOnPanel(f_, e); break;
    case EventKind::TrayIcon: trayIcon(e.tray); break;
    case EventKind::TimerTick: timerTick(e); break;
    case EventKind::KeysChanged:
        f_.clickerKeys = e.keys;
        act(f_, Trigger::keysChanged());
        break;
    case EventKind::PageLoaded: about::pageLoaded(f_, e.page); break;
    case EventKind::CloseRequested: act(f_, Trigger::closed(e.control)); break;
    case EventKind::DisplayChanged: window::placeByTheRule(f_); break;
    case EventKind::DpiChanged: window::dpiChanged(f_); break;
    case EventKind::WindowMoved: window::windowMoved(f_, e.rect); break;
    case EventKind::Hotkey: act(f_, Trigger::hotkey(e.value)); break;
    case EventKind::SessionEnding:
        program::shutDown(f_, program::ShutDownCause::SessionEnding);
        f_.os.shell.endProcess();
    }
}

// A tick already queued when the timer was switched off does nothing. The key watch's tick brings the keys
// as the last change left them (at the switch-on: as they are), which its look reads.
void Dispatcher::timerTick(const Event& e) {
    const TimerControl& timer = f_.timer(e.timer);
    if (!timer.enabled()) return;
    if (timer.wake() == TimerWake::KeyChange) f_.clickerKeys = e.keys;
    act(f_, Trigger::tick(e.timer));
}

// What the teacher opens from the tray opens on the monitor where the cursor picked it.
void Dispatcher::trayIcon(TrayMouse what) {
    const TrayPick pick = tray::iconEvent(f_, what, rows());
    if (!pick.chosen()) return;
    f_.trayPickAt = f_.os.desktop.cursorPos();
    act(f_, Trigger::trayItem(pick.row), pick.tag);
    f_.trayPickAt.reset();
}

} // namespace kx::program
