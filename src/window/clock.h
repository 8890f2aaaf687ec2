// The clock in the title strip.
#pragma once

#include "form/form1.h"

namespace kx::window {

void clockTick(Form1& f); // timetimer: "hh:mm:ss" into timelabel

} // namespace kx::window
