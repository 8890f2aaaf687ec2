// The simulated event loop's timers: virtual time passing with timers ticking in due order, the watches
// that sleep until what they watch changes, and the desktop's changes told to the program as Windows tells
// them.
#include "platform/sim/sim_platform.h"

#include "platform/key_table.h"

#include <algorithm>

namespace kx::sim {

namespace {

// A new window's title is set just after it appears: the watch for new windows looks this much later.
constexpr unsigned kNewWindowLookMs = 100;
// The clock's tick comes this long after the whole second, so that it reads the new second.
constexpr unsigned kAfterSecondMs = 15;
// The cursor poll sleeps only once the cursor is this many pixels away from the main window: the program's
// own test of "on the panel" works in fractions of pixels.
constexpr std::int32_t kNearPixels = 2;

} // namespace

std::uint64_t SimPlatform::nextSecondStart() const {
    const int ms = const_cast<SimPlatform*>(this)->now().millisecond;
    const unsigned wait = (kAfterSecondMs + 1000 - static_cast<unsigned>(ms)) % 1000;
    return nowMs_ + (wait == 0 ? 1000 : wait);
}

void SimPlatform::advance(std::uint64_t ms) {
    noticeDesktopChanges();
    const std::uint64_t target = nowMs_ + ms;
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.enabled && !it->second.asleep &&
                (next == timers_.end() || it->second.due < next->second.due))
                next = it;
        // A key held down repeats, each repeat a key going down again.
        if (repeatingKey_ && repeatDue_ <= target &&
            (next == timers_.end() || repeatDue_ < next->second.due)) {
            nowMs_ = std::max(nowMs_, repeatDue_);
            repeatDue_ = nowMs_ + kKeyRepeatEveryMs;
            const int code = *repeatingKey_;
            if (std::any_of(kProgramKeys.begin(), kProgramKeys.end(),
                            [&](VirtualKey key) { return windowsKeyCode(key) == code; })) {
                reportKeys();
                wakeSoon(TimerWake::KeyChange, 0);
            }
            continue;
        }
        if (next == timers_.end() || next->second.due > target) break;
        const TimerId id = next->first;
        nowMs_ = std::max(nowMs_, next->second.due);
        scheduleAfterTick(next->second);
        Event tick(EventKind::TimerTick);
        tick.timer = id;
        ++ticksDelivered[id];
        deliver(tick);
        // The cursor poll that found the cursor away from the panel sleeps until something brings them
        // together.
        const auto it = timers_.find(id);
        if (it == timers_.end() || !it->second.enabled) continue;
        if (it->second.wake == TimerWake::CursorNearPanel && !cursorNearMain()) it->second.asleep = true;
    }
    nowMs_ = std::max(nowMs_, target);
}

// When the timer that has just become due ticks next: no catch-up, as with window timers.
void SimPlatform::scheduleAfterTick(SimTimer& t) {
    switch (t.wake) {
    case TimerWake::Interval:
    case TimerWake::CursorNearPanel: t.due = nowMs_ + t.interval; break;
    case TimerWake::SecondStart: t.due = nextSecondStart(); break;
    case TimerWake::NewWindow: // one look per wake
    case TimerWake::KeyChange:
    case TimerWake::OutsideMove: t.asleep = true; break;
    }
}

bool SimPlatform::timerRunning(TimerId id) const {
    const auto it = timers_.find(id);
    return it != timers_.end() && it->second.enabled;
}

bool SimPlatform::timerAsleep(TimerId id) const {
    const auto it = timers_.find(id);
    return it != timers_.end() && it->second.enabled && it->second.asleep;
}

void SimPlatform::startTimer(const TimerControl& timer) {
    auto& t = timers_[timer.id()];
    t.enabled = true;
    t.interval = timer.interval();
    t.wake = timer.wake();
    log(std::string(timerName(timer.id())) + " on");
    t.asleep = false;
    switch (t.wake) {
    case TimerWake::Interval:
    case TimerWake::CursorNearPanel:
    case TimerWake::KeyChange:
    case TimerWake::NewWindow: t.due = nowMs_ + t.interval; break; // the watches: a first look at what is so
    case TimerWake::SecondStart: t.due = nextSecondStart(); break;
    case TimerWake::OutsideMove: t.asleep = true; break;
    }
}

void SimPlatform::stopTimer(TimerId id) {
    timers_[id].enabled = false;
    log(std::string(timerName(id)) + " off");
}

bool SimPlatform::cursorNearMain() const {
    return cursor.x >= mainRect.left - kNearPixels && cursor.x < mainRect.right + kNearPixels &&
           cursor.y >= mainRect.top - kNearPixels && cursor.y < mainRect.bottom + kNearPixels;
}

void SimPlatform::tickWatches(TimerWake wake) {
    std::vector<TimerId> due;
    for (const auto& [id, t] : timers_)
        if (t.enabled && t.wake == wake) due.push_back(id);
    for (const TimerId id : due) {
        if (!timerRunning(id)) continue; // an earlier tick switched it off
        deliverTick(id);
    }
}

void SimPlatform::deliverTick(TimerId id) {
    if (!sink_) return;
    Event tick(EventKind::TimerTick);
    tick.timer = id;
    tick.keys = keysHeard();
    ++ticksDelivered[id];
    sink_->deliver(tick);
}

bool SimPlatform::keysWatched() const {
    return std::any_of(timers_.begin(), timers_.end(), [](const auto& t) {
        return t.second.enabled && t.second.wake == TimerWake::KeyChange;
    });
}

// As the raw input of the keyboard reaches the program: only while it listens, that is while a key watch
// runs, each change with the keys as it left them.
void SimPlatform::reportKeys() {
    if (!sink_ || !keysWatched()) return;
    Event change(EventKind::KeysChanged);
    change.keys = keysHeard();
    ++keyChangesReported;
    sink_->deliver(change);
}

// A sleeping watch of this kind ticks `ms` from now (a cursor poll then goes on at its interval); one due
// sooner keeps its tick, and a cursor poll that polls goes on as it does. 0 is the timer's own interval:
// the watch looks as a poll would have.
void SimPlatform::wakeSoon(TimerWake wake, unsigned ms) {
    for (auto& [id, t] : timers_) {
        if (!t.enabled || t.wake != wake) continue;
        if (wake == TimerWake::CursorNearPanel && !t.asleep) continue; // polling: it looks in time anyway
        const unsigned wait = ms == 0 ? t.interval : ms;
        if (t.asleep || t.due > nowMs_ + wait) t.due = nowMs_ + wait;
        t.asleep = false;
    }
}

// The desktop as it is when the main window is made: what was so before is no change the program hears of.
void SimPlatform::seeDesktopAsItIs() {
    seen_.cursor = cursor;
    seen_.keysDown = keysDown;
    seen_.windows = windows;
    repeatingKey_.reset();
}

// As Windows tells the program what changed around it: a mouse move over the main window (a sleeping
// cursor poll ticks at once), each key of the program that went down or up (a raw input message each,
// reported with the keys as that change left them, and a look once more a poll's interval after the last
// change, so that the clicker's read-out of its step catches up), each new top-level window (its title looked
// at a moment later). The desktop changes whether or not a program listens: without one, nothing is told.
void SimPlatform::noticeDesktopChanges() {
    if (cursor.x != seen_.cursor.x || cursor.y != seen_.cursor.y) {
        seen_.cursor = cursor;
        if (mainVisible() && mainRect.contains(cursor.x, cursor.y))
            for (auto& [id, t] : timers_)
                if (t.enabled && t.wake == TimerWake::CursorNearPanel && t.asleep) {
                    t.asleep = false;
                    t.due = nowMs_ + t.interval;
                    deliverTick(id);
                    break;
                }
    }
    // The key pressed last is the one that repeats, until it comes up.
    for (const int code : keysDown)
        if (!seen_.keysDown.count(code)) {
            repeatingKey_ = code;
            repeatDue_ = nowMs_ + kKeyRepeatDelayMs;
        }
    if (repeatingKey_ && !keysDown.count(*repeatingKey_)) repeatingKey_.reset();
    for (const VirtualKey key : kProgramKeys) {
        const int code = *windowsKeyCode(key);
        const bool down = keysDown.count(code) > 0;
        if (down == (seen_.keysDown.count(code) > 0)) continue;
        if (down)
            seen_.keysDown.insert(code);
        else
            seen_.keysDown.erase(code);
        reportKeys();
        wakeSoon(TimerWake::KeyChange, 0); // and once more a poll's time later, the keys as they are then
    }
    seen_.keysDown = keysDown;
    bool appeared = false;
    for (const auto& [handle, title] : windows)
        appeared = appeared || !seen_.windows.count(handle);
    seen_.windows = windows;
    if (appeared) wakeSoon(TimerWake::NewWindow, kNewWindowLookMs);
}

} // namespace kx::sim
