// The clock in the title strip.
#include "scenario.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

TEST(Clock, ShowsHoursMinutesSecondsOfTheDay) {
    struct Case {
        int hour, minute, second, millisecond;
        std::string shown; // at the first tick, 100 ms later
    };
    const Case cases[] = {
        {8, 5, 3, 0, "08:05:03"},     {0, 0, 0, 0, "00:00:00"},      {12, 0, 0, 0, "12:00:00"},
        {13, 7, 9, 0, "13:07:09"},    {23, 59, 59, 850, "23:59:59"}, {23, 59, 59, 900, "00:00:00"},
        {9, 59, 59, 950, "10:00:00"}, {17, 30, 45, 899, "17:30:45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Scenario s;
        s.sim.setTimeOfDay(c.hour, c.minute, c.second, c.millisecond);
        ASSERT_TRUE(s.start());
        ASSERT_TRUE(s.advance(99));
        EXPECT_EQ(s.f.timelabel.text(), "Label7") << "the design caption until the first tick";
        ASSERT_TRUE(s.advance(1));
        EXPECT_EQ(s.f.timelabel.text(), c.shown);
    }
}

TEST(Clock, FollowsTheTimeEveryHundredMillisecondsAcrossMidnight) {
    Scenario s;
    s.sim.setTimeOfDay(23, 59, 58, 0);
    ASSERT_TRUE(s.start());
    std::vector<std::string> shown;
    for (int tick = 0; tick < 30; ++tick) {
        ASSERT_TRUE(s.advance(100));
        if (shown.empty() || shown.back() != s.f.timelabel.text()) shown.push_back(s.f.timelabel.text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"23:59:58", "23:59:59", "00:00:00", "00:00:01"}));
}

} // namespace
} // namespace kx::test
