#include "remote/key_sequence.h"

#include "form/message.h"
#include "store/store.h"

#include <string>

namespace kx::remote {
namespace {

// The key as the key watch last told it. Each test reads it afresh: a change told while a message box of
// this look is open is seen by the tests after it.
bool keyDown(const Form1& f, VirtualKey key) {
    return f.clickerKeys.down(key);
}
bool keyUp(const Form1& f, VirtualKey key) {
    return !f.clickerKeys.down(key);
}

// Step 0 -> 1: the first Page Up is down, the gesture's seconds start. A running timer is switched off
// first, as switching it on again alone would not restart it.
void startGesture(Form1& f) {
    f.quickstep = 1;
    f.quicktime = kGestureSeconds;
    f.quicktimer.setEnabled(false);
    f.quicktimer.setEnabled(true);
}

} // namespace

void check1Click(Form1& f) {
    f.Timer2.setEnabled(f.Check1.value() == 1);
}

void setCheck1Value(Form1& f, int value) {
    f.Check1.setValue(value);
    check1Click(f);
}

// Four groups in this order, each reading the key state afresh and each test reading quickstep
// as it is at that moment, so transitions of different groups chain within one tick (6 -> 7 on
// Page Up down, then the return on Page Down up). A message box inside the draw actions lets further
// ticks run on the same quickstep; the tests after it see what they left.
void timer2Tick(Form1& f) {
    const Row* completed = findRow(f.rows, Trigger::clicker(Gesture::Completed));
    const Row* returned = findRow(f.rows, Trigger::clicker(Gesture::Returned));
    f.Label7.setText(std::to_string(f.quickstep));

    if (keyDown(f, VirtualKey::PageUp)) {
        if (f.quickstep == 0) startGesture(f);
        if (f.quickstep == 2) f.quickstep = 0;
        if (f.quickstep == 4) f.quickstep = 5;
        if (f.quickstep == 6) f.quickstep = 7;
    }
    if (keyUp(f, VirtualKey::PageUp)) {
        if (f.quickstep == 1) f.quickstep = 2;
        if (f.quickstep == 5) {
            f.quickstep = 6;
            if (completed) completed->handle(f);
        }
        if (f.quickstep == 7) {
            f.quickstep = 0;
            if (returned) returned->handle(f);
        }
    }
    if (keyDown(f, VirtualKey::PageDown)) {
        if (f.quickstep == 2) f.quickstep = 3;
        if (f.quickstep == 4) f.quickstep = 0;
        if (f.quickstep == 6) f.quickstep = 7;
    }
    if (keyUp(f, VirtualKey::PageDown)) {
        if (f.quickstep == 3) f.quickstep = 4;
        if (f.quickstep == 7) {
            f.quickstep = 0;
            if (returned) returned->handle(f);
        }
    }
}

// The gesture's time is up: one not yet complete starts again. A number on display (step 6 on) waits for
// the return key however long it takes; the draw and the return switch this timer off anyway.
void quicktimerTick(Form1& f) {
    if (--f.quicktime > 0) return;
    if (f.quickstep >= 1 && f.quickstep <= 5) f.quickstep = 0;
    f.quicktimer.setEnabled(false);
}

namespace {

// Kept at once, so that a power cut or a kill keeps the switch as the teacher left it.
void switchClicker(Form1& f) {
    check1Click(f);
    if (!f.secondInstance) f.stores.saveSetting(f.storeValues(), store::kClickerSwitchSetting);
}

constexpr Row kRows[] = {
    {Trigger::toggled(ControlId::Check1), switchClicker},
    {Trigger::click(ControlId::Command4), [](Form1& f) { form::showMessage(f, kRemoteHelp); }},
    {Trigger::tick(TimerId::quicktimer), quicktimerTick},
    {Trigger::keysChanged(), timer2Tick},
    {Trigger::tick(TimerId::Timer2), timer2Tick},
};

} // namespace

std::span<const Row> clickerRows() {
    return kRows;
}

} // namespace kx::remote
