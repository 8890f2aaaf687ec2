#include "platform/sim/sim_platform.h"

#include "platform/key_table.h"
#include "platform/sim/sim_text.h"
#include "platform/units.h"

#include <algorithm>
#include <cmath>

namespace kx::sim {
namespace {

const char* propertyName(ControlProperty property) {
    switch (property) {
    case ControlProperty::Text: return "Text";
    case ControlProperty::Enabled: return "Enabled";
    case ControlProperty::Visible: return "Visible";
    case ControlProperty::Value: return "Value";
    case ControlProperty::SelStart: return "SelStart";
    case ControlProperty::Geometry: return "Geometry";
    }
    return "?";
}

// A new window's title is set just after it appears: the watch for new windows looks this much later.
constexpr unsigned kNewWindowLookMs = 100;
// The clock's tick comes this long after the whole second, so that it reads the new second.
constexpr unsigned kAfterSecondMs = 15;
// The cursor poll sleeps only once the cursor is this many pixels away from the main window: the program's
// own test of "on the panel" works in fractions of pixels.
constexpr std::int32_t kNearPixels = 2;

} // namespace

SimPlatform::SimPlatform() : platform_{*this, *this, *this, *this, *this, *this, *this, *this, *this, *this} {
    setDate(2026, 12, 14);
}

// ---------------------------------------------------------------- time

void SimPlatform::setTimeOfDay(int hour, int minute, int second, int millisecond) {
    timeOfDayBase_ = hour * 3600.0 + minute * 60.0 + second + millisecond / 1000.0 - nowMs_ / 1000.0;
    for (auto& [id, t] : timers_)
        if (t.enabled && t.wake == TimerWake::SecondStart) t.due = nextSecondStart();
}

std::uint64_t SimPlatform::nextSecondStart() const {
    const int ms = const_cast<SimPlatform*>(this)->now().millisecond;
    const unsigned wait = (kAfterSecondMs + 1000 - static_cast<unsigned>(ms)) % 1000;
    return nowMs_ + (wait == 0 ? 1000 : wait);
}

namespace {

// Days since 1970-01-01 of a date of the Gregorian calendar, and back (the usual era arithmetic).
std::int64_t daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = static_cast<int>(y - era * 400);
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = static_cast<int>(z - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

} // namespace

void SimPlatform::setDate(int year, int month, int day) {
    dayBase_ = daysFromCivil(year, month, day);
}

LocalTime SimPlatform::now() {
    const auto totalMs =
        static_cast<std::int64_t>(std::llround(timeOfDayBase_ * 1000.0)) + static_cast<std::int64_t>(nowMs_);
    const std::int64_t dayMs = 24LL * 3600 * 1000;
    const std::int64_t ms = ((totalMs % dayMs) + dayMs) % dayMs;
    const std::int64_t days = (totalMs - ms) / dayMs;
    LocalTime t{static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
                static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
    civilFromDays(dayBase_ + days, t.year, t.month, t.day);
    return t;
}

void SimPlatform::deliver(const Event& event) {
    if (!sink_) return;
    noticeDesktopChanges(); // the mouse moved to where it clicks before it clicked
    Event e = event;
    // A click on the main window's controls activates it (the panel does not refuse activation).
    if ((e.kind == EventKind::MouseDown || e.kind == EventKind::Click) && mainControls_.count(e.control) &&
        mainVisible())
        foreground = kMainWindow;
    switch (e.kind) {
    case EventKind::MouseDown:
        if (takesFocusWhenPressed(e.control) && focus != e.control) {
            const auto shown = messages.size();
            const auto had = focus;
            focus = e.control;
            if (had) {
                Event lost(EventKind::FocusLost);
                lost.control = *had;
                sink_->deliver(lost);
            }
            // A message box that the focus change opened was answered with the mouse: the button came up
            // there, and this press is over before it began.
            if (messages.size() != shown) return;
        }
        capture = e.control;
        break;
    case EventKind::MouseMove:
    case EventKind::MouseUp:
        if (capture)
            e.control = *capture; // while a control holds the capture, the mouse talks to it alone
        else if (e.kind == EventKind::MouseMove && !mainRect.contains(e.cursor.x, e.cursor.y))
            return; // nothing holds the capture and the cursor is elsewhere: the window hears nothing
        break;
    case EventKind::TextEdited: focus = e.control; break;
    case EventKind::FocusLost:
        if (focus == e.control) focus.reset();
        break;
    default: break;
    }
    sink_->deliver(e);
    if (e.kind == EventKind::MouseUp) {
        loseCapture(); // the backend lets the capture go with the button
        wakeSoon(TimerWake::CursorNearPanel, 0);
    }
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
                tickWatches(TimerWake::KeyChange);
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

void SimPlatform::timerChanged(const TimerControl& timer) {
    auto& t = timers_[timer.id()];
    t.enabled = timer.enabled();
    t.interval = timer.interval();
    t.wake = timer.wake();
    log(std::string(timerName(timer.id())) + (timer.enabled() ? " on" : " off"));
    if (!timer.enabled()) return; // the model reports changes only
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
    ++ticksDelivered[id];
    sink_->deliver(tick);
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
// cursor poll ticks at once), each key of the program that went down or up (a raw input message each, the
// keys read as they were at that change, and a look once more a poll's interval after the last change, so
// that the clicker's read-out of its step catches up), each new top-level window (its title looked at a
// moment later). The desktop changes whether or not a program listens: without one, nothing is told.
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
        tickWatches(TimerWake::KeyChange);
        wakeSoon(TimerWake::KeyChange, 0); // and once more a poll's time later, the keys as they are then
    }
    seen_.keysDown = keysDown;
    bool appeared = false;
    for (const auto& [handle, title] : windows)
        appeared = appeared || !seen_.windows.count(handle);
    seen_.windows = windows;
    if (appeared) wakeSoon(TimerWake::NewWindow, kNewWindowLookMs);
}

// ---------------------------------------------------------------- random

void SimPlatform::scriptRandom(std::vector<double> values) {
    scriptedRandom_.assign(values.begin(), values.end());
}

void SimPlatform::reseed(double timeOfDay) {
    ++reseedCount;
    generator_.reseed(timeOfDay);
}

double SimPlatform::next() {
    if (!scriptedRandom_.empty()) {
        const double r = scriptedRandom_.front();
        scriptedRandom_.pop_front();
        return r;
    }
    return generator_.next();
}

// ---------------------------------------------------------------- desktop

void SimPlatform::setForegroundWindow(WindowHandle window) {
    foregroundRequests.push_back(window);
    if (window == kMainWindow || windows.count(window)) foreground = window;
}

// As WM_CAPTURECHANGED tells the window that had it: to the program, the end of whatever it was dragging.
void SimPlatform::loseCapture() {
    if (!capture) return;
    Event lost(EventKind::MouseUp);
    lost.control = *capture;
    lost.cursor = cursor;
    capture.reset();
    if (sink_) sink_->deliver(lost);
}

void SimPlatform::releaseCapture() {
    ++releaseCaptureCount;
    loseCapture();
}

// A picture box that holds controls (the panel's backdrop) and a text box take the focus when pressed;
// labels and the window itself never do.
bool SimPlatform::takesFocusWhenPressed(ControlId id) const {
    const auto it = created.find(id);
    if (it == created.end()) return false;
    const ControlKind kind = it->second->kind();
    return kind == ControlKind::Panel || kind == ControlKind::TextBox;
}

// As Windows reads the keyboard: by the key's code in the key table, as the program last heard of the keys.
// A key without a row is refused.
bool SimPlatform::keyDown(VirtualKey key) {
    const std::optional<int> code = windowsKeyCode(key);
    return code && seen_.keysDown.count(*code) > 0;
}

Monitor SimPlatform::monitor(std::string name, PixelRect rect, int dpi, bool primary) {
    Monitor m;
    m.rect = m.workArea = rect;
    m.dpi = dpi;
    m.primary = primary;
    m.deviceName = std::move(name);
    return m;
}

void SimPlatform::setMonitors(std::vector<Monitor> attached) {
    monitorList = std::move(attached);
    const Control* form = mainForm();
    if (!form || !form->visible()) return;
    const auto now = monitors();
    const bool onAMonitor = std::any_of(now.begin(), now.end(), [&](const Monitor& m) {
        return std::max(m.rect.left, mainRect.left) < std::min(m.rect.right, mainRect.right) &&
               std::max(m.rect.top, mainRect.top) < std::min(m.rect.bottom, mainRect.bottom);
    });
    if (onAMonitor || now.empty()) return;
    const auto primary = std::find_if(now.begin(), now.end(), [](const Monitor& m) { return m.primary; });
    const PixelRect& p = (primary != now.end() ? *primary : now.front()).rect;
    // Onto the primary, as near its old place as the window fits there.
    moveMainWindow(std::clamp(mainRect.left, p.left, std::max(p.left, p.right - mainRect.width())),
                   std::clamp(mainRect.top, p.top, std::max(p.top, p.bottom - mainRect.height())));
}

void SimPlatform::moveMainWindow(std::int32_t left, std::int32_t top) {
    placeMainWindow({left, top, left + mainRect.width(), top + mainRect.height()});
}

void SimPlatform::resizeMainWindow(std::int32_t width, std::int32_t height) {
    placeMainWindow({mainRect.left, mainRect.top, mainRect.left + width, mainRect.top + height});
}

void SimPlatform::placeMainWindow(const PixelRect& rect) {
    mainRect = rect;
    log("main window moved from outside");
    Event moved(EventKind::WindowMoved);
    moved.rect = mainRect;
    if (sink_) sink_->deliver(moved);
    tickWatches(TimerWake::OutsideMove);
    wakeSoon(TimerWake::CursorNearPanel, 0);
}

std::vector<Monitor> SimPlatform::monitors() {
    if (!monitorList.empty()) return monitorList;
    const PixelRect screen{0, 0, static_cast<std::int32_t>(screenWidthPixels),
                           static_cast<std::int32_t>(screenHeightPixels)};
    return {monitor("\\\\.\\DISPLAY1", screen, static_cast<int>(std::lround(kTwipsPerInch / twipsPerPixel)),
                    true)};
}

bool SimPlatform::topLevelWindowTitled(std::string_view title) {
    return std::any_of(windows.begin(), windows.end(), [&](const auto& w) { return w.second == title; });
}

// ---------------------------------------------------------------- widgets

void SimPlatform::log(const std::string& event) {
    timeline.push_back("t=" + std::to_string(nowMs_) + " " + event);
}

const Control* SimPlatform::mainForm() const {
    for (const auto& [id, c] : created)
        if (c->kind() == ControlKind::Form) return c;
    return nullptr;
}

// Edges rather than sizes are rounded, as the backend lays the window out.
void SimPlatform::placeMainRect(const Control& form) {
    const auto px = [&](double twips) {
        return static_cast<std::int32_t>(std::lround(twips / twipsPerPixel));
    };
    mainRect = {px(form.left()), px(form.top()), px(form.left() + form.width()),
                px(form.top() + form.height())};
}

void SimPlatform::createForm(FormModel& form) {
    for (const Control* c : form.controls)
        created[c->id()] = c;
    if (form.self().kind() == ControlKind::Form) {
        seeDesktopAsItIs();
        placeMainRect(form.self());
        for (const Control* c : form.controls)
            mainControls_.insert(c->id());
    }
    for (const TimerControl* t : form.timers)
        timerChanged(*t);
    log("create form " + std::string(form.self().design().name));
}

void SimPlatform::destroyForm(FormModel& form) {
    for (const Control* c : form.controls)
        created.erase(c->id());
    for (const TimerControl* t : form.timers)
        timers_.erase(t->id());
    log("destroy form " + std::string(form.self().design().name));
}

void SimPlatform::controlChanged(const Control& control, ControlProperty property) {
    const std::string name(control.design().name);
    if (control.kind() == ControlKind::Form &&
        (property == ControlProperty::Geometry || property == ControlProperty::Visible)) {
        if (property == ControlProperty::Geometry) placeMainRect(control);
        wakeSoon(TimerWake::CursorNearPanel, 0); // the panel may have come under the cursor, or left it
    }
    if (property == ControlProperty::Visible && control.kind() == ControlKind::Form) {
        log(name + " Visible " + (control.visible() ? "1" : "0"));
        if (control.visible() && !mainShown_) noteShown();
        mainShown_ = control.visible();
    } else if (property != ControlProperty::Text && property != ControlProperty::Geometry)
        log(name + " " + propertyName(property));
}

void SimPlatform::showForm(FormModel& form, std::optional<CursorPos> onMonitorOf) {
    dialogMonitor[form.self().id()] = dialogMonitorName(onMonitorOf);
    noteShown();
}

std::string SimPlatform::dialogMonitorName(std::optional<CursorPos> onMonitorOf) {
    const double x = onMonitorOf ? onMonitorOf->x : (mainRect.left + mainRect.right) / 2.0;
    const double y = onMonitorOf ? onMonitorOf->y : (mainRect.top + mainRect.bottom) / 2.0;
    const std::vector<Monitor> all = monitors();
    const auto distance = [&](const Monitor& m) {
        const double dx = std::max({m.rect.left - x, 0.0, x - (m.rect.right - 1)});
        const double dy = std::max({m.rect.top - y, 0.0, y - (m.rect.bottom - 1)});
        return dx * dx + dy * dy;
    };
    const auto nearest = std::min_element(all.begin(), all.end(), [&](const Monitor& a, const Monitor& b) {
        return distance(a) < distance(b);
    });
    return nearest == all.end() ? std::string() : nearest->deviceName;
}

void SimPlatform::noteShown() {
    ++showCount;
    filesWhenShown.clear();
    for (const auto& [path, file] : files)
        filesWhenShown.push_back(path);
}

bool SimPlatform::mainVisible() const {
    return std::any_of(created.begin(), created.end(), [](const auto& c) {
        return c.second->kind() == ControlKind::Form && c.second->visible();
    });
}

bool SimPlatform::setTranslucency(WindowHandle window, std::uint8_t value) {
    if (window != kMainWindow) return false;
    alpha = value;
    alphaHistory.push_back(value);
    return true;
}

void SimPlatform::useDpi(int dpi) {
    const double scale = twipsPerPixelAt(dpi);
    if (scale == twipsPerPixel) return;
    twipsPerPixel = scale;
    // The window keeps its place in pixels and takes its size at the new scale, until the program moves it.
    if (const Control* form = mainForm()) {
        const PixelRect before = mainRect;
        placeMainRect(*form);
        mainRect = {before.left, before.top, before.left + mainRect.width(), before.top + mainRect.height()};
    }
    wakeSoon(TimerWake::CursorNearPanel, 0);
    dpiChanges.push_back(dpi);
    log("dpi " + std::to_string(dpi));
}

// ---------------------------------------------------------------- dialogs

MessageAnswer SimPlatform::messageBox(std::string_view text, MessageButtons buttons, MessageIcon icon,
                                      std::optional<CursorPos> onMonitorOf) {
    ScriptedAnswer answer;
    answer.answer = buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    if (!answers_.empty()) {
        answer = std::move(answers_.front());
        answers_.pop_front();
    }
    messages.push_back(MessageRecord{std::string(text), buttons, icon, nowMs_, mainVisible(),
                                     timerRunning(TimerId::Timer), answer.answer,
                                     dialogMonitorName(onMonitorOf)});
    log("message " + std::string(text));
    if (answer.whileOpen) answer.whileOpen();
    if (answer.msOpen) advance(answer.msOpen); // timers keep ticking while the box is open
    return answer.answer;
}

// ---------------------------------------------------------------- shell

DriveType SimPlatform::driveType(std::string_view root) {
    if (root.empty()) return DriveType::Unknown;
    char letter = root[0];
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    const auto it = driveTypes.find(letter);
    return it == driveTypes.end() ? DriveType::NoRootDir : it->second;
}

bool SimPlatform::startProgram(std::string_view path) {
    if (!plainFileExists(path)) return false;
    started.emplace_back(path);
    return true;
}

bool SimPlatform::openWithDefaultProgram(std::string_view path) {
    if (!fileExists(path) && !folderExists(path)) return false;
    opened.emplace_back(path);
    return true;
}

void SimPlatform::endProcess() {
    processEnded = true;
    log("end process");
    throw ProcessEnded{};
}

// ---------------------------------------------------------------- registry

void SimPlatform::putRegistryText(std::string_view key, std::string_view name, std::string_view text,
                                  bool withNul) {
    StoredRegistryValue value;
    value.type = kRegSz;
    // ASCII and Latin text only: one UTF-16 unit per byte is enough for the tests' paths.
    for (unsigned char c : text) {
        value.bytes.push_back(c);
        value.bytes.push_back(0);
    }
    if (withNul) {
        value.bytes.push_back(0);
        value.bytes.push_back(0);
    }
    registryKeys[upperAscii(key)][upperAscii(name)] = value;
}

// A key's handle is its place in openKeys_, counted from 1.
std::string* SimPlatform::openKeyName(RegistryKey key) {
    const auto handle = static_cast<std::size_t>(key);
    if (handle == 0 || handle > openKeys_.size() || openKeys_[handle - 1].empty()) return nullptr;
    return &openKeys_[handle - 1];
}

RegistryKey SimPlatform::openKey(RegistryRoot root, std::string_view keyName) {
    registryOpens.emplace_back(keyName);
    if (root != RegistryRoot::LocalMachine) return RegistryKey::None;
    const auto name = "HKLM\\" + upperAscii(keyName);
    if (!registryKeys.count(name) || deniedKeys.count(name)) return RegistryKey::None;
    openKeys_.push_back(name);
    ++openKeyHandles;
    return static_cast<RegistryKey>(openKeys_.size());
}

std::optional<RegistryValue> SimPlatform::queryValue(RegistryKey key, std::string_view valueName) {
    const std::string* name = openKeyName(key);
    if (!name) return std::nullopt;
    const auto& values = registryKeys[*name];
    const auto it = values.find(upperAscii(valueName));
    if (it == values.end() || it->second.bytes.size() > kRegistryValueMaxBytes) return std::nullopt;
    return decodeRegistryValue(it->second);
}

void SimPlatform::closeKey(RegistryKey key) {
    std::string* name = openKeyName(key);
    if (!name) return;
    name->clear();
    --openKeyHandles;
}

// ---------------------------------------------------------------- tray

bool SimPlatform::addIcon(std::string_view tip) {
    ++trayAddCount;
    mainShownAtTrayAdd = mainVisible() && showCount > 0;
    trayIconPresent = true;
    trayTip = std::string(tip);
    return true;
}

bool SimPlatform::deleteIcon() {
    ++trayDeleteCount;
    const bool was = trayIconPresent;
    trayIconPresent = false;
    return was;
}

namespace {

// A teacher can only choose an item that the menu shows, and a greyed one does not take the click. An item
// with a submenu opens it (a greyed one does not) and is no choice itself.
bool showsEnabledLeaf(const std::vector<TrayMenuItem>& items, const TrayPick& pick) {
    for (const auto& item : items) {
        if (!item.enabled) continue;
        if (item.submenu.empty() ? TrayPick{item.row, item.tag} == pick
                                 : showsEnabledLeaf(item.submenu, pick))
            return true;
    }
    return false;
}

} // namespace

TrayPick SimPlatform::popupMenu(const std::vector<TrayMenuItem>& items) {
    ++trayMenuCount;
    trayMenu = items;
    if (whileTrayMenuOpen) whileTrayMenuOpen();
    if (trayChoices.empty()) return {};
    const auto pick = trayChoices.front();
    trayChoices.pop_front();
    return showsEnabledLeaf(items, pick) ? pick : TrayPick{};
}

std::vector<std::string> SimPlatform::trayMenuTexts() const {
    std::vector<std::string> texts;
    for (const auto& item : trayMenu)
        texts.push_back(item.text);
    return texts;
}

// ---------------------------------------------------------------- page fetcher

void SimPlatform::startFetch(std::string_view url, std::size_t, unsigned) {
    fetchedUrls.emplace_back(url);
}

} // namespace kx::sim
