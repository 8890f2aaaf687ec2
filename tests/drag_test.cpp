// Dragging the borderless window by its name, its big number or its surface.
#include "scenario.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

// Started; the window sits at the top edge, expanded, 1800 twips left of the screen's right edge.
struct Dragged : Scenario {
    float left0 = 0;
    Dragged() {
        EXPECT_TRUE(start());
        left0 = f.self.left();
    }
    void down(ControlId surface, float x, float y) { mouse(EventKind::MouseDown, surface, x, y); }
    void move(ControlId surface, float x, float y) { mouse(EventKind::MouseMove, surface, x, y); }
    void up(ControlId surface) { mouse(EventKind::MouseUp, surface, 0, 0); }
};

TEST(Drag, PositionsAreRoundedToTheNearestTwipWithTiesToEven) {
    struct Case {
        float downX, moveX;
        int grab, latest;
    };
    const Case cases[] = {
        {7.5f, 7.5f, 8, 8},    {6.5f, 6.5f, 6, 6},         {6.5f, 7.5f, 6, 8},        {2.5f, 0.5f, 2, 0},
        {-0.5f, -1.5f, 0, -2}, {100.4f, 160.6f, 100, 161}, {100.5f, 99.5f, 100, 100}, {0.49f, 3.51f, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "down at " << c.downX << ", move to " << c.moveX);
        Dragged s;
        s.down(ControlId::Label1, c.downX, c.downX + 1000);
        EXPECT_EQ(s.f.dragX0, c.grab);
        EXPECT_EQ(s.f.dragY0, c.grab + 1000);
        EXPECT_TRUE(s.f.dragging);
        s.move(ControlId::Label1, c.moveX, c.downX + 1000);
        EXPECT_EQ(s.f.dragX, c.latest);
        EXPECT_EQ(s.f.dragY, c.grab + 1000);
        EXPECT_EQ(s.f.self.left(), s.left0 + static_cast<float>(c.latest - c.grab));
        EXPECT_EQ(s.f.self.top(), 0.0f);
    }
}

TEST(Drag, EverySurfaceMovesTheWindowAndShareOneFlag) {
    for (ControlId surface : {ControlId::Form1, ControlId::Label1, ControlId::Label3}) {
        SCOPED_TRACE(static_cast<int>(surface));
        Dragged s;
        s.down(surface, 500, 100);
        s.move(surface, 350, 100);
        EXPECT_EQ(s.f.self.left(), s.left0 - 150);
        // The surface moved with the window: the cursor now lies at the grab point again.
        s.move(surface, 500, 100);
        EXPECT_EQ(s.f.self.left(), s.left0 - 150);
        s.up(surface);
        EXPECT_FALSE(s.f.dragging);
        s.move(surface, 900, 100);
        EXPECT_EQ(s.f.self.left(), s.left0 - 150) << "no drag after the button went up";
    }
    Dragged s;
    s.down(ControlId::Label1, 10, 10);
    s.up(ControlId::Label3); // released over the other label
    EXPECT_FALSE(s.f.dragging);
    s.down(ControlId::Label3, 10, 10);
    s.move(ControlId::Label1, 40, 10); // a move on another surface continues the same drag
    EXPECT_EQ(s.f.self.left(), s.left0 + 30);
}

TEST(Drag, OtherControlsDoNotDrag) {
    Dragged s;
    s.down(ControlId::Command1, 10, 10);
    EXPECT_FALSE(s.f.dragging);
    s.down(ControlId::Label1, 10, 10);
    s.move(ControlId::Text2, 500, 500);
    EXPECT_EQ(s.f.self.left(), s.left0);
}

TEST(Drag, PressAndReleaseWithoutMovingLeavesTheWindowWhereItIs) {
    Dragged s;
    s.down(ControlId::Label3, 812.5f, 40.5f);
    s.move(ControlId::Label3, 812.5f, 40.5f);
    s.up(ControlId::Label3);
    EXPECT_EQ(s.f.self.left(), s.left0);
    EXPECT_EQ(s.f.self.top(), 0.0f);
}

TEST(Drag, LeftIsComputedInDoubleAndStoredAsSingle) {
    Dragged s;
    s.f.self.setLeft(16777216.0f); // 2^24: the next whole number is not a single
    s.down(ControlId::Label1, 0, 0);
    s.move(ControlId::Label1, 3, 0);
    EXPECT_EQ(s.f.self.left(), 16777220.0f); // 16777219 rounded to the nearest single
    // Left + 1 - 2 in single precision would round 16777217 down first and end at 16777214.
    s.f.self.setLeft(16777216.0f);
    s.down(ControlId::Label1, 2, 0);
    s.move(ControlId::Label1, 1, 0);
    EXPECT_EQ(s.f.self.left(), 16777215.0f);
    s.f.self.setLeft(0.25f);
    s.down(ControlId::Label1, 0, 0);
    s.move(ControlId::Label1, 3, 0);
    EXPECT_EQ(s.f.self.left(), 3.25f);
}

TEST(Drag, AVerticalDragIsUndoneByTheTopPinAndTheHorizontalPartStays) {
    Dragged s;
    ASSERT_TRUE(s.advance(30)); // a pin tick at 30
    s.down(ControlId::Label1, 100, 100);
    s.move(ControlId::Label1, 40, 700); // down and to the left
    EXPECT_EQ(s.f.self.top(), 600.0f);
    EXPECT_EQ(s.f.self.left(), s.left0 - 60);
    // The next move arrives relative to the moved surface: the Top read is the moved one.
    s.move(ControlId::Label1, 100, 130);
    EXPECT_EQ(s.f.self.top(), 630.0f);
    s.up(ControlId::Label1);
    ASSERT_TRUE(s.advance(29));
    EXPECT_EQ(s.f.self.top(), 630.0f);
    ASSERT_TRUE(s.advance(1));
    EXPECT_EQ(s.f.self.top(), 0.0f);
    EXPECT_EQ(s.f.self.left(), s.left0 - 60);
}

TEST(Drag, TheNextPollTakesTheNewPosition) {
    Dragged s;
    // 3000 twips (200 pixels) to the left: x = 800 is inside the moved window, outside the old one.
    s.down(ControlId::Label1, 3100, 100);
    s.move(ControlId::Label1, 100, 100);
    s.up(ControlId::Label1);
    ASSERT_EQ(s.f.self.left(), s.left0 - 3000);
    s.sim.cursor = {static_cast<int>(s.left0 / 15) - 150, 50};
    ASSERT_TRUE(s.advance(100));
    EXPECT_EQ(s.f.pxLeft, (s.left0 - 3000) / 15);
    EXPECT_FALSE(s.sim.timerRunning(TimerId::offtimer)) << "inside the moved window";
    s.sim.cursor = {static_cast<int>(s.left0 / 15) + 100, 50}; // where the window was
    ASSERT_TRUE(s.advance(100));
    EXPECT_TRUE(s.sim.timerRunning(TimerId::offtimer));
}

} // namespace
} // namespace kx::test
