// Rolling up to the title strip and down again, the inside test of the cursor poll, the top pin.
#include "scenario.h"

#include "form/window_look.h"
#include "window/roll.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

constexpr CursorPos kFarAway{10, 600}; // below the panel, whatever its height

// Started, with the cursor away from the panel: the end of the start-up's hold rolls it up, 16 ticks later
// it is the strip; the poll 100 ms after the roll's first step finds the cursor away and sleeps. Returns
// 300 ms after the hold, the panel at rest.
void startCollapsed(Scenario& s) {
    s.sim.cursor = kFarAway;
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 300));
    ASSERT_EQ(s.f.self.height(), 320.0f);
    ASSERT_FALSE(s.sim.timerRunning(TimerId::offtimer));
    ASSERT_TRUE(s.sim.timerAsleep(TimerId::Timer));
}

// Lets time pass 1 ms at a time until the timer runs, for at most limitMs; returns the ms that passed.
std::uint64_t msUntilRunning(Scenario& s, TimerId id, std::uint64_t limitMs) {
    std::uint64_t passed = 0;
    while (!s.sim.timerRunning(id) && passed < limitMs) {
        EXPECT_TRUE(s.advance(1));
        ++passed;
    }
    return passed;
}

// What one roll tick leaves behind.
struct TickState {
    float height;
    float pxHeight;
    bool buttonsVisible;
    bool operator==(const TickState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TickState& t) {
    return out << "{" << t.height << ", " << t.pxHeight << ", " << t.buttonsVisible << "}";
}

// Advances 1 ms at a time while a roll timer runs and records the state after every tick.
std::vector<TickState> rollTicks(Scenario& s) {
    std::vector<TickState> ticks;
    while (s.sim.timerRunning(TimerId::ontimer) || s.sim.timerRunning(TimerId::offtimer)) {
        EXPECT_TRUE(s.advance(1));
        ticks.push_back({s.f.self.height(), s.f.pxHeight, s.f.Command3.visible() && s.f.Command2.visible()});
        if (ticks.size() > 40) break; // a roll that does not end
    }
    return ticks;
}

// Windows tells the program of the cursor over its real window, whole pixels; the poll's own test works in
// the fractions of pixels the design gives, and may reach a pixel further. Each case is one poll's tick.
TEST(CursorPoll, InsideTestAtTheEdgePixels) {
    // At 96 dpi the panel is 295 x 216 pixels; start-up puts its left edge at 951 (1366 - 295 - 120).
    // At 120 dpi (12 twips a pixel) it is 368.75 x 270 from 847.25, so the edges are not whole pixels.
    // Collapsed, the strip is 21 1/3 (96 dpi) or 26 2/3 (120 dpi) pixels tall.
    struct Case {
        double twipsPerPixel;
        bool collapsed;
        CursorPos cursor;
        bool inside;
    };
    const Case cases[] = {
        {15, false, {951, 100}, false},                                  // leftmost column
        {15, false, {952, 100}, true},   {15, false, {1245, 100}, true}, // rightmost column
        {15, false, {1246, 100}, false}, {15, false, {1000, 0}, true},   // top row
        {15, false, {1000, -1}, false},  {15, false, {1000, 215}, true}, // bottom row
        {15, false, {1000, 216}, false}, {15, true, {1000, 0}, true},
        {15, true, {1000, 21}, true},  // bottom row of the strip
        {15, true, {1000, 22}, false}, // one pixel below it
        {15, true, {951, 10}, false},    {15, true, {952, 10}, true},
        {15, true, {1245, 10}, true},    {15, true, {1246, 10}, false},
        {12, false, {847, 100}, false},  {12, false, {848, 100}, true},
        {12, false, {1215, 100}, true},  {12, false, {1216, 100}, false},
        {12, false, {1000, 269}, true},  {12, false, {1000, 270}, false},
        {12, true, {1000, 26}, true},    {12, true, {1000, 27}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "twips/pixel " << c.twipsPerPixel << (c.collapsed ? " collapsed" : " expanded")
                     << " cursor " << c.cursor.x << "," << c.cursor.y);
        Scenario s;
        s.sim.twipsPerPixel = c.twipsPerPixel;
        if (c.collapsed) {
            startCollapsed(s);
        } else { // started under the cursor, so the hold is over and the panel down
            s.sim.cursor = {1100, 5};
            ASSERT_TRUE(s.start());
            ASSERT_TRUE(s.tick(TimerId::Timer));
        }
        s.sim.cursor = c.cursor;
        ASSERT_TRUE(s.tick(TimerId::Timer)); // a poll's look at the cursor there
        EXPECT_EQ(s.f.Label2.text(),
                  "X=" + std::to_string(c.cursor.x) + "\r\nY=" + std::to_string(c.cursor.y));
        if (c.collapsed)
            EXPECT_EQ(s.sim.timerRunning(TimerId::ontimer), c.inside)
                << "a roll-down starts only from inside";
        else
            EXPECT_EQ(s.sim.timerRunning(TimerId::offtimer), !c.inside)
                << "a roll-up starts only from outside";
    }
}

TEST(Roll, FullRollUpAndDownWithTheHeightOfEveryTick) {
    Scenario s;
    s.sim.cursor = kFarAway;
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.sim.alpha, 150);
    ASSERT_TRUE(s.advance(Scenario::kStartHoldMs - 1));
    EXPECT_FALSE(s.sim.timerRunning(TimerId::offtimer)) << "held down after start-up";
    ASSERT_TRUE(s.advance(1)); // the hold is over: the poll looks
    EXPECT_TRUE(s.sim.timerRunning(TimerId::offtimer));
    EXPECT_FALSE(s.sim.timerRunning(TimerId::ontimer));
    EXPECT_EQ(s.f.self.height(), 3240.0f) << "the poll only starts the roll";

    // Each step caches the pixel rectangle before it changes the height; the end tick after it.
    const auto up = rollTicks(s);
    const std::vector<TickState> expectedUp = {
        {3040, 216, true},          {2840, 3040 / 15.0f, true}, {2640, 2840 / 15.0f, true},
        {2440, 2640 / 15.0f, true}, {2240, 2440 / 15.0f, true}, {2040, 2240 / 15.0f, true},
        {1840, 2040 / 15.0f, true}, {1640, 1840 / 15.0f, true}, {1440, 1640 / 15.0f, true},
        {1240, 1440 / 15.0f, true}, {1040, 1240 / 15.0f, true}, {840, 1040 / 15.0f, true},
        {640, 840 / 15.0f, true},   {440, 640 / 15.0f, true},   {240, 440 / 15.0f, true},
        {320, 320 / 15.0f, false},
    };
    EXPECT_EQ(up, expectedUp);
    EXPECT_EQ(s.sim.nowMs(), Scenario::kStartHoldMs + 16);
    EXPECT_EQ(s.sim.alphaHistory, std::vector<int>(16, 150))
        << "start-up, then 150 on every step, nothing at the end";
    EXPECT_EQ(s.sim.foregroundRequests.back(), 0u)
        << "win is still 0 after start-up: a hand-back that does nothing";
    EXPECT_EQ(s.sim.foreground, sim::kMainWindow);

    // The panel rests; the slideshow has the focus when the cursor touches the strip, and the roll-down
    // starts at that moment.
    ASSERT_TRUE(s.advance(300 - 16));
    ASSERT_TRUE(s.sim.timerAsleep(TimerId::Timer));
    s.sim.foreground = sim::kSlideshowWindow;
    s.sim.cursor = {1100, 5};
    ASSERT_TRUE(s.advance(0));
    EXPECT_EQ(s.sim.nowMs(), Scenario::kStartHoldMs + 300);
    EXPECT_TRUE(s.sim.timerRunning(TimerId::ontimer));
    EXPECT_FALSE(s.sim.timerRunning(TimerId::offtimer));
    EXPECT_EQ(s.f.win, sim::kSlideshowWindow);
    const int capturesBefore = s.sim.releaseCaptureCount;
    const auto down = rollTicks(s);
    const std::vector<TickState> expectedDown = {
        {520, 320 / 15.0f, true},   {720, 520 / 15.0f, true},   {920, 720 / 15.0f, true},
        {1120, 920 / 15.0f, true},  {1320, 1120 / 15.0f, true}, {1520, 1320 / 15.0f, true},
        {1720, 1520 / 15.0f, true}, {1920, 1720 / 15.0f, true}, {2120, 1920 / 15.0f, true},
        {2320, 2120 / 15.0f, true}, {2520, 2320 / 15.0f, true}, {2720, 2520 / 15.0f, true},
        {2920, 2720 / 15.0f, true}, {3120, 2920 / 15.0f, true}, {3320, 3120 / 15.0f, true},
        {3240, 216, true},
    };
    EXPECT_EQ(down, expectedDown);
    EXPECT_EQ(s.sim.alpha, 230);
    EXPECT_EQ(s.sim.alphaHistory.size(), 17u) << "230 once, at the end of the roll-down";
    EXPECT_EQ(s.sim.releaseCaptureCount, capturesBefore + 1);

    // The cursor leaves: the next poll, within 100 ms, rolls up, and the end hands the focus back to the
    // slideshow.
    s.sim.foreground = sim::kMainWindow; // the teacher used the panel meanwhile
    s.sim.cursor = kFarAway;
    EXPECT_LE(msUntilRunning(s, TimerId::offtimer, 100), 100u);
    EXPECT_TRUE(s.sim.timerRunning(TimerId::offtimer));
    EXPECT_EQ(rollTicks(s), expectedUp);
    EXPECT_EQ(s.sim.foregroundRequests.back(), sim::kSlideshowWindow);
    EXPECT_EQ(s.sim.foreground, sim::kSlideshowWindow);
    EXPECT_TRUE(s.sim.mainVisible());
}

TEST(Roll, EveryTickShowsTheWindowAndKeepsTheTopEdge) {
    Scenario s;
    startCollapsed(s);
    s.sim.cursor = {1100, 5};
    ASSERT_TRUE(s.advance(0)); // the touch starts the roll-down
    ASSERT_TRUE(s.sim.timerRunning(TimerId::ontimer));
    s.f.self.setVisible(false); // hidden by something else meanwhile
    const auto shownBefore = s.sim.showCount;
    const auto foreground = s.sim.foreground;
    ASSERT_TRUE(s.tick(TimerId::ontimer));
    EXPECT_TRUE(s.sim.mainVisible()) << "the next step shows it again";
    EXPECT_EQ(s.sim.showCount, shownBefore + 1);
    EXPECT_EQ(s.sim.foreground, foreground) << "without taking the focus";
    EXPECT_EQ(rollTicks(s).size(), 15u) << "the steps after the first";
    EXPECT_TRUE(s.sim.mainVisible());
    EXPECT_EQ(s.f.self.top(), 0.0f);
    EXPECT_EQ(s.f.pxTop, 0.0f);
}

TEST(Roll, CursorThatTouchesTheStripAndLeavesAtOnceStillUnrollsFully) {
    Scenario s;
    startCollapsed(s);
    s.sim.cursor = {1100, 5};
    ASSERT_TRUE(s.advance(1)); // the touch starts the roll-down, a step 1 ms later
    s.sim.cursor = kFarAway;
    ASSERT_TRUE(s.advance(98));
    EXPECT_EQ(s.f.self.height(), 3240.0f) << "unrolled fully although the cursor left";
    EXPECT_FALSE(s.sim.timerRunning(TimerId::offtimer));
    ASSERT_TRUE(s.advance(1)); // the poll 100 ms after the touch
    EXPECT_TRUE(s.sim.timerRunning(TimerId::offtimer));
    ASSERT_TRUE(s.advance(16));
    EXPECT_EQ(s.f.self.height(), 320.0f);
}

TEST(Roll, APollDuringARollNeverReversesIt) {
    // With a coarse system timer a poll can land in the middle of a roll; it must leave the roll alone.
    Scenario s;
    s.sim.cursor = kFarAway;
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 5)); // rolling up, five steps done
    ASSERT_EQ(s.f.self.height(), 2240.0f);
    s.sim.cursor = {1100, 5}; // back inside the window
    s.tick(TimerId::Timer);
    EXPECT_TRUE(s.sim.timerRunning(TimerId::offtimer));
    EXPECT_FALSE(s.sim.timerRunning(TimerId::ontimer));
    ASSERT_TRUE(s.advance(11));
    EXPECT_EQ(s.f.self.height(), 320.0f) << "the roll-up ran to its end";
    EXPECT_FALSE(s.sim.timerRunning(TimerId::offtimer));
    // The next poll, 100 ms after the one that started the roll-up, finds the cursor in the strip.
    EXPECT_LE(msUntilRunning(s, TimerId::ontimer, 100), 100u);
    EXPECT_TRUE(s.sim.timerRunning(TimerId::ontimer));

    ASSERT_TRUE(s.advance(7)); // rolling down
    ASSERT_EQ(s.f.self.height(), 1720.0f);
    s.sim.cursor = kFarAway;
    s.tick(TimerId::Timer);
    EXPECT_TRUE(s.sim.timerRunning(TimerId::ontimer));
    EXPECT_FALSE(s.sim.timerRunning(TimerId::offtimer));
    ASSERT_TRUE(s.advance(9));
    EXPECT_EQ(s.f.self.height(), 3240.0f) << "the roll-down ran to its end";
}

// A message box opened while the panel rolls: the roll under way runs to its end while the box is open, but
// the poll is off, so the cursor moving across the edge meanwhile starts nothing; the first poll after the
// box, 100 ms later, turns the panel the other way.
TEST(Roll, ARollUnderWayCompletesWhileAMessageBoxPausesThePoll) {
    struct Case {
        const char* what;
        bool startCollapsed;
        std::uint64_t rollFor; // from the roll's start to the help button, in the middle of the roll
        unsigned msOpen;       // how long the teacher reads the help
        CursorPos cursorMeanwhile;
        float endHeight;
        TimerId reverse; // the roll the cursor's new place calls for
    };
    const Case cases[] = {
        {"roll-down, the cursor leaves", true, 3, 500, kFarAway, 3240.0f, TimerId::offtimer},
        {"roll-up, the cursor comes to the strip", false, 4, 300, {1100, 5}, 320.0f, TimerId::ontimer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s;
        if (c.startCollapsed) {
            ASSERT_NO_FATAL_FAILURE(startCollapsed(s));
            s.sim.cursor = {1100, 5}; // the touch starts the roll-down
            ASSERT_TRUE(s.advance(0));
        } else {
            s.sim.cursor = kFarAway; // the end of the start-up's hold starts the roll-up
            ASSERT_TRUE(s.start());
            ASSERT_TRUE(s.advance(Scenario::kStartHoldMs));
        }
        ASSERT_TRUE(s.sim.timerRunning(TimerId::ontimer) || s.sim.timerRunning(TimerId::offtimer));
        ASSERT_TRUE(s.advance(c.rollFor));
        ASSERT_GT(s.f.self.height(), 320.0f);
        ASSERT_LT(s.f.self.height(), 3240.0f);
        const auto opened = s.sim.nowMs();
        s.sim.scriptAnswer({MessageAnswer::Ok, c.msOpen, [&] { s.sim.cursor = c.cursorMeanwhile; }});
        ASSERT_TRUE(s.clickHelp());
        ASSERT_EQ(s.sim.messages.size(), 1u);
        EXPECT_FALSE(s.sim.messages[0].pollTimerEnabled);
        EXPECT_EQ(s.sim.nowMs(), opened + c.msOpen);
        EXPECT_EQ(s.f.self.height(), c.endHeight) << "the roll completed while the box was open";
        EXPECT_FALSE(s.sim.timerRunning(c.reverse)) << "no poll ran while the box was open";
        EXPECT_TRUE(s.sim.timerRunning(TimerId::Timer));
        ASSERT_TRUE(s.advance(99));
        EXPECT_FALSE(s.sim.timerRunning(c.reverse));
        ASSERT_TRUE(s.advance(1)); // the first poll after the box
        EXPECT_TRUE(s.sim.timerRunning(c.reverse));
    }
}

// The cursor watched, not polled: after any time at rest, touching the strip rolls the panel down at that
// very moment; leaving it rolls it up within one poll (100 ms), and the poll sleeps again once it has found
// the cursor away.
TEST(CursorWatch, TouchingTheStripRollsDownAtOnceAndLeavingRollsUpWithinAPoll) {
    struct Case {
        const char* what;
        std::uint64_t restMs;
        CursorPos touch, leave;
    };
    const Case cases[] = {
        {"a second at rest, the name; leaves below", 1000, {1100, 5}, {1100, 300}},
        {"ten minutes, the strip's top left pixel inside; leaves to the left", 600000, {952, 0}, {900, 100}},
        {"an hour, the strip's bottom right pixel; leaves to the right", 3600000, {1245, 20}, {1300, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s;
        ASSERT_NO_FATAL_FAILURE(startCollapsed(s));
        ASSERT_TRUE(s.advance(c.restMs));
        ASSERT_TRUE(s.sim.timerAsleep(TimerId::Timer));
        ASSERT_EQ(s.f.self.height(), 320.0f);

        const auto touched = s.sim.nowMs();
        s.sim.cursor = c.touch;
        ASSERT_TRUE(s.advance(0));
        EXPECT_EQ(s.sim.nowMs(), touched);
        EXPECT_TRUE(s.sim.timerRunning(TimerId::ontimer)) << "the roll-down starts as the cursor arrives";
        ASSERT_TRUE(s.advance(16));
        EXPECT_EQ(s.f.self.height(), 3240.0f);
        EXPECT_FALSE(s.sim.timerAsleep(TimerId::Timer)) << "polling while the cursor is on the panel";

        ASSERT_TRUE(s.advance(500)); // the teacher works on the panel
        ASSERT_EQ(s.f.self.height(), 3240.0f);
        s.sim.cursor = c.leave;
        const auto waited = msUntilRunning(s, TimerId::offtimer, 100);
        EXPECT_TRUE(s.sim.timerRunning(TimerId::offtimer));
        EXPECT_GE(waited, 1u);
        EXPECT_LE(waited, 100u);
        ASSERT_TRUE(s.advance(16));
        EXPECT_EQ(s.f.self.height(), 320.0f);
        ASSERT_TRUE(s.advance(100));
        EXPECT_TRUE(s.sim.timerAsleep(TimerId::Timer)) << "at rest again";
    }
}

// After start-up the panel stays down for the teacher to see: 3 s with the cursor away, or until the cursor
// has been on it and left; then the poll rolls it up as ever. Each case starts at its time of day (a hold
// across midnight too) and moves the cursor at the given moments; the panel's height is looked at after.
TEST(StartHold, ThePanelStaysDownUntilThreeSecondsOrTheCursorHasComeAndGone) {
    struct Step {
        std::uint64_t atMs; // since start-up
        CursorPos cursor;   // where the cursor goes then
    };
    struct Case {
        const char* what;
        int hour, minute, second, ms; // the time of day at the start
        CursorPos atStart;
        std::vector<Step> moves;
        std::uint64_t stillDownAt; // the panel is still unrolled then, no roll under way
        std::uint64_t rolledUpBy;  // and rolled up by then
    };
    const CursorPos onPanel{1100, 100};
    const Case cases[] = {
        {"started from Explorer, the cursor away", 8, 0, 0, 0, kFarAway, {}, 2999, 3100},
        {"the same, started late in a second", 8, 0, 0, 990, kFarAway, {}, 2999, 4100},
        {"across midnight", 23, 59, 59, 500, kFarAway, {}, 2999, 4100},
        {"the cursor comes to the panel and leaves",
         8,
         0,
         0,
         0,
         kFarAway,
         {{500, onPanel}, {900, kFarAway}},
         900,
         1100},
        {"restarted with the cursor on the panel: down while it stays",
         8,
         0,
         0,
         0,
         onPanel,
         {{6000, kFarAway}},
         6000,
         6200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s;
        s.sim.setTimeOfDay(c.hour, c.minute, c.second, c.ms);
        s.sim.cursor = c.atStart;
        ASSERT_TRUE(s.start());
        std::uint64_t now = 0;
        const auto passTo = [&](std::uint64_t at) {
            ASSERT_TRUE(s.advance(at - now));
            now = at;
        };
        for (const auto& m : c.moves) {
            if (m.atMs > c.stillDownAt) break;
            passTo(m.atMs);
            s.sim.cursor = m.cursor;
        }
        passTo(c.stillDownAt);
        EXPECT_EQ(s.f.self.height(), 3240.0f);
        EXPECT_FALSE(s.sim.timerRunning(TimerId::offtimer));
        for (const auto& m : c.moves)
            if (m.atMs > c.stillDownAt) {
                passTo(m.atMs);
                s.sim.cursor = m.cursor;
            }
        passTo(c.rolledUpBy);
        EXPECT_EQ(s.f.self.height(), 320.0f);
    }
}

// Held down with the cursor away, the poll sleeps: the clock's tick ends the hold. After it the strip
// unrolls and rolls up as ever.
TEST(StartHold, AfterTheHoldThePanelRollsAsEver) {
    Scenario s;
    s.sim.cursor = kFarAway;
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.advance(1500));
    EXPECT_EQ(s.f.self.height(), 3240.0f) << "down at 1.5 s";
    EXPECT_TRUE(s.sim.timerAsleep(TimerId::Timer)) << "no polling for the hold: the clock's tick ends it";
    ASSERT_TRUE(s.advance(Scenario::kStartHoldMs - 1500 + 16));
    EXPECT_EQ(s.f.self.height(), 320.0f);
    ASSERT_TRUE(s.advance(200)); // at rest
    s.sim.cursor = {1100, 5};
    ASSERT_TRUE(s.advance(0)); // the touch starts the roll-down
    ASSERT_TRUE(s.advance(16));
    EXPECT_EQ(s.f.self.height(), 3240.0f);
    s.sim.cursor = kFarAway;
    ASSERT_TRUE(s.advance(116));
    EXPECT_EQ(s.f.self.height(), 320.0f) << "the hold is for the start alone";
}

// A dialog open when the hold runs out: the panel stays until the dialog closes, and rolls up then.
TEST(StartHold, ADialogOpenAtTheEndOfTheHoldKeepsThePanelUntilItCloses) {
    Scenario s;
    s.sim.cursor = kFarAway;
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.advance(1000));
    s.sim.scriptAnswer({MessageAnswer::Ok, 4000, {}});
    ASSERT_TRUE(s.clickHelp()); // read until 5 s
    EXPECT_EQ(s.f.self.height(), 3240.0f);
    ASSERT_TRUE(s.advance(116));
    EXPECT_EQ(s.f.self.height(), 320.0f);
}

// Windows or another program moves the panel: right after the move it is back at its monitor's top edge,
// in its place (the start-up rule's), the pin's tick among what follows the move; the pin sleeps otherwise.
TEST(TopPin, PutsTheWindowBackToTheTopEdgeRightAfterAnOutsideMove) {
    struct Case {
        const char* what;
        std::int32_t left, top; // where the panel was put, pixels on the desktop
    };
    const Case cases[] = {
        {"down on its monitor", 951, 300},
        {"half above the screen", 700, -100},
        {"partly off the right edge", 1200, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s;
        s.sim.cursor = kFarAway;
        ASSERT_TRUE(s.start());
        ASSERT_TRUE(s.advance(10000));
        EXPECT_EQ(s.sim.ticksDelivered[TimerId::top], 0) << "nothing moved it";
        s.sim.moveMainWindow(c.left, c.top);
        EXPECT_EQ(s.sim.ticksDelivered[TimerId::top], 1);
        EXPECT_EQ(s.panelPixels().top, 0);
        EXPECT_EQ(s.panelPixels().left, 951);
        EXPECT_EQ(s.f.self.top(), 0.0f);
        ASSERT_TRUE(s.advance(10000));
        EXPECT_EQ(s.sim.ticksDelivered[TimerId::top], 1);
        EXPECT_EQ(s.panelPixels().top, 0);
    }
}

} // namespace
} // namespace kx::test
