#include "program/dispatcher.h"

#include "about/frm_about.h"
#include "program/rows.h"
#include "program/shutdown.h"
#include "program/startup.h"
#include "tray/tray_events.h"
#include "window/drag.h"
#include "window/monitor_place.h"

#include <optional>

namespace kx::program {

Dispatcher::Dispatcher(Form1& form) : f_(form) {
    f_.rows = rows();
}

// An event that is a trigger of the rows goes straight to its row's handler; the few that carry more than a
// trigger go to their one handler.
void Dispatcher::deliver(const Event& e) {
    // Once the main window has been unloaded nothing else may run; the process is ending.
    if (f_.unloaded && e.kind != EventKind::Load) return;
    std::optional<Trigger> trigger;
    switch (e.kind) {
    case EventKind::Load: startUp(f_); break;
    case EventKind::Click: trigger = Trigger::click(e.control); break;
    case EventKind::CheckToggled:
        if (e.control == ControlId::Check1) f_.Check1.takeValueFromWidget(e.value);
        trigger = Trigger::toggled(e.control);
        break;
    case EventKind::TextEdited:
        if (Control* box = f_.textBox(e.control)) box->takeTextFromWidget(e.text);
        break;
    case EventKind::FocusLost: trigger = Trigger::left(e.control); break;
    case EventKind::MouseDown:
    case EventKind::MouseMove:
    case EventKind::MouseUp: window::mouseOnPanel(f_, e); break;
    case EventKind::TrayIcon: tray::iconEvent(f_, e.tray, f_.rows); break;
    case EventKind::TimerTick:
        // A tick already queued when the timer was switched off does nothing. The key watch's tick brings
        // the keys as the last change left them (at the switch-on: as they are), which its look reads.
        if (!f_.timer(e.timer).enabled()) return;
        if (f_.timer(e.timer).wake() == TimerWake::KeyChange) f_.clickerKeys = e.keys;
        trigger = Trigger::tick(e.timer);
        break;
    case EventKind::KeysChanged:
        f_.clickerKeys = e.keys;
        trigger = Trigger::keysChanged();
        break;
    case EventKind::PageLoaded: about::pageLoaded(f_, e.page); break;
    case EventKind::CloseRequested: trigger = Trigger::closed(e.control); break;
    case EventKind::DisplayChanged: window::placeByTheRule(f_); break;
    case EventKind::DpiChanged: window::dpiChanged(f_); break;
    case EventKind::WindowMoved: window::windowMoved(f_, e.rect); break;
    case EventKind::Hotkey: trigger = Trigger::hotkey(e.value); break;
    case EventKind::SessionEnding:
        program::shutDown(f_, program::ShutDownCause::SessionEnding);
        f_.os.shell.endProcess();
    }
    if (!trigger) return;
    if (const Row* row = rowFor(*trigger)) row->handle(f_);
}

} // namespace kx::program
