#include "platform/win32/timers_win32.h"

#include "platform/win32/win32_shared.h"

#include <algorithm>
#include <vector>

namespace kx::win32 {
namespace {

// The clock's tick comes this long after the whole second, so that it reads the new second even when the
// timer fires a little early.
constexpr unsigned kAfterSecondMs = 15;
// The cursor poll sleeps only once the cursor is this many pixels away from the main window: the program's
// own test of "on the panel" works in fractions of pixels.
constexpr int kNearPixels = 2;
// The clock's tick looks for a cursor come back unheard at each of the first seconds after the cursor poll
// fell asleep (a teacher's hand, or a test, coming straight back), then at every tenth.
constexpr unsigned kUnheardMoveEverySecond = 10;
constexpr unsigned kUnheardMoveThenEvery = 10;

// A tick up to this many ms after its aim shows the right second; a periodic timer that keeps within it
// is left to run, so that a second's tick costs no new timer.
constexpr unsigned kSecondSlackMs = 50;

unsigned msToNextSecondStart() {
    SYSTEMTIME t{};
    GetLocalTime(&t);
    const unsigned wait = (kAfterSecondMs + 1000 - t.wMilliseconds) % 1000;
    return wait == 0 ? 1000 : wait;
}

} // namespace

// Each change of the keys is reported by the key watch; the look once more a poll's time later, so that a
// held key restarts or returns as a poll had it and the clicker's read-out of its step catches up, is the
// timers'.
Timers::Timers(const WidgetTable& table, FramePacing& pacing, EventPort& events, KeyWatch& keys,
               WindowWatch& windows)
    : table_(table), pacing_(pacing), events_(events), keys_(keys), windows_(windows) {
    keys_.afterEachChange(std::bind_front(&Timers::lookSoon, this, TimerWake::KeyChange, 0u));
}

void Timers::startTimer(const TimerControl& timer) {
    const HWND main = table_.mainHwnd();
    if (!main) return;
    const TimerId id = timer.id();
    Running& t = running_[id] = Running{timer.interval(), timer.wake()};
    unsigned first = 0; // the Win32 timer's first period; 0: none until a move (the top pin)
    switch (t.wake) {
    case TimerWake::Interval:
    case TimerWake::CursorNearPanel:
    case TimerWake::KeyChange:
    case TimerWake::NewWindow: first = t.interval; break; // the watches: a first look at what is so already
    case TimerWake::SecondStart: first = msToNextSecondStart(); break;
    case TimerWake::OutsideMove: break;
    }
    if (first && SetTimer(main, timerIdOf(id), first, nullptr)) t.armedMs = first;
    if (t.wake == TimerWake::KeyChange) keys_.listen(main, true);
    if (t.wake == TimerWake::NewWindow) windows_.start();
}

void Timers::stopTimer(TimerId id) {
    const auto it = running_.find(id);
    if (it != running_.end()) {
        const HWND main = table_.mainHwnd();
        if (it->second.armedMs && main) KillTimer(main, timerIdOf(id)); // its record goes with it
        if (it->second.wake == TimerWake::KeyChange) keys_.listen(main, false);
        if (it->second.wake == TimerWake::NewWindow) windows_.stop();
        running_.erase(it);
    }
    // A fast timer stops (the digits stop): what its last ticks set is shown at once, whatever the pace.
    pacing_.drawPendingCaptions(true);
}

// The Win32 timer set to tick every `ms` ms, or killed at 0 (a watch asleep until its next wake): armedMs
// says which.
void Timers::setPeriod(TimerId id, Running& timer, unsigned ms) {
    const HWND main = table_.mainHwnd();
    if (ms == 0) {
        if (timer.armedMs && main) KillTimer(main, timerIdOf(id));
        timer.armedMs = 0;
        return;
    }
    timer.armedMs = main && SetTimer(main, timerIdOf(id), ms, nullptr) ? ms : 0;
}

FormAnswer Timers::onTimer(const FormMessage& m) {
    const WPARAM timer = m.wp;
    if (!m.main() || timer < timerIdOf(TimerId::Timer1) || timer > timerIdOf(TimerId::usbtimer)) return 0;
    const auto id = static_cast<TimerId>(timer - 1);
    const auto it = running_.find(id);
    if (it == running_.end()) return 0;
    Running& t = it->second;
    const TimerWake wake = t.wake;
    switch (wake) {
    case TimerWake::Interval: break;
    case TimerWake::CursorNearPanel:
        if (t.armedMs != t.interval) setPeriod(id, t, t.interval); // the quick look after a move over it
        break;
    case TimerWake::SecondStart: keepToSecondStarts(id, t); break;
    case TimerWake::NewWindow:
    case TimerWake::KeyChange:
    case TimerWake::OutsideMove: setPeriod(id, t, 0); break; // one look per wake
    }
    pacing_.deliverTick(t.interval, tickEvent(id, wake), events_.sink());
    // The poll that found the cursor away from the panel sleeps until something brings them together.
    if (const auto after = running_.find(id);
        after != running_.end() && after->second.wake == TimerWake::CursorNearPanel && !cursorNearPanel()) {
        setPeriod(id, after->second, 0);
        secondsAsleep_ = 0;
    }
    // Wine hears the cursor only over its own windows: a cursor that left for the bare desktop and comes back
    // to the very pixel where it was last heard makes no move. While the poll sleeps, the clock's tick (the
    // program wakes for it anyway) now and then looks whether the cursor is on the panel.
    if (wake == TimerWake::SecondStart && cursorPollAsleep()) {
        ++secondsAsleep_;
        if ((secondsAsleep_ <= kUnheardMoveEverySecond || secondsAsleep_ % kUnheardMoveThenEvery == 0) &&
            cursorNearPanel())
            cursorArrived();
    }
    return 0;
}

bool Timers::cursorPollAsleep() const {
    return std::any_of(running_.begin(), running_.end(), [](const auto& r) {
        return r.second.wake == TimerWake::CursorNearPanel && r.second.armedMs == 0;
    });
}

// The clock ticks every second just after the second begins: a timer of 1000 ms once a tick comes in time,
// set anew for the next second whenever the ticks drift out of time (or the clock was set).
void Timers::keepToSecondStarts(TimerId id, Running& timer) {
    const unsigned wait = msToNextSecondStart();
    const unsigned late = 1000 - wait; // ms since the aim, 0 when exactly on it
    if (late >= kSecondSlackMs)
        setPeriod(id, timer, wait);
    else if (timer.armedMs != 1000)
        setPeriod(id, timer, 1000);
}

Event Timers::tickEvent(TimerId id, TimerWake wake) const {
    Event tick(EventKind::TimerTick);
    tick.timer = id;
    // The key watch's look reads the keys as the last change left them; no other tick asks the keyboard.
    if (wake == TimerWake::KeyChange) tick.keys = keys_.held();
    return tick;
}

// Compared with the panel's place as its last move left it: the cursor is the only thing asked of Windows.
bool Timers::cursorNearPanel() const {
    POINT p{};
    if (!panelShown_ || !GetCursorPos(&p)) return false;
    RECT r = panelRect_;
    InflateRect(&r, kNearPixels, kNearPixels);
    return PtInRect(&r, p) != FALSE;
}

// The panel's place is kept for the cursor watch, and the frame pacing told the monitor it is on now. A move
// or size may be one the program did not make (Windows after a display change, another program): PlaceWatch
// looks at it once this move, and whatever handler made it, have ended.
FormAnswer Timers::panelPlaced(const FormMessage& m) {
    if (!m.main()) return std::nullopt;
    panelShown_ = IsWindowVisible(m.w.hwnd) && GetWindowRect(m.w.hwnd, &panelRect_);
    if (const auto* pos = reinterpret_cast<const WINDOWPOS*>(m.lp);
        (pos->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) {
        pacing_.panelPlaced(m.w.hwnd);
        PostMessageW(m.w.hwnd, kMoveCheckMessage, 0, 0);
    }
    return std::nullopt;
}

void Timers::cursorArrived() {
    for (auto& [id, t] : running_)
        if (t.wake == TimerWake::CursorNearPanel && t.armedMs == 0) setPeriod(id, t, 1); // as soon as can be
}

void Timers::panelMayHaveMoved() {
    for (auto& [id, t] : running_)
        if (t.wake == TimerWake::CursorNearPanel && t.armedMs == 0) setPeriod(id, t, t.interval);
}

void Timers::tickWatches(TimerWake wake) {
    std::vector<TimerId> due;
    for (const auto& [id, t] : running_)
        if (t.wake == wake) due.push_back(id);
    for (const TimerId id : due)
        if (const auto it = running_.find(id);
            it != running_.end()) // an earlier tick may have switched it off
            pacing_.deliverTick(it->second.interval, tickEvent(id, wake), events_.sink());
}

void Timers::lookSoon(TimerWake wake, unsigned ms) {
    for (auto& [id, t] : running_) {
        const unsigned wait = ms == 0 ? t.interval : ms;
        if (t.wake == wake && (t.armedMs == 0 || t.armedMs > wait)) setPeriod(id, t, wait);
    }
}

// The cursor poll sleeps while the cursor is away from the panel: a move over any part of it wakes the poll
// at once, and a button coming up (a drag's end, the hand maybe below the pinned panel) lets it look again.
void Timers::mouseOnWindow(HWND window, UINT msg) {
    if (GetAncestor(window, GA_ROOT) != table_.mainHwnd()) return;
    if (msg == WM_MOUSEMOVE) cursorArrived();
    if (isButtonUp(msg)) panelMayHaveMoved();
}

// The ticks, and what wakes the watches: the mouse over the panel, the panel placed, a window appeared.
void Timers::registerMessages(FormMessages& messages) {
    messages.on(kMouseMessages, [this](const FormMessage& m) -> FormAnswer {
        if (m.main()) mouseOnWindow(m.w.hwnd, m.msg);
        return std::nullopt;
    });
    messages.on(WM_TIMER, std::bind_front(&Timers::onTimer, this));
    // Sent for a move over any of the panel's controls too, the buttons and text boxes included.
    messages.on(WM_SETCURSOR, [this](const FormMessage& m) -> FormAnswer {
        if (m.main()) cursorArrived();
        return std::nullopt;
    });
    messages.on(kWindowAppearedMessage, [this](const FormMessage& m) -> FormAnswer {
        if (m.main()) lookSoon(TimerWake::NewWindow, static_cast<unsigned>(m.wp));
        return 0;
    });
    messages.on(WM_WINDOWPOSCHANGED, std::bind_front(&Timers::panelPlaced, this));
}

} // namespace kx::win32
