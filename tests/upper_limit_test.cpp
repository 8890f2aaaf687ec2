// The check of the upper limit when its box loses the focus, and the help on the remote.
#include "scenario.h"

#include "draw/draw_engine.h"
#include "draw/upper_limit.h"
#include "values/limit_rule.h"

#include <gtest/gtest.h>

#include <optional>

namespace kx::test {
namespace {

const std::string kRefused(draw::kLimitRefused);
const std::string kMayRepeat(draw::kLimitMayRepeat);
const std::string kBad(values::kBadLimit);

// Started and stopped (the box can be edited); the `max` file then holds `stored` (nothing: no file).
struct LimitBox : Scenario {
    explicit LimitBox(std::optional<std::string> stored) {
        putStore({}, 1, "60");
        EXPECT_TRUE(start());
        EXPECT_TRUE(advance(10));
        EXPECT_TRUE(clickStop());
        EXPECT_TRUE(f.Text1.enabled());
        if (stored)
            putStoreFile("max", *stored);
        else
            removeStoreFile("max");
    }
    void leaveWith(const std::string& text) {
        EXPECT_TRUE(typeLimit(text));
        EXPECT_TRUE(leaveLimitBox());
    }
};

TEST(UpperLimit, CheckOnFocusLoss) {
    const std::optional<std::string> noFile;
    struct Case {
        std::string typed;
        std::optional<std::string> stored;
        std::vector<std::string> messages;
        std::string result;
    };
    const Case cases[] = {
        {"60", "60\r\n", {}, "60"},
        {"31", "60\r\n", {}, "31"},
        {"20", "60\r\n", {kMayRepeat}, "20"},
        {"30.5", "60\r\n", {kBad}, "60"}, // not a whole number: the draw would give 31
        {"45.5", "45\r\n", {kBad}, "45"},
        {"1.5", "60\r\n", {kBad}, "60"},
        {"45.0", "60\r\n", {}, "45.0"}, // a whole number, however written
        {"1", "60\r\n", {kMayRepeat}, "1"},
        {"0", "60\r\n", {kRefused}, "60"},
        {"-5", "60\r\n", {kRefused}, "60"},
        {"0.5", "60\r\n", {kRefused}, "60"},
        {"0", "25\r\n", {kRefused}, "25"},       // the restored value is not checked again
        {"0", "45\r\n50\r\n", {kRefused}, "50"}, // every line replaces the text: the last wins
        {"0", "45\r\n50", {kRefused}, "50"},
        {"0", "", {kRefused}, "60"},        // an empty file: the fallback, never the refused text
        {"0", noFile, {kRefused}, "60"},    // no file: the fallback, with no further message
        {"0", "abc\r\n", {kRefused}, "60"}, // a stored limit the draw cannot use is not restored
        {"0", "0\r\n", {kRefused}, "60"},
        {"abc", "45\r\n", {kBad}, "45"}, // not a number: restored like a value below 1
        {"abc", noFile, {kBad}, "60"},
        {"", "", {kBad}, "60"},
        {"６０", "60\r\n", {}, "６０"}, // full-width digits are a number
        {"２０", "60\r\n", {kMayRepeat}, "２０"},
        {"０", "45\r\n", {kRefused}, "45"},
        {"32767", "60\r\n", {}, "32767"},  // the largest limit the draw can use
        {"32768", "60\r\n", {kBad}, "60"}, // above it: no ring slot holds every number it gives
        {"32767.5", "60\r\n", {kBad}, "60"},
        {"40000", "45\r\n", {kBad}, "45"},
        {"40000", noFile, {kBad}, "60"},
        {"1e5", "60\r\n", {kBad}, "60"},
        {"３２７６８", "60\r\n", {kBad}, "60"},
        {"-40000", "60\r\n", {kRefused}, "60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "typed \"" << c.typed << "\", stored "
                                        << (c.stored ? "\"" + *c.stored + "\"" : std::string("nothing")));
        LimitBox s(c.stored);
        s.leaveWith(c.typed);
        EXPECT_EQ(s.messageTexts(), c.messages);
        EXPECT_EQ(s.f.Text1.text(), c.result);
        for (const auto& m : s.sim.messages) {
            EXPECT_FALSE(m.pollTimerEnabled) << "the poll is off while a message is open";
            EXPECT_EQ(m.buttons, MessageButtons::Ok);
            EXPECT_EQ(m.icon, MessageIcon::None);
            EXPECT_TRUE(m.mainWindowVisible);
        }
        EXPECT_TRUE(s.f.Timer.enabled());
    }
}

// A limit the box lets pass must serve every draw: no message turns up later while the digits roll.
TEST(UpperLimit, LimitsTheDrawCannotUseAreRefusedBeforeTheDigitsRoll) {
    struct Case {
        std::string typed;
        std::string message;
    };
    const Case cases[] = {{"32768", kBad},  {"32767.5", kBad}, {"40000", kBad}, {"0", kRefused},
                          {"-1", kRefused}, {"abc", kBad},     {"59.5", kBad}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        LimitBox s("60\r\n");
        s.leaveWith(c.typed);
        EXPECT_EQ(s.messageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(s.f.Text1.text(), "60");
        ASSERT_TRUE(s.clickStop());              // Continue
        s.sim.scriptRandom({0.9999, 0.9, 0.85}); // values that would overflow a limit above 32767
        ASSERT_TRUE(s.advance(600));
        ASSERT_TRUE(s.clickStop()); // Stop
        EXPECT_EQ(s.sim.messages.size(), 1u) << "only the box's own message";
        EXPECT_EQ(s.f.count, 3);
        EXPECT_GE(s.f.recent[2], 1);
        EXPECT_LE(s.f.recent[2], 60);
    }
}

TEST(UpperLimit, AnUnreadableFileFallsBackTo60) {
    LimitBox s("45\r\n");
    s.sim.lockedPaths.insert(sim::SimPlatform::normalise(std::string(Scenario::kDataDir) + "max"));
    s.leaveWith("-1");
    EXPECT_EQ(s.messageTexts(), std::vector<std::string>{kRefused});
    EXPECT_EQ(s.f.Text1.text(), "60");
}

// An accepted limit is kept at once: a refusal brings back the limit in use, the last one accepted, not the
// one of the last close.
TEST(UpperLimit, TheRestoreBringsBackTheLastAcceptedLimit) {
    for (const std::string refused : {"0", "abc", "45.5"}) {
        LimitBox s("60\r\n");
        s.leaveWith("45");
        s.leaveWith(refused);
        EXPECT_EQ(s.f.Text1.text(), "45") << refused;
    }
}

// A refused limit never survives in the box, so the next Continue always has a limit to roll with.
TEST(UpperLimit, AfterAnEmptyFileTheBoxFallsBackAndContinueRolls) {
    LimitBox s("");
    s.leaveWith("0");
    ASSERT_EQ(s.f.Text1.text(), "60");
    ASSERT_TRUE(s.clickStop());
    EXPECT_EQ(s.messageTexts(), (std::vector<std::string>{kRefused}));
    EXPECT_TRUE(s.f.Timer1.enabled());
}

TEST(UpperLimit, TheWindowDoesNotRollAwayUnderTheMessage) {
    LimitBox s("60\r\n");
    s.sim.cursor = {10, 600}; // away from the panel
    // Read until the start-up's hold is long over.
    s.sim.scriptAnswer({MessageAnswer::Ok, Scenario::kStartHoldMs + 1000, {}});
    s.leaveWith("0");
    EXPECT_EQ(s.f.self.height(), 3240.0f);
    EXPECT_FALSE(s.sim.timerRunning(TimerId::offtimer));
    ASSERT_TRUE(s.advance(100));
    EXPECT_TRUE(s.sim.timerRunning(TimerId::offtimer)) << "the poll runs again after the message";
}

TEST(Help, ShowsTheFourLinesWithThePollPaused) {
    Scenario s;
    s.sim.cursor = {10, 600};
    ASSERT_TRUE(s.start());
    s.sim.scriptAnswer({MessageAnswer::Ok, Scenario::kStartHoldMs + 1000, {}}); // past the start-up's hold
    ASSERT_TRUE(s.clickHelp());
    ASSERT_EQ(s.sim.messages.size(), 1u);
    const auto& m = s.sim.messages[0];
    EXPECT_EQ(m.text, "启用翻页笔遥控功能可以让教师在上课时直接用翻页笔遥控抽学号\r\n"
                      "使用方法：依次按下翻页笔的↑键、↓键、↑键\r\n"
                      "之后程序将会马上为您抽取一个学号并显示出来\r\n"
                      "再次按↓键返回ppt并继续上课");
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
    EXPECT_EQ(m.icon, MessageIcon::None);
    EXPECT_FALSE(m.pollTimerEnabled);
    EXPECT_TRUE(m.mainWindowVisible);
    EXPECT_EQ(s.f.self.height(), 3240.0f) << "the window stayed while the help was open";
    EXPECT_TRUE(s.f.Timer.enabled());
    ASSERT_TRUE(s.advance(116));
    EXPECT_EQ(s.f.self.height(), 320.0f) << "afterwards it rolls up as usual";
}

} // namespace
} // namespace kx::test
