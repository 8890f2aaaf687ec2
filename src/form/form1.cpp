/*
 * Builds the main window record: each control from its design in the table, each timer from the
 * timer table, then lists them in the model for the widgets. Timers are found by their id's
 * position in that list, and text boxes by id among Text1 and the new class dialog's boxes while
 * that dialog is open. The limit in Text1 is read again only when its text revision changes.
 */
#include "form/form1.h"

#include "form/about_form.h"
#include "form/layout.h"
#include "form/new_class_form.h"

namespace kx {
namespace {

TimerControl makeTimer(TimerId id, TimerSwitch& timers) {
    const auto& d = layout::timerDesign(id);
    return TimerControl(d.id, d.interval, d.enabled, timers, d.wake);
}

} // namespace

#define KX_TABLE_CONTROL(name) name(layout::mainWindowDesign(ControlId::name), platform.widgets)
#define KX_TIMER(name) name(makeTimer(TimerId::name, platform.timers))

Form1::Form1(Platform& platform)
    : os(platform),
      self(layout::mainWindowDesign(ControlId::Form1), platform.widgets) KX_TABLE_MAKE(KX_FORM1_CONTROLS),
      KX_TIMER(Timer1), KX_TIMER(Timer), KX_TIMER(ontimer), KX_TIMER(offtimer), KX_TIMER(top),
      KX_TIMER(timetimer), KX_TIMER(Timer2), KX_TIMER(quicktimer), KX_TIMER(usbtimer) {
    model.controls = KX_TABLE_LIST(KX_FORM1_CONTROLS);
    // Listed in TimerId order: timer() takes an id's number as the index, and at() throws for any
    // number past the nine.
    model.timers = {&Timer1, &Timer, &ontimer, &offtimer, &top, &timetimer, &Timer2, &quicktimer, &usbtimer};
}

#undef KX_TABLE_CONTROL
#undef KX_TIMER

Form1::~Form1() = default;

TimerControl& Form1::timer(TimerId id) {
    return *model.timers.at(static_cast<std::size_t>(id));
}

Control* Form1::textBox(ControlId id) {
    if (id == ControlId::Text1) return &Text1;
    if (newClass && id == ControlId::frmNewClass_txtName) return &newClass->txtName;
    if (newClass && id == ControlId::frmNewClass_txtLimit) return &newClass->txtLimit;
    return nullptr;
}

const values::LimitReading& Form1::typedLimit() {
    if (typedLimitRevision_ != Text1.textRevision()) {
        typedLimit_ = values::readLimit(Text1.text());
        typedLimitRevision_ = Text1.textRevision();
    }
    return typedLimit_;
}

} // namespace kx
