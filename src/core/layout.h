// Design values of the main window: every control as it is when the window is created, and the timers.
#pragma once

#include "platform/controls.h"

namespace kx::layout {

constexpr float kExpandedHeight = 3240;
constexpr float kCollapsedHeight = 320;

ControlDesign mainWindowDesign(ControlId id);

struct TimerDesign {
    TimerId id;
    unsigned interval;
    bool enabled;
};
TimerDesign timerDesign(TimerId id);

} // namespace kx::layout
