// The quick draw of the presenter remote.
#include "scenario.h"

#include "core/limit_rule.h"
#include "draw/draw_engine.h"
#include "remote/quick_draw.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

void quick(Scenario& s) {
    ASSERT_TRUE(s.run([&] { remote::quick(s.f); }));
}

TEST(QuickDraw, WhileRollingCommitsItsOwnNumberAndStops) {
    Scenario s;
    s.putStore({5, 6}, 3, "60");
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.advance(10)); // rolling
    s.sim.foreground = sim::kSlideshowWindow;
    s.sim.scriptRandom({0.7}); // 0.7 x 60 -> 43
    quick(s);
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
    ASSERT_TRUE(s.advance(10));
    ASSERT_TRUE(s.clickStop()); // stop and commit
    const std::string first = s.f.Label3.text();
    ASSERT_EQ(s.f.count, 2);
    s.sim.scriptRandom({0.0}); // -> 1
    quick(s);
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
        s.putStore({}, 1, c.limit);
        ASSERT_TRUE(s.start());
        s.sim.scriptRandom(c.randoms);
        quick(s);
        ASSERT_TRUE(s.clickStop()); // Continue
        ASSERT_TRUE(s.clickStop()); // Stop, no tick in between
        EXPECT_EQ(s.f.Text2.text(), c.history);
        EXPECT_EQ(s.f.Label3.text(), c.history.substr(c.history.rfind('\n') + 1));
        EXPECT_EQ(s.f.count, 3);
        EXPECT_FALSE(s.f.Timer1.enabled());
    }
}

TEST(QuickDraw, FullRingAtThirtyOneCommitsTheOneRemainingNumber) {
    Scenario s;
    s.putStore(Scenario::ringWithout(17), 31, "31");
    ASSERT_TRUE(s.start());
    // Two hits on the ring first (1 and 16); every new attempt re-seeds.
    s.sim.scriptRandom({0.0, 15.5 / 31, 16.5 / 31});
    const int reseeds = s.sim.reseedCount;
    quick(s);
    EXPECT_EQ(s.sim.reseedCount, reseeds + 3);
    EXPECT_EQ(s.f.current, 17);
    EXPECT_EQ(s.f.recent[1], 17) << "count 31 wraps to slot 1";
    EXPECT_EQ(s.f.count, 2);
    EXPECT_EQ(s.f.Text2.text(), "\r\n17");
}

TEST(QuickDraw, UnusableLimitRunsTheErrorPathAndCommitsNothing) {
    // Not a number, or below 1: a limit below 1 would commit 0 or negative numbers.
    // Above 32767 the limit is refused whatever the random value: 0.0 would give 1.
    for (const std::string limit : {"abc", "", "0", "0.5", "-3", "99999", "32768", "32767.5", "40000"}) {
        SCOPED_TRACE(limit);
        Scenario s;
        ASSERT_TRUE(s.start());
        ASSERT_TRUE(s.advance(10));
        ASSERT_TRUE(s.clickStop()); // stopped, the box can be edited
        s.typeLimit(limit);
        const auto text2 = s.f.Text2.text();
        const auto label3 = s.f.Label3.text();
        const auto ring = s.f.recent;
        s.sim.foreground = sim::kSlideshowWindow;
        const std::size_t alphas = s.sim.alphaHistory.size();
        if (limit == "99999")
            s.sim.scriptRandom({0.9}); // v = 90000 does not fit 16 bits
        else
            s.sim.scriptRandom({0.0});
        quick(s);
        ASSERT_EQ(s.sim.messages.size(), 1u);
        EXPECT_EQ(s.sim.messages[0].text, core::kBadLimit);
        EXPECT_FALSE(s.sim.messages[0].mainWindowVisible);
        EXPECT_FALSE(s.sim.messages[0].pollTimerEnabled);
        EXPECT_TRUE(s.sim.mainVisible());
        EXPECT_TRUE(s.f.Timer.enabled());
        EXPECT_FALSE(s.f.Timer1.enabled());
        EXPECT_EQ(s.f.Command1.text(), draw::kCaptionContinue);
        EXPECT_TRUE(s.f.Text1.enabled());
        EXPECT_EQ(s.f.Text2.text(), text2);
        EXPECT_EQ(s.f.Label3.text(), label3);
        EXPECT_EQ(s.f.recent, ring);
        EXPECT_EQ(s.f.count, 2);
        EXPECT_EQ(s.f.win, sim::kSlideshowWindow) << "win is set before the draw";
        EXPECT_EQ(s.sim.alphaHistory.size(), alphas) << "the opacity is left as it was";
    }
}

TEST(QuickDraw, LimitOneAndFullWidthDigitsDraw) {
    struct Case {
        std::string limit;
        double r;
        std::string shown;
    };
    const Case cases[] = {
        {"1", 0.99, "01"}, {"６０", 0.5, "31"}, {"32767", 0.999999, "32767"}, {"30.5", 0.999, "31"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        Scenario s;
        s.putStore({}, 1, c.limit);
        ASSERT_TRUE(s.start());
        s.sim.scriptRandom({c.r});
        quick(s);
        EXPECT_TRUE(s.sim.messages.empty());
        EXPECT_EQ(s.f.Label3.text(), c.shown);
        EXPECT_EQ(s.f.Text2.text(), "\r\n" + c.shown);
        EXPECT_EQ(s.f.count, 2);
    }
}

} // namespace
} // namespace kx::test
