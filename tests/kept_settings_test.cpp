// The limit and the clicker switch are kept the moment the teacher changes them, not only at the close: a
// kill or a power cut before the close keeps them, and a refused limit brings back the last accepted one.
#include "scenario.h"

#include "draw/upper_limit.h"
#include "values/limit_rule.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

const std::string kDir = Scenario::kDataDir;

// The next start on the files that a run left behind when it was killed (no close ran).
void restartOn(const Scenario& before, Scenario& after) {
    after.sim.files = before.sim.files;
    after.sim.folders = before.sim.folders;
}

// Started and stopped (the limit box can be edited) on a store with limit 60 and the clicker off.
struct Lesson : Scenario {
    Lesson() {
        putStore({}, 1, "60", 0);
        EXPECT_TRUE(start());
        EXPECT_TRUE(advance(10));
        EXPECT_TRUE(clickStop());
        sim.writeLog.clear();
        sim.fileOps.clear();
    }
    void leaveLimitBoxWith(const std::string& text) {
        EXPECT_TRUE(typeLimit(text));
        EXPECT_TRUE(leaveLimitBox());
    }
};

TEST(KeptAtOnce, WhatTheTeacherChangesSurvivesAKill) {
    struct Case {
        const char* what;
        std::function<void(Lesson&)> act;
        std::string max, key;   // the store files afterwards
        std::string limitAfter; // the limit box at the next start
        int switchAfter;        // the check box at the next start
        std::vector<std::string> written;
    };
    const auto limit = [](std::string text) { return [text](Lesson& s) { s.leaveLimitBoxWith(text); }; };
    const std::string dir = "C:\\USERS\\TEACHER\\DARERI\\";
    const Case cases[] = {
        {"a limit accepted", limit("45"), "45\r\n", "0\r\n", "45", 0, {dir + "MAX.NEW"}},
        {"a limit accepted with the warning", limit("20"), "20\r\n", "0\r\n", "20", 0, {dir + "MAX.NEW"}},
        {"a whole number however written", limit("45.0"), "45.0\r\n", "0\r\n", "45.0", 0, {dir + "MAX.NEW"}},
        {"the limit left as it was", limit("60"), "60\r\n", "0\r\n", "60", 0, {}},
        {"a limit below 1 refused", limit("0"), "60\r\n", "0\r\n", "60", 0, {}},
        {"a limit that is no number refused", limit("abc"), "60\r\n", "0\r\n", "60", 0, {}},
        {"the switch ticked",
         [](Lesson& s) { s.setRemoteBox(1); },
         "60\r\n",
         "1\r\n",
         "60",
         1,
         {dir + "KEY.NEW"}},
        {"the switch ticked and cleared",
         [](Lesson& s) {
             s.setRemoteBox(1);
             s.setRemoteBox(0);
         },
         "60\r\n",
         "0\r\n",
         "60",
         0,
         {dir + "KEY.NEW", dir + "KEY.NEW"}},
        {"both",
         [](Lesson& s) {
             s.leaveLimitBoxWith("45");
             s.setRemoteBox(1);
         },
         "45\r\n",
         "1\r\n",
         "45",
         1,
         {dir + "MAX.NEW", dir + "KEY.NEW"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Lesson s;
        c.act(s);
        EXPECT_EQ(s.sim.writeLog, c.written);
        EXPECT_EQ(s.storeFile("max"), c.max);
        EXPECT_EQ(s.storeFile("key"), c.key);
        EXPECT_EQ(s.storeFile("max.new"), "<missing>");
        EXPECT_EQ(s.storeFile("key.new"), "<missing>");

        Scenario next; // the process was killed: no close wrote anything
        restartOn(s, next);
        ASSERT_TRUE(next.start());
        EXPECT_EQ(next.f.Text1.text(), c.limitAfter);
        EXPECT_EQ(next.f.Check1.value(), c.switchAfter);
        EXPECT_EQ(next.sim.timerRunning(TimerId::Timer2), c.switchAfter == 1);
    }
}

// The limit is on disk before the warning below 31 is read: a kill while it is open keeps it.
TEST(KeptAtOnce, TheLimitIsKeptBeforeTheWarningShows) {
    Lesson s;
    std::string onDiskWhileAsked;
    s.sim.scriptAnswer({MessageAnswer::Ok, 0, [&] { onDiskWhileAsked = s.storeFile("max"); }});
    s.leaveLimitBoxWith("20");
    ASSERT_EQ(s.messageTexts(), std::vector<std::string>{std::string(draw::kLimitMayRepeat)});
    EXPECT_EQ(onDiskWhileAsked, "20\r\n");
}

// Start-up sets the switch from the store: that is no change of the teacher's, and nothing is written.
TEST(KeptAtOnce, StartUpWritesNoSetting) {
    Scenario s;
    s.putStore({}, 1, "45", 1);
    ASSERT_TRUE(s.start());
    ASSERT_EQ(s.f.Check1.value(), 1);
    EXPECT_TRUE(s.storeWrites().empty());
}

// A power cut at any moment of the write leaves the old limit or the new one, and no ".new" after the next
// start.
TEST(KeptAtOnce, APowerCutDuringTheWriteLeavesTheOldLimitOrTheNew) {
    const auto act = [](Lesson& s) { s.leaveLimitBoxWith("45"); };
    Lesson whole;
    act(whole);
    const int operations = static_cast<int>(whole.sim.fileOps.size());
    ASSERT_EQ(operations, 2) << "a write beside the file and one replace";
    int sawOld = 0, sawNew = 0;
    for (int step = 0; step < 2 * operations; ++step) {
        Lesson s;
        s.sim.powerCutAt = step / 2;
        s.sim.powerCutTears = step % 2 == 1;
        try {
            act(s);
            ADD_FAILURE() << "the power cut did not happen at operation " << step / 2;
        } catch (const sim::PowerCut&) {
        }
        Scenario next;
        restartOn(s, next);
        ASSERT_TRUE(next.start());
        const std::string limit = next.f.Text1.text();
        EXPECT_TRUE(limit == "60" || limit == "45") << "cut at operation " << step / 2 << ": " << limit;
        sawOld += limit == "60";
        sawNew += limit == "45";
        EXPECT_EQ(next.storeFile("max.new"), "<missing>") << "cut at operation " << step / 2;
        EXPECT_EQ(next.storeFile("max"), limit + "\r\n");
    }
    EXPECT_GT(sawOld, 0);
    EXPECT_EQ(sawNew, 0) << "only the replace, which a cut stops, makes the new limit count";
}

// A write that fails is no lost draw: nothing is said then, and the close tries again and says what it
// could not keep, as for any other store file.
TEST(KeptAtOnce, AFailedWriteIsQuietAndTheCloseTriesAgain) {
    for (const bool writableAgain : {true, false}) {
        Lesson s;
        const std::string folder = sim::SimPlatform::normalise(kDir);
        s.sim.readOnlyFolders.insert(folder); // the stick is write-protected now
        s.leaveLimitBoxWith("45");
        s.setRemoteBox(1);
        EXPECT_TRUE(s.sim.messages.empty()) << writableAgain;
        EXPECT_EQ(s.f.Label6.text(), "拖动空白处可移动窗体\r\n鼠标移开可隐藏界面") << writableAgain;
        EXPECT_EQ(s.storeFile("max"), "60\r\n") << writableAgain;
        if (writableAgain) s.sim.readOnlyFolders.erase(folder);
        EXPECT_FALSE(s.clickClose());
        EXPECT_EQ(s.storeFile("max"), writableAgain ? "45\r\n" : "60\r\n") << writableAgain;
        EXPECT_EQ(s.storeFile("key"), writableAgain ? "1\r\n" : "0\r\n") << writableAgain;
        EXPECT_EQ(s.messageTexts().size(), writableAgain ? 0u : 1u) << writableAgain;
    }
}

} // namespace
} // namespace kx::test
