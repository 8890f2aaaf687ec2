// A Form1 on the simulated platform, with verbs for what a teacher does and for letting virtual time pass.
// Every verb goes the way a real click, key or tick goes: an event from the platform, through the
// program's dispatcher, to the handler.
#pragma once

#include "form/form1.h"
#include "platform/sim/sim_platform.h"
#include "program/classes.h"
#include "program/dispatcher.h"
#include "values/number_text.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace kx::test {

struct Scenario {
    sim::SimPlatform sim;
    Form1 f{sim.platform()};
    program::Dispatcher dispatcher{f};

    Scenario() {
        sim.attach(dispatcher);
        sim.makeFolder(sim.profile); // the teacher's profile folder exists; the data folder not yet
    }

    // The store's default folder when there is no drive D: (the profile folder).
    static constexpr const char* kDataDir = "C:\\Users\\teacher\\DAreri\\";

    void putStoreFile(const std::string& name, const std::string& content) {
        sim.putFile(kDataDir + name, content);
    }
    std::string storeFile(const std::string& name) const {
        return sim.fileContent(kDataDir + name).value_or("<missing>");
    }
    void removeStoreFile(const std::string& name) {
        sim.files.erase(sim::SimPlatform::normalise(kDataDir + name));
    }

    // The files written so far, less start-up's check that the data folder can be written.
    std::vector<std::string> storeWrites() const {
        std::vector<std::string> written;
        for (const auto& path : sim.writeLog)
            if (!path.ends_with("\\PROBE.TMP")) written.push_back(path);
        return written;
    }

    // The texts of the message boxes shown so far, in order.
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : sim.messages)
            texts.push_back(m.text);
        return texts;
    }

    // A store with the given ring (slot i = ring[i-1], the rest 0), count, max and key.
    void putStore(const std::vector<int>& ring, int count, const std::string& max = "60", int key = 0) {
        for (int i = 1; i <= 30; ++i)
            putStoreFile(std::to_string(i), numberForm(static_cast<std::int16_t>(
                                                i <= static_cast<int>(ring.size()) ? ring[i - 1] : 0)));
        putStoreFile("count", numberForm(static_cast<std::int16_t>(count)));
        putStoreFile("max", max + "\r\n");
        putStoreFile("key", std::to_string(key) + "\r\n");
    }

    // A full ring at N = 31: the 30 numbers of 1..31 other than the one left to draw.
    static std::vector<int> ringWithout(int missing) {
        std::vector<int> ring;
        for (int n = 1; n <= 31; ++n)
            if (n != missing) ring.push_back(n);
        return ring;
    }

    // Runs an action as the platform would; returns false when the process ended inside it.
    bool run(const std::function<void()>& action) {
        try {
            action();
            return true;
        } catch (const sim::ProcessEnded&) {
            return false;
        }
    }

    // Delivers one event through the program's dispatcher; false when the process ended.
    bool deliver(Event event) {
        return run([&] { sim.deliver(event); });
    }
    static Event event(EventKind kind, ControlId control = ControlId::Form1) {
        Event e(kind);
        e.control = control;
        return e;
    }

    // After start-up the panel stays down until the clock's tick 3 s on (15 ms after the whole second) ends
    // the hold, unless the cursor has been on it: from then on the poll rolls it up when the cursor is away.
    static constexpr std::uint64_t kStartHoldMs = 3015;

    // --- what a teacher does ---
    bool start() {
        sim.createForm(f.model);
        return deliver(event(EventKind::Load));
    }
    bool advance(std::uint64_t ms) {
        return run([&] { sim.advance(ms); });
    }
    bool click(ControlId control) { return deliver(event(EventKind::Click, control)); }
    bool clickStop() { return click(ControlId::Command1); } // "停止！" / "继续！"
    bool clickClose() { return click(ControlId::Command2); }
    bool clickAbout() { return click(ControlId::Command3); }
    bool clickHelp() { return click(ControlId::Command4); }
    // 继续！ when the digits stand still; nothing while they roll.
    bool rollDigits() { return f.Timer1.enabled() || clickStop(); }
    // One draw of this number under this limit, as a fast hand makes it: the digits roll (继续！ when they
    // stand still) and Stop comes before a tick has drawn, so Stop draws afresh, from a scripted random
    // value. From a stopped engine, or at once after the start.
    bool drawAtOnce(int number, double limit) {
        if (!rollDigits()) return false;
        sim.scriptRandom({(number - 0.5) / limit});
        return clickStop();
    }
    bool setRemoteBox(int value) { // ticks or clears the clicker's check box
        auto e = event(EventKind::CheckToggled, ControlId::Check1);
        e.value = value;
        return deliver(e);
    }
    bool typeLimit(const std::string& text) { // the limit box's text as the teacher leaves it
        auto e = event(EventKind::TextEdited, ControlId::Text1);
        e.text = text;
        return deliver(e);
    }
    bool leaveLimitBox() { return deliver(event(EventKind::FocusLost, ControlId::Text1)); }
    bool mouse(EventKind kind, ControlId surface) {
        auto e = event(kind, surface);
        e.cursor = sim.cursor;
        return deliver(e);
    }
    void moveMouseTo(std::int32_t xPixels, std::int32_t yPixels) { sim.cursor = {xPixels, yPixels}; }
    // A drag as a hand makes it: a button goes down on a surface of the panel with the cursor at (x, y) on
    // the desktop, the cursor moves while it is held, the button comes up.
    bool pressAt(std::int32_t x, std::int32_t y, ControlId surface = ControlId::Label1) {
        moveMouseTo(x, y);
        return mouse(EventKind::MouseDown, surface);
    }
    bool dragTo(std::int32_t x, std::int32_t y, ControlId surface = ControlId::Label1) {
        moveMouseTo(x, y);
        return mouse(EventKind::MouseMove, surface);
    }
    bool release(ControlId surface = ControlId::Label1) { return mouse(EventKind::MouseUp, surface); }
    // The panel's rectangle in pixels where it really is on the desktop (what the program set, or where
    // Windows put it since).
    PixelRect panelPixels() const { return sim.mainRect; }

    // --- monitors ---
    // Plugs monitors in or out; Windows moves a panel that is left off every monitor. The program hears of
    // the change of displays only from displaysChanged().
    void attachMonitors(std::vector<Monitor> monitors) { sim.setMonitors(std::move(monitors)); }
    bool displaysChanged() { return deliver(event(EventKind::DisplayChanged)); }
    bool trayIcon(TrayMouse what) {
        auto e = event(EventKind::TrayIcon);
        e.tray = what;
        return deliver(e);
    }
    bool rightClickTray() { return trayIcon(TrayMouse::RightUp); }
    // 新建班级… from the tray, the name and the number of students typed, 确定.
    bool newClass(const std::string& name, const std::string& limit) {
        sim.trayChoices = {program::kNewClassItem};
        if (!rightClickTray() || !f.newClass) return false;
        for (const auto& [box, text] : {std::pair{ControlId::frmNewClass_txtName, name},
                                        std::pair{ControlId::frmNewClass_txtLimit, limit}}) {
            auto e = event(EventKind::TextEdited, box);
            e.text = text;
            if (!deliver(e)) return false;
        }
        return click(ControlId::frmNewClass_cmdOK);
    }
    bool closeFromOutside(ControlId form = ControlId::Form1) {
        return deliver(event(EventKind::CloseRequested, form));
    }
    bool windowsEnding() { return deliver(event(EventKind::SessionEnding)); }
    // A tick as Windows delivers it, also one that was queued before its timer was switched off.
    bool tick(TimerId timer) {
        auto e = event(EventKind::TimerTick);
        e.timer = timer;
        return deliver(e);
    }
    // Page Up, Page Down, Page Up on the clicker, each pressed and released, each change seen by the clicker
    // as it happens: the release of the second Page Up draws. No time passes, so no other timer runs in
    // between and a scripted random value goes to the clicker's draw. Needs the clicker's box ticked.
    bool clickerDraw() {
        for (const VirtualKey key : {VirtualKey::PageUp, VirtualKey::PageDown, VirtualKey::PageUp}) {
            sim.keysDown = {*windowsKeyCode(key)};
            if (!advance(0)) return false;
            sim.keysDown.clear();
            if (!advance(0)) return false;
        }
        return true;
    }
    bool pageLoaded(std::optional<std::string> body) {
        auto e = event(EventKind::PageLoaded);
        e.page = std::move(body);
        return deliver(e);
    }
};

} // namespace kx::test
