// Start-up: placement, tray icon, translucency, the single-instance rule, and shut-down.
#include "scenario.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

TEST(StartUp, PlacesTheTranslucentTopmostWindowAtTheTopRight) {
    for (double screenPixels : {1024.0, 1366.0, 1920.0}) {
        Scenario s;
        s.sim.screenWidthPixels = screenPixels;
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.f.self.top(), 0);
        EXPECT_FLOAT_EQ(s.f.self.left() + s.f.self.width(), static_cast<float>(screenPixels * 15 - 1800));
        EXPECT_EQ(s.f.self.height(), 3240);
        EXPECT_TRUE(s.sim.mainVisible());
        EXPECT_TRUE(s.sim.topmost);
        EXPECT_EQ(s.sim.alpha, 150);
        // The cached rectangle is taken before the move to the right: it keeps the design position.
        EXPECT_FLOAT_EQ(s.f.pxLeft, 11940.0f / 15);
        EXPECT_FLOAT_EQ(s.f.pxTop, 0);
        EXPECT_FLOAT_EQ(s.f.pxWidth, 295);
        EXPECT_FLOAT_EQ(s.f.pxHeight, 216);
    }
}

TEST(StartUp, AddsTheTrayIconAndHasTheLabelsInThePanel) {
    Scenario s;
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.sim.trayAddCount, 1);
    EXPECT_TRUE(s.sim.mainShownAtTrayAdd) << "the panel is shown first, the icon right after it";
    EXPECT_EQ(s.sim.trayTip, "Kestrix\r\n鼠标移到标题栏上可显示界面");
    for (const Control* label :
         {&s.f.Label6, &s.f.Label3, &s.f.Label1, &s.f.Label4, &s.f.Label5, &s.f.timelabel})
        EXPECT_EQ(label->container(), ControlId::Picture1);
    EXPECT_EQ(s.f.Label2.container(), ControlId::Form1);
    EXPECT_EQ(s.f.quicktime, 4);
    EXPECT_EQ(s.f.quickstep, 0);
    EXPECT_EQ(s.f.win, 0u);
    ASSERT_FALSE(s.sim.foregroundRequests.empty());
    EXPECT_EQ(s.sim.foregroundRequests.front(), sim::kMainWindow);
}

TEST(StartUp, SecondInstanceShowsTheMessageAndLeavesTheStoreAlone) {
    Scenario s;
    s.putStore({4, 5}, 3, "41");
    s.putStoreFile("3.new", " 6 \r\n"); // the running instance is in the middle of a save
    s.putStoreFile("count.new", " 4 \r\n");
    s.putStoreFile("probe.tmp", "\r\n"); // and in its write check
    const auto filesBefore = s.sim.files;
    s.sim.otherInstance = true;
    EXPECT_FALSE(s.start()) << "the second instance ends";
    ASSERT_EQ(s.sim.messages.size(), 1u);
    const auto& box = s.sim.messages[0];
    EXPECT_EQ(box.text, "[Kestrix]已经在运行，鼠标移到标题栏上可显示界面");
    EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_FALSE(box.pollTimerEnabled);
    EXPECT_EQ(s.sim.trayAddCount, 0);
    EXPECT_FALSE(s.sim.mainVisible());
    EXPECT_TRUE(s.sim.fileOps.empty()) << "the running instance owns the store";
    for (const auto& [path, file] : filesBefore)
        EXPECT_EQ(s.sim.files.at(path).content, file.content) << path;
}

TEST(StartUp, SecondInstanceWhileTimeRunsDuringItsMessage) {
    Scenario s;
    s.sim.otherInstance = true;
    s.sim.scriptAnswer({MessageAnswer::Ok, 1000});
    EXPECT_FALSE(s.start());
    EXPECT_TRUE(s.sim.processEnded);
}

TEST(ShutDown, ClosingWhileRollingSavesTheCommittedNumbersOnly) {
    Scenario s;
    s.putStore({17}, 2);
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.advance(50));
    ASSERT_NE(s.f.Label3.text(), "00") << "the digits roll";
    EXPECT_FALSE(s.clickClose());
    EXPECT_EQ(s.storeFile("1"), " 17 \r\n");
    EXPECT_EQ(s.storeFile("2"), " 0 \r\n");
    EXPECT_EQ(s.storeFile("count"), " 2 \r\n");
    EXPECT_EQ(s.sim.trayDeleteCount, 1);
}

TEST(ShutDown, WindowsEndingTheSessionSavesAndNothingRunsAfterwards) {
    Scenario s;
    s.putStore({17}, 2);
    ASSERT_TRUE(s.start());
    // A draw while the data folder could not be written, then the folder takes writes again: only the
    // save at the end of the session puts the draw on disk.
    s.sim.readOnlyFolders.insert(sim::SimPlatform::normalise(Scenario::kDataDir));
    ASSERT_TRUE(s.advance(30));
    ASSERT_TRUE(s.clickStop());
    ASSERT_EQ(s.f.count, 3);
    ASSERT_EQ(s.storeFile("2"), " 0 \r\n");
    s.sim.readOnlyFolders.clear();
    EXPECT_FALSE(s.windowsEnding()) << "the process ends";
    EXPECT_EQ(s.storeFile("2"), numberForm(s.f.current));
    EXPECT_TRUE(s.sim.messages.empty()) << "Windows does not wait for answers";
    const auto writes = s.sim.writeLog.size();
    EXPECT_TRUE(s.windowsEnding()) << "a late message finds nothing to do";
    EXPECT_TRUE(s.advance(1000));
    EXPECT_EQ(s.sim.writeLog.size(), writes) << "saved once";
}

// The panel at rest (rolled up, the number stopped, the clicker on, the cursor away, no window appearing):
// the only ticks the program gets are the clock's, one a second. The cursor poll, the clicker, the top pin
// and the eject guard stay switched on, and sleep.
TEST(AtRest, OnlyTheClockTicksOnceASecond) {
    Scenario s;
    s.putStore({}, 1, "60", 1); // the clicker is on
    s.moveMouseTo(1000, 100);   // on the panel
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.advance(500));
    ASSERT_TRUE(s.clickStop());
    s.moveMouseTo(10, 600); // away
    ASSERT_TRUE(s.advance(5000));
    ASSERT_EQ(s.f.self.height(), 320.0f);
    ASSERT_FALSE(s.sim.timerRunning(TimerId::Timer1));
    for (const TimerId id : {TimerId::Timer, TimerId::Timer2, TimerId::top, TimerId::usbtimer}) {
        SCOPED_TRACE(timerName(id));
        EXPECT_TRUE(s.sim.timerRunning(id)) << "switched on";
        EXPECT_TRUE(s.sim.timerAsleep(id));
    }

    const auto before = s.sim.ticksDelivered;
    ASSERT_TRUE(s.advance(10000));
    std::map<TimerId, int> ticks;
    for (const auto& [id, n] : s.sim.ticksDelivered) {
        const auto it = before.find(id);
        if (const int more = n - (it == before.end() ? 0 : it->second); more != 0) ticks[id] = more;
    }
    EXPECT_EQ(ticks, (std::map<TimerId, int>{{TimerId::timetimer, 10}}));
}

} // namespace
} // namespace kx::test
