// The draw engine: rolling, the no-repeat ring, Stop/Continue and the error path.
#include "scenario.h"

#include "draw/draw_engine.h"

#include <gtest/gtest.h>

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

TEST(Rolling, FullRingAtThirtyOneLeavesOnlyTheRemainingNumber) {
    for (int missing : {1, 17, 31}) {
        Scenario s;
        s.putStore(Scenario::ringWithout(missing), 31, "31");
        ASSERT_TRUE(s.start());
        for (int tick = 0; tick < 50; ++tick) {
            ASSERT_TRUE(s.advance(3));
            EXPECT_EQ(s.f.current, missing);
        }
        ASSERT_TRUE(s.clickStop());
        EXPECT_EQ(s.f.recent[1], missing) << "count 31 wraps to slot 1";
        EXPECT_EQ(s.f.count, 2);
    }
}

TEST(Rolling, BelowThirtyOneRepeatsAreAllowed) {
    Scenario s;
    s.putStore(Scenario::ringWithout(31), 31, "30.5");
    ASSERT_TRUE(s.start());
    std::set<int> seen;
    for (int tick = 0; tick < 400; ++tick) {
        ASSERT_TRUE(s.advance(3));
        seen.insert(s.f.current);
    }
    EXPECT_EQ(seen.size(), 31u) << "every number of 1..31 occurs, the ring is not consulted";
}

TEST(Rolling, LimitOneAlwaysShowsZeroOne) {
    Scenario s;
    s.putStore({}, 1, "1");
    ASSERT_TRUE(s.start());
    for (int tick = 0; tick < 20; ++tick) {
        ASSERT_TRUE(s.advance(3));
        EXPECT_EQ(s.f.Label3.text(), "01");
    }
}

TEST(CandidateDraw, MapsTheRandomValueOntoOneToN) {
    struct Case {
        std::string limit;
        double r;
        int expected;
    };
    const Case cases[] = {{"60", 0.0, 1},
                          {"60", 0.999999, 60},
                          {"31.5", 0.99, 32},
                          {"31.5", 31.0 / 31.5 - 1e-12, 31},
                          {"31.5", 31.0 / 31.5, 32},
                          {"32767", 0.9999999999, 32767},
                          {"100", 0.5, 51}};
    for (const auto& c : cases) {
        Scenario s;
        s.putStore({}, 1, c.limit);
        ASSERT_TRUE(s.start());
        s.sim.scriptRandom({c.r});
        ASSERT_TRUE(draw::candidateDraw(s.f));
        EXPECT_EQ(s.f.current, c.expected) << c.limit << " r=" << c.r;
        EXPECT_EQ(s.f.Label3.text(), pattern00(c.expected));
    }
}

TEST(CandidateDraw, RejectedCandidatesAreDrawnAgainWithAFreshReseed) {
    Scenario s;
    s.putStore({32, 1}, 3, "31.5");
    ASSERT_TRUE(s.start());
    s.sim.scriptRandom({0.999, 0.0, 0.5});
    const int reseeds = s.sim.reseedCount;
    ASSERT_TRUE(draw::candidateDraw(s.f));
    EXPECT_EQ(s.f.current, 16);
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

TEST(CandidateDraw, UnusableLimitsFail) {
    for (const std::string limit : {"abc", "", "32768", "1e9", "-70000"}) {
        Scenario s;
        ASSERT_TRUE(s.start());
        s.f.Text1.setText(limit); // loading never gives such a limit; the draw refuses it all the same
        s.sim.scriptRandom({0.99999});
        EXPECT_FALSE(draw::candidateDraw(s.f)) << limit;
    }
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

TEST(StopAndContinue, CountOutsideTheRingRestartsAtSlotOne) {
    for (int stored : {0, -5, 32, 1000}) {
        Scenario s;
        s.putStore({40, 41}, stored, "60");
        ASSERT_TRUE(s.start());
        ASSERT_TRUE(s.advance(9));
        ASSERT_TRUE(s.clickStop());
        EXPECT_EQ(s.f.recent[1], s.f.current) << stored;
        EXPECT_EQ(s.f.recent[2], 41) << stored;
        EXPECT_EQ(s.f.count, 2) << stored;
    }
}

TEST(StopAndContinue, LimitBelowOneIsRefusedWithTheButtonsMessage) {
    for (const std::string limit : {"0.5", "0", "-3"}) {
        Scenario s;
        ASSERT_TRUE(s.start());
        ASSERT_TRUE(s.advance(9));
        ASSERT_TRUE(s.clickStop()); // stopped
        s.f.Text1.takeTextFromWidget(limit);
        ASSERT_TRUE(s.clickStop());
        ASSERT_EQ(s.sim.messages.size(), 1u);
        EXPECT_EQ(s.sim.messages[0].text, "【随机数上限】不得小于1");
        EXPECT_EQ(s.sim.messages[0].icon, MessageIcon::None);
        EXPECT_FALSE(s.sim.messages[0].pollTimerEnabled);
        EXPECT_TRUE(s.f.Timer.enabled());
        EXPECT_FALSE(s.f.Timer1.enabled()) << "still stopped";
        EXPECT_EQ(s.f.Command1.text(), "继续！");
    }
}

TEST(StopAndContinue, LimitThatIsNotANumberIsReportedAndNothingChanges) {
    Scenario s;
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.advance(9));
    ASSERT_TRUE(s.clickStop());
    s.f.Text1.takeTextFromWidget("sixty");
    ASSERT_TRUE(s.clickStop());
    ASSERT_EQ(s.sim.messages.size(), 1u);
    EXPECT_EQ(s.sim.messages[0].text, "你输入的 随机数上限 不当，请重新输入一个");
    EXPECT_FALSE(s.f.Timer1.enabled());
    EXPECT_EQ(s.f.count, 2);
}

TEST(StopAndContinue, StopBeforeTheFirstTickDrawsRatherThanCommittingTheEmptyDisplay) {
    Scenario s;
    ASSERT_TRUE(s.start());
    ASSERT_EQ(s.f.Label3.text(), "00");
    ASSERT_TRUE(s.clickStop());
    EXPECT_GE(s.f.recent[1], 1);
    EXPECT_EQ(s.f.Text2.text(), "\r\n" + pattern00(s.f.recent[1]));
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

// Clicks as fast as the rolling itself, for many rounds: with N >= 31 the ring never holds a number twice.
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
        for (std::size_t i = 0; i < committed.size(); ++i) {
            ASSERT_GE(committed[i], 1);
            ASSERT_LE(committed[i], std::stoi(limit));
            for (std::size_t j = i >= 30 ? i - 30 : 0; j < i; ++j)
                ASSERT_NE(committed[i], committed[j]) << i;
        }
        const std::set<int> ring(s.f.recent.begin() + 1, s.f.recent.end());
        EXPECT_EQ(ring.size(), 30u);
        EXPECT_TRUE(s.sim.messages.empty());
    }
}

// A limit the draw cannot use may reach the box however it got there (an old `max` file, say): the first
// tick takes the error path and the teacher can then type a limit that works.
TEST(ErrorPath, UnusableLimitsStopAtTheFirstTickAndCanBeRepaired) {
    for (const std::string limit : {"0", "-5", "0.4", "32768", "32767.5", "40000", "abc"}) {
        SCOPED_TRACE(limit);
        Scenario s;
        s.putStore({5}, 2, "60");
        ASSERT_TRUE(s.start());
        s.f.Text1.setText(limit);
        s.sim.scriptRandom({0.0}); // would give 1 if the draw went on with this limit
        ASSERT_TRUE(s.advance(3));
        ASSERT_EQ(s.messageTexts(), std::vector<std::string>{"你输入的 随机数上限 不当，请重新输入一个"});
        EXPECT_FALSE(s.sim.messages[0].mainWindowVisible);
        EXPECT_TRUE(s.sim.mainVisible());
        EXPECT_FALSE(s.f.Timer1.enabled());
        EXPECT_EQ(s.f.Command1.text(), "继续！");
        EXPECT_TRUE(s.f.Text1.enabled()) << "the teacher can repair the limit";
        EXPECT_EQ(s.f.Label3.text(), "00");
        EXPECT_EQ(s.f.Text2.text(), "");
        EXPECT_EQ(s.f.count, 2);

        s.typeLimit("45");
        ASSERT_TRUE(s.leaveLimitBox());
        ASSERT_TRUE(s.clickStop()); // Continue
        EXPECT_TRUE(s.f.Timer1.enabled());
        ASSERT_TRUE(s.advance(30));
        ASSERT_TRUE(s.clickStop()); // Stop
        EXPECT_EQ(s.sim.messages.size(), 1u) << "no further message";
        EXPECT_GE(s.f.recent[2], 1);
        EXPECT_LE(s.f.recent[2], 45);
        EXPECT_NE(s.f.recent[2], 5);
        EXPECT_EQ(s.f.Text2.text(), "\r\n" + pattern00(s.f.recent[2]));
        EXPECT_EQ(s.f.count, 3);
    }
}

// Stop before the first tick with a limit the draw cannot use: the digits stop, nothing is committed and the
// box is left open for a usable limit. The message stays open half a second: no tick runs behind it.
TEST(StopAndContinue, StopWhileRollingWithAnUnusableLimitStopsAndLeavesTheBoxOpen) {
    struct Case {
        std::string limit;
        std::string message;
        bool windowHidden; // the draw's error path hides the window under its message
    };
    const Case cases[] = {
        {"0", "【随机数上限】不得小于1", false},
        {"-5", "【随机数上限】不得小于1", false},
        {"0.4", "【随机数上限】不得小于1", false},
        {"abc", "你输入的 随机数上限 不当，请重新输入一个", false},
        {"32768", "你输入的 随机数上限 不当，请重新输入一个", true},
        {"40000", "你输入的 随机数上限 不当，请重新输入一个", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        Scenario s;
        s.putStore({5}, 2, "60");
        ASSERT_TRUE(s.start());
        s.f.Text1.setText(c.limit);
        s.sim.scriptRandom({0.0});
        s.sim.scriptAnswer({kAnswerOk, 500});
        ASSERT_TRUE(s.clickStop());
        ASSERT_EQ(s.messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(s.sim.messages[0].mainWindowVisible, !c.windowHidden);
        EXPECT_FALSE(s.f.Timer1.enabled());
        EXPECT_EQ(s.f.Command1.text(), "继续！");
        EXPECT_TRUE(s.f.Text1.enabled());
        EXPECT_EQ(s.f.Text2.text(), "");
        EXPECT_EQ(s.f.count, 2);
        ASSERT_TRUE(s.advance(30));
        EXPECT_EQ(s.sim.messages.size(), 1u);
        EXPECT_EQ(s.f.Label3.text(), "00");
    }
}

TEST(ErrorPath, LimitAboveTheRangeStopsInTheErrorPathsOrder) {
    Scenario s;
    s.putStore({5}, 2);
    ASSERT_TRUE(s.start());
    s.f.Text1.setText("40000");
    s.sim.scriptRandom({0.9});
    s.sim.timeline.clear();
    ASSERT_TRUE(s.advance(3));
    ASSERT_EQ(s.sim.messages.size(), 1u);
    const auto& box = s.sim.messages[0];
    EXPECT_EQ(box.text, "你输入的 随机数上限 不当，请重新输入一个");
    EXPECT_FALSE(box.mainWindowVisible) << "the window is hidden while the message is up";
    EXPECT_FALSE(box.pollTimerEnabled);
    EXPECT_TRUE(s.sim.mainVisible());
    EXPECT_FALSE(s.f.Timer1.enabled());
    EXPECT_EQ(s.f.Command1.text(), "继续！");
    EXPECT_TRUE(s.f.Text1.enabled());
    EXPECT_EQ(s.f.Label3.text(), "00");
    EXPECT_EQ(s.f.count, 2);
    EXPECT_EQ(s.f.Text2.text(), "");
    // The order: Timer1 off, window hidden, poll off, message, poll on, window shown.
    std::vector<std::string> order;
    for (const auto& e : s.sim.timeline)
        order.push_back(e.substr(e.find(' ') + 1));
    const auto pos = [&](const std::string& what) {
        return std::find(order.begin(), order.end(), what) - order.begin();
    };
    EXPECT_LT(pos("Form1 Visible 0"), pos("message 你输入的 随机数上限 不当，请重新输入一个"));
    EXPECT_LT(pos("message 你输入的 随机数上限 不当，请重新输入一个"), pos("Form1 Visible 1"));
}

TEST(ErrorPath, NonNumericLimitStopsAtTheFirstTickAndNoFurtherTickRuns) {
    Scenario s;
    ASSERT_TRUE(s.start());
    s.f.Text1.setText("abc");
    s.sim.scriptAnswer({kAnswerOk, 500}); // the teacher reads the message for half a second
    ASSERT_TRUE(s.advance(3));
    ASSERT_TRUE(s.advance(100));
    EXPECT_EQ(s.sim.messages.size(), 1u) << "Timer1 is stopped before the message box";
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

TEST(Statistics, CommitsNeverRepeatARingNumberAtThirtyOneAndAbove) {
    for (const std::string limit : {"31", "35", "60"}) {
        Scenario s;
        s.putStore({}, 1, limit);
        ASSERT_TRUE(s.start());
        std::vector<int> history;
        for (int i = 0; i < 1000; ++i) {
            ASSERT_TRUE(draw::candidateDraw(s.f));
            const std::set<int> ring(s.f.recent.begin() + 1, s.f.recent.end());
            ASSERT_FALSE(ring.count(s.f.current)) << limit;
            draw::commit(s.f);
            history.push_back(s.f.current);
        }
        for (std::size_t i = 30; i < history.size(); ++i)
            for (std::size_t j = i - 30; j < i; ++j)
                ASSERT_NE(history[i], history[j]) << limit;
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
