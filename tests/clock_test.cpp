// The clock in the title strip.
#include "scenario.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

// The clock wakes just after each whole second of the local clock, the first time after the switch-on too,
// and shows the second that has begun.
TEST(Clock, ShowsHoursMinutesSecondsOfTheDay) {
    struct Case {
        int hour, minute, second, millisecond; // at start-up
        std::uint64_t firstTickMs;             // from start-up: 15 ms into the next second, or this one
        std::string shown;
    };
    const Case cases[] = {
        {8, 5, 3, 0, 15, "08:05:03"},       {0, 0, 0, 0, 15, "00:00:00"},
        {12, 0, 0, 0, 15, "12:00:00"},      {13, 7, 9, 0, 15, "13:07:09"},
        {13, 7, 9, 14, 1, "13:07:09"},      {13, 7, 9, 15, 1000, "13:07:10"},
        {23, 59, 59, 850, 165, "00:00:00"}, {23, 59, 59, 900, 115, "00:00:00"},
        {9, 59, 59, 950, 65, "10:00:00"},   {17, 30, 45, 899, 116, "17:30:46"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Scenario s;
        s.sim.setTimeOfDay(c.hour, c.minute, c.second, c.millisecond);
        ASSERT_TRUE(s.start());
        ASSERT_TRUE(s.advance(c.firstTickMs - 1));
        EXPECT_EQ(s.f.timelabel.text(), "Label7") << "the design caption until the first tick";
        ASSERT_TRUE(s.advance(1));
        EXPECT_EQ(s.f.timelabel.text(), c.shown);
    }
}

// Each second's text is up 15 ms after the second begins, and stays until the next one, across midnight.
TEST(Clock, ShowsEachSecondRightAfterItBeginsAcrossMidnight) {
    Scenario s;
    s.sim.setTimeOfDay(23, 59, 58, 0);
    ASSERT_TRUE(s.start());
    std::vector<std::pair<std::uint64_t, std::string>> changes; // virtual ms, the text from then on
    std::string last = s.f.timelabel.text();
    while (s.sim.nowMs() < 3500) {
        ASSERT_TRUE(s.advance(1));
        if (s.f.timelabel.text() != last) changes.emplace_back(s.sim.nowMs(), last = s.f.timelabel.text());
    }
    EXPECT_EQ(changes, (std::vector<std::pair<std::uint64_t, std::string>>{
                           {15, "23:59:58"}, {1015, "23:59:59"}, {2015, "00:00:00"}, {3015, "00:00:01"}}));
}

} // namespace
} // namespace kx::test
