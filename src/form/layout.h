// Design values of the main window: every control as it is when the window is created, from its table
// (form/form1_controls.h); its timers are in form/form1_timers.h.
#pragma once

#include "form/form1_timers.h"
#include "form/form_ids.h"
#include "platform/controls.h"

namespace kx::layout {

constexpr float kExpandedHeight = 3240;
constexpr float kCollapsedHeight = 320;
// While the class list names students the unrolled panel is taller by the row of the name (studentName)
// under the digits, and so is its backdrop; without a list it is as it always was.
constexpr float kNameRowHeight = 360;
constexpr float kExpandedHeightWithNames = kExpandedHeight + kNameRowHeight;

ControlDesign mainWindowDesign(ControlId id);

} // namespace kx::layout
