// Dragging the borderless window by its name, its big number or its surface, on one monitor.
#include "scenario.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

// Started on the one 1366-pixel monitor; the window sits at the top edge, expanded, 1800 twips (120 px)
// left of the screen's right edge: pixels 951..1246.
struct Dragged : Scenario {
    float left0 = 0;
    Dragged() {
        EXPECT_TRUE(start());
        left0 = f.self.left();
    }
};

TEST(Drag, EverySurfaceMovesTheWindowAndSharesOneFlag) {
    // The name, the big number, and the blank background ("拖动空白处可移动窗体"): the backdrop panel that
    // covers the window, and the texts on it that do nothing else.
    for (ControlId surface :
         {ControlId::Form1, ControlId::Label1, ControlId::Label3, ControlId::Picture1, ControlId::Label4,
          ControlId::Label5, ControlId::Label6, ControlId::timelabel}) {
        SCOPED_TRACE(static_cast<int>(surface));
        Dragged s;
        ASSERT_EQ(s.left0, 951 * 15);
        s.pressAt(1000, 50, surface);
        EXPECT_TRUE(s.f.dragging);
        s.dragTo(850, 50, surface);
        EXPECT_EQ(s.f.self.left(), s.left0 - 150 * 15);
        s.dragTo(850, 50, surface); // the cursor still at the grab point: the window stays
        EXPECT_EQ(s.f.self.left(), s.left0 - 150 * 15);
        s.release(surface);
        EXPECT_FALSE(s.f.dragging);
        s.dragTo(500, 50, surface);
        EXPECT_EQ(s.f.self.left(), s.left0 - 150 * 15) << "no drag after the button went up";
    }
    Dragged s;
    s.pressAt(1000, 50, ControlId::Label1);
    s.release(ControlId::Label3); // released over the other label
    EXPECT_FALSE(s.f.dragging);
    s.pressAt(1000, 50, ControlId::Label3);
    s.dragTo(1030, 50, ControlId::Label1); // a move on another surface continues the same drag
    EXPECT_EQ(s.f.self.left(), s.left0 - 30 * 15 + 60 * 15);
}

TEST(Drag, OtherControlsDoNotDrag) {
    for (ControlId control : {ControlId::Command1, ControlId::Text2, ControlId::Check1}) {
        SCOPED_TRACE(static_cast<int>(control));
        Dragged s;
        s.pressAt(1000, 50, control);
        EXPECT_FALSE(s.f.dragging);
        s.dragTo(700, 50, control); // the moves go to the control that was pressed, which holds the mouse
        s.release(control);
        EXPECT_EQ(s.f.self.left(), s.left0);
    }
}

TEST(Drag, PressAndReleaseWithoutMovingLeavesTheWindowAndWritesNothing) {
    Dragged s;
    s.pressAt(1100, 100, ControlId::Label3);
    s.dragTo(1100, 100, ControlId::Label3);
    s.release(ControlId::Label3);
    EXPECT_EQ(s.f.self.left(), s.left0);
    EXPECT_EQ(s.f.self.top(), 0.0f);
    EXPECT_EQ(s.storeFile("place"), "<missing>") << "a click on the number is not a choice of place";
}

// However the moves arrive (a slow hand, a fast one that leaves the moving panel behind), the grab point
// ends under the cursor.
TEST(Drag, TheGrabPointFollowsTheCursorAtAnyPace) {
    struct Case {
        const char* pace;
        int step; // pixels per move
    };
    const Case cases[] = {{"slow", 2}, {"a hand's pace", 20}, {"a throw", 700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pace);
        Dragged s;
        s.pressAt(1000, 10); // 49 px right of the window's left edge
        for (int x = 1000; x > 300; x -= c.step) {
            s.dragTo(x, 10);
            EXPECT_EQ(s.panelPixels().left, x - 49);
        }
        s.dragTo(300, 10);
        s.release();
        EXPECT_EQ(s.panelPixels().left, 300 - 49);
    }
}

TEST(Drag, TheWindowStaysWholeOnTheScreenAndAtItsTopEdge) {
    Dragged s;
    s.pressAt(1000, 10);
    s.dragTo(1360, 400); // right and down: the window stops at the right edge, its top stays at the top
    EXPECT_EQ(s.panelPixels(), (PixelRect{1366 - 295, 0, 1366, 216}));
    s.dragTo(5, 700);
    EXPECT_EQ(s.panelPixels().left, 0);
    EXPECT_EQ(s.f.self.top(), 0.0f);
    s.dragTo(-3000, -50); // beyond the desktop
    EXPECT_EQ(s.panelPixels().left, 0);
    EXPECT_EQ(s.f.self.top(), 0.0f);
}

TEST(Drag, WhileCarriedThePanelStaysUnrolledAndWhereTheButtonComesUpCounts) {
    Dragged s;
    s.pressAt(1000, 10);
    s.dragTo(900, 600); // the hand passes far below the panel
    ASSERT_TRUE(s.advance(1000));
    EXPECT_EQ(s.f.self.height(), 3240) << "no roll-up under the hand";
    s.moveMouseTo(800, 600); // released there, its last move folded into the release
    s.release();
    EXPECT_EQ(s.panelPixels().left, 800 - 49);
    ASSERT_TRUE(s.advance(1000));
    EXPECT_EQ(s.f.self.height(), 320) << "the first polls after the drag roll it up";
}

// A drag that ends with the hand below the panel: the poll, asleep under a hand that is away from the
// panel, wakes as the button comes up, and its tick 100 ms later rolls the panel up.
TEST(Drag, ADragEndingBelowTheStripRollsUpAfterTheButtonComesUp) {
    Dragged s;
    s.moveMouseTo(300, 500); // away from the panel: it rolls up once the start-up's hold is over
    ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 300));
    ASSERT_EQ(s.f.self.height(), 320);
    ASSERT_TRUE(s.sim.timerAsleep(TimerId::Timer));
    s.pressAt(1000, 8); // on the strip: it unrolls under the hand
    s.dragTo(900, 8);
    ASSERT_TRUE(s.advance(100));
    ASSERT_EQ(s.f.self.height(), 3240);
    s.dragTo(900, 400); // the hand goes down below the panel and rests there
    ASSERT_TRUE(s.advance(2000));
    EXPECT_EQ(s.f.self.height(), 3240) << "no roll-up under the hand";
    EXPECT_TRUE(s.sim.timerAsleep(TimerId::Timer));
    s.release();
    EXPECT_FALSE(s.f.dragging);
    ASSERT_TRUE(s.advance(99));
    EXPECT_FALSE(s.sim.timerRunning(TimerId::offtimer));
    ASSERT_TRUE(s.advance(1));
    EXPECT_TRUE(s.sim.timerRunning(TimerId::offtimer)) << "the poll after the button came up";
    ASSERT_TRUE(s.advance(16));
    EXPECT_EQ(s.f.self.height(), 320);
}

// The teacher presses on the rolled-up strip and carries the panel at once: it unrolls under the hand, and
// the drag lasts until the button comes up, however the roll goes meanwhile.
TEST(Drag, ADragStartedOnTheRolledUpStripLandsWhereTheButtonComesUp) {
    struct Case {
        const char* pace;
        int step;    // pixels per move
        int pauseMs; // between two moves
    };
    const Case cases[] = {{"slowly", 5, 20}, {"at a hand's pace", 20, 60}, {"in one throw", 600, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pace);
        Dragged s;
        s.moveMouseTo(300, 500); // away from the panel: it rolls up once the start-up's hold is over
        ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 300));
        ASSERT_EQ(s.f.self.height(), 320);
        s.pressAt(1000, 8); // on the strip's name, 49 px right of the panel's left edge
        for (int x = 1000 - c.step; x >= 400; x -= c.step) {
            s.dragTo(x, 8);
            ASSERT_TRUE(s.advance(c.pauseMs));
        }
        s.dragTo(400, 8);
        ASSERT_TRUE(s.advance(200)); // the hand rests before letting go: the roll has ended by now
        EXPECT_TRUE(s.f.dragging) << "the roll does not end the drag";
        s.release();
        EXPECT_EQ(s.panelPixels().left, 400 - 49);
        EXPECT_EQ(s.f.self.height(), 3240);
        EXPECT_EQ(s.storeFile("place"),
                  std::to_string((1366 - 351 - 295) * 15) + " 1 1366x768 \\\\.\\DISPLAY1\r\n");
    }
}

// The press activates the panel before the poll has seen the cursor on the strip: the slideshow still gets
// the focus back when the panel rolls up again.
TEST(Drag, APressOnTheStripBeforeThePollSeesItStillHandsTheFocusBack) {
    Dragged s;
    s.moveMouseTo(300, 500); // away from the panel: it rolls up once the start-up's hold is over
    ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 300));
    ASSERT_EQ(s.f.self.height(), 320);
    s.sim.foreground = sim::kSlideshowWindow; // the teacher went back to the slides
    ASSERT_TRUE(s.advance(250));
    s.pressAt(1000, 8);
    ASSERT_EQ(s.sim.foreground, sim::kMainWindow) << "a click activates the panel";
    s.dragTo(900, 8);
    ASSERT_TRUE(s.advance(300));
    s.release();
    s.moveMouseTo(300, 500); // away from the panel: it rolls up once the start-up's hold is over
    ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 300));
    ASSERT_EQ(s.f.self.height(), 320);
    EXPECT_EQ(s.sim.foreground, sim::kSlideshowWindow);
}

// Windows takes the capture away (a message box opens, another program grabs the mouse): the drag ends
// there, and the moves after it no longer carry the panel.
TEST(Drag, TheLossOfTheCaptureEndsTheDrag) {
    Dragged s;
    s.pressAt(1000, 50);
    s.dragTo(900, 50);
    s.sim.releaseCapture();
    EXPECT_FALSE(s.f.dragging);
    s.dragTo(880, 50);
    EXPECT_EQ(s.panelPixels().left, 900 - 49);
    EXPECT_EQ(s.storeFile("place"),
              std::to_string((1366 - 851 - 295) * 15) + " 1 1366x768 \\\\.\\DISPLAY1\r\n");
}

// A press on the panel's background takes the focus from the limit box, as a picture box does, so the
// check of a limit typed there runs at once rather than eating the next click on 继续！.
TEST(Drag, APressOnTheBackgroundLeavesTheLimitBoxAndItsCheckRuns) {
    struct Case {
        const char* typed;
        const char* message;
        const char* kept;
        bool drags; // the press still carries the panel: no box came between the press and the hand
    };
    const Case cases[] = {
        {"45", nullptr, "45", true},
        {"20", "你设定的【随机数上限】少于31，在这种情况下，我们将不会确保抽取结果不重复", "20", false},
        {"0", "【随机数上限】不能少于1", "60", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Dragged s;
        ASSERT_TRUE(s.advance(10));
        ASSERT_TRUE(s.clickStop()); // stopped: the box can be edited
        ASSERT_TRUE(s.typeLimit(c.typed));
        ASSERT_TRUE(s.pressAt(1100, 150, ControlId::Picture1));
        EXPECT_EQ(s.messageTexts(),
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(s.f.Text1.text(), c.kept);
        s.dragTo(1000, 150, ControlId::Picture1);
        s.release(ControlId::Picture1);
        EXPECT_EQ(s.panelPixels().left, c.drags ? 951 - 100 : 951);
        // The next click on 继续！ is the teacher's own: the digits roll, no box in its way.
        const auto shown = s.messageTexts().size();
        ASSERT_TRUE(s.clickStop());
        EXPECT_TRUE(s.f.Timer1.enabled());
        EXPECT_EQ(s.messageTexts().size(), shown);
    }
}

TEST(Drag, TheNextPollTakesTheNewPosition) {
    Dragged s;
    // 200 pixels to the left: x = 800 is inside the moved window, outside the old one.
    s.pressAt(1100, 100);
    s.dragTo(900, 100);
    s.release();
    ASSERT_EQ(s.f.self.left(), s.left0 - 3000);
    s.moveMouseTo(static_cast<int>(s.left0 / 15) - 150, 50);
    ASSERT_TRUE(s.advance(100));
    EXPECT_EQ(s.f.pxLeft, (s.left0 - 3000) / 15);
    EXPECT_FALSE(s.sim.timerRunning(TimerId::offtimer)) << "inside the moved window";
    s.moveMouseTo(static_cast<int>(s.left0 / 15) + 100, 50); // where the window was
    ASSERT_TRUE(s.advance(100));
    EXPECT_TRUE(s.sim.timerRunning(TimerId::offtimer));
}

} // namespace
} // namespace kx::test
