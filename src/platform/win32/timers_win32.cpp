#include "platform/win32/timers_win32.h"

#include "platform/win32/win32_shared.h"

#include <algorithm>

namespace kx::win32 {

void Timers::start(TimerId id, unsigned interval) {
    const HWND main = table_.mainHwnd();
    if (!main) return;
    pacing_.timerStarted(id, interval);
    running_[static_cast<int>(id)] = SetTimer(main, timerIdOf(id), std::max(interval, 1u), nullptr) != 0;
}

void Timers::stop(TimerId id) {
    bool& running = running_[static_cast<int>(id)];
    if (running && table_.mainHwnd()) KillTimer(table_.mainHwnd(), timerIdOf(id));
    running = false;
    // A fast timer stops (the digits stop): what its last ticks set is shown at once, whatever the pace.
    pacing_.drawPendingCaptions(true);
}

void Timers::onTimer(WPARAM timer) {
    if (timer < timerIdOf(TimerId::Timer1) || timer > timerIdOf(TimerId::usbtimer)) return;
    const bool outer = ticking_;
    const auto id = static_cast<TimerId>(timer - 1);
    ticking_ = true;
    const bool outerPaced = pacing_.beginTick(id);
    ++tick_;
    Event tick(EventKind::TimerTick);
    tick.timer = id;
    events_.report(tick);
    pacing_.endTick(outerPaced);
    ticking_ = outer;
    ++tick_; // a handler that was interrupted by this one reads the titles again
}

} // namespace kx::win32
