// The draw engine: rolling, the no-repeat ring, Stop/Continue and the error path.
#include "scenario.h"

#include "draw/draw_engine.h"
#include "values/limit_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace kx::test {
namespace {

TEST(Rolling, EveryTickShowsAFreshNumberInRange) {
    Scenario s;
    ASSERT_TRUE(s.start());
    std::set<std::string> shown;
    for (int tick = 0; tick < 200; ++tick) {
        ASSERT_TRUE(s.advance(3));
        const auto n = textToInt16(s.f.Label3.text());
        ASSERT_TRUE(n);
        EXPECT_GE(*n, 1);
        EXPECT_LE(*n, 60);
        EXPECT_EQ(s.f.Label3.text().size(), 2u);
        shown.insert(s.f.Label3.text());
    }
    EXPECT_GT(shown.size(), 40u);
}

// How many of the most recent commits a draw under the limit avoids: the last 30, leaving at least 5.
int windowFor(int limit) {
    return std::clamp(limit - 5, 0, 30);
}

// The ticks show exactly the numbers of 1..N outside the window of the most recent commits, counted back from
// the slot before `count` across the end of the ring: so never fewer than 5, and from 35 on none of the 30.
TEST(Rolling, TheDigitsAvoidTheMostRecentCommitsButLeaveAtLeastFive) {
    struct Case {
        std::string limit;
        std::vector<int> ring; // slots 1.. in order
        int count;
        std::set<int> shown;
    };
    const auto upTo = [](int n) {
        std::vector<int> ring;
        for (int i = 1; i <= n; ++i)
            ring.push_back(i);
        return ring;
    };
    const Case cases[] = {
        {"1", {1}, 2, {1}},
        {"5", upTo(5), 6, {1, 2, 3, 4, 5}},         // fewer than 5 to leave: nothing avoided
        {"6", upTo(6), 7, {1, 2, 3, 4, 5}},         // the last one
        {"8", upTo(8), 9, {1, 2, 3, 4, 5}},         // the last 3
        {"20", upTo(20), 21, {1, 2, 3, 4, 5}},      // the last 15
        {"30", upTo(30), 31, {1, 2, 3, 4, 5}},      // the last 25
        {"31", upTo(30), 31, {1, 2, 3, 4, 31}},     // the last 26, not the 30 that left 31 alone
        {"34", upTo(30), 31, {1, 31, 32, 33, 34}},  // the last 29
        {"35", upTo(30), 31, {31, 32, 33, 34, 35}}, // the whole ring from here on
        {"40", upTo(30), 1, {31, 32, 33, 34, 35, 36, 37, 38, 39, 40}},
        {"31", upTo(30), 1, {1, 2, 3, 4, 31}},      // count 1 after a full ring: slot 30 is the newest
        {"31", upTo(30), 11, {11, 12, 13, 14, 31}}, // newest in slot 10, back across the end to slot 15
        {"20",
         upTo(30),
         4,
         {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}}, // 3, 2, 1, 30..19 avoided
        {"20", {0, 0, 0}, 2, {}}, // empty slots avoid nothing: every number of 1..20
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", count " << c.count);
        Scenario s;
        s.putStore(c.ring, c.count, c.limit);
        ASSERT_TRUE(s.start());
        std::set<int> seen;
        for (int tick = 0; tick < 600; ++tick) {
            ASSERT_TRUE(s.advance(3));
            seen.insert(s.f.current);
        }
        std::set<int> expected = c.shown;
        if (expected.empty())
            for (int n = 1; n <= std::stoi(c.limit); ++n)
                expected.insert(n);
        EXPECT_EQ(seen, expected);
    }
}

TEST(CandidateDraw, RejectedCandidatesAreDrawnAgainWithAFreshReseed) {
    Scenario s;
    s.putStore({32, 1}, 3, "32");
    ASSERT_TRUE(s.start());
    s.sim.scriptRandom({0.999, 0.0, 0.5});
    const int reseeds = s.sim.reseedCount;
    ASSERT_TRUE(draw::candidateDraw(s.f));
    EXPECT_EQ(s.f.current, 17);
    EXPECT_EQ(s.sim.reseedCount - reseeds, 3);
}

TEST(CandidateDraw, SlotsWithZeroOrNumbersAboveTheLimitExcludeNothing) {
    Scenario s;
    s.putStore({0, 99, 500}, 4, "40");
    ASSERT_TRUE(s.start());
    s.sim.scriptRandom({0.0});
    ASSERT_TRUE(draw::candidateDraw(s.f));
    EXPECT_EQ(s.f.current, 1);
}

TEST(StopAndContinue, StopCommitsTheNumberOnDisplayAndContinueRollsAgain) {
    Scenario s;
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.advance(30));
    const std::string shown = s.f.Label3.text();
    ASSERT_TRUE(s.clickStop());
    EXPECT_FALSE(s.f.Timer1.enabled());
    EXPECT_EQ(s.f.Command1.text(), "继续！");
    EXPECT_TRUE(s.f.Text1.enabled());
    EXPECT_EQ(s.f.Text2.text(), "\r\n" + shown);
    EXPECT_EQ(s.f.Text2.selStart(), static_cast<int>(s.f.Text2.text().size()));
    EXPECT_EQ(pattern00(s.f.recent[1]), shown);
    EXPECT_EQ(s.f.count, 2);

    ASSERT_TRUE(s.advance(30));
    EXPECT_EQ(s.f.Label3.text(), shown) << "stopped: the display holds";

    ASSERT_TRUE(s.clickStop());
    EXPECT_TRUE(s.f.Timer1.enabled());
    EXPECT_EQ(s.f.Command1.text(), "停止！");
    EXPECT_FALSE(s.f.Text1.enabled());
    EXPECT_EQ(s.f.count, 2) << "Continue commits nothing";
    EXPECT_EQ(s.f.Label3.text(), shown) << "the digits roll on from the number, not from the design's 00";

    ASSERT_TRUE(s.advance(30));
    ASSERT_TRUE(s.clickStop());
    EXPECT_EQ(s.f.Text2.text(), "\r\n" + shown + "\r\n" + s.f.Label3.text());
    EXPECT_EQ(s.f.count, 3);
}

TEST(StopAndContinue, ThirtyFirstCommitWrapsTheRing) {
    Scenario s;
    s.putStore({}, 1, "100");
    ASSERT_TRUE(s.start());
    std::vector<int> committed;
    for (int draw = 0; draw < 31; ++draw) {
        ASSERT_TRUE(s.advance(9));
        ASSERT_TRUE(s.clickStop());
        committed.push_back(s.f.recent[draw < 30 ? draw + 1 : 1]);
        ASSERT_TRUE(s.clickStop());
    }
    EXPECT_EQ(s.f.count, 2);
    EXPECT_EQ(s.f.recent[1], committed[30]);
    for (int slot = 2; slot <= 30; ++slot)
        EXPECT_EQ(s.f.recent[slot], committed[slot - 1]);
    const std::set<int> distinct(committed.begin(), committed.end());
    EXPECT_EQ(distinct.size(), 31u) << "with N >= 31 no number repeats within 30 draws";
}

// A stored count outside the ring would send the draw to slot 1, and that student would leave the
// no-repeat ring: the draws go on after the ring as it stands.
TEST(StopAndContinue, CountOutsideTheRingGoesOnAfterTheRing) {
    for (int stored : {0, -5, 32, 1000}) {
        Scenario s;
        s.putStore({40, 41}, stored, "60");
        ASSERT_TRUE(s.start());
        ASSERT_TRUE(s.advance(9));
        ASSERT_TRUE(s.clickStop());
        EXPECT_EQ(s.f.recent[3], s.f.current) << stored;
        EXPECT_EQ(s.f.recent[1], 40) << stored;
        EXPECT_EQ(s.f.recent[2], 41) << stored;
        EXPECT_EQ(s.f.count, 4) << stored;
    }
}

TEST(StopAndContinue, StopBeforeTheFirstTickDrawsRatherThanCommittingTheEmptyDisplay) {
    Scenario s;
    ASSERT_TRUE(s.start());
    ASSERT_EQ(s.f.Label3.text(), "00");
    ASSERT_TRUE(s.clickStop());
    EXPECT_GE(s.f.recent[1], 1);
    EXPECT_EQ(s.f.Text2.text(), "\r\n" + pattern00(s.f.recent[1]));
}

// Stop, or Continue, with a limit it cannot use: the digits stop before the message, so that no tick runs
// behind it, nothing is committed and the box is left open for a usable limit. A number below 1 gets the
// button's own message; a limit that is not a number, or one the draw then refuses, the draw's.
TEST(StopAndContinue, UnusableLimitIsRefusedAndLeavesTheBoxOpen) {
    const std::string belowOne(draw::kLimitBelowOne), bad(values::kBadLimit);
    struct Case {
        bool rolling; // Stop while the digits roll, before their first tick; otherwise Continue
        std::string limit;
        std::string message;
        bool windowHidden; // the draw's error path hides the window under its message
    };
    const Case cases[] = {
        {false, "0.5", belowOne, false}, {false, "0", belowOne, false}, {false, "-3", belowOne, false},
        {false, "sixty", bad, false},    {true, "0", belowOne, false},  {true, "-5", belowOne, false},
        {true, "0.4", belowOne, false},  {true, "abc", bad, false},     {true, "32768", bad, true},
        {true, "40000", bad, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.rolling ? "Stop while rolling" : "Continue") << ", limit " << c.limit);
        Scenario s;
        s.putStore({5}, 2, "60");
        ASSERT_TRUE(s.start());
        if (c.rolling) {
            s.f.Text1.setText(c.limit); // the box is closed while the digits roll
        } else {
            ASSERT_TRUE(s.advance(9));
            ASSERT_TRUE(s.clickStop()); // stopped
            ASSERT_TRUE(s.typeLimit(c.limit));
        }
        const auto text2 = s.f.Text2.text();
        const auto label3 = s.f.Label3.text();
        const auto ring = s.f.recent;
        const auto count = s.f.count;
        s.sim.scriptRandom({0.0});
        s.sim.scriptAnswer({MessageAnswer::Ok, 500});

        ASSERT_TRUE(s.clickStop());

        ASSERT_EQ(s.messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(s.sim.messages[0].icon, MessageIcon::None);
        EXPECT_FALSE(s.sim.messages[0].pollTimerEnabled);
        EXPECT_EQ(s.sim.messages[0].mainWindowVisible, !c.windowHidden);
        EXPECT_TRUE(s.sim.mainVisible());
        EXPECT_TRUE(s.f.Timer.enabled());
        EXPECT_FALSE(s.f.Timer1.enabled()) << "stopped";
        EXPECT_EQ(s.f.Command1.text(), draw::kCaptionContinue);
        EXPECT_TRUE(s.f.Text1.enabled());
        EXPECT_EQ(s.f.Text2.text(), text2);
        EXPECT_EQ(s.f.recent, ring);
        EXPECT_EQ(s.f.count, count);
        ASSERT_TRUE(s.advance(30));
        EXPECT_EQ(s.sim.messages.size(), 1u) << "no tick ran behind the message";
        EXPECT_EQ(s.f.Label3.text(), label3);
    }
}

// Clicks queued faster than the rolling timer reach Stop with no tick between them (a double click, a
// bouncing button). Every Stop must still commit a number drawn for it under the limit in the box, never
// the one committed just before. The random values are scripted: the first one is drawn by the single
// tick, the others by the Stops that find no fresh number on display.
TEST(StopAndContinue, ClicksWithNoTickBetweenCommitOnlyFreshlyDrawnNumbers) {
    struct Case {
        std::string limit;
        std::optional<std::string> loweredTo; // typed into the box after the first Stop
        int stops;                            // Stop, then (Continue, Stop) with no tick in between
        std::vector<double> randoms;
        std::vector<int> commits;
    };
    const Case cases[] = {
        {"60", std::nullopt, 2, {0.9, 0.0}, {55, 1}},
        {"60", std::nullopt, 3, {0.9, 0.0, 0.5}, {55, 1, 31}},
        {"60", std::nullopt, 2, {0.9, 0.9, 0.0}, {55, 1}},  // 55 is in the ring now: drawn again
        {"60", "31", 2, {0.9, 0.99}, {55, 31}},             // 55 is above the new limit
        {"60", "31", 3, {0.9, 0.0, 0.0, 0.5}, {55, 1, 16}}, // 1 is in the ring at 31
        {"10", std::nullopt, 2, {0.9, 0.0}, {10, 1}},
        {"10", std::nullopt, 3, {0.9, 0.0, 0.5}, {10, 1, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "limit " << c.limit << (c.loweredTo ? " lowered to " + *c.loweredTo : "") << ", "
                     << c.stops << " stops");
        Scenario s;
        s.putStore({}, 1, c.limit);
        ASSERT_TRUE(s.start());
        s.sim.scriptRandom(c.randoms);
        ASSERT_TRUE(s.advance(3)); // one tick
        ASSERT_TRUE(s.clickStop());
        if (c.loweredTo) {
            s.typeLimit(*c.loweredTo);
            ASSERT_TRUE(s.leaveLimitBox());
        }
        for (int stop = 1; stop < c.stops; ++stop) {
            ASSERT_TRUE(s.clickStop()); // Continue
            ASSERT_TRUE(s.clickStop()); // Stop
        }
        std::string history;
        for (int i = 0; i < c.stops; ++i) {
            history += "\r\n" + pattern00(c.commits[i]);
            EXPECT_EQ(s.f.recent[i + 1], c.commits[i]) << "slot " << i + 1;
        }
        EXPECT_EQ(s.f.Text2.text(), history);
        EXPECT_EQ(s.f.count, 1 + c.stops);
        EXPECT_EQ(s.f.Label3.text(), pattern00(c.commits.back())) << "the digits show the committed number";
        EXPECT_FALSE(s.f.Timer1.enabled());
        EXPECT_EQ(s.f.Command1.text(), "继续！");
        EXPECT_TRUE(s.sim.messages.empty());
    }
}

// Clicks as fast as the rolling itself, for many rounds: no number comes again within the window of its
// limit.
TEST(StopAndContinue, BurstsOfClicksNeverPutANumberTwiceIntoTheRing) {
    for (const std::string limit : {"31", "60"}) {
        SCOPED_TRACE(limit);
        Scenario s;
        s.putStore({}, 1, limit);
        ASSERT_TRUE(s.start());
        std::vector<int> committed;
        for (int round = 0; round < 200; ++round) {
            if (round % 5 == 0) {
                ASSERT_TRUE(s.advance(3)); // now and then a tick between the bursts
            }
            ASSERT_TRUE(s.clickStop()); // Stop
            committed.push_back(s.f.current);
            ASSERT_EQ(s.f.Label3.text(), pattern00(s.f.current));
            ASSERT_TRUE(s.clickStop()); // Continue
        }
        const auto window = static_cast<std::size_t>(windowFor(std::stoi(limit)));
        for (std::size_t i = 0; i < committed.size(); ++i) {
            ASSERT_GE(committed[i], 1);
            ASSERT_LE(committed[i], std::stoi(limit));
            for (std::size_t j = i >= window ? i - window : 0; j < i; ++j)
                ASSERT_NE(committed[i], committed[j]) << i;
        }
        const std::set<int> ring(s.f.recent.begin() + 1, s.f.recent.end());
        EXPECT_GE(ring.size(), window);
        EXPECT_TRUE(s.sim.messages.empty());
    }
}

// The ways a teacher gets a number: a tick of the rolling digits, Stop, and the clicker.
enum class Way { Tick, Stop, Clicker };
constexpr Way kWays[] = {Way::Tick, Way::Stop, Way::Clicker};

const char* wayName(Way way) {
    switch (way) {
    case Way::Tick: return "a tick";
    case Way::Stop: return "Stop";
    case Way::Clicker: return "the clicker";
    }
    return "?";
}

// Started on the given store; the clicker's box is ticked for the clicker.
void startFor(Scenario& s, Way way) {
    ASSERT_TRUE(s.start());
    if (way == Way::Clicker) {
        ASSERT_TRUE(s.setRemoteBox(1));
    }
}

// Draws one number the given way while the digits roll, before their first tick: the tick only shows it,
// Stop and the clicker commit it.
bool drawBy(Scenario& s, Way way) {
    switch (way) {
    case Way::Tick: return s.advance(3);
    case Way::Stop: return s.clickStop();
    case Way::Clicker: return s.clickerDraw();
    }
    return false;
}

// Where an entry of the timeline ("t=12 Timer1 off") comes first at or after `from`; the end when it does
// not.
std::ptrdiff_t timelineAt(const Scenario& s, const std::string& what, std::ptrdiff_t from = 0) {
    for (auto i = from; i < static_cast<std::ptrdiff_t>(s.sim.timeline.size()); ++i) {
        const auto& e = s.sim.timeline[static_cast<std::size_t>(i)];
        if (e.substr(e.find(' ') + 1) == what) return i;
    }
    return static_cast<std::ptrdiff_t>(s.sim.timeline.size());
}

// A full ring at N = 35 leaves the five numbers outside it: every way draws one of them, re-seeding for each
// ring number it hits first, and the commit wraps the ring to slot 1.
TEST(DrawWays, AFullRingAtThirtyFiveLeavesOnlyTheFiveOthers) {
    for (const Way way : kWays) {
        for (const std::set<int>& left : {std::set<int>{1, 2, 3, 4, 5}, std::set<int>{9, 17, 18, 30, 35},
                                          std::set<int>{31, 32, 33, 34, 35}}) {
            const int drawn = *left.rbegin();
            SCOPED_TRACE(testing::Message() << wayName(way) << ", " << drawn << " drawn");
            std::vector<int> ring;
            for (int n = 1; n <= 35; ++n)
                if (!left.count(n)) ring.push_back(n);
            Scenario s;
            s.putStore(ring, 31, "35");
            ASSERT_NO_FATAL_FAILURE(startFor(s, way));
            const int firstHit = ring.front(), secondHit = ring[15];
            s.sim.scriptRandom({(firstHit - 0.5) / 35, (secondHit - 0.5) / 35, (drawn - 0.5) / 35});
            const int reseeds = s.sim.reseedCount;
            ASSERT_TRUE(drawBy(s, way));
            EXPECT_EQ(s.sim.reseedCount, reseeds + 3) << "two hits on the ring, then a number left";
            EXPECT_EQ(s.f.current, drawn);
            EXPECT_EQ(s.f.Label3.text(), pattern00(drawn));
            if (way == Way::Tick) {
                EXPECT_EQ(s.f.count, 31) << "a tick commits nothing";
                for (int tick = 0; tick < 50; ++tick) { // on the generator now
                    ASSERT_TRUE(s.advance(3));
                    EXPECT_TRUE(left.count(s.f.current)) << s.f.current;
                }
                ASSERT_TRUE(s.clickStop());
                ASSERT_TRUE(left.count(s.f.current));
            }
            EXPECT_EQ(s.f.recent[1], s.f.current) << "count 31 wraps to slot 1";
            EXPECT_EQ(s.f.count, 2);
            EXPECT_EQ(s.f.Text2.text(), "\r\n" + pattern00(s.f.current));
            EXPECT_TRUE(s.sim.messages.empty());
        }
    }
}

// floor(r * N) + 1 for the random value r, whatever way the number is drawn.
TEST(DrawWays, MapTheRandomValueOntoOneToN) {
    struct Case {
        const char* what;
        std::string limit;
        double r;
        int expected;
        int top; // the largest number the limit gives
    };
    const Case cases[] = {
        {"the smallest value gives 1", "60", 0.0, 1, 60},
        {"a value just below 1 gives the limit", "60", 0.999999, 60, 60},
        {"a value close to 1 gives the limit", "31", 0.99, 31, 31},
        {"just below the step to 31", "31", 30.0 / 31.0 - 1e-12, 30, 31},
        {"at the step to 31", "31", 30.0 / 31.0, 31, 31},
        {"a limit below 31", "30", 0.999, 30, 30},
        {"a whole limit written with a fraction", "45.0", 0.999, 45, 45},
        {"the largest limit, five digits", "32767", 0.9999999999, 32767, 32767},
        {"the largest limit, a value less close to 1", "32767", 0.999999, 32767, 32767},
        {"the middle of 100", "100", 0.5, 51, 100},
        {"limit 1, the smallest value", "1", 0.0, 1, 1},
        {"limit 1, a middle value", "1", 0.5, 1, 1},
        {"limit 1, a value close to 1", "1", 0.99, 1, 1},
        {"full-width digits", "６０", 0.5, 31, 60},
    };
    for (const Way way : kWays) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << wayName(way) << ", " << c.what << ": " << c.limit << " r=" << c.r);
            Scenario s;
            s.putStore({}, 1, c.limit);
            ASSERT_NO_FATAL_FAILURE(startFor(s, way));
            s.sim.scriptRandom({c.r});
            ASSERT_TRUE(drawBy(s, way));
            EXPECT_TRUE(s.sim.messages.empty());
            EXPECT_EQ(s.f.current, c.expected);
            EXPECT_EQ(s.f.Label3.text(), pattern00(c.expected));
            if (way == Way::Tick) {
                EXPECT_EQ(s.f.Text2.text(), "") << "a tick commits nothing";
                EXPECT_EQ(s.f.count, 1);
                for (int tick = 0; tick < 20; ++tick) { // the digits roll on within 1..N: at 1, always 01
                    ASSERT_TRUE(s.advance(3));
                    EXPECT_GE(s.f.current, 1);
                    EXPECT_LE(s.f.current, c.top);
                    EXPECT_EQ(s.f.Label3.text(), pattern00(s.f.current));
                }
            } else {
                EXPECT_EQ(s.f.Text2.text(), "\r\n" + pattern00(c.expected));
                EXPECT_EQ(s.f.recent[1], c.expected);
                EXPECT_EQ(s.f.count, 2);
            }
        }
    }
}

// A limit the draw cannot use may reach the box however it got there (an old `max` file, typed while
// stopped): the tick or the clicker refuses it whatever the random value, takes the error path and commits
// nothing, and the teacher can then type a limit that works.
TEST(DrawWays, UnusableLimitTakesTheErrorPathAndCanBeRepaired) {
    enum class From { Rolling, Stopped };
    struct WayFrom {
        Way way;
        From from;
        const char* name;
    };
    const WayFrom ways[] = {{Way::Tick, From::Rolling, "the first tick"},
                            {Way::Clicker, From::Rolling, "the clicker while rolling"},
                            {Way::Clicker, From::Stopped, "the clicker while stopped"}};
    struct Limit {
        const char* what;
        std::string text;
    };
    const Limit limits[] = {
        {"not a number", "abc"},
        {"empty", ""},
        {"zero", "0"},
        {"negative", "-5"},
        {"below 1", "0.4"},
        {"a half", "0.5"},
        {"small negative", "-3"},
        {"just above 32767", "32768"},
        {"a fraction above 32767", "32767.5"},
        {"above 32767", "40000"},
        {"five digits that do not fit 16 bits", "99999"},
        {"an exponent", "1e9"},
        {"below -32768", "-70000"},
    };
    for (const auto& w : ways) {
        for (const auto& [what, limit] : limits) {
            for (const double r : {0.0, 0.9, 0.99999}) { // 0.0 would give 1; 0.9 x 99999 does not fit 16 bits
                SCOPED_TRACE(testing::Message() << w.name << ", " << what << " \"" << limit << "\", r=" << r);
                Scenario s;
                s.putStore({5}, 2, "60");
                ASSERT_NO_FATAL_FAILURE(startFor(s, w.way));
                if (w.from == From::Stopped) {
                    ASSERT_TRUE(s.advance(10));
                    ASSERT_TRUE(s.clickStop()); // stopped, the box can be edited
                    ASSERT_TRUE(s.typeLimit(limit));
                } else {
                    s.f.Text1.setText(limit); // the box is closed while the digits roll
                }
                const auto text2 = s.f.Text2.text();
                const auto label3 = s.f.Label3.text();
                const auto ring = s.f.recent;
                const auto count = s.f.count;
                const std::size_t alphas = s.sim.alphaHistory.size();
                s.sim.foreground = sim::kSlideshowWindow;
                s.sim.scriptRandom({r});
                s.sim.scriptAnswer(
                    {MessageAnswer::Ok, 500}); // the teacher reads the message for half a second
                s.sim.timeline.clear();

                ASSERT_TRUE(drawBy(s, w.way));

                ASSERT_EQ(s.messageTexts(), std::vector<std::string>{std::string(values::kBadLimit)});
                EXPECT_FALSE(s.sim.messages[0].mainWindowVisible) << "the window is hidden under the message";
                EXPECT_FALSE(s.sim.messages[0].pollTimerEnabled);
                EXPECT_TRUE(s.sim.mainVisible());
                EXPECT_FALSE(s.f.Timer1.enabled());
                EXPECT_EQ(s.f.Command1.text(), draw::kCaptionContinue);
                EXPECT_TRUE(s.f.Text1.enabled()) << "the teacher can repair the limit";
                EXPECT_EQ(s.f.Label3.text(), label3);
                EXPECT_EQ(s.f.Text2.text(), text2);
                EXPECT_EQ(s.f.recent, ring);
                EXPECT_EQ(s.f.count, count);
                EXPECT_EQ(s.sim.alphaHistory.size(), alphas) << "the opacity is left as it was";
                if (w.way == Way::Clicker) {
                    EXPECT_EQ(s.f.win, sim::kSlideshowWindow) << "win is set before the draw";
                }
                // The order: window hidden, message, poll on again, window shown.
                const auto message = timelineAt(s, "message " + std::string(values::kBadLimit));
                EXPECT_LT(timelineAt(s, "Form1 Visible 0"), message);
                EXPECT_LT(message, timelineAt(s, "Timer on", message))
                    << "the poll comes back after the message";
                EXPECT_LT(message, timelineAt(s, "Form1 Visible 1", message));
                EXPECT_EQ(s.f.Timer.enabled(), w.way != Way::Clicker)
                    << "the clicker's draw holds the panel in view";
                ASSERT_TRUE(s.advance(100));
                EXPECT_EQ(s.sim.messages.size(), 1u) << "Timer1 is stopped before the message box";

                ASSERT_TRUE(s.typeLimit("45"));
                ASSERT_TRUE(s.leaveLimitBox());
                ASSERT_TRUE(s.clickStop()); // Continue
                EXPECT_TRUE(s.f.Timer1.enabled());
                ASSERT_TRUE(s.advance(30));
                ASSERT_TRUE(s.clickStop()); // Stop
                EXPECT_EQ(s.sim.messages.size(), 1u) << "no further message";
                const int drawn = s.f.recent[count];
                EXPECT_GE(drawn, 1);
                EXPECT_LE(drawn, 45);
                EXPECT_EQ(std::count(ring.begin() + 1, ring.end(), drawn), 0)
                    << "none of the ring drawn again";
                EXPECT_EQ(s.f.Text2.text(), text2 + "\r\n" + pattern00(drawn));
                EXPECT_EQ(s.f.count, count + 1);
            }
        }
    }
}

// Uniformity: over many draws with a fixed seed every number of 1..N is equally likely.
TEST(Statistics, DrawsAreUniformOverOneToN) {
    Scenario s;
    s.putStore({}, 1, "20");
    ASSERT_TRUE(s.start());
    constexpr int kDraws = 200'000;
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i) {
        ASSERT_TRUE(draw::candidateDraw(s.f));
        ++counts[s.f.current];
    }
    ASSERT_EQ(counts.size(), 20u);
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, 20);
    double chi2 = 0;
    const double expected = kDraws / 20.0;
    for (const auto& [n, c] : counts)
        chi2 += (c - expected) * (c - expected) / expected;
    EXPECT_LT(chi2, 43.8) << "chi-square with 19 degrees of freedom, p = 0.001";
}

// Ten thousand draws through Stop and 继续！, a tick of the digits before each: no number comes again within
// the window of its limit, every number of 1..N comes up about as often as any other, and from 31 to 34 the
// order of one cycle of N draws is never that of the one before (one or two numbers left would make it so).
TEST(Statistics, ManyDrawsKeepTheWindowReachEveryNumberAndFollowNoCycle) {
    for (const int limit : {6, 20, 31, 34, 35, 60}) {
        SCOPED_TRACE(limit);
        Scenario s;
        s.putStore({}, 1, std::to_string(limit));
        ASSERT_TRUE(s.start());
        constexpr int kDraws = 10'000;
        std::vector<int> history;
        for (int i = 0; i < kDraws; ++i) {
            ASSERT_TRUE(s.advance(3));
            ASSERT_TRUE(s.clickStop()); // Stop
            history.push_back(s.f.current);
            ASSERT_TRUE(s.clickStop()); // 继续！
        }
        const auto window = static_cast<std::size_t>(windowFor(limit));
        std::map<int, int> times;
        for (std::size_t i = 0; i < history.size(); ++i) {
            ++times[history[i]];
            for (std::size_t j = i >= window ? i - window : 0; j < i; ++j)
                ASSERT_NE(history[i], history[j]) << "draw " << i << " repeats draw " << j;
        }
        ASSERT_EQ(times.size(), static_cast<std::size_t>(limit));
        EXPECT_EQ(times.begin()->first, 1);
        EXPECT_EQ(times.rbegin()->first, limit);
        for (const auto& [n, c] : times)
            EXPECT_NEAR(c, kDraws / limit, kDraws / limit / 4) << n;
        if (limit >= 31 && limit <= 34) {
            for (std::size_t at = limit; at + limit <= history.size(); at += limit)
                ASSERT_FALSE(
                    std::equal(history.begin() + at - limit, history.begin() + at, history.begin() + at))
                    << "the cycle at draw " << at << " repeats the one before";
        }
        EXPECT_TRUE(s.sim.messages.empty());
    }
}

TEST(RandomSource, ReseedingWithTheSameClockDoesNotRepeatTheSequence) {
    RandomGenerator a(1);
    std::vector<double> values;
    for (int i = 0; i < 100; ++i) {
        a.reseed(3600.0);
        values.push_back(a.next());
    }
    const std::set<double> distinct(values.begin(), values.end());
    EXPECT_EQ(distinct.size(), values.size());
    for (double v : values) {
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
}

} // namespace
} // namespace kx::test
