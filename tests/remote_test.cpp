// The presenter remote: Page Up, Page Down, Page Up, each key seen as it goes down or up, and the way back.
#include "scenario.h"

#include "draw/draw_engine.h"
#include "form/window_look.h"
#include "remote/key_sequence.h"
#include "values/limit_rule.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

constexpr int kUp = *windowsKeyCode(VirtualKey::PageUp);
constexpr int kDown = *windowsKeyCode(VirtualKey::PageDown);
constexpr CursorPos kFarAway{10, 600};

// A Scenario with the remote switched on from the store and the cursor away from the panel.
struct Remote : Scenario {
    Remote() {
        putStore({}, 1, "60", 1);
        sim.cursor = kFarAway;
        EXPECT_TRUE(start());
        EXPECT_TRUE(f.Timer2.enabled());
    }
    // The teacher stops the digits and types a limit the draw cannot use into the box, then turns to the
    // slideshow without leaving the box: the text stays unchecked, and the clicker's draw fails on it.
    void typeUnusableLimit() {
        EXPECT_TRUE(clickStop());
        EXPECT_TRUE(typeLimit("abc"));
        EXPECT_TRUE(messageTexts().empty());
    }
    // Sets which page keys are down, then lets time pass.
    void keys(std::initializer_list<int> down, std::uint64_t ms) {
        sim.keysDown = std::set<int>(down);
        EXPECT_TRUE(advance(ms));
    }
    // Keys held for a while, phase after phase: which keys are down, for how many ms.
    using Phases = std::vector<std::pair<std::set<int>, int>>;
    // False when the process ended on the way.
    bool play(const Phases& phases) {
        for (const auto& [held, ms] : phases) {
            sim.keysDown = held;
            if (!advance(static_cast<std::uint64_t>(ms))) return false;
        }
        return true;
    }
    // Presses and releases the key, 50 ms each.
    void press(int key) {
        keys({key}, 50);
        keys({}, 50);
    }
};

TEST(KeySequence, OneTickFromEveryStepWithEveryKeyState) {
    enum Effect { None, Draw, Return };
    struct Case {
        int step;
        bool up, down; // Page Up / Page Down held during the tick
        int next;
        Effect effect;
    };
    const Case cases[] = {
        {0, false, false, 0, None},  {0, true, false, 1, None},    {0, false, true, 0, None},
        {0, true, true, 1, None},    {1, false, false, 2, None},   {1, true, false, 1, None},
        {1, false, true, 3, None},   {1, true, true, 1, None},     {2, false, false, 2, None},
        {2, true, false, 0, None},   {2, false, true, 3, None},    {2, true, true, 0, None},
        {3, false, false, 4, None},  {3, true, false, 4, None},    {3, false, true, 3, None},
        {3, true, true, 3, None},    {4, false, false, 4, None},   {4, true, false, 5, None},
        {4, false, true, 0, None},   {4, true, true, 5, None},     {5, false, false, 6, Draw},
        {5, true, false, 5, None},   {5, false, true, 7, Draw},    {5, true, true, 5, None},
        {6, false, false, 6, None},  {6, true, false, 0, Return},  {6, false, true, 7, None},
        {6, true, true, 7, None},    {7, false, false, 0, Return}, {7, true, false, 0, Return},
        {7, false, true, 0, Return}, {7, true, true, 7, None},
    };
    const std::set<int> none, up{kUp}, down{kDown};
    // The keys that bring the sequence to each step, as the teacher presses them.
    const Remote::Phases toStep[] = {
        {},
        {{up, 50}},
        {{up, 50}, {none, 50}},
        {{up, 50}, {none, 50}, {down, 50}},
        {{up, 50}, {none, 50}, {down, 50}, {none, 50}},
        {{up, 50}, {none, 50}, {down, 50}, {none, 50}, {up, 50}},
        {{up, 50}, {none, 50}, {down, 50}, {none, 50}, {up, 50}, {none, 50}},
        {{up, 50}, {none, 50}, {down, 50}, {none, 50}, {up, 50}, {none, 50}, {down, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "step " << c.step << (c.up ? " PageUp" : "") << (c.down ? " PageDown" : ""));
        Remote s;
        ASSERT_TRUE(s.advance(1000)); // rolled up
        ASSERT_TRUE(s.play(toStep[c.step]));
        ASSERT_EQ(s.f.quickstep, c.step);
        const auto count = s.f.count;
        const auto height = s.f.self.height();
        const bool poll = s.f.Timer.enabled();
        const auto hint = s.f.Label6.text();
        // The keys change while the clicker's box is unticked, so that exactly one tick looks at them.
        ASSERT_TRUE(s.setRemoteBox(0));
        s.sim.keysDown.clear();
        if (c.up) s.sim.keysDown.insert(kUp);
        if (c.down) s.sim.keysDown.insert(kDown);
        ASSERT_TRUE(s.advance(0));
        ASSERT_TRUE(s.setRemoteBox(1));
        ASSERT_EQ(s.f.quickstep, c.step);

        s.tick(TimerId::Timer2);

        EXPECT_EQ(s.f.quickstep, c.next);
        EXPECT_EQ(s.f.Label7.text(), std::to_string(c.step)) << "the step at the start of the tick";
        EXPECT_EQ(s.f.count, count + (c.effect == Draw ? 1 : 0))
            << "one number committed by the draw actions";
        EXPECT_EQ(s.f.self.height(), c.effect == Draw ? 3240.0f : height);
        EXPECT_EQ(s.f.Timer.enabled(), c.effect == Return || (c.effect == None && poll));
        const std::string hintAfter = c.effect == Draw     ? std::string(remote::kHintDrawn)
                                      : c.effect == Return ? std::string(form::kHintDefault)
                                                           : hint;
        EXPECT_EQ(s.f.Label6.text(), hintAfter);
        EXPECT_TRUE(s.sim.messages.empty());
    }
}

TEST(KeySequence, UpDownUpDrawsOnTheReleaseOfTheSecondUp) {
    Remote s;
    ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 200)); // rolled up to the strip meanwhile
    ASSERT_EQ(s.f.self.height(), 320.0f);
    s.press(kUp);
    EXPECT_EQ(s.f.quickstep, 2);
    s.press(kDown);
    EXPECT_EQ(s.f.quickstep, 4);
    s.keys({kUp}, 50);
    EXPECT_EQ(s.f.quickstep, 5);
    EXPECT_EQ(s.f.count, 1) << "nothing drawn while the key is held";
    EXPECT_TRUE(s.f.Text2.text().empty());
    s.keys({}, 25);
    EXPECT_EQ(s.f.quickstep, 6);
    EXPECT_EQ(s.f.count, 2);
    EXPECT_EQ(s.f.Text2.text(), "\r\n" + s.f.Label3.text());
    EXPECT_EQ(s.f.Label6.text(), remote::kHintDrawn);
    EXPECT_EQ(s.f.self.height(), 3240.0f);
    EXPECT_FALSE(s.f.Timer.enabled());
    EXPECT_FALSE(s.f.Command3.visible()) << "the buttons hidden by the roll-up stay hidden";
}

TEST(KeySequence, ChainsAndResets) {
    struct Case {
        const char* name;
        Remote::Phases phases; // keys held, for how many ms
        int step;
        int drawn;
    };
    const std::set<int> none, up{kUp}, down{kDown}, both{kUp, kDown};
    const Case cases[] = {
        {"a leading Page Down is ignored",
         {{down, 50}, {none, 50}, {up, 50}, {none, 50}, {down, 50}, {none, 50}, {up, 50}, {none, 50}},
         6,
         1},
        {"Page Down alone does nothing", {{down, 50}, {none, 50}, {down, 50}, {none, 50}}, 0, 0},
        {"Page Up again at step 2 resets, then counts as a new first Page Up",
         {{up, 50}, {none, 50}, {up, 20}},
         0,
         0},
        {"...and held over the next look at the keys it is step 1", {{up, 50}, {none, 50}, {up, 50}}, 1, 0},
        {"Page Down again at step 4 resets",
         {{up, 50}, {none, 50}, {down, 50}, {none, 50}, {down, 50}},
         0,
         0},
        {"Page Down while Page Up is held at step 1 changes nothing", {{up, 50}, {both, 50}}, 1, 0},
        {"Page Up while Page Down is held at step 3 changes nothing",
         {{up, 50}, {none, 50}, {down, 50}, {both, 50}},
         3,
         0},
        {"Page Up released while Page Down goes down: 1 -> 3 at once", {{up, 50}, {down, 20}}, 3, 0},
        {"Page Up at step 6 returns as it goes down, key still held",
         {{up, 50}, {none, 50}, {down, 50}, {none, 50}, {up, 50}, {none, 50}, {up, 20}},
         0,
         1},
        {"Page Down at step 6 is step 7 as it goes down",
         {{up, 50}, {none, 50}, {down, 50}, {none, 50}, {up, 50}, {none, 50}, {down, 20}},
         7,
         1},
        {"...and returns at the next look, key still held",
         {{up, 50}, {none, 50}, {down, 50}, {none, 50}, {up, 50}, {none, 50}, {down, 50}},
         0,
         1},
        {"...or as it comes up",
         {{up, 50}, {none, 50}, {down, 50}, {none, 50}, {up, 50}, {none, 50}, {down, 10}, {none, 10}},
         0,
         1},
        {"two sequences with a return between draw twice",
         {{up, 50},
          {none, 50},
          {down, 50},
          {none, 50},
          {up, 50},
          {none, 50},
          {down, 50},
          {none, 50},
          {up, 50},
          {none, 50},
          {down, 50},
          {none, 50},
          {up, 50},
          {none, 50}},
         6,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Remote s;
        ASSERT_TRUE(s.play(c.phases));
        EXPECT_EQ(s.f.quickstep, c.step);
        EXPECT_EQ(s.f.count, 1 + c.drawn);
        EXPECT_EQ(std::count(s.f.Text2.text().begin(), s.f.Text2.text().end(), '\n'), c.drawn);
    }
}

// The gesture's first Page Up and its last must come within 4 s: spread wider it starts again, so that paging
// through the slides never adds up to a draw. Keys at a normal pace draw as ever, and a number on display
// waits for the return key however long it takes.
TEST(KeySequence, TheGestureMustBeCompletedWithinFourSeconds) {
    struct Case {
        const char* name;
        Remote::Phases phases; // keys held, for how many ms
        int step;
        int drawn;
    };
    const std::set<int> none, up{kUp}, down{kDown};
    const Case cases[] = {
        {"at a normal pace", {{up, 50}, {none, 50}, {down, 50}, {none, 50}, {up, 50}, {none, 50}}, 6, 1},
        {"slowly, within 4 s",
         {{up, 50}, {none, 1500}, {down, 50}, {none, 1500}, {up, 50}, {none, 50}},
         6,
         1},
        {"paging: Page Down, Page Down, Page Up, 4 s, Page Down, 4 s, Page Up",
         {{down, 50},
          {none, 50},
          {down, 50},
          {none, 50},
          {up, 50},
          {none, 4000},
          {down, 50},
          {none, 4000},
          {up, 50},
          {none, 50}},
         2,
         0},
        {"the first Page Up and the last 5 s apart",
         {{up, 50}, {none, 2500}, {down, 50}, {none, 2400}, {up, 50}, {none, 50}},
         2,
         0},
        {"the last Page Up held when the time is up",
         {{up, 50}, {none, 1500}, {down, 50}, {none, 1500}, {up, 2000}, {none, 50}},
         2, // still held after the reset, it counts as a new first Page Up
         0},
        {"a slow gesture starts again, a quick one after it draws",
         {{up, 50},
          {none, 2500},
          {down, 50},
          {none, 2400},
          {none, 1000},
          {up, 50},
          {none, 50},
          {down, 50},
          {none, 50},
          {up, 50},
          {none, 50}},
         6,
         1},
        {"a Page Up again at step 2, held until it repeats, starts the 4 s afresh",
         {{up, 50}, {none, 3000}, {up, 600}, {none, 1500}, {down, 50}, {none, 1500}, {up, 50}, {none, 50}},
         6,
         1},
        {"the number on display waits for the return key",
         {{up, 50}, {none, 50}, {down, 50}, {none, 50}, {up, 50}, {none, 10000}, {down, 50}, {none, 50}},
         0,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Remote s;
        ASSERT_TRUE(s.play(c.phases));
        EXPECT_EQ(s.f.quickstep, c.step);
        EXPECT_EQ(s.f.count, 1 + c.drawn);
        EXPECT_EQ(std::count(s.f.Text2.text().begin(), s.f.Text2.text().end(), '\n'), c.drawn);
        if (c.step == 0 || c.step == 6) {
            EXPECT_FALSE(s.sim.timerRunning(TimerId::quicktimer)) << "no gesture under way";
        }
    }
}

// The 4 s count from the first Page Up going down to the last one coming up: a gesture that ends just inside
// them draws, one that ends a little after them, before a fifth second is over, does not.
TEST(KeySequence, AGestureEndingBetweenFourAndFiveSecondsDoesNotDraw) {
    struct Case {
        int lastUpAtMs; // the last Page Up comes up this long after the first went down
        int drawn;
    };
    const Case cases[] = {{3950, 1}, {4050, 0}, {4500, 0}, {4950, 0}};
    const std::set<int> none, up{kUp}, down{kDown};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "the last Page Up up at " << c.lastUpAtMs << " ms");
        Remote s;
        ASSERT_TRUE(s.advance(1000));
        // Page Up, Page Down, each 50 ms down and 50 up; then a pause, and the last Page Up for 50 ms.
        ASSERT_TRUE(s.play({{up, 50}, {none, 50}, {down, 50}, {none, c.lastUpAtMs - 200}, {up, 50}}));
        ASSERT_TRUE(s.play({{none, 0}}));
        EXPECT_EQ(s.f.count, 1 + c.drawn);
        EXPECT_EQ(s.f.quickstep, c.drawn ? 6 : 2) << "a late Page Up is a new first one";
        ASSERT_TRUE(s.play({{none, 2000}}));
        EXPECT_EQ(s.f.count, 1 + c.drawn) << "nothing drawn later either";
    }
}

// A gesture left unfinished (the teacher pages on no further) starts again after 4 s, and nothing goes on
// counting its seconds afterwards: at rest the program has no timer ticking for the clicker.
TEST(KeySequence, AnAbandonedGestureLeavesNothingTicking) {
    Remote s;
    ASSERT_TRUE(s.advance(1000));
    s.press(kUp);
    s.press(kDown);
    ASSERT_EQ(s.f.quickstep, 4);
    ASSERT_TRUE(s.advance(4000));
    EXPECT_EQ(s.f.quickstep, 0);
    EXPECT_FALSE(s.sim.timerRunning(TimerId::quicktimer));
    const int ticks = s.sim.ticksDelivered[TimerId::quicktimer];
    ASSERT_TRUE(s.advance(10000));
    EXPECT_EQ(s.sim.ticksDelivered[TimerId::quicktimer], ticks) << "no seconds counted for no gesture";
}

// A gesture that starts again while the gesture's second timer runs (Page Up again at step 2, still held at
// the next look) has its own 4 s, even when it starts 10 ms before the running timer's next whole second:
// the timer starts counting afresh, not from the old gesture's seconds.
TEST(KeySequence, AGestureRestartedJustBeforeAWholeSecondHasItsFullFourSeconds) {
    const std::set<int> none, up{kUp}, down{kDown};
    Remote s;
    ASSERT_TRUE(s.advance(1000));
    const auto t0 = s.sim.nowMs();
    ASSERT_TRUE(s.play({{up, 50}, {none, 2915}})); // the first gesture: step 2 from t0 + 50
    ASSERT_EQ(s.f.quickstep, 2);
    ASSERT_TRUE(s.play({{up, 24}})); // at t0 + 2965: back to 0
    ASSERT_EQ(s.f.quickstep, 0);
    ASSERT_TRUE(s.play({{up, 1}})); // the look at t0 + 2990 still finds it down: a new gesture
    ASSERT_EQ(s.f.quickstep, 1);
    ASSERT_EQ(s.sim.nowMs(), t0 + 2990);
    // The new gesture ends 3.8 s after it started, at t0 + 6790: past the 4 s of the first gesture and past
    // four whole seconds of the first gesture's timer.
    ASSERT_TRUE(s.play({{up, 25}, {none, 1700}, {down, 50}, {none, 1975}, {up, 50}}));
    ASSERT_EQ(s.f.quickstep, 5);
    ASSERT_TRUE(s.play({{none, 0}}));
    EXPECT_EQ(s.sim.nowMs(), t0 + 6790);
    EXPECT_EQ(s.f.quickstep, 6);
    EXPECT_EQ(s.f.count, 2);
}

// The draw fails (a limit typed but not yet checked) and its message stays open for 5 s: the gesture's timer,
// still running under the box, runs out meanwhile, and must leave the number on display alone. Page Down then
// returns as ever and brings the cursor poll back, which rolls the panel up.
TEST(KeySequence, AfterAFailedDrawWhoseMessageStaysOpenFiveSecondsPageDownBringsThePollBack) {
    Remote s;
    s.typeUnusableLimit();
    ASSERT_TRUE(s.advance(200));
    const auto count = s.f.count;
    s.press(kUp);
    s.press(kDown);
    s.keys({kUp}, 50);
    s.sim.scriptAnswer({MessageAnswer::Ok, 5000, [&] { s.sim.keysDown.clear(); }});
    s.keys({}, 25);
    ASSERT_EQ(s.messageTexts(), std::vector<std::string>{std::string(values::kBadLimit)});
    EXPECT_EQ(s.sim.messages[0].atMs + 5000, s.sim.nowMs() - 25) << "open 5 s";
    EXPECT_EQ(s.f.count, count) << "nothing committed";
    EXPECT_EQ(s.f.quickstep, 6) << "the number on display waits for the return key";
    EXPECT_EQ(s.f.Label6.text(), remote::kHintDrawn);
    EXPECT_FALSE(s.f.Timer.enabled());
    EXPECT_FALSE(s.sim.timerRunning(TimerId::quicktimer));
    s.keys({}, 1000);
    EXPECT_EQ(s.f.self.height(), 3240.0f) << "held in view";
    s.press(kDown);
    EXPECT_EQ(s.f.quickstep, 0);
    EXPECT_TRUE(s.f.Timer.enabled());
    EXPECT_EQ(s.f.Label6.text(), form::kHintDefault);
    s.keys({}, 500);
    EXPECT_EQ(s.f.self.height(), 320.0f) << "the poll is back and rolls the panel up";
}

// Each change of a key is seen as it happens, however short the press: a press that fell between two looks
// of a 25 ms poll counts, and such presses complete the gesture.
TEST(KeySequence, APressShorterThanTheOldPollIsSeen) {
    Remote s;
    ASSERT_TRUE(s.advance(30));
    s.keys({kUp}, 15); // down from 30 to 45
    EXPECT_EQ(s.f.quickstep, 1) << "seen as it went down";
    s.keys({}, 29);
    EXPECT_EQ(s.f.quickstep, 2);
    s.keys({kDown}, 24); // down from 74 to 98
    EXPECT_EQ(s.f.quickstep, 3);
    s.keys({}, 2);
    EXPECT_EQ(s.f.quickstep, 4);
    s.keys({kUp}, 10); // down from 100 to 110
    EXPECT_EQ(s.f.quickstep, 5);
    EXPECT_EQ(s.f.count, 1);
    s.keys({}, 0);
    EXPECT_EQ(s.f.quickstep, 6);
    EXPECT_EQ(s.f.count, 2) << "drawn as the short Page Up came up";
    EXPECT_EQ(s.f.Text2.text(), "\r\n" + s.f.Label3.text());
}

// A quick gesture draws at the moment its last Page Up comes up, whatever the length of the presses and of
// the gaps between them.
TEST(KeySequence, AQuickGestureDrawsAsTheLastPageUpComesUp) {
    struct Case {
        int downMs, upMs; // each key down for downMs, then all up for upMs
    };
    const Case cases[] = {{10, 10}, {1, 1}, {10, 300}, {15, 29}, {200, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.downMs << " ms down, " << c.upMs << " ms up");
        Remote s;
        ASSERT_TRUE(s.advance(1000));
        const auto looks = [&s] { return s.sim.ticksDelivered[TimerId::Timer2] + s.sim.keyChangesReported; };
        const int looksBefore = looks();
        ASSERT_TRUE(s.play({{{kUp}, c.downMs}, {{}, c.upMs}, {{kDown}, c.downMs}, {{}, c.upMs}}));
        ASSERT_TRUE(s.play({{{kUp}, c.downMs}}));
        EXPECT_EQ(s.f.quickstep, 5);
        EXPECT_EQ(s.f.count, 1) << "nothing drawn while the key is held";
        const auto releasedAt = s.sim.nowMs();
        ASSERT_TRUE(s.play({{{}, 0}}));
        EXPECT_EQ(s.sim.nowMs(), releasedAt);
        EXPECT_EQ(s.f.quickstep, 6);
        EXPECT_EQ(s.f.count, 2);
        EXPECT_EQ(s.f.Text2.text(), "\r\n" + s.f.Label3.text());
        EXPECT_EQ(s.f.self.height(), 3240.0f);
        // A look as each key goes down or up, and at most one more a poll's time after it.
        const int ticks = looks() - looksBefore;
        EXPECT_GE(ticks, 6);
        EXPECT_LE(ticks, 12);
    }
}

TEST(KeySequence, Label7ShowsTheStepAtTheStartOfEachTick) {
    Remote s;
    s.press(kUp);
    s.press(kDown);
    s.keys({kUp}, 50);
    s.keys({}, 50);
    ASSERT_EQ(s.f.quickstep, 6);
    EXPECT_EQ(s.f.Label7.text(), "6") << "the look a poll's time after the release that drew";
    s.keys({kDown}, 20); // 6 -> 7 in this tick
    EXPECT_EQ(s.f.Label7.text(), "6");
    s.keys({kDown}, 25); // the return at the next look, while the key is still held
    EXPECT_EQ(s.f.Label7.text(), "7");
    EXPECT_EQ(s.f.quickstep, 0);
}

TEST(KeySequence, Check1SwitchesThePollingAndKeepsTheStep) {
    Remote s;
    s.press(kUp);
    s.keys({kDown}, 50);
    ASSERT_EQ(s.f.quickstep, 3);
    s.setRemoteBox(0);
    EXPECT_FALSE(s.f.Timer2.enabled());
    s.keys({}, 500); // released while the remote is off: unseen
    EXPECT_EQ(s.f.quickstep, 3);
    s.keys({kUp}, 50);
    s.keys({}, 50);
    EXPECT_EQ(s.f.quickstep, 3);
    s.setRemoteBox(1);
    EXPECT_TRUE(s.f.Timer2.enabled());
    EXPECT_EQ(s.f.quickstep, 3) << "switching the remote does not reset the sequence";
    // The release of Page Down fell while the remote was off; the next change of a key is seen, and the
    // gesture goes on from where it was.
    s.press(kDown);
    EXPECT_EQ(s.f.quickstep, 4);
    s.press(kUp);
    EXPECT_EQ(s.f.quickstep, 6);
    EXPECT_EQ(s.f.count, 2);
}

TEST(KeySequence, Check1OffAtStepSixKeepsTheWindowHeldInView) {
    Remote s;
    s.press(kUp);
    s.press(kDown);
    s.press(kUp);
    ASSERT_EQ(s.f.quickstep, 6);
    s.setRemoteBox(0);
    s.keys({kDown}, 1000);
    EXPECT_EQ(s.f.quickstep, 6);
    EXPECT_EQ(s.f.self.height(), 3240.0f);
    EXPECT_FALSE(s.f.Timer.enabled());
    s.setRemoteBox(1);
    s.keys({kDown}, 100); // still held: its repeats, once the remote is on again, go to 7 and return
    EXPECT_EQ(s.f.quickstep, 0);
    EXPECT_TRUE(s.f.Timer.enabled());
}

TEST(KeySequence, AFailedDrawStillEnlargesTheWindowAndShowsTheHint) {
    Remote s;
    s.typeUnusableLimit();
    const auto count = s.f.count;
    ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 200)); // rolled up once the start-up's hold is over
    ASSERT_EQ(s.f.self.height(), 320.0f);
    s.press(kUp);
    s.press(kDown);
    s.keys({kUp}, 50);
    // Timer2 keeps ticking while the message of the failed draw is open, on the same step.
    s.sim.scriptAnswer({MessageAnswer::Ok, 100, [&] { s.sim.keysDown.clear(); }});
    s.keys({}, 25);
    ASSERT_EQ(s.messageTexts().size(), 1u);
    EXPECT_EQ(s.sim.messages[0].text, values::kBadLimit);
    EXPECT_FALSE(s.sim.messages[0].mainWindowVisible);
    EXPECT_EQ(s.f.quickstep, 6);
    EXPECT_EQ(s.f.self.height(), 3240.0f);
    EXPECT_EQ(s.f.Label6.text(), remote::kHintDrawn);
    EXPECT_FALSE(s.f.Timer.enabled());
    EXPECT_EQ(s.f.count, count);
    EXPECT_TRUE(s.sim.mainVisible());
}

TEST(KeySequence, AReturnDuringTheMessageOfAFailedDrawIsSeenByTheRestOfTheTick) {
    Remote s;
    s.typeUnusableLimit();
    ASSERT_TRUE(s.advance(200));
    s.press(kUp);
    s.press(kDown);
    s.keys({kUp}, 50);
    // While the message is open the teacher presses and releases Page Down: 6 -> 7 -> 0.
    s.sim.scriptAnswer({MessageAnswer::Ok, 0, [&] {
                            s.sim.keysDown = {kDown};
                            ASSERT_TRUE(s.advance(50));
                            s.sim.keysDown.clear();
                            ASSERT_TRUE(s.advance(25));
                        }});
    s.keys({}, 25);
    ASSERT_EQ(s.messageTexts(), std::vector<std::string>{std::string(values::kBadLimit)})
        << "the draw failed";
    EXPECT_EQ(s.f.quickstep, 0);
    // The draw actions ended after the return had run; the poll stays off until the next return.
    EXPECT_FALSE(s.f.Timer.enabled());
    EXPECT_EQ(s.f.Label6.text(), remote::kHintDrawn);
}

// A dialog open over the panel keeps the cursor poll resting: the clicker's return does not wake it, and the
// dialog's close does.
TEST(KeySequence, AReturnWhileTheAboutDialogIsOpenLeavesThePollResting) {
    Remote s;
    ASSERT_TRUE(s.clickAbout());
    ASSERT_NE(s.f.about, nullptr);
    ASSERT_FALSE(s.f.Timer.enabled());
    ASSERT_TRUE(s.clickerDraw());
    ASSERT_EQ(s.f.quickstep, 6);
    s.press(kDown);
    EXPECT_EQ(s.f.quickstep, 0);
    EXPECT_FALSE(s.f.Timer.enabled()) << "the dialog is still open";
    ASSERT_TRUE(s.click(ControlId::frmAbout_cmdOK));
    EXPECT_EQ(s.f.about, nullptr);
    EXPECT_TRUE(s.f.Timer.enabled());
}

// The look reads the keys that the key watch told with the change, not the keyboard as it is when the look
// runs: here the keyboard never changes, and only the changes told move the gesture.
TEST(KeySequence, AChangeIsLookedAtWithTheKeysItCarries) {
    struct Held {
        bool up, down;
    };
    const auto told = [](Remote& s, Held held) {
        Event change(EventKind::KeysChanged);
        change.keys.set(VirtualKey::PageUp, held.up);
        change.keys.set(VirtualKey::PageDown, held.down);
        return s.deliver(change);
    };
    constexpr Held kNone{false, false}, kUpHeld{true, false}, kDownHeld{false, true}, kBoth{true, true};
    // The changes that bring the gesture from each step to the next, as the teacher makes them: the gesture,
    // then Page Down going down over the number drawn.
    const Held toNext[] = {kUpHeld, kNone, kDownHeld, kNone, kUpHeld, kNone, kDownHeld};
    struct Case {
        int step;
        Held held;
        int next;
    };
    const Case cases[] = {
        {0, kUpHeld, 1},   {0, kDownHeld, 0}, {1, kNone, 2},   {1, kUpHeld, 1},   {2, kDownHeld, 3},
        {2, kUpHeld, 0},   {3, kNone, 4},     {4, kUpHeld, 5}, {4, kDownHeld, 0}, {5, kNone, 6},
        {6, kDownHeld, 7}, {6, kUpHeld, 0},   {6, kBoth, 7},   {7, kNone, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " -> " << c.next);
        Remote s;
        ASSERT_LE(c.step, static_cast<int>(std::size(toNext)));
        for (int step = 0; step < c.step; ++step) {
            ASSERT_TRUE(told(s, toNext[step]));
            ASSERT_EQ(s.f.quickstep, step + 1);
        }
        ASSERT_TRUE(told(s, c.held));
        EXPECT_EQ(s.f.quickstep, c.next);
        EXPECT_TRUE(s.sim.keysDown.empty()) << "the keyboard itself never changed";
    }
}

TEST(RemoteEndToEnd, DrawOverTheSlideshowAndReturnTheFocusToIt) {
    Remote s;
    ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 200)); // rolled up once the start-up's hold is over
    ASSERT_EQ(s.f.self.height(), 320.0f);
    s.sim.foreground = sim::kSlideshowWindow; // the teacher went back to the slides
    const int shown = s.sim.showCount;

    s.keys({kUp}, 40);
    s.keys({}, 40);
    s.keys({kDown}, 40);
    s.keys({}, 40);
    s.keys({kUp}, 40);
    EXPECT_EQ(s.f.count, 1);
    s.keys({}, 0); // the release of the third key is seen as it happens
    ASSERT_EQ(s.f.quickstep, 6);
    EXPECT_EQ(s.f.count, 2);
    EXPECT_EQ(s.f.Text2.text(), "\r\n" + s.f.Label3.text());
    EXPECT_EQ(s.f.recent[1], s.f.current);
    EXPECT_EQ(s.f.Command1.text(), draw::kCaptionContinue);
    EXPECT_FALSE(s.f.Timer1.enabled());
    EXPECT_EQ(s.f.self.height(), 3240.0f);
    EXPECT_EQ(s.f.Label6.text(), remote::kHintDrawn);
    EXPECT_FALSE(s.f.Timer.enabled());
    EXPECT_EQ(s.sim.alpha, 230);
    EXPECT_EQ(s.f.win, sim::kSlideshowWindow);
    EXPECT_EQ(s.sim.foreground, sim::kSlideshowWindow) << "the slideshow keeps the focus";
    EXPECT_EQ(s.sim.showCount, shown) << "nothing activates the panel";
    EXPECT_TRUE(s.sim.messages.empty());

    s.keys({}, 2000); // held in view whatever the mouse does
    EXPECT_EQ(s.f.self.height(), 3240.0f);
    EXPECT_FALSE(s.sim.timerRunning(TimerId::offtimer));

    s.sim.foreground = sim::kMainWindow; // say the teacher clicked the panel meanwhile
    s.keys({kDown}, 20);
    EXPECT_EQ(s.f.quickstep, 7);
    s.keys({}, 0); // returns as the key comes up
    EXPECT_EQ(s.f.quickstep, 0);
    EXPECT_TRUE(s.f.Timer.enabled());
    EXPECT_EQ(s.f.Label6.text(), form::kHintDefault);
    s.keys({}, 99);
    EXPECT_FALSE(s.sim.timerRunning(TimerId::offtimer));
    s.keys({}, 1); // the first poll, 100 ms after the return, finds the cursor outside and starts the roll-up
    EXPECT_TRUE(s.sim.timerRunning(TimerId::offtimer));
    EXPECT_EQ(s.f.self.height(), 3240.0f);
    s.keys({}, 16);
    EXPECT_EQ(s.f.self.height(), 320.0f);
    EXPECT_EQ(s.sim.foregroundRequests.back(), sim::kSlideshowWindow);
    EXPECT_EQ(s.sim.foreground, sim::kSlideshowWindow);
    EXPECT_EQ(s.sim.alpha, 150);
    EXPECT_EQ(s.f.quickstep, 0);
}

// A clicker draw in the first seconds after start-up: its return rolls the panel up as ever, without
// waiting for the rest of the start-up's hold.
TEST(RemoteEndToEnd, AReturnDuringTheStartUpHoldRollsUpAsEver) {
    Remote s; // started with the cursor away
    ASSERT_TRUE(s.advance(300));
    s.press(kUp);
    s.press(kDown);
    s.press(kUp);
    ASSERT_EQ(s.f.count, 2);
    s.press(kDown);
    ASSERT_EQ(s.f.quickstep, 0);
    ASSERT_LT(s.sim.nowMs(), 1000u);
    s.keys({}, 116);
    EXPECT_EQ(s.f.self.height(), 320.0f);
}

TEST(RemoteEndToEnd, AfterADirectExpandOnlyTheStripCountsAsInside) {
    struct Case {
        CursorPos cursor;
        bool rollsUp;
    };
    const Case cases[] = {{{1100, 10}, false}, {{1100, 21}, false}, {{1100, 22}, true}, {{1100, 150}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursor.y);
        Remote s;
        ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 200)); // rolled up once the start-up's hold is over
        s.press(kUp);
        s.press(kDown);
        s.press(kUp);
        ASSERT_EQ(s.f.self.height(), 3240.0f);
        EXPECT_FLOAT_EQ(s.f.pxHeight, 320 / 15.0f);
        s.sim.cursor = c.cursor;
        s.press(kDown);
        ASSERT_EQ(s.f.quickstep, 0);
        s.keys({}, 100);
        EXPECT_EQ(s.f.self.height() < 3240.0f, c.rollsUp);
    }
}

TEST(RemoteEndToEnd, ADrawDuringARollUpDoesNotStopIt) {
    Remote s;
    s.sim.cursor = {1100, 5}; // over the panel: it stays expanded
    ASSERT_TRUE(s.advance(10));
    s.press(kUp);
    s.press(kDown);
    s.keys({kUp}, 35);
    ASSERT_EQ(s.f.quickstep, 5);
    ASSERT_EQ(s.f.self.height(), 3240.0f);
    s.sim.cursor = kFarAway; // Page Up still held
    for (int ms = 0; ms < 100 && !s.sim.timerRunning(TimerId::offtimer); ++ms)
        ASSERT_TRUE(s.advance(1));
    ASSERT_TRUE(s.sim.timerRunning(TimerId::offtimer)) << "the next poll, within 100 ms, starts the roll-up";
    while (s.f.self.height() > 1440.0f)
        ASSERT_TRUE(s.advance(1));
    ASSERT_EQ(s.f.self.height(), 1440.0f);
    s.keys({}, 0); // the release draws, in the middle of the roll
    ASSERT_EQ(s.f.quickstep, 6);
    EXPECT_EQ(s.f.self.height(), 3240.0f);
    EXPECT_TRUE(s.sim.timerRunning(TimerId::offtimer)) << "the draw does not stop the roll-up";
    s.keys({}, 1);
    EXPECT_EQ(s.f.self.height(), 3040.0f) << "it goes on from the full height";
    s.keys({}, 15);
    EXPECT_EQ(s.f.self.height(), 320.0f);
    EXPECT_FALSE(s.sim.timerRunning(TimerId::offtimer));
    EXPECT_EQ(s.f.Label6.text(), remote::kHintDrawn);
}

} // namespace
} // namespace kx::test
