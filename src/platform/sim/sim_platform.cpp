#include "platform/sim/sim_platform.h"

#include "platform/sim/sim_text.h"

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
    case ControlProperty::Container: return "Container";
    case ControlProperty::Geometry: return "Geometry";
    }
    return "?";
}

} // namespace

SimPlatform::SimPlatform()
    : platform_{*this, *this, *this, *this, *this, *this, *this, *this, *this, *this} {}

// ---------------------------------------------------------------- time

void SimPlatform::setTimeOfDay(int hour, int minute, int second, int millisecond) {
    timeOfDayBase_ = hour * 3600.0 + minute * 60.0 + second + millisecond / 1000.0 - nowMs_ / 1000.0;
}

LocalTime SimPlatform::now() {
    const auto totalMs =
        static_cast<std::int64_t>(std::llround(timeOfDayBase_ * 1000.0)) + static_cast<std::int64_t>(nowMs_);
    const std::int64_t dayMs = 24LL * 3600 * 1000;
    const std::int64_t ms = ((totalMs % dayMs) + dayMs) % dayMs;
    return LocalTime{static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
                     static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}

void SimPlatform::deliver(const Event& event) {
    if (sink_) sink_->deliver(event);
}

void SimPlatform::advance(std::uint64_t ms) {
    const std::uint64_t target = nowMs_ + ms;
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.enabled && (next == timers_.end() || it->second.due < next->second.due)) next = it;
        if (next == timers_.end() || next->second.due > target) break;
        nowMs_ = std::max(nowMs_, next->second.due);
        next->second.due = nowMs_ + next->second.interval; // no catch-up, as with window timers
        Event tick(EventKind::TimerTick);
        tick.timer = next->first;
        deliver(tick);
    }
    nowMs_ = std::max(nowMs_, target);
}

bool SimPlatform::timerRunning(TimerId id) const {
    const auto it = timers_.find(id);
    return it != timers_.end() && it->second.enabled;
}

void SimPlatform::timerChanged(const TimerControl& timer) {
    auto& t = timers_[timer.id()];
    if (timer.enabled()) t.due = nowMs_ + timer.interval(); // the model reports changes only
    t.enabled = timer.enabled();
    log(std::string(timerName(timer.id())) + (timer.enabled() ? " on" : " off"));
    t.interval = timer.interval();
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

bool SimPlatform::keyDown(VirtualKey key) {
    return keysDown.count(static_cast<int>(key)) > 0;
}

bool SimPlatform::topLevelWindowTitled(std::string_view title) {
    return std::any_of(windows.begin(), windows.end(), [&](const auto& w) { return w.second == title; });
}

// ---------------------------------------------------------------- widgets

void SimPlatform::log(const std::string& event) {
    timeline.push_back("t=" + std::to_string(nowMs_) + " " + event);
}

void SimPlatform::createForm(FormModel& form) {
    for (const Control* c : form.controls)
        created[c->id()] = c;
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
    if (property == ControlProperty::Visible && control.kind() == ControlKind::Form)
        log(name + " Visible " + (control.visible() ? "1" : "0"));
    else if (property != ControlProperty::Text && property != ControlProperty::Geometry)
        log(name + " " + propertyName(property));
}

void SimPlatform::showForm(FormModel& form) {
    ++showCount;
    (void)form;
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

// ---------------------------------------------------------------- dialogs

MessageAnswer SimPlatform::messageBox(std::string_view text, MessageButtons buttons, MessageIcon icon) {
    ScriptedAnswer answer;
    answer.answer = buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    if (!answers_.empty()) {
        answer = std::move(answers_.front());
        answers_.pop_front();
    }
    messages.push_back(MessageRecord{std::string(text), buttons, icon, nowMs_, mainVisible(),
                                     timerRunning(TimerId::Timer), answer.answer});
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

TrayMenuChoice SimPlatform::popupMenu() {
    ++trayMenuCount;
    if (whileTrayMenuOpen) whileTrayMenuOpen();
    if (trayChoices.empty()) return TrayMenuChoice::Dismissed;
    const auto choice = trayChoices.front();
    trayChoices.pop_front();
    return choice;
}

// ---------------------------------------------------------------- page fetcher

void SimPlatform::startFetch(std::string_view url, std::size_t, unsigned) {
    fetchedUrls.emplace_back(url);
}

} // namespace kx::sim
