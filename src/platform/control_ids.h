// The ids of the program's controls and timers: the words in which the logic and a backend speak of them.
// A backend treats them as plain ids; only the logic knows what each one is.
#pragma once

namespace kx {

// A control of one of the program's forms. A backend knows it only as a number: the program names and
// numbers its controls in its forms' tables (form/form_ids.h), each form's own control first, then its
// controls in stacking order from the topmost, so that sorting a form's controls by id stacks them.
enum class ControlId : int;

enum class TimerId : int { Timer1, Timer, ontimer, offtimer, top, timetimer, Timer2, quicktimer, usbtimer };

constexpr const char* timerName(TimerId id) {
    constexpr const char* names[] = {"Timer1",    "Timer",  "ontimer",    "offtimer", "top",
                                     "timetimer", "Timer2", "quicktimer", "usbtimer"};
    return names[static_cast<int>(id)];
}

} // namespace kx
