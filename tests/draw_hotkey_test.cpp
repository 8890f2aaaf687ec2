// The draw hotkey: Ctrl+Alt+Space draws over whatever is in front without taking the focus, the same keys or
// Page Down return; the tray item holds the keys, Windows may refuse them, and the switch survives a restart.
#include "form/window_look.h"
#include "platform/key_table.h"
#include "program/draw_hotkey.h"
#include "scenario.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

constexpr auto kItem = program::kDrawHotkeyItem;
constexpr KeyCombination kKeys = program::kDrawHotkeyKeys;
constexpr int kPageDown = *windowsKeyCode(VirtualKey::PageDown);
constexpr int kPageUp = *windowsKeyCode(VirtualKey::PageUp);

const TrayMenuItem* itemOf(const Scenario& s) {
    for (const auto& item : s.sim.trayMenu)
        if (item.row == kItem) return &item;
    return nullptr;
}

// The menu opened and closed without a pick: the item as the teacher sees it.
bool ticked(Scenario& s) {
    s.sim.trayChoices = {TrayPick{}};
    EXPECT_TRUE(s.rightClickTray());
    const TrayMenuItem* item = itemOf(s);
    EXPECT_NE(item, nullptr);
    return item && item->checked;
}

bool pickItem(Scenario& s) {
    s.sim.trayChoices = {TrayPick{kItem}};
    return s.rightClickTray();
}

// A key pressed and released, each change seen as it happens.
void tap(Scenario& s, int key) {
    s.sim.keysDown = {key};
    ASSERT_TRUE(s.advance(0));
    s.sim.keysDown.clear();
    ASSERT_TRUE(s.advance(0));
}

// A restart on the same disk.
void restart(Scenario& before, Scenario& after) {
    after.sim.files = before.sim.files;
    after.sim.folders = before.sim.folders;
    ASSERT_TRUE(after.start());
}

TEST(DrawHotkey, OffByDefaultAndThePressReachesTheWindowInFront) {
    Scenario s;
    ASSERT_TRUE(s.start());
    EXPECT_FALSE(ticked(s));
    EXPECT_TRUE(s.sim.hotkeys.empty());
    EXPECT_FALSE(s.sim.pressHotkey(kKeys)) << "not the program's";
    EXPECT_EQ(s.f.count, 1);
    EXPECT_EQ(s.storeFile("hotkey"), "<missing>") << "start-up writes no setting";
}

// The switch is written at once and the next start holds the keys again, or leaves them.
TEST(DrawHotkey, OnAndOffAreKeptAcrossARestart) {
    Scenario first;
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(pickItem(first));
    EXPECT_TRUE(first.sim.hotkeys.count(program::kDrawHotkeyId));
    EXPECT_EQ(first.sim.hotkeys[program::kDrawHotkeyId],
              (KeyCombination{VirtualKey::Space, true, true, false}));
    EXPECT_TRUE(ticked(first));
    EXPECT_EQ(first.storeFile("hotkey"), "1\r\n");

    Scenario second;
    restart(first, second);
    EXPECT_TRUE(second.sim.hotkeys.count(program::kDrawHotkeyId));
    EXPECT_TRUE(ticked(second));
    ASSERT_TRUE(pickItem(second));
    EXPECT_TRUE(second.sim.hotkeys.empty());
    EXPECT_FALSE(ticked(second));
    EXPECT_EQ(second.storeFile("hotkey"), "0\r\n");
    EXPECT_FALSE(second.sim.pressHotkey(kKeys));

    Scenario third;
    restart(second, third);
    EXPECT_TRUE(third.sim.hotkeys.empty());
    EXPECT_FALSE(ticked(third));
}

// What the data folder's file holds decides the start: only a first line "1" is on.
TEST(DrawHotkey, OnlyAStoredOneHoldsTheKeysAtTheStart) {
    const std::pair<const char*, bool> cases[] = {
        {"1\r\n", true}, {"1", true}, {"0\r\n", false}, {"", false}, {"11\r\n", false}, {"x1\r\n", false},
    };
    for (const auto& [text, on] : cases) {
        SCOPED_TRACE(text);
        Scenario s;
        s.putStoreFile("hotkey", text);
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.sim.hotkeys.count(program::kDrawHotkeyId) == 1, on);
    }
}

// Another program holds Ctrl+Alt+Space: Windows refuses it, the item stays unticked and the hint line says
// so, at a pick and at a start.
TEST(DrawHotkey, KeysHeldByAnotherProgramAreRefusedAndTheHintLineSaysSo) {
    Scenario s;
    s.sim.hotkeysOfOtherPrograms = {kKeys};
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(pickItem(s));
    EXPECT_TRUE(s.sim.hotkeys.empty());
    EXPECT_EQ(s.f.Label6.text(), program::kHintHotkeyTaken);
    EXPECT_FALSE(ticked(s));
    EXPECT_EQ(s.storeFile("hotkey"), "0\r\n") << "the file holds the tick as the pick left it";

    Scenario later;
    later.putStoreFile("hotkey", "1\r\n");
    later.sim.hotkeysOfOtherPrograms = {kKeys};
    ASSERT_TRUE(later.start());
    EXPECT_TRUE(later.sim.hotkeys.empty());
    EXPECT_EQ(later.f.Label6.text(), program::kHintHotkeyTaken);
    EXPECT_FALSE(ticked(later));
    EXPECT_EQ(later.storeFile("hotkey"), "1\r\n") << "the next start tries again";

    later.sim.hotkeysOfOtherPrograms.clear(); // the other program has ended
    ASSERT_TRUE(pickItem(later));
    EXPECT_TRUE(ticked(later));
}

// A second copy ends at its start: it neither takes the keys nor writes the switch.
TEST(DrawHotkey, ASecondInstanceNeitherHoldsNorWrites) {
    Scenario s;
    s.putStoreFile("hotkey", "1\r\n");
    s.sim.otherInstance = true;
    EXPECT_FALSE(s.start()) << "the second copy ends";
    EXPECT_TRUE(s.sim.hotkeys.empty());
    EXPECT_EQ(s.storeFile("hotkey"), "1\r\n");
    for (const auto& path : s.storeWrites())
        EXPECT_EQ(path.find("HOTKEY"), std::string::npos) << path;
}

struct HotkeyOn : Scenario {
    HotkeyOn() {
        putStoreFile("hotkey", "1\r\n");
        EXPECT_TRUE(start());
        EXPECT_TRUE(advance(kStartHoldMs + 200)); // rolled up once the start-up's hold is over
        sim.foreground = sim::kSlideshowWindow;
    }
};

// The number shows over the slideshow, which keeps the focus; the same keys again roll the panel up and hand
// the focus back, as the clicker's return does.
TEST(DrawHotkey, DrawsOverTheWindowInFrontAndTheSameKeysReturn) {
    HotkeyOn s;
    ASSERT_EQ(s.f.self.height(), 320.0f);
    const int shown = s.sim.showCount;
    s.sim.scriptRandom({0.7}); // 0.7 x 60 -> 43
    ASSERT_TRUE(s.sim.pressHotkey(kKeys));
    EXPECT_EQ(s.f.Label3.text(), "43");
    EXPECT_EQ(s.f.recent[1], 43);
    EXPECT_EQ(s.f.count, 2);
    EXPECT_EQ(s.f.self.height(), 3240.0f);
    EXPECT_EQ(s.sim.alpha, 230);
    EXPECT_EQ(s.f.Label6.text(), form::kHintDrawn);
    EXPECT_EQ(s.sim.foreground, sim::kSlideshowWindow) << "the slideshow keeps the focus";
    EXPECT_EQ(s.sim.showCount, shown);
    ASSERT_TRUE(s.advance(2000));
    EXPECT_EQ(s.f.self.height(), 3240.0f) << "held in view until the return";

    ASSERT_TRUE(s.sim.pressHotkey(kKeys));
    EXPECT_EQ(s.f.count, 2) << "the return draws nothing";
    EXPECT_EQ(s.f.quickstep, 0);
    EXPECT_EQ(s.f.Label6.text(), form::kHintDefault);
    ASSERT_TRUE(s.advance(200));
    EXPECT_EQ(s.f.self.height(), 320.0f);
    EXPECT_EQ(s.sim.foreground, sim::kSlideshowWindow);

    ASSERT_TRUE(s.sim.pressHotkey(kKeys)); // and the next press draws again
    EXPECT_EQ(s.f.count, 3);
}

// Page Down returns after the hotkey's number as after the clicker's, also with the clicker switched off; the
// keys are then no longer watched, so the clicker's gesture draws nothing while it is off.
TEST(DrawHotkey, PageDownReturnsAndTheClickerStaysOff) {
    HotkeyOn s;
    ASSERT_FALSE(s.f.Timer2.enabled());
    ASSERT_TRUE(s.sim.pressHotkey(kKeys));
    ASSERT_EQ(s.f.count, 2);
    tap(s, kPageDown);
    EXPECT_EQ(s.f.quickstep, 0);
    EXPECT_EQ(s.f.Label6.text(), form::kHintDefault);
    EXPECT_FALSE(s.f.Timer2.enabled()) << "the clicker's switch is off";
    ASSERT_TRUE(s.advance(200));
    EXPECT_EQ(s.f.self.height(), 320.0f);
    for (const int key : {kPageUp, kPageDown, kPageUp})
        tap(s, key);
    EXPECT_EQ(s.f.count, 2) << "no clicker draw while it is off";
}

// Page Down alone is a page of the slideshow: without a number on display it does nothing; with the clicker
// switched on it stays on after the return.
TEST(DrawHotkey, PageDownReturnsOnlyAfterADrawnNumber) {
    for (const int clicker : {0, 1}) {
        SCOPED_TRACE(clicker);
        HotkeyOn s;
        ASSERT_TRUE(s.setRemoteBox(clicker));
        tap(s, kPageDown);
        EXPECT_EQ(s.f.quickstep, 0);
        EXPECT_EQ(s.f.self.height(), 320.0f);
        EXPECT_EQ(s.f.count, 1);
        ASSERT_TRUE(s.sim.pressHotkey(kKeys));
        tap(s, kPageDown);
        EXPECT_EQ(s.f.quickstep, 0);
        EXPECT_EQ(s.f.Timer2.enabled(), clicker == 1);
    }
}

// A number the clicker drew goes back with the hotkey too: one number on display, one way back.
TEST(DrawHotkey, TheKeysReturnFromTheClickersNumber) {
    HotkeyOn s;
    ASSERT_TRUE(s.setRemoteBox(1));
    ASSERT_TRUE(s.clickerDraw());
    ASSERT_EQ(s.f.quickstep, 6);
    ASSERT_TRUE(s.sim.pressHotkey(kKeys));
    EXPECT_EQ(s.f.quickstep, 0);
    EXPECT_EQ(s.f.count, 2);
    EXPECT_TRUE(s.f.Timer2.enabled());
}

} // namespace
} // namespace kx::test
