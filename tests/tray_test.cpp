// The tray icon's events and the Exit command of its menu.
#include "program/shutdown.h"
#include "scenario.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

constexpr CursorPos kInsidePanel{1000, 100};

TEST(TrayIcon, OnlyTheRightButtonsReleaseOpensTheMenu) {
    struct Case {
        TrayMouse what;
        bool menu;
    };
    const Case cases[] = {
        {TrayMouse::LeftUp, false},      {TrayMouse::RightUp, true},     {TrayMouse::Move, false},
        {TrayMouse::LeftDown, false},    {TrayMouse::LeftDouble, false}, {TrayMouse::RightDown, false},
        {TrayMouse::RightDouble, false}, {TrayMouse::MiddleUp, false},   {TrayMouse::Other, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.what));
        Scenario s;
        s.sim.cursor = kInsidePanel;
        ASSERT_TRUE(s.start());
        s.sim.foreground = sim::kSlideshowWindow;
        const auto requestsBefore = s.sim.foregroundRequests.size();
        WindowHandle foregroundWhileOpen = 0;
        s.sim.whileTrayMenuOpen = [&] { foregroundWhileOpen = s.sim.foreground; };

        ASSERT_TRUE(s.trayIcon(c.what));

        EXPECT_EQ(s.sim.trayMenuCount, c.menu ? 1 : 0);
        if (c.menu) {
            // The main window is put in front before the menu opens, so a click elsewhere closes it.
            ASSERT_EQ(s.sim.foregroundRequests.size(), requestsBefore + 1);
            EXPECT_EQ(s.sim.foregroundRequests.back(), sim::kMainWindow);
            EXPECT_EQ(foregroundWhileOpen, sim::kMainWindow);
        } else {
            EXPECT_EQ(s.sim.foregroundRequests.size(), requestsBefore);
            EXPECT_EQ(s.sim.foreground, sim::kSlideshowWindow);
        }
        // Dismissing the menu (or not opening it) leaves the program running as it was.
        EXPECT_FALSE(s.sim.processEnded);
        EXPECT_TRUE(s.sim.trayIconPresent);
        EXPECT_TRUE(s.storeWrites().empty());
        ASSERT_TRUE(s.advance(1000));
        EXPECT_EQ(s.f.self.height(), 3240);
    }
}

TEST(TrayIcon, MouseMovesOverThePanelNeverOpenTheMenu) {
    // The icon's events come through a message of their own: the mouse at 514 or 517 pixels (the numbers
    // of the button-up messages) is just the mouse, at any screen density.
    for (double twipsPerPixel : {15.0, 12.0, 10.0, 7.5}) {
        Scenario s;
        s.sim.twipsPerPixel = twipsPerPixel;
        s.sim.cursor = {1000, 10};
        ASSERT_TRUE(s.start());
        for (int pixels : {514, 517}) {
            for (ControlId surface : {ControlId::Form1, ControlId::Label1, ControlId::Label3}) {
                s.moveMouseTo(pixels, 10);
                for (const EventKind kind :
                     {EventKind::MouseMove, EventKind::MouseDown, EventKind::MouseMove, EventKind::MouseUp})
                    ASSERT_TRUE(s.mouse(kind, surface));
            }
        }
        EXPECT_EQ(s.sim.trayMenuCount, 0);
        EXPECT_FALSE(s.sim.processEnded);
    }
}

TEST(TrayIcon, ExitSavesTheStoreRemovesTheIconAndEndsTheProgram) {
    Scenario s;
    s.putStore({4, 5}, 3, "41", 1);
    ASSERT_TRUE(s.start());
    ASSERT_EQ(s.f.count, 3);
    // What the teacher did since start-up while the data folder could not be written (a write-protected
    // stick): two more draws and a new limit, none of them on disk. Then the folder takes writes again.
    s.sim.readOnlyFolders.insert(sim::SimPlatform::normalise(Scenario::kDataDir));
    std::vector<int> drawn;
    for (int i = 0; i < 2; ++i) {
        if (!s.f.Timer1.enabled()) {
            ASSERT_TRUE(s.clickStop()); // 继续！
        }
        ASSERT_TRUE(s.advance(30));
        ASSERT_TRUE(s.clickStop());
        drawn.push_back(s.f.current);
    }
    ASSERT_TRUE(s.typeLimit("45"));
    ASSERT_TRUE(s.leaveLimitBox());
    ASSERT_EQ(s.f.count, 5);
    ASSERT_EQ(s.storeFile("3"), " 0 \r\n");
    ASSERT_EQ(s.storeFile("max"), "41\r\n");
    s.sim.readOnlyFolders.clear();
    s.sim.trayChoices = {program::kExitItem};

    EXPECT_FALSE(s.rightClickTray()) << "Exit ends the process";

    EXPECT_TRUE(s.sim.processEnded);
    EXPECT_EQ(s.sim.trayMenuCount, 1);
    EXPECT_FALSE(s.sim.trayIconPresent);
    EXPECT_EQ(s.sim.trayDeleteCount, 1);
    EXPECT_EQ(s.storeFile("1"), " 4 \r\n");
    EXPECT_EQ(s.storeFile("2"), " 5 \r\n");
    EXPECT_EQ(s.storeFile("3"), numberForm(static_cast<std::int16_t>(drawn[0])));
    EXPECT_EQ(s.storeFile("4"), numberForm(static_cast<std::int16_t>(drawn[1])));
    EXPECT_EQ(s.storeFile("5"), " 0 \r\n");
    EXPECT_EQ(s.storeFile("count"), " 5 \r\n");
    EXPECT_EQ(s.storeFile("max"), "45\r\n");
    EXPECT_EQ(s.storeFile("key"), "1\r\n");
    EXPECT_TRUE(s.sim.folderHidden(Scenario::kDataDir));
}

TEST(TrayIcon, ExitWorksWhileRollingCollapsedOrWithTheAboutDialogOpen) {
    struct Case {
        const char* name;
        std::function<void(Scenario&)> arrange;
    };
    const Case cases[] = {
        {"expanded", [](Scenario& s) { s.sim.cursor = kInsidePanel; }},
        {"collapsed", [](Scenario& s) { ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 500)); }},
        {"rolling up",
         [](Scenario& s) {
             ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 5));
             ASSERT_TRUE(s.sim.timerRunning(TimerId::offtimer));
         }},
        {"about open", [](Scenario& s) { ASSERT_TRUE(s.clickAbout()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.putStore({7}, 2, "50");
        s.sim.cursor = {10, 600};
        ASSERT_TRUE(s.start());
        c.arrange(s);
        s.sim.trayChoices = {program::kExitItem};
        EXPECT_FALSE(s.rightClickTray());
        EXPECT_TRUE(s.sim.processEnded);
        EXPECT_FALSE(s.sim.trayIconPresent);
        EXPECT_EQ(s.storeFile("1"), " 7 \r\n");
        EXPECT_EQ(s.storeFile("count"), " 2 \r\n");
        EXPECT_EQ(s.storeFile("max"), "50\r\n");
    }
}

} // namespace
} // namespace kx::test
