// Each store in use, the data folder's own and each class's, as solid as the one store was: its record of
// draws whole whatever the order of switches and draws, what a failed write could not keep written by the
// next save that lands, its settings kept at once, and the hint line speaking of it.
#include "program/classes.h"
#include "program/shutdown.h"
#include "scenario.h"

#include "form/window_look.h"
#include "store/classes.h"
#include "values/number_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>

namespace kx::test {
namespace {

const std::string kDir = Scenario::kDataDir;
const std::string kClasses = kDir + "班级\\";
const std::string kMark = "\xEF\xBB\xBF";
const std::string kHeader = kMark + "日期,时间,号码,上限\r\n";
const std::string kRecord = "抽取记录.csv";

// A teacher's lessons, on the store files a test puts there.
struct Lessons : Scenario {
    Lessons() { sim.setDate(2026, 12, 14); }

    // A class's folder with its store: a ring, `count` and `max`, and no `key`.
    void putClass(const std::string& name, const std::vector<int>& ring, int count, const std::string& max) {
        sim.makeFolder(kClasses + name);
        for (int i = 1; i <= 30; ++i)
            sim.putFile(
                kClasses + name + "\\" + std::to_string(i),
                numberForm(static_cast<std::int16_t>(i <= static_cast<int>(ring.size()) ? ring[i - 1] : 0)));
        sim.putFile(kClasses + name + "\\count", numberForm(static_cast<std::int16_t>(count)));
        sim.putFile(kClasses + name + "\\max", max + "\r\n");
    }
    // The folder of a store: "" for the data folder's own, else the class's.
    static std::string folderOf(const std::string& store) {
        return store.empty() ? kDir : kClasses + store + "\\";
    }
    std::string file(const std::string& store, const std::string& name) const {
        return sim.fileContent(folderOf(store) + name).value_or("<missing>");
    }
    std::string record(const std::string& store) const { return file(store, kRecord); }

    // The own store (limit 60, the clicker off) and 四年一班 (limit 52), started in the class.
    bool startInAClass() {
        putStore({}, 1, "60", 0);
        putClass("四年一班", {}, 1, "52");
        putStoreFile("class", kMark + "四年一班\r\n");
        return start();
    }
    // The own store (a draw of 5, limit 60), 四年一班 (limit 52) and 五年二班 (limit 45), started in the own.
    bool startWithTwoClasses() {
        putStore({5}, 2, "60");
        putClass("四年一班", {}, 1, "52");
        putClass("五年二班", {}, 1, "45");
        return start();
    }
    // The tray's 班级 submenu: the class of that name, or the own store for "".
    bool choose(const std::string& store) {
        const auto classes = store::listClasses(f.os.files, f.stores.savedir());
        const auto at = std::find(classes.begin(), classes.end(), store);
        const int which = store.empty() ? -1 : static_cast<int>(at - classes.begin());
        sim.trayChoices = {TrayPick{program::kClassesItem, which}};
        return rightClickTray();
    }
    // A draw as the teacher makes it at the given time: 继续！ if the digits stand still, a moment of
    // rolling, 停止！. Returns the line the record is to get.
    std::string draw(int hour, int minute, int second) {
        if (!f.Timer1.enabled()) {
            EXPECT_TRUE(clickStop());
        }
        EXPECT_TRUE(advance(30));
        sim.setTimeOfDay(hour, minute, second);
        EXPECT_TRUE(clickStop());
        EXPECT_FALSE(f.Timer1.enabled());
        char line[64];
        std::snprintf(line, sizeof line, "2026-12-14,%02d:%02d:%02d,%d,%s\r\n", hour, minute, second,
                      f.current, f.Text1.text().c_str());
        return line;
    }
    void setLimit(const std::string& text) {
        if (f.Timer1.enabled()) { // the box opens when the digits stand still
            EXPECT_TRUE(clickStop());
        }
        EXPECT_TRUE(typeLimit(text));
        EXPECT_TRUE(leaveLimitBox());
    }
    // The process killed (no close ran), or the power cut: the next start finds the files as they are.
    void restartFrom(const Scenario& before) {
        sim.files = before.sim.files;
        sim.folders = before.sim.folders;
        sim.folderSpellings = before.sim.folderSpellings;
        sim.folderBirths = before.sim.folderBirths;
        EXPECT_TRUE(start());
    }
    // A folder deleted in Explorer with all it holds.
    void deleteFolder(const std::string& path) {
        const std::string folder = sim::SimPlatform::normalise(path);
        std::erase_if(sim.files, [&](const auto& e) { return e.first.starts_with(folder + "\\"); });
        std::erase_if(sim.folders,
                      [&](const auto& e) { return e.first == folder || e.first.starts_with(folder + "\\"); });
    }
};

// --- the record of each store ---

// The record of every store starts with the mark and the header, and a line never glues onto another, in
// whichever order the stores are drawn in and switched to. Each record is compared whole.
TEST(RecordOfEachStore, StartsWithItsHeaderWhateverTheOrderOfDrawsAndSwitches) {
    struct Case {
        const char* order;
        std::string tornClassRecord; // what 四年一班's record holds at start ("" none)
        // the draws, then the stores whose records are checked
        std::function<void(Lessons&, std::map<std::string, std::string>&)> lesson;
    };
    const Case cases[] = {
        {"a draw in the own store, then a new class and a draw there", "",
         [](Lessons& s, auto& lines) {
             lines[""] += s.draw(8, 5, 20);
             ASSERT_TRUE(s.newClass("三年二班", "45"));
             lines["三年二班"] += s.draw(8, 5, 31);
         }},
        {"a draw in a class, then the own store whose record is not there yet", "",
         [](Lessons& s, auto& lines) {
             ASSERT_TRUE(s.choose("四年一班"));
             lines["四年一班"] += s.draw(8, 0, 1);
             ASSERT_TRUE(s.choose(""));
             lines[""] += s.draw(8, 0, 2);
             ASSERT_TRUE(s.choose("四年一班"));
             lines["四年一班"] += s.draw(8, 0, 3);
         }},
        {"a torn line in a class's record, a draw elsewhere, then a draw in the class", "2026-12-13,20:1",
         [](Lessons& s, auto& lines) {
             lines[""] += s.draw(20, 13, 30);
             ASSERT_TRUE(s.choose("四年一班"));
             lines["四年一班"] += "\r\n" + s.draw(20, 13, 38);
         }},
        {"a torn line, a draw in the class first, then away and back", "2026-12-13,20:1",
         [](Lessons& s, auto& lines) {
             ASSERT_TRUE(s.choose("四年一班"));
             lines["四年一班"] += "\r\n" + s.draw(9, 0, 0);
             ASSERT_TRUE(s.choose(""));
             lines[""] += s.draw(9, 0, 1);
             ASSERT_TRUE(s.choose("四年一班"));
             lines["四年一班"] += s.draw(9, 0, 2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        Lessons s;
        s.putStore({5}, 2, "60"); // drawn in before the record was kept: no record yet
        s.putClass("四年一班", {}, 1, "52");
        std::map<std::string, std::string> expected;
        if (!c.tornClassRecord.empty()) {
            s.sim.putFile(kClasses + "四年一班\\" + kRecord, kHeader + c.tornClassRecord);
            expected["四年一班"] = kHeader + c.tornClassRecord;
        }
        ASSERT_TRUE(s.start());
        std::map<std::string, std::string> lines;
        c.lesson(s, lines);
        for (const auto& [store, text] : lines) {
            SCOPED_TRACE(store);
            const std::string before = expected.contains(store) ? expected[store] : kHeader;
            EXPECT_EQ(s.record(store), before + text);
        }
    }
}

// The run's first line cannot go in (the folder refuses it, or a spreadsheet holds the file); a later one
// makes the record: it starts with the mark and the header, and holds the missed line, with its own time,
// before the new one. In the own store and in a class.
TEST(RecordOfEachStore, ALineMissedAtTheFirstAppendGoesInFirstWithItsTime) {
    for (const std::string store : {"", "四年一班"}) {
        for (const bool lockedFile : {true, false}) {
            SCOPED_TRACE(store + (lockedFile ? " record locked" : " folder read-only"));
            Lessons s;
            s.putStore({}, 1, "60");
            s.putClass("四年一班", {}, 1, "52");
            ASSERT_TRUE(s.start());
            if (!store.empty()) {
                ASSERT_TRUE(s.choose(store));
            }
            const std::string path = sim::SimPlatform::normalise(Lessons::folderOf(store) + kRecord);
            const std::string dir = Lessons::folderOf(store);
            if (lockedFile)
                s.sim.lockedPaths.insert(path);
            else
                s.sim.readOnlyFolders.insert(sim::SimPlatform::normalise(dir.substr(0, dir.size() - 1)));
            const std::string missed = s.draw(8, 10, 0);
            EXPECT_EQ(s.record(store), "<missing>");
            EXPECT_EQ(s.f.Label6.text(), lockedFile ? std::string(form::kHintRecordUnwritable)
                                                    : form::cannotSaveHint(Lessons::folderOf(store)));
            s.sim.lockedPaths.clear();
            s.sim.readOnlyFolders.clear();
            const std::string landed = s.draw(8, 12, 30);
            EXPECT_EQ(s.record(store), kHeader + missed + landed);
            EXPECT_EQ(s.f.Label6.text(), form::kHintDefault);
        }
    }
}

// A record held open for longer than a week of lessons: the program keeps the newest lines it could not
// write, no more than its bound, and writes them in order once the record can be written.
TEST(RecordOfEachStore, ARecordHeldOpenForLongKeepsItsNewestLines) {
    Lessons s;
    s.putStore({}, 1, "60");
    ASSERT_TRUE(s.start());
    s.sim.lockedPaths.insert(sim::SimPlatform::normalise(kDir + kRecord));
    std::vector<std::string> lines;
    const int draws = static_cast<int>(store::kMaxUnwrittenLines) + 4;
    for (int i = 0; i < draws; ++i)
        lines.push_back(s.draw(8 + i / 3600, i / 60 % 60, i % 60));
    EXPECT_EQ(s.record(""), "<missing>");
    s.sim.lockedPaths.clear();
    lines.push_back(s.draw(10, 0, 0));
    std::string expected = kHeader;
    for (std::size_t i = lines.size() - store::kMaxUnwrittenLines; i < lines.size(); ++i)
        expected += lines[i];
    EXPECT_EQ(s.record(""), expected);
}

// --- a failed save, then one that lands ---

// With the folder read-only (a write-protected stick) the teacher unticks the clicker, draws, sets the limit
// 50 and draws again; the folder writable again, one more draw; then the power goes. The next start has all
// of it: the switch off, the limit 50, the three draws in the ring and in the record, each with its time and
// limit. In the own store and in a class (whose limit is its own, the switch the data folder's).
TEST(AfterAFailedSave, TheFirstSaveThatLandsWritesAllTheStoreHolds) {
    for (const std::string store : {"", "四年一班"}) {
        SCOPED_TRACE(store.empty() ? "own store" : "class");
        Lessons s;
        s.putStore({}, 1, "60", 1);
        s.putClass("四年一班", {}, 1, "60");
        if (!store.empty()) s.putStoreFile("class", kMark + store + "\r\n");
        ASSERT_TRUE(s.start());
        ASSERT_EQ(s.f.Label1.text(), store.empty() ? "Kestrix" : store);
        s.sim.readOnlyDrives.insert('C');
        ASSERT_TRUE(s.setRemoteBox(0));
        const std::string first = s.draw(8, 20, 0);
        s.setLimit("50");
        const std::string second = s.draw(8, 20, 30);
        EXPECT_TRUE(s.f.Label6.text().starts_with("数据无法保存"));
        EXPECT_EQ(s.file("", "key"), "1\r\n");
        EXPECT_EQ(s.file(store, "max"), "60\r\n");
        EXPECT_EQ(s.file(store, "1"), numberForm(0));
        s.sim.readOnlyDrives.clear();
        const std::string third = s.draw(8, 21, 0);
        EXPECT_EQ(s.f.Label6.text(), form::kHintDefault) << "the hint recovers";
        s.setLimit("52"); // a setting written after the save that landed writes nothing older with it
        const auto ring = s.f.recent;

        Lessons next; // no close ran
        next.restartFrom(s);
        EXPECT_EQ(next.f.Check1.value(), 0);
        EXPECT_EQ(next.file("", "key"), "0\r\n");
        EXPECT_EQ(next.f.Text1.text(), "52");
        EXPECT_EQ(next.file(store, "max"), "52\r\n");
        EXPECT_EQ(next.file(store, "count"), numberForm(4));
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_EQ(next.file(store, std::to_string(slot)), numberForm(ring[slot])) << slot;
        EXPECT_EQ(next.f.recent, ring);
        EXPECT_EQ(next.f.count, 4);
        EXPECT_EQ(next.record(store), kHeader + first + second + third);
        for (const auto& name : {"1", "2", "3", "max", "key", "count"})
            EXPECT_EQ(next.file(store, std::string(name) + ".new"), "<missing>") << name;
    }
}

// A class left while its folder could not be written (its draw, its store at the switch and its record all
// failed), and the folder writable again: the close, made from another class, writes what the class left
// still owes, its ring and its record.
TEST(AfterAFailedSave, TheCloseWritesWhatAClassLeftStillOwes) {
    Lessons s;
    s.putStore({5}, 2, "60");
    s.putClass("四年一班", {}, 1, "52");
    s.putClass("五年二班", {}, 1, "45");
    s.putStoreFile("class", kMark + "四年一班\r\n");
    ASSERT_TRUE(s.start());
    const std::string folder = sim::SimPlatform::normalise(kClasses + "四年一班");
    s.sim.readOnlyFolders.insert(folder);
    const std::string missed = s.draw(9, 0, 0);
    const int number = s.f.current;
    ASSERT_TRUE(s.choose("五年二班"));
    s.sim.readOnlyFolders.erase(folder);
    const std::string other = s.draw(9, 1, 0);
    EXPECT_FALSE(s.clickClose());
    EXPECT_EQ(s.file("四年一班", "1"), numberForm(static_cast<std::int16_t>(number)));
    EXPECT_EQ(s.file("四年一班", "count"), numberForm(2));
    EXPECT_EQ(s.record("四年一班"), kHeader + missed);
    EXPECT_EQ(s.record("五年二班"), kHeader + other);
    EXPECT_TRUE(s.sim.messages.empty());
}

// A limit typed into the box just before a switch that finds the class's drive gone: it stays owed with the
// class, and comes back with it once the drive is back.
TEST(AfterAFailedSave, ALimitTypedBeforeASwitchThatCouldNotSaveComesBackWithTheClass) {
    Lessons s;
    s.putStore({}, 1, "60");
    s.putClass("四年一班", {}, 1, "52");
    s.putStoreFile("class", kMark + "四年一班\r\n");
    ASSERT_TRUE(s.start());
    s.f.Text1.setText("47");
    s.sim.pullDrive(kDir[0]);
    ASSERT_TRUE(s.choose(""));
    s.sim.putBackDrive(kDir[0]);
    ASSERT_TRUE(s.choose("四年一班"));
    EXPECT_EQ(s.f.Text1.text(), "47");
}

// The power fails at each file operation of the draw that lands after the failed one: at the next start the
// store is all-old (as before the read-only lesson) or all-new, never a slot without its `count` or the new
// limit without the draws.
TEST(AfterAFailedSave, APowerCutDuringTheSaveThatLandsLeavesItAllOldOrAllNew) {
    for (const std::string store : {"", "四年一班"}) {
        SCOPED_TRACE(store.empty() ? "own store" : "class");
        const auto prepare = [&](Lessons& s) {
            s.putStore({}, 1, "60", 1);
            s.putClass("四年一班", {}, 1, "60");
            if (!store.empty()) s.putStoreFile("class", kMark + store + "\r\n");
            ASSERT_TRUE(s.start());
            s.sim.readOnlyDrives.insert('C');
            ASSERT_TRUE(s.setRemoteBox(0));
            s.draw(8, 20, 0);
            s.setLimit("50");
            s.draw(8, 20, 30);
            s.sim.readOnlyDrives.clear();
            s.sim.fileOps.clear();
        };
        Lessons probe;
        prepare(probe);
        probe.draw(8, 21, 0);
        const int operations = static_cast<int>(probe.sim.fileOps.size());
        ASSERT_GE(operations, 8) << "four files written beside, four replaces, the record";
        int sawOld = 0, sawNew = 0;
        for (int step = 0; step < 2 * operations; ++step) {
            SCOPED_TRACE(step);
            Lessons s;
            prepare(s);
            s.sim.powerCutAt = step / 2;
            s.sim.powerCutTears = step % 2 == 1;
            EXPECT_THROW(s.draw(8, 21, 0), sim::PowerCut);
            Lessons next;
            next.restartFrom(s);
            const bool isNew = next.f.recent[1] != 0;
            sawOld += !isNew;
            sawNew += isNew;
            EXPECT_EQ(next.f.Text1.text(), isNew ? "50" : "60");
            EXPECT_EQ(next.f.count, isNew ? 4 : 1);
            EXPECT_EQ(next.f.recent[2] != 0 && next.f.recent[3] != 0, isNew);
            // The switch is the data folder's: with the own store it goes with the set, in a class just
            // after.
            if (store.empty()) {
                EXPECT_EQ(next.f.Check1.value(), isNew ? 0 : 1);
            }
        }
        EXPECT_GT(sawOld, 0);
        EXPECT_GT(sawNew, 0);
    }
}

// --- settings kept at once, in a class ---

// In a class: a limit accepted and the clicker toggled are on disk before any close, the limit in the class's
// `max` and the switch in the data folder's `key`; a limit refused then brings back the class's limit, not
// the own store's.
TEST(SettingsInAClass, AreKeptAtOnceEachInItsOwnStore) {
    Lessons s;
    ASSERT_TRUE(s.startInAClass());
    s.setLimit("48");
    ASSERT_TRUE(s.setRemoteBox(1));
    EXPECT_EQ(s.file("四年一班", "max"), "48\r\n");
    EXPECT_EQ(s.file("", "max"), "60\r\n") << "the own store's limit is not the class's";
    EXPECT_EQ(s.file("", "key"), "1\r\n");
    EXPECT_EQ(s.file("四年一班", "key"), "<missing>");
    s.setLimit("abc");
    EXPECT_EQ(s.f.Text1.text(), "48") << "the class's limit comes back";

    Lessons next; // killed
    next.restartFrom(s);
    EXPECT_EQ(next.f.Text1.text(), "48");
    EXPECT_EQ(next.f.Check1.value(), 1);
}

// The switch cannot be written (the stick is write-protected), then it can: a close writes it, in a class and
// in the own store; a refused limit meanwhile brings back the limit the teacher accepted last, though it is
// not on disk yet.
TEST(SettingsInAClass, ASettingThatFailedIsWrittenByTheCloseAndRestoredMeanwhile) {
    for (const std::string store : {"", "四年一班"}) {
        SCOPED_TRACE(store.empty() ? "own store" : "class");
        Lessons s;
        s.putStore({}, 1, "60", 0);
        s.putClass("四年一班", {}, 1, "52");
        if (!store.empty()) s.putStoreFile("class", kMark + store + "\r\n");
        ASSERT_TRUE(s.start());
        s.sim.readOnlyDrives.insert('C');
        ASSERT_TRUE(s.setRemoteBox(1));
        s.setLimit("47");
        EXPECT_EQ(s.file("", "key"), "0\r\n");
        s.setLimit("0");
        EXPECT_EQ(s.f.Text1.text(), "47");
        s.sim.readOnlyDrives.clear();
        EXPECT_FALSE(s.clickClose());
        EXPECT_EQ(s.file("", "key"), "1\r\n");
        EXPECT_EQ(s.file(store, "max"), "47\r\n");
        EXPECT_EQ(s.messageTexts().size(), 1u) << "only the refusal of the limit";
    }
}

// The clicker switch changed in a class while the data folder's `key` cannot be written: quiet then, the
// close tries it again and says so when it still cannot.
TEST(SettingsInAClass, TheCloseSaysSoWhenTheClickerSwitchStillCannotBeWritten) {
    Lessons s;
    ASSERT_TRUE(s.startInAClass());
    s.sim.lockedPaths.insert(sim::SimPlatform::normalise(kDir + "key"));
    ASSERT_TRUE(s.setRemoteBox(1));
    EXPECT_TRUE(s.messageTexts().empty());
    EXPECT_FALSE(s.clickClose());
    ASSERT_EQ(s.messageTexts().size(), 1u);
    EXPECT_EQ(s.messageTexts()[0].find(program::kSaveFailed), 0u) << s.messageTexts()[0];
}

// A limit that could not be written, then the limit on disk typed again once the folder takes writes: the
// disk keeps the one typed last, not the one that failed.
TEST(SettingsInAClass, ALimitTypedBackAfterAFailedWriteIsTheOneKept) {
    for (const std::string store : {"", "四年一班"}) {
        SCOPED_TRACE(store.empty() ? "own store" : "class");
        Lessons s;
        s.putStore({}, 1, "60", 0);
        s.putClass("四年一班", {}, 1, "60");
        if (!store.empty()) s.putStoreFile("class", kMark + store + "\r\n");
        ASSERT_TRUE(s.start());
        s.sim.readOnlyDrives.insert('C');
        s.setLimit("47");
        s.sim.readOnlyDrives.clear();
        s.setLimit("60");
        Lessons next; // killed
        next.restartFrom(s);
        EXPECT_EQ(next.f.Text1.text(), "60");
        EXPECT_EQ(next.file(store, "max"), "60\r\n");
    }
}

// --- switching ---

// A class made anew after its folder was deleted while it was in use: the new store is the one in use (its
// limit in the box, its empty ring), and the close does not write the old one over it.
TEST(SwitchingStores, AClassMadeAgainAfterItsFolderWentIsTheNewStore) {
    Lessons s;
    s.putStore({}, 1, "60");
    s.putClass("四年一班", {3, 9, 12}, 4, "52");
    s.putStoreFile("class", kMark + "四年一班\r\n");
    ASSERT_TRUE(s.start());
    ASSERT_EQ(s.f.Text1.text(), "52");
    s.deleteFolder(kClasses + "四年一班");
    ASSERT_TRUE(s.newClass("四年一班", "40"));
    EXPECT_EQ(s.f.Label1.text(), "四年一班");
    EXPECT_EQ(s.f.Text1.text(), "40");
    EXPECT_EQ(s.f.count, 1);
    EXPECT_EQ(s.f.recent[1], 0);
    const std::string line = s.draw(10, 0, 0);
    EXPECT_FALSE(s.clickClose());
    EXPECT_EQ(s.file("四年一班", "max"), "40\r\n");
    EXPECT_EQ(s.file("四年一班", "count"), numberForm(2));
    EXPECT_EQ(s.file("四年一班", "2"), numberForm(0));
    EXPECT_EQ(s.record("四年一班"), kHeader + line);
}

// A class left while it could not be written (its store or its record), and freed while another class is in
// use: coming back writes what it still owes, and the hint line no longer warns.
TEST(SwitchingStores, ComingBackWritesWhatTheClassStillOwes) {
    const std::string classFolder = sim::SimPlatform::normalise(kClasses + "四年一班");
    const std::string record = sim::SimPlatform::normalise(kClasses + "四年一班\\" + kRecord);
    for (const bool folderReadOnly : {false, true}) {
        SCOPED_TRACE(folderReadOnly ? "the folder read-only" : "the record locked");
        auto& blocked = folderReadOnly ? classFolder : record;
        Lessons s;
        ASSERT_TRUE(s.startWithTwoClasses());
        ASSERT_TRUE(s.choose("四年一班"));
        (folderReadOnly ? s.sim.readOnlyFolders : s.sim.lockedPaths).insert(blocked);
        const std::string missed = s.draw(9, 0, 0);
        const int number = s.f.current;
        ASSERT_TRUE(s.choose("五年二班"));
        (folderReadOnly ? s.sim.readOnlyFolders : s.sim.lockedPaths).erase(blocked);
        ASSERT_TRUE(s.choose("四年一班"));
        EXPECT_EQ(s.record("四年一班"), kHeader + missed);
        EXPECT_EQ(s.file("四年一班", "1"), numberForm(static_cast<std::int16_t>(number)));
        EXPECT_EQ(s.file("四年一班", "count"), numberForm(2));
        EXPECT_EQ(s.f.Label6.text(), form::kHintDefault);
    }
}

// The hint line speaks of the store in use: a store that cannot be written, or whose record cannot, is said
// while it is in use, and no longer once another is chosen; coming back says it again.
TEST(SwitchingStores, TheHintSpeaksOfTheStoreInUse) {
    struct Case {
        const char* what;
        std::function<void(Lessons&, bool)> block; // block (true) or free (false) 四年一班
        std::string warning;
    };
    const std::string classFolder = sim::SimPlatform::normalise(kClasses + "四年一班");
    const Case cases[] = {
        {"the record locked",
         [&](Lessons& s, bool on) {
             const std::string path = sim::SimPlatform::normalise(kClasses + "四年一班\\" + kRecord);
             on ? void(s.sim.lockedPaths.insert(path)) : void(s.sim.lockedPaths.erase(path));
         },
         std::string(form::kHintRecordUnwritable)},
        {"the folder read-only",
         [&](Lessons& s, bool on) {
             on ? void(s.sim.readOnlyFolders.insert(classFolder))
                : void(s.sim.readOnlyFolders.erase(classFolder));
         },
         form::cannotSaveHint(kClasses + "四年一班\\")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Lessons s;
        ASSERT_TRUE(s.startWithTwoClasses());
        ASSERT_TRUE(s.choose("四年一班"));
        c.block(s, true);
        const std::string missed = s.draw(9, 0, 0);
        const int number = s.f.current;
        EXPECT_EQ(s.f.Label6.text(), c.warning);
        ASSERT_TRUE(s.choose("五年二班"));
        EXPECT_EQ(s.f.Label6.text(), form::kHintDefault);
        ASSERT_TRUE(s.choose("四年一班"));
        EXPECT_EQ(s.f.Label6.text(), c.warning) << "still blocked";
        c.block(s, false);
        ASSERT_TRUE(s.choose(""));
        EXPECT_EQ(s.record("四年一班"), kHeader + missed) << "written as the class was left";
        ASSERT_TRUE(s.choose("四年一班"));
        EXPECT_EQ(s.f.Label6.text(), form::kHintDefault);
        // What could not be written went in when the class was left, the folder writable again.
        EXPECT_EQ(s.record("四年一班"), kHeader + missed);
        EXPECT_EQ(s.file("四年一班", "1"), numberForm(static_cast<std::int16_t>(number)));
        EXPECT_EQ(s.f.recent[1], number);
    }
}

} // namespace
} // namespace kx::test
