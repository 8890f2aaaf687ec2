// The quick draw of the presenter remote: Page Up, Page Down, Page Up on the clicker commits a number.
#include "scenario.h"

#include "draw/draw_engine.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

TEST(QuickDraw, WhileRollingCommitsItsOwnNumberAndStops) {
    Scenario s;
    s.putStore({5, 6}, 3, "60", 1); // the clicker's box ticked
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.advance(10)); // rolling
    s.sim.foreground = sim::kSlideshowWindow;
    s.sim.scriptRandom({0.7}); // 0.7 x 60 -> 43
    ASSERT_TRUE(s.clickerDraw());
    EXPECT_EQ(s.f.current, 43);
    EXPECT_EQ(s.f.Label3.text(), "43");
    EXPECT_EQ(s.f.Text2.text(), "\r\n43");
    EXPECT_EQ(s.f.Text2.selStart(), 4);
    EXPECT_EQ(s.f.recent[3], 43);
    EXPECT_EQ(s.f.count, 4);
    EXPECT_FALSE(s.f.Timer1.enabled());
    EXPECT_EQ(s.f.Command1.text(), draw::kCaptionContinue);
    EXPECT_TRUE(s.f.Text1.enabled());
    EXPECT_EQ(s.f.win, sim::kSlideshowWindow);
    EXPECT_EQ(s.sim.alpha, 230);
    EXPECT_TRUE(s.sim.messages.empty());
    ASSERT_TRUE(s.advance(30));
    EXPECT_EQ(s.f.Label3.text(), "43") << "the engine stays stopped";
}

TEST(QuickDraw, WhileStoppedCommitsANewNumberAndTheButtonThenResumes) {
    Scenario s;
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.setRemoteBox(1));
    ASSERT_TRUE(s.advance(10));
    ASSERT_TRUE(s.clickStop()); // stop and commit
    const std::string first = s.f.Label3.text();
    ASSERT_EQ(s.f.count, 2);
    s.sim.scriptRandom({0.0}); // -> 1
    ASSERT_TRUE(s.clickerDraw());
    EXPECT_EQ(s.f.Text2.text(), "\r\n" + first + "\r\n01");
    EXPECT_EQ(s.f.recent[2], 1);
    EXPECT_EQ(s.f.count, 3);
    EXPECT_FALSE(s.f.Timer1.enabled());
    ASSERT_TRUE(s.clickStop());
    EXPECT_TRUE(s.f.Timer1.enabled()) << "the next click resumes rolling";
    EXPECT_EQ(s.f.Command1.text(), draw::kCaptionStop);
    EXPECT_EQ(s.f.count, 3);
}

// Continue and Stop right after a quick draw, before any tick: the quick draw's number is not committed
// a second time.
TEST(QuickDraw, StopRightAfterContinueDrawsAfresh) {
    struct Case {
        std::string limit;
        std::vector<double> randoms; // the quick draw's, then the Stop's
        std::string history;
    };
    const Case cases[] = {
        {"60", {0.7, 0.0}, "\r\n43\r\n01"},
        {"60", {0.7, 0.7, 0.5}, "\r\n43\r\n31"}, // 43 is in the ring: drawn again
        {"10", {0.7, 0.0}, "\r\n08\r\n01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        Scenario s;
        s.putStore({}, 1, c.limit, 1);
        ASSERT_TRUE(s.start());
        s.sim.scriptRandom(c.randoms);
        ASSERT_TRUE(s.clickerDraw());
        ASSERT_TRUE(s.clickStop()); // Continue
        ASSERT_TRUE(s.clickStop()); // Stop, no tick in between
        EXPECT_EQ(s.f.Text2.text(), c.history);
        EXPECT_EQ(s.f.Label3.text(), c.history.substr(c.history.rfind('\n') + 1));
        EXPECT_EQ(s.f.count, 3);
        EXPECT_FALSE(s.f.Timer1.enabled());
    }
}

// The full ring at 35, the mapping of the random value (limit 1, full-width digits) and unusable limits are
// drawn by the clicker in the DrawWays tests, next to a tick and Stop.

} // namespace
} // namespace kx::test
