// The store under classroom accidents: a power cut or crash at any moment, a folder that cannot be
// written, a folder path that does not exist yet, a file where the folder should be.
#include "scenario.h"

#include "form/folder_hint.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

const std::string kDir = Scenario::kDataDir;
const std::string kDefaultHint = "拖动空白处可移动窗体\r\n鼠标移开可隐藏界面";

// The next start on the files that a scenario left behind.
void restartOn(const Scenario& before, Scenario& after) {
    after.sim.files = before.sim.files;
    after.sim.folders = before.sim.folders;
}

// Stops the digits once they have rolled: one commit.
void stopOnce(Scenario& s) {
    EXPECT_TRUE(s.rollDigits()); // 继续！ when stopped
    ASSERT_TRUE(s.advance(30));
    ASSERT_TRUE(s.clickStop());
}

TEST(SaveOnCommit, EachStopIsOnDiskAtOnce) {
    Scenario s;
    s.putStore({11, 12}, 3);
    ASSERT_TRUE(s.start());
    s.sim.writeLog.clear();
    stopOnce(s);
    const int drawn = s.f.recent[3];
    ASSERT_GE(drawn, 1);
    EXPECT_EQ(s.storeFile("3"), numberForm(static_cast<std::int16_t>(drawn)));
    EXPECT_EQ(s.storeFile("count"), " 4 \r\n");
    // The slot and count of the store first, then the record of the draw.
    EXPECT_EQ(s.sim.writeLog, (std::vector<std::string>{"C:\\USERS\\TEACHER\\DARERI\\3.NEW",
                                                        "C:\\USERS\\TEACHER\\DARERI\\COUNT.NEW",
                                                        "C:\\USERS\\TEACHER\\DARERI\\抽取记录.CSV"}));

    // The power fails before the program is closed: the next start still has the number.
    Scenario next;
    restartOn(s, next);
    ASSERT_TRUE(next.start());
    EXPECT_EQ(next.f.recent[3], drawn);
    EXPECT_EQ(next.f.count, 4);
}

TEST(SaveOnCommit, TheSlotAfterAFullRingWrapsToOne) {
    Scenario s;
    s.putStore(Scenario::ringWithout(31), 31);
    ASSERT_TRUE(s.start());
    stopOnce(s);
    EXPECT_EQ(s.f.count, 2);
    EXPECT_EQ(s.storeFile("1"), numberForm(s.f.recent[1]));
    EXPECT_EQ(s.storeFile("count"), " 2 \r\n");
}

// What a store on disk holds, as the next start loads it.
struct Loaded {
    std::array<std::int16_t, kRingSlots + 1> recent;
    std::int16_t count;
    std::string limit;
    bool operator==(const Loaded&) const = default;
};

Loaded loadAfter(const Scenario& s) {
    Scenario next;
    restartOn(s, next);
    EXPECT_TRUE(next.start());
    for (const auto& [path, file] : next.sim.files)
        EXPECT_FALSE(path.ends_with(".NEW")) << "the start clears away every unfinished save: " << path;
    return {next.f.recent, next.f.count, next.f.Text1.text()};
}

// The power fails just before and during every file operation of a save in turn (a write it cuts is left
// half written): whatever the moment, the next start finds the store all-old or all-new.
template <typename Save> void cutEveryOperation(const std::function<void(Scenario&)>& prepare, Save save) {
    Scenario whole;
    prepare(whole);
    const Loaded oldStore = loadAfter(whole);
    const auto opsBefore = whole.sim.fileOps.size();
    save(whole);
    const Loaded newStore = loadAfter(whole);
    ASSERT_NE(oldStore, newStore) << "the save changes the store";
    const int operations = static_cast<int>(whole.sim.fileOps.size() - opsBefore);
    ASSERT_GT(operations, 2);

    int sawOld = 0, sawNew = 0;
    for (int step = 0; step < 2 * operations; ++step) {
        const int cut = step / 2;
        Scenario s;
        prepare(s);
        s.sim.powerCutAt = cut;
        s.sim.powerCutTears = step % 2 == 1;
        try {
            save(s);
            ADD_FAILURE() << "the power cut did not happen at operation " << cut;
        } catch (const sim::PowerCut&) {
        }
        const Loaded after = loadAfter(s);
        EXPECT_TRUE(after == oldStore || after == newStore)
            << "mixed store after a cut at operation " << cut << (s.sim.powerCutTears ? " (torn)" : "");
        sawOld += after == oldStore;
        sawNew += after == newStore;
    }
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0) << "a cut during the replaces is finished by the next start";
}

TEST(PowerCut, DuringTheWriteOfACommitTheStoreIsAllOldOrAllNew) {
    cutEveryOperation(
        [](Scenario& s) {
            s.putStore({4, 5, 6}, 4);
            ASSERT_TRUE(s.start());
            s.sim.scriptRandom({0.5});
            EXPECT_TRUE(s.rollDigits()); // 继续！ when stopped
        },
        [](Scenario& s) { s.sim.deliver(Scenario::event(EventKind::Click, ControlId::Command1)); });
}

TEST(PowerCut, DuringTheSaveAtShutDownTheStoreIsAllOldOrAllNew) {
    cutEveryOperation(
        [](Scenario& s) {
            s.putStore({4, 5, 6}, 4, "50");
            ASSERT_TRUE(s.start());
            // Slots 4 to 30 drawn and a new limit while the folder could not be written; now it can.
            s.sim.readOnlyFolders.insert(sim::SimPlatform::normalise(Scenario::kDataDir));
            for (int slot = 4; slot <= 30; ++slot)
                ASSERT_TRUE(s.drawAtOnce(slot + 10, 50));
            ASSERT_EQ(s.f.count, 31);
            ASSERT_TRUE(s.typeLimit("45"));
            ASSERT_TRUE(s.leaveLimitBox());
            s.sim.readOnlyFolders.clear();
        },
        [](Scenario& s) {
            s.closeFromOutside(); // the process ends, unless the power fails first
        });
}

TEST(InterruptedSave, TheNextStartFinishesAWholeSetAndDropsAnyOther) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> pending; // ".new" files left behind
        int slot3;                                                // what the start then loads
        int count;
    };
    const Case cases[] = {
        {"whole set", {{"3", " 9 \r\n"}, {"count", " 4 \r\n"}}, 9, 4},
        {"cut before count.new", {{"3", " 9 \r\n"}}, 0, 3},
        {"count.new alone", {{"count", " 4 \r\n"}}, 0, 4},
        {"count.new torn", {{"3", " 9 \r\n"}, {"count", " 4"}}, 0, 3},
        {"slot torn", {{"3", " 9"}, {"count", " 4 \r\n"}}, 0, 3},
        {"two lines", {{"3", " 9 \r\n 8 \r\n"}, {"count", " 4 \r\n"}}, 0, 3},
        {"empty", {{"3", ""}, {"count", " 4 \r\n"}}, 0, 3},
    };
    for (const auto& c : cases) {
        Scenario s;
        s.putStore({1, 2}, 3);
        for (const auto& [name, text] : c.pending)
            s.putStoreFile(name + ".new", text);
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.f.recent[3], c.slot3) << c.name;
        EXPECT_EQ(s.f.count, c.count) << c.name;
        for (const auto& [name, text] : c.pending)
            EXPECT_EQ(s.storeFile(name + ".new"), "<missing>") << c.name;
    }
}

// A kill between the write check's write and its delete leaves probe.tmp behind, whole or torn; the next
// start removes it with the interrupted save, so the teacher never sees it once the panel is up.
TEST(InterruptedSave, AWriteCheckLeftBehindIsGoneBeforeThePanelShows) {
    for (const std::string left : {"\r\n", "", "\r"}) {
        Scenario s;
        s.putStore({1, 2}, 3);
        s.putStoreFile("probe.tmp", left);
        ASSERT_TRUE(s.start());
        ASSERT_EQ(s.sim.showCount, 1);
        for (const auto& path : s.sim.filesWhenShown)
            EXPECT_FALSE(path.ends_with("\\PROBE.TMP")) << "still there when the panel showed: " << path;
        EXPECT_EQ(s.storeFile("probe.tmp"), "<missing>");
        EXPECT_EQ(s.f.Label6.text(), "拖动空白处可移动窗体\r\n鼠标移开可隐藏界面")
            << "the folder is writable";
    }
}

// Discarding an incomplete set deletes count.new first: a power cut between the deletes must never leave
// count.new alone, which the next start would take for a whole set.
TEST(InterruptedSave, ACutWhileAnIncompleteSetIsThrownAwayNeverLeavesItsCountAlone) {
    for (int cut = 0; cut < 4; ++cut) {
        Scenario s;
        s.putStore({11, 12}, 3);
        s.putStoreFile("3.new", " 9"); // torn: the save was cut while writing it
        s.putStoreFile("count.new", " 4 \r\n");
        s.sim.powerCutAt = cut;
        try {
            s.start();
        } catch (const sim::PowerCut&) {
        }
        const Loaded after = loadAfter(s);
        EXPECT_EQ(after.recent[3], 0) << "cut at operation " << cut;
        EXPECT_EQ(after.count, 3) << "cut at operation " << cut;
    }
}

// -------------------------------------------------------------------- a store file that cannot be stored

const std::string kCannotSaveHint = "数据无法保存\r\nC:\\...\\DAreri";

// A set of ".new" files cut during its replaces, beside a folder where slot 5 should be: the start
// finishes what it can, and no ".new" is left to join a later save.
TEST(BlockedStoreFile, TheStartFinishesWhatItCanAndLeavesNoNewFile) {
    Scenario s;
    s.putStore({1, 2, 3, 4, 0, 6, 7}, 8, "45");
    s.removeStoreFile("5");
    s.sim.makeFolder(kDir + "5");
    for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
             {"5", " 50 "}, {"6", " 60 "}, {"max", "99"}, {"count", " 9 "}})
        s.putStoreFile(name + ".new", text + "\r\n");
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.recent[5], 0);
    EXPECT_EQ(s.f.recent[6], 60);
    EXPECT_EQ(s.f.Text1.text(), "99");
    EXPECT_EQ(s.f.count, 9);
    for (const auto& [path, file] : s.sim.files)
        EXPECT_FALSE(path.ends_with(".NEW")) << path;
    EXPECT_TRUE(s.sim.folderExists(kDir + "5")) << "a folder of the teacher's is left alone";
    EXPECT_EQ(s.f.Label6.text(), kDefaultHint);
}

// A folder where a slot should be (as with a file another program holds open): every cut of a commit or of
// the save at shut-down still leaves a store that loads all-old or all-new for what could be written, also
// when an earlier save of that kind left its ".new" files behind.
TEST(PowerCut, WithAReplaceThatAlwaysFailsTheStoreIsStillAllOldOrAllNew) {
    const auto blocked = [](Scenario& s) {
        s.putStore({1, 2, 3, 4, 0, 6, 7}, 8, "45");
        s.removeStoreFile("5");
        s.sim.makeFolder(kDir + "5");
    };
    SCOPED_TRACE("a commit, with an earlier save's leftovers");
    cutEveryOperation(
        [&](Scenario& s) {
            blocked(s);
            s.putStoreFile("5.new", " 50 \r\n");
            s.putStoreFile("count.new", " 30 \r\n");
            ASSERT_TRUE(s.start());
            s.sim.scriptRandom({0.99});
            EXPECT_TRUE(s.rollDigits()); // 继续！ when stopped
        },
        [](Scenario& s) { s.sim.deliver(Scenario::event(EventKind::Click, ControlId::Command1)); });
    SCOPED_TRACE("a commit into the blocked slot");
    cutEveryOperation(
        [&](Scenario& s) {
            blocked(s);
            s.putStore({1, 2, 3, 4, 0, 6, 7}, 5, "45");
            s.removeStoreFile("5");
            ASSERT_TRUE(s.start());
            s.sim.scriptRandom({0.99});
            EXPECT_TRUE(s.rollDigits()); // 继续！ when stopped
        },
        [](Scenario& s) { s.sim.deliver(Scenario::event(EventKind::Click, ControlId::Command1)); });
    SCOPED_TRACE("the save at shut-down");
    cutEveryOperation(
        [&](Scenario& s) {
            blocked(s);
            ASSERT_TRUE(s.start());
            // Slots 8 to 30 and, round the ring, 1 to 5 (the blocked one) drawn and a new limit while the
            // folder could not be written; now it can.
            s.sim.readOnlyFolders.insert(sim::SimPlatform::normalise(Scenario::kDataDir));
            for (int number = 11; number <= 38; ++number)
                ASSERT_TRUE(s.drawAtOnce(number, 45));
            ASSERT_EQ(s.f.count, 6);
            ASSERT_EQ(s.f.recent[5], 38);
            ASSERT_TRUE(s.typeLimit("50"));
            ASSERT_TRUE(s.leaveLimitBox());
            s.sim.readOnlyFolders.clear();
        },
        [](Scenario& s) { s.closeFromOutside(); });
}

// A ".new" that cannot be removed at start (another program holds it open) is removed before the next save
// writes its own set, so that it is never taken for part of that set.
TEST(BlockedStoreFile, ANewFileHeldOpenAtStartIsClearedBeforeTheNextSave) {
    Scenario s;
    s.putStore({11, 12}, 3);
    s.putStoreFile("6.new", " 66 \r\n");
    const std::string held = sim::SimPlatform::normalise(kDir + "6.new");
    s.sim.lockedPaths.insert(held);
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.storeFile("6.new"), " 66 \r\n") << "still held open";
    s.sim.lockedPaths.erase(held);
    s.sim.fileOps.clear();
    stopOnce(s);
    ASSERT_FALSE(s.sim.fileOps.empty());
    EXPECT_EQ(s.sim.fileOps.front(), "delete " + held) << "cleared before the commit writes its set";
    EXPECT_EQ(s.storeFile("6.new"), "<missing>");
    EXPECT_EQ(loadAfter(s).recent[6], 0);
}

// The commit that fails on the blocked slot is said at once; a lesson whose draws all landed closes
// without a word, although slot 5 can never be written.
TEST(BlockedStoreFile, OnlyWhatThisLessonLostIsSaid) {
    for (const int count : {8, 5}) {
        Scenario s;
        s.putStore({1, 2, 3, 4, 0, 6, 7}, count);
        s.removeStoreFile("5");
        s.sim.makeFolder(kDir + "5");
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.f.Label6.text(), kDefaultHint);
        stopOnce(s);
        EXPECT_EQ(s.f.Label6.text(), count == 5 ? kCannotSaveHint : kDefaultHint) << count;
        EXPECT_EQ(s.storeFile("count"), numberForm(static_cast<std::int16_t>(count + 1))) << count;
        EXPECT_FALSE(s.clickClose());
        EXPECT_EQ(s.messageTexts().size(), count == 5 ? 1u : 0u) << count;
        for (const auto& [path, file] : s.sim.files)
            EXPECT_FALSE(path.ends_with(".NEW")) << path;
    }
}

// An empty folder bearing a store file's ".new" name would stop every save of that file: the start
// removes it. One that holds something stays, and the hint line says at once that the store cannot be
// written.
TEST(BlockedStoreFile, AFolderNamedLikeANewFileIsRemovedWhenEmptyElseSaidAtOnce) {
    for (const bool empty : {true, false}) {
        Scenario s;
        s.putStore({11, 12}, 3);
        s.sim.makeFolder(kDir + "7.new");
        s.sim.makeFolder(kDir + "count.new");
        if (!empty) s.putStoreFile("count.new\\notes.txt", "x");
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.sim.folderExists(kDir + "7.new"), false) << empty;
        EXPECT_EQ(s.sim.folderExists(kDir + "count.new"), !empty) << empty;
        EXPECT_EQ(s.f.Label6.text(), empty ? kDefaultHint : kCannotSaveHint) << empty;
        stopOnce(s);
        EXPECT_EQ(s.storeFile("count"), empty ? " 4 \r\n" : " 3 \r\n") << empty;
        EXPECT_FALSE(s.clickClose());
        EXPECT_EQ(s.messageTexts().size(), empty ? 0u : 1u) << empty;
    }
}

// A folder named `place` or `place.new` would stop the panel's place from ever being kept: an empty one goes
// at start. One that holds something is the teacher's and stays; then only the place is not kept, without a
// word, as no draw is lost; the store and its hint are as ever.
TEST(BlockedStoreFile, AFolderNamedLikeThePlaceFileCostsOnlyThePlace) {
    for (const std::string folder : {"place", "place.new"}) {
        for (const bool empty : {true, false}) {
            SCOPED_TRACE(testing::Message() << folder << (empty ? ", empty" : ", holding a file"));
            Scenario s;
            s.putStore({11, 12}, 3);
            s.sim.makeFolder(kDir + folder);
            if (!empty) s.putStoreFile(folder + "\\notes.txt", "x");
            ASSERT_TRUE(s.start());
            EXPECT_EQ(s.sim.folderExists(kDir + folder), !empty);
            EXPECT_EQ(s.f.Label6.text(), kDefaultHint);

            s.pressAt(1000, 8); // the panel dragged by its name, 150 px to the left
            s.dragTo(850, 8);
            s.release();
            ASSERT_NE(s.f.self.left(), 951 * 15) << "the panel moved";
            EXPECT_EQ(s.storeFile("place") != "<missing>", empty)
                << "the place is kept when nothing is in the way";
            EXPECT_EQ(s.f.Label6.text(), kDefaultHint);

            stopOnce(s);
            EXPECT_EQ(s.storeFile("count"), " 4 \r\n");
            EXPECT_EQ(s.f.Label6.text(), kDefaultHint);
            EXPECT_FALSE(s.clickClose());
            EXPECT_TRUE(s.sim.messages.empty());
            if (!empty) {
                EXPECT_EQ(s.storeFile(folder + "\\notes.txt"), "x") << "the teacher's folder is left alone";
            }
            for (const auto& [path, file] : s.sim.files)
                EXPECT_FALSE(path.ends_with(".NEW")) << path;
        }
    }
}

// -------------------------------------------------------------------- a folder that cannot be written

TEST(DataFolder, StartUpFindsOutWhetherTheFolderCanBeWrittenAndLeavesNoTrace) {
    struct Case {
        const char* name;
        std::function<void(sim::SimPlatform&)> arrange;
        std::string hint;
    };
    const Case cases[] = {
        {"writable", [](sim::SimPlatform&) {}, kDefaultHint},
        {"read-only folder",
         [](sim::SimPlatform& sim) {
             sim.makeFolder(kDir, true);
             sim.readOnlyFolders.insert(sim::SimPlatform::normalise(kDir));
         },
         "数据无法保存\r\nC:\\...\\DAreri"},
        {"read-only drive", [](sim::SimPlatform& sim) { sim.readOnlyDrives.insert('C'); },
         "数据无法保存\r\nC:\\...\\DAreri"},
        {"a file has its name", [](sim::SimPlatform& sim) { sim.putFile("C:\\Users\\teacher\\DAreri", "x"); },
         "数据无法保存\r\nC:\\...\\DAreri"},
    };
    for (const auto& c : cases) {
        Scenario s;
        c.arrange(s.sim);
        const auto filesBefore = s.sim.files;
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.f.Label6.text(), c.hint) << c.name;
        EXPECT_EQ(s.sim.files.size(), filesBefore.size()) << c.name << ": the check leaves no file behind";
        if (s.sim.files.count("C:\\USERS\\TEACHER\\DARERI")) {
            EXPECT_FALSE(s.sim.files.at("C:\\USERS\\TEACHER\\DARERI").hidden)
                << "a file by that name is left alone";
        }
    }
}

TEST(DataFolder, ACustomFolderIsCreatedWithEveryMissingLevel) {
    Scenario s;
    s.sim.drives.insert('F');
    s.sim.putFile("E:\\Kestrix\\dareri.txt", "F:\\school\\2026\\7a\r\n");
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.stores.savedir(), "F:\\school\\2026\\7a\\Dareri\\");
    EXPECT_EQ(s.f.Label6.text(), "数据将保存在\r\n自定义位置");
    EXPECT_TRUE(s.sim.folderHidden("F:\\school\\2026\\7a\\Dareri"));
    EXPECT_FALSE(s.sim.folderHidden("F:\\school\\2026\\7a"));
    stopOnce(s);
    EXPECT_EQ(s.sim.fileContent("F:\\school\\2026\\7a\\Dareri\\count"), " 2 \r\n");
}

TEST(DataFolder, ACustomFolderOnAMissingDriveSaysSoAndTheCloseSaysWhatWasLost) {
    Scenario s;
    s.sim.putFile("E:\\Kestrix\\dareri.txt", "Q:\\class");
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.Label6.text(), "数据无法保存\r\nQ:\\class\\Dareri");
    stopOnce(s);
    EXPECT_TRUE(s.sim.messages.empty()) << "a draw is never held up by the store";
    EXPECT_FALSE(s.clickClose());
    EXPECT_EQ(s.messageTexts(), std::vector<std::string>{
                                    "本节课抽取的号码未能保存，数据文件夹无法写入：\r\nQ:\\class\\Dareri"});
}

TEST(DataFolder, AFolderThatFailsDuringTheLessonIsShownAtTheNextDraw) {
    Scenario s;
    ASSERT_TRUE(s.start());
    ASSERT_EQ(s.f.Label6.text(), kDefaultHint);
    s.sim.readOnlyFolders.insert(sim::SimPlatform::normalise(kDir)); // the stick is write-protected now
    stopOnce(s);
    EXPECT_EQ(s.f.Label6.text(), "数据无法保存\r\nC:\\...\\DAreri");
    EXPECT_EQ(s.f.count, 2) << "the draw itself goes on";
}

TEST(DataFolder, TheWarningOutlastsTheClickersHint) {
    Scenario s;
    s.putStore({}, 1, "60", 1); // the clicker is on
    s.sim.readOnlyFolders.insert(sim::SimPlatform::normalise(kDir));
    s.moveMouseTo(10, 600);
    ASSERT_TRUE(s.start());
    const std::string warning = "数据无法保存\r\nC:\\...\\DAreri";
    ASSERT_EQ(s.f.Label6.text(), warning);
    EXPECT_EQ(s.f.Label1.text(), "Kestrix（未保存）") << "rolled up, the strip says so";
    constexpr int kUp = *windowsKeyCode(VirtualKey::PageUp), kDown = *windowsKeyCode(VirtualKey::PageDown);
    for (const int key : {kUp, kDown, kUp, kDown}) { // draw over the slideshow, then go back to it
        s.sim.keysDown = {key};
        ASSERT_TRUE(s.advance(50));
        s.sim.keysDown.clear();
        ASSERT_TRUE(s.advance(50));
        if (key == kUp && s.f.count == 2) {
            EXPECT_EQ(s.f.Label6.text(), "数据无法保存\r\n按[下翻页]键返回并继续")
                << "the clicker's hint keeps the warning";
        }
    }
    EXPECT_EQ(s.f.count, 2);
    EXPECT_EQ(s.f.quickstep, 0);
    EXPECT_EQ(s.f.Label6.text(), warning) << "back from the clicker's draw, the warning is there again";
}

// Saving works again (the stick put back, its write protection off): the next commit that lands takes the
// warning off the hint line, which shows again what start-up put there.
TEST(DataFolder, TheWarningGoesOnceACommitIsSavedAgain) {
    const std::string unreadableDareri = "\xEF\xBB\xBF"
                                         "F:\\\xE7\x8F"; // broken UTF-8 after its mark
    const auto writeProtect = [](sim::SimPlatform& sim) {
        sim.readOnlyFolders.insert(sim::SimPlatform::normalise(kDir));
    };
    const auto unprotect = [](sim::SimPlatform& sim) {
        sim.readOnlyFolders.erase(sim::SimPlatform::normalise(kDir));
    };
    struct Case {
        const char* what;
        std::optional<std::string> dareri; // beside the program
        std::function<void(sim::SimPlatform&)> fail, mend;
        std::string startHint, warning;
    };
    const Case cases[] = {
        {"the default folder write-protected for a while", std::nullopt, writeProtect, unprotect,
         kDefaultHint, "数据无法保存\r\nC:\\...\\DAreri"},
        {"the stick pulled and put back", "F:\\class", [](sim::SimPlatform& sim) { sim.pullDrive('F'); },
         [](sim::SimPlatform& sim) { sim.putBackDrive('F'); }, "数据将保存在\r\n自定义位置",
         "数据无法保存\r\nF:\\class\\Dareri"},
        {"another stick put in its place", "F:\\class", [](sim::SimPlatform& sim) { sim.pullDrive('F'); },
         [](sim::SimPlatform& sim) { sim.drives.insert('F'); }, "数据将保存在\r\n自定义位置",
         "数据无法保存\r\nF:\\class\\Dareri"},
        {"an unreadable dareri.txt", unreadableDareri, writeProtect, unprotect,
         "dareri.txt 无法读取\r\n数据将保存在默认位置", "数据无法保存\r\nC:\\...\\DAreri"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s;
        s.sim.drives.insert('F');
        if (c.dareri) s.sim.putFile("E:\\Kestrix\\dareri.txt", *c.dareri);
        ASSERT_TRUE(s.start());
        ASSERT_EQ(s.f.Label6.text(), c.startHint);
        c.fail(s.sim);
        stopOnce(s);
        ASSERT_EQ(s.f.Label6.text(), c.warning);
        c.mend(s.sim);
        stopOnce(s);
        EXPECT_EQ(s.f.Label6.text(), c.startHint);
        EXPECT_EQ(s.sim.fileContent(s.f.stores.savedir() + "count"), " 3 \r\n");
        stopOnce(s);
        EXPECT_EQ(s.f.Label6.text(), c.startHint);
        EXPECT_FALSE(s.clickClose());
        EXPECT_TRUE(s.sim.messages.empty()) << "the close stores the draw whose commit failed";
        EXPECT_EQ(s.sim.fileContent(s.f.stores.savedir() + "1"), numberForm(s.f.recent[1]));
    }
}

// When saving works again during a clicker draw, the clicker's hint stays over the number on display; the
// return brings the usual hint, not the warning.
TEST(DataFolder, SavingAgainLeavesTheClickersHint) {
    Scenario s;
    s.putStore({}, 1, "60", 1); // the clicker is on
    s.moveMouseTo(10, 600);
    ASSERT_TRUE(s.start());
    s.sim.readOnlyFolders.insert(sim::SimPlatform::normalise(kDir));
    stopOnce(s);
    ASSERT_EQ(s.f.Label6.text(), "数据无法保存\r\nC:\\...\\DAreri");
    s.sim.readOnlyFolders.clear();
    ASSERT_TRUE(s.clickerDraw());
    ASSERT_EQ(s.f.quickstep, 6);
    EXPECT_EQ(s.storeFile("count"), " 3 \r\n");
    EXPECT_EQ(s.f.Label6.text(), "已生成随机数，\r\n按[下翻页]键返回并继续");
    s.sim.keysDown = {*windowsKeyCode(VirtualKey::PageDown)};
    ASSERT_TRUE(s.tick(TimerId::Timer2));
    ASSERT_TRUE(s.tick(TimerId::Timer2));
    ASSERT_EQ(s.f.quickstep, 0);
    EXPECT_EQ(s.f.Label6.text(), kDefaultHint);
}

// The store stops taking writes in the middle of a clicker lesson: the strip and the clicker's hint say so
// at the next draw; once a draw is written again both lose the warning, the number still on display.
TEST(DataFolder, TheStripAndTheClickersHintWarnUntilADrawIsWrittenAgain) {
    Scenario s;
    s.putStore({}, 1, "60", 1); // the clicker is on
    s.moveMouseTo(10, 600);
    ASSERT_TRUE(s.start());
    ASSERT_EQ(s.f.Label1.text(), "Kestrix");
    s.sim.readOnlyFolders.insert(sim::SimPlatform::normalise(kDir)); // the stick's write protection on
    ASSERT_TRUE(s.clickerDraw());
    ASSERT_EQ(s.f.quickstep, 6);
    EXPECT_EQ(s.f.Label6.text(), "数据无法保存\r\n按[下翻页]键返回并继续");
    EXPECT_EQ(s.f.Label1.text(), "Kestrix（未保存）");
    s.sim.readOnlyFolders.clear();
    ASSERT_TRUE(s.clickStop()); // the teacher at the panel: roll again, and stop
    ASSERT_TRUE(s.advance(10));
    ASSERT_TRUE(s.clickStop());
    ASSERT_EQ(s.storeFile("count"), " 3 \r\n");
    EXPECT_EQ(s.f.Label6.text(), "已生成随机数，\r\n按[下翻页]键返回并继续");
    EXPECT_EQ(s.f.Label1.text(), "Kestrix");
}

// The warning wins over the hint of an unreadable dareri.txt: that the draws cannot be kept matters more.
TEST(DataFolder, TheWarningWinsOverTheHintOfAnUnreadableCustomFile) {
    Scenario s;
    s.sim.putFile("E:\\Kestrix\\dareri.txt", std::string("\xFF\xFE\x41", 3)); // UTF-16 of an odd length
    s.sim.readOnlyDrives.insert('C');
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.Label6.text(), "数据无法保存\r\nC:\\...\\DAreri");
}

// A network share is a root of its own, as on Windows: the data folder is made on the share, and a share
// that cannot be reached cannot be saved to.
TEST(DataFolder, ACustomFolderOnANetworkShareIsMadeThere) {
    for (const bool reachable : {true, false}) {
        Scenario s;
        if (reachable) s.sim.makeFolder("\\\\srv\\share");
        s.sim.putFile("E:\\Kestrix\\dareri.txt", "\\\\srv\\share\\7a\r\n");
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.f.stores.savedir(), "\\\\srv\\share\\7a\\Dareri\\");
        EXPECT_EQ(s.sim.folderExists("\\\\srv\\share\\7a\\Dareri"), reachable);
        EXPECT_FALSE(s.sim.folderExists("C:\\srv"));
        EXPECT_EQ(s.f.Label6.text(),
                  reachable ? "数据将保存在\r\n自定义位置" : "数据无法保存\r\n\\\\srv\\share\\...");
    }
}

// Windows drops the trailing spaces and dots of each folder it creates: the folder is named as Windows
// keeps it, so that it can be found again and no stray folder is left.
TEST(DataFolder, AFolderNamedWithTrailingSpacesIsTheOneWindowsMakes) {
    Scenario s;
    s.sim.drives.insert('F');
    s.sim.putFile("E:\\Kestrix\\dareri.txt", "F:\\class \\7a..\r\n");
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.Label6.text(), "数据将保存在\r\n自定义位置");
    std::vector<std::string> onF;
    for (const auto& [path, hidden] : s.sim.folders)
        if (path.starts_with("F:")) onF.push_back(path);
    EXPECT_EQ(onF, (std::vector<std::string>{"F:\\CLASS", "F:\\CLASS\\7A", "F:\\CLASS\\7A\\DARERI"}));
}

TEST(DataFolder, WindowsEndingTheSessionAsksNothing) {
    Scenario s;
    s.sim.readOnlyDrives.insert('C');
    ASSERT_TRUE(s.start());
    s.windowsEnding();
    EXPECT_TRUE(s.sim.messages.empty());
    EXPECT_FALSE(s.sim.trayIconPresent);
}

TEST(DataFolder, PathsAreShortenedInTheMiddleToFitTheHintLine) {
    struct Case {
        std::string path;
        std::string shown;
    };
    const Case cases[] = {
        {"D:\\DAreri", "D:\\DAreri"},
        {"C:\\Users\\teacher\\DAreri", "C:\\...\\DAreri"},
        {"C:\\Users\\t\\DAreri", "C:\\Users\\t\\DAreri"},
        {"C:\\a\\b\\c\\d\\e\\f\\Dareri", "C:\\...\\d\\e\\f\\Dareri"},
        {"E:\\班级资料\\七年级\\Dareri", "E:\\...\\七年级\\Dareri"},
        {"\\\\server\\share\\Dareri", "\\\\server\\share\\..."}, // the share stays whole when it fits
        {"\\\\srv\\share\\7a\\Dareri", "\\\\srv\\share\\..."},
        {"\\\\s\\share\\7a\\Dareri", "\\\\s\\share\\7a\\Dareri"},
        {"\\\\s\\share\\七年级\\Dareri", "\\\\s\\share\\...\\Dareri"},
        {"\\\\fileserver01\\classes\\Dareri", "...01\\classes\\Dareri"},
        {"C:\\averyveryverylongfoldername", "...erylongfoldername"},
        {"C:\\一二三四五六七八九十", "...三四五六七八九十"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(form::shortenPath(c.path, form::kHintPathColumns), c.shown) << c.path;
}

} // namespace
} // namespace kx::test
