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
    for (ControlId surface : {ControlId::Form1, ControlId::Label1, ControlId::Label3}) {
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
    Dragged s;
    s.pressAt(1000, 50, ControlId::Command1);
    EXPECT_FALSE(s.f.dragging);
    s.pressAt(1000, 50, ControlId::Label1);
    s.dragTo(700, 50, ControlId::Text2);
    EXPECT_EQ(s.f.self.left(), s.left0);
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

// However the moves arrive (a slow hand, a fast one, positions relative to a surface that has moved since),
// the grab point ends under the cursor.
TEST(Drag, TheGrabPointFollowsTheCursorAtAnyPace) {
    struct Case {
        const char* pace;
        int step;       // pixels per move
        float relative; // what the events say of the cursor's place on the surface: stale, any value
    };
    const Case cases[] = {{"slow", 2, 0}, {"a hand's pace", 20, 300}, {"a throw", 700, -4000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pace);
        Dragged s;
        s.pressAt(1000, 10); // 49 px right of the window's left edge
        for (int x = 1000; x > 300; x -= c.step) {
            s.dragTo(x, 10, ControlId::Label1, c.relative);
            EXPECT_EQ(s.panelPixels().left, x - 49);
        }
        s.dragTo(300, 10, ControlId::Label1, c.relative);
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
