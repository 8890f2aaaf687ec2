// The one table of what the program acts on: every feature's rows (form/rows.h), gathered. A new feature
// writes its rows beside its handlers and adds its table here, one line.
#pragma once

#include "form/form1.h"
#include "form/rows.h"

namespace kx::program {

// Every row, in the order the tray menu shows its items.
std::span<const Row> rows();

// The row of this trigger; none: the trigger does nothing. The caller runs the row's handler itself, so an
// event goes from the dispatcher straight to the function that handles it.
const Row* rowFor(Trigger trigger);

} // namespace kx::program
