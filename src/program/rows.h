// The one table of what the program acts on: every feature's rows (form/rows.h), gathered. A new feature
// writes its rows beside its handlers and adds its table here, one line.
#pragma once

#include "form/form1.h"
#include "form/rows.h"

namespace kx::program {

// Every row, in the order the tray menu shows its items.
std::span<const Row> rows();

// The row of this trigger, handled; a trigger without a row does nothing. `which`: the one of several an
// item names (the class picked in the 班级 submenu).
void act(Form1& f, Trigger trigger, int which = 0);

} // namespace kx::program
