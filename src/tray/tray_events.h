// The tray icon's events: the menu on a right click, drawn from the rows that are tray items.
#pragma once

#include "form/form1.h"
#include "form/rows.h"

namespace kx::tray {

// A right click opens the menu: every tray item of `rows` that is shown, in the table's order, ticked and
// greyed as its row says, a submenu with the items under it. The item picked, if any, is handled by its row.
void iconEvent(Form1& f, TrayMouse what, std::span<const Row> rows);

} // namespace kx::tray
