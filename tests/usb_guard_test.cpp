// The USB eject guard: the question when Windows cannot eject a drive, asked at most once per run.
#include "scenario.h"

#include "tray/usb_guard.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

constexpr const char* kChineseTitle = "弹出 USB 大容量存储设备 时出问题";
constexpr const char* kEnglishTitle = "弹出 USB Mass Storage Device 时出问题";
constexpr const char* kQuestion = "检测到你正尝试弹出U盘且[Kestrix]正在运行\r\n"
                                  "如果该程序存放在你的U盘且正在运行,则可能会导致你无法正常弹出U盘\r\n"
                                  "你要立即关闭[Kestrix]吗?";
constexpr CursorPos kInsidePanel{1000, 100};
constexpr WindowHandle kEjectDialog = 0x3000;
constexpr WindowHandle kOtherEjectDialog = 0x3001;

TEST(UsbGuard, WithoutAnEjectDialogNothingHappensIndefinitely) {
    Scenario s;
    s.sim.cursor = kInsidePanel;
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.advance(15 * 60 * 1000));
    EXPECT_TRUE(s.sim.messages.empty());
    EXPECT_TRUE(s.sim.timerRunning(TimerId::usbtimer));
    EXPECT_FALSE(s.sim.processEnded);
}

TEST(UsbGuard, RecognisesExactlyTheTwoWholeTitles) {
    struct Case {
        std::vector<std::string> titles;
        bool asked;
    };
    const Case cases[] = {
        {{kChineseTitle}, true},
        {{kEnglishTitle}, true},
        {{kChineseTitle, kEnglishTitle}, true}, // one question, not two
        {{"Problem Ejecting USB Mass Storage Device"}, false},
        {{"弹出 USB 大容量存储设备"}, false},
        {{"弹出 USB 大容量存储设备 时出问题 "}, false},
        {{"弹出USB大容量存储设备时出问题"}, false},
        {{"弹出 USB Mass Storage Device时出问题"}, false},
        {{"弹出 USB 闪存盘 时出问题"}, false}, // another device name
        {{"x弹出 USB Mass Storage Device 时出问题"}, false},
        {{"弹出 usb mass storage device 时出问题"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.titles.front());
        Scenario s;
        s.sim.cursor = kInsidePanel;
        WindowHandle handle = kEjectDialog;
        for (const auto& title : c.titles)
            s.sim.windows[handle++] = title;
        ASSERT_TRUE(s.start());
        ASSERT_TRUE(s.advance(349));
        EXPECT_TRUE(s.sim.messages.empty()) << "nothing before the first tick";
        ASSERT_TRUE(s.advance(5000));
        if (!c.asked) {
            EXPECT_TRUE(s.sim.messages.empty());
            EXPECT_TRUE(s.sim.timerRunning(TimerId::usbtimer));
            continue;
        }
        ASSERT_EQ(s.sim.messages.size(), 1u);
        const auto& box = s.sim.messages[0];
        EXPECT_EQ(box.text, kQuestion);
        EXPECT_EQ(box.buttons, MessageButtons::YesNo);
        EXPECT_EQ(box.icon, MessageIcon::None);
        EXPECT_EQ(box.atMs, 350u);
        EXPECT_FALSE(box.pollTimerEnabled) << "the cursor poll is off while the question is up";
        EXPECT_FALSE(s.sim.timerRunning(TimerId::usbtimer));
        EXPECT_TRUE(s.sim.timerRunning(TimerId::Timer)) << "and on again after the answer";
        EXPECT_FALSE(s.sim.processEnded);
    }
}

// The guard looks 100 ms after a new window appears, once its title is set, and asks at that look.
TEST(UsbGuard, AsksAtTheLookAfterTheDialogAppears) {
    struct Case {
        const char* what;
        std::uint64_t atRestMs; // from start-up to the dialog
    };
    const Case cases[] = {{"a second after start-up", 1000}, {"after an hour at rest", 3600 * 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s;
        s.sim.cursor = {10, 600}; // away: the panel rolls up and rests
        ASSERT_TRUE(s.start());
        ASSERT_TRUE(s.advance(c.atRestMs));
        EXPECT_EQ(s.sim.ticksDelivered[TimerId::usbtimer], 1)
            << "one look, 350 ms after the start, and no more";
        s.sim.windows[kEjectDialog] = kEnglishTitle;
        ASSERT_TRUE(s.advance(99));
        EXPECT_TRUE(s.sim.messages.empty());
        ASSERT_TRUE(s.advance(1));
        ASSERT_EQ(s.sim.messages.size(), 1u);
        EXPECT_EQ(s.sim.messages[0].atMs, c.atRestMs + 100);
        EXPECT_EQ(s.sim.messages[0].text, kQuestion);
        EXPECT_FALSE(s.sim.timerRunning(TimerId::usbtimer));
        s.sim.windows[kOtherEjectDialog] = kChineseTitle; // another one, the first still open
        ASSERT_TRUE(s.advance(10 * 60 * 1000));
        EXPECT_EQ(s.sim.messages.size(), 1u) << "asked once";
        EXPECT_EQ(s.sim.ticksDelivered[TimerId::usbtimer], 2);
    }
}

TEST(UsbGuard, AnsweringNoSilencesTheGuardForTheRestOfTheRun) {
    Scenario s;
    s.putStore({3}, 2);
    s.sim.cursor = kInsidePanel;
    s.sim.windows[kEjectDialog] = kChineseTitle;
    // While the question is up for a minute, the platform's dialog stays and a second one appears.
    s.sim.scriptAnswer({MessageAnswer::No, 60000, [&] { s.sim.windows[kOtherEjectDialog] = kEnglishTitle; }});
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.advance(1000));
    ASSERT_EQ(s.sim.messages.size(), 1u);
    EXPECT_EQ(s.sim.messages[0].answer, MessageAnswer::No);

    // Still there, then gone, then a new eject failure hours later: never asked again.
    ASSERT_TRUE(s.advance(10000));
    s.sim.windows.erase(kEjectDialog);
    s.sim.windows.erase(kOtherEjectDialog);
    ASSERT_TRUE(s.advance(10 * 60 * 1000));
    s.sim.windows[kEjectDialog] = kChineseTitle;
    ASSERT_TRUE(s.advance(10 * 60 * 1000));
    EXPECT_EQ(s.sim.messages.size(), 1u);
    EXPECT_FALSE(s.sim.timerRunning(TimerId::usbtimer));
    EXPECT_TRUE(s.sim.timerRunning(TimerId::Timer));
    EXPECT_FALSE(s.sim.processEnded);
    EXPECT_TRUE(s.sim.trayIconPresent);
    EXPECT_TRUE(s.storeWrites().empty()) << "nothing is saved until a draw or the program closes";
}

// Starts with a store, lets the teacher commit a number, then closes by the given way.
std::map<std::string, std::string> storeAfter(bool viaGuard) {
    Scenario s;
    s.putStore({9, 21}, 3, "48", 1);
    s.sim.cursor = kInsidePanel;
    EXPECT_TRUE(s.start());
    EXPECT_TRUE(s.advance(300));
    EXPECT_TRUE(s.clickStop()); // Stop: commits the number on display
    if (viaGuard) {
        s.sim.scriptAnswer({MessageAnswer::Yes, 0, {}});
        s.sim.windows[kEjectDialog] = kChineseTitle;
        EXPECT_FALSE(s.advance(1000)) << "Yes ends the program";
        EXPECT_EQ(s.sim.messages.size(), 1u);
    } else {
        EXPECT_FALSE(s.clickClose());
    }
    EXPECT_TRUE(s.sim.processEnded);
    EXPECT_FALSE(s.sim.trayIconPresent);
    std::map<std::string, std::string> store;
    for (const char* name : {"1", "2", "3", "4", "count", "max", "key"})
        store[name] = s.storeFile(name);
    return store;
}

TEST(UsbGuard, AnsweringYesClosesTheProgramLikeTheCloseButton) {
    const auto viaGuard = storeAfter(true);
    const auto viaClose = storeAfter(false);
    EXPECT_EQ(viaGuard, viaClose);
    EXPECT_EQ(viaGuard.at("1"), " 9 \r\n");
    EXPECT_EQ(viaGuard.at("2"), " 21 \r\n");
    EXPECT_NE(viaGuard.at("3"), " 0 \r\n") << "the number committed before closing is saved";
    EXPECT_EQ(viaGuard.at("count"), " 4 \r\n");
    EXPECT_EQ(viaGuard.at("max"), "48\r\n");
    EXPECT_EQ(viaGuard.at("key"), "1\r\n");
}

TEST(UsbGuard, ThePanelNeitherRollsUpNorDownWhileTheQuestionIsUp) {
    struct Case {
        const char* name;
        CursorPos before, during; // the cursor before the question and while it is up
        float heightBefore, heightAfter;
    };
    const Case cases[] = {
        {"expanded, mouse leaves", kInsidePanel, {10, 600}, 3240, 320},
        {"collapsed, mouse touches the strip", {10, 600}, {1000, 5}, 320, 3240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.sim.cursor = c.before;
        ASSERT_TRUE(s.start());
        ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 300)); // a roll-up after the hold has finished by now
        ASSERT_EQ(s.f.self.height(), c.heightBefore);
        s.sim.windows[kEjectDialog] = kChineseTitle;
        std::vector<float> heightsWhileOpen;
        s.sim.scriptAnswer({MessageAnswer::No, 0, [&] {
                                s.sim.cursor = c.during;
                                for (int step = 0; step < 50; ++step) {
                                    s.sim.advance(100);
                                    heightsWhileOpen.push_back(s.f.self.height());
                                }
                            }});
        ASSERT_TRUE(s.advance(100)); // the guard's look, 100 ms after the window appeared, finds it
        ASSERT_EQ(s.sim.messages.size(), 1u);
        EXPECT_EQ(heightsWhileOpen, std::vector<float>(50, c.heightBefore));
        EXPECT_FALSE(s.sim.timerRunning(TimerId::ontimer));
        EXPECT_FALSE(s.sim.timerRunning(TimerId::offtimer));
        ASSERT_TRUE(s.advance(300)); // the poll runs again and the roll completes
        EXPECT_EQ(s.f.self.height(), c.heightAfter);
    }
}

} // namespace
} // namespace kx::test
