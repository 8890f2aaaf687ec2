/*
 * Builds the Form1 record. Each control comes from its main-window design and each timer from its
 * timer design, all on the platform's widgets, and then all of them are listed in model. timer()
 * finds a timer by id in that list, and typedLimit caches the reading of Text1.
 */
#include "core/form1.h"

#include "core/about_form.h"
#include "core/layout.h"

namespace kx {
namespace {

TimerControl makeTimer(TimerId id, Widgets& widgets) {
    const auto d = layout::timerDesign(id);
    return TimerControl(d.id, d.interval, d.enabled, widgets);
}

} // namespace

// Each macro pairs a member with the ControlId or TimerId of the same spelling, so member names
// and enum names must match.
#define KX_CONTROL(name) name(layout::mainWindowDesign(ControlId::name), platform.widgets)
#define KX_TIMER(name) name(makeTimer(TimerId::name, platform.widgets))

Form1::Form1(Platform& platform)
    : os(platform), self(layout::mainWindowDesign(ControlId::Form1), platform.widgets), KX_CONTROL(Command4),
      KX_CONTROL(Check1), KX_CONTROL(Command3), KX_CONTROL(Command2), KX_CONTROL(Text2), KX_CONTROL(Text1),
      KX_CONTROL(Command1), KX_CONTROL(Picture1), KX_CONTROL(Label7), KX_CONTROL(Label1), KX_CONTROL(Label3),
      KX_CONTROL(Label6), KX_CONTROL(Label2), KX_CONTROL(Label5), KX_CONTROL(Label4), KX_CONTROL(timelabel),
      KX_TIMER(Timer1), KX_TIMER(Timer), KX_TIMER(ontimer), KX_TIMER(offtimer), KX_TIMER(top),
      KX_TIMER(timetimer), KX_TIMER(Timer2), KX_TIMER(quicktimer), KX_TIMER(usbtimer) {
    model.controls = {&self,   &Command4, &Check1,   &Command3, &Command2, &Text2,
                      &Text1,  &Command1, &Picture1, &Label7,   &Label1,   &Label3,
                      &Label6, &Label2,   &Label5,   &Label4,   &timelabel};
    // timer() indexes this list by the TimerId's numeric value, so this order and the enum's order
    // must agree.
    model.timers = {&Timer1, &Timer, &ontimer, &offtimer, &top, &timetimer, &Timer2, &quicktimer, &usbtimer};
}

#undef KX_CONTROL
#undef KX_TIMER

Form1::~Form1() = default;

TimerControl& Form1::timer(TimerId id) {
    // An id past the end of the list throws std::out_of_range from at().
    return *model.timers.at(static_cast<std::size_t>(id));
}

const core::LimitReading& Form1::typedLimit() {
    // Reads the limit again only when Text1's revision counter has moved, so repeated calls
    // between edits cost one comparison.
    if (typedLimitRevision_ != Text1.textRevision()) {
        typedLimit_ = core::readLimit(Text1.text());
        typedLimitRevision_ = Text1.textRevision();
    }
    return typedLimit_;
}

} // namespace kx
