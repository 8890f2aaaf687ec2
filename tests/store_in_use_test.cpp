// The store in use as one value: one load brings a store into use, at start-up and at a switch alike, and
// what is remembered of a store (what it still owes the disk) follows its folder.
#include "scenario.h"

#include "program/classes.h"
#include "program/manage_classes.h"
#include "store/classes.h"
#include "values/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace kx::test {
namespace {

const std::string kDir = Scenario::kDataDir;
const std::string kClasses = kDir + "班级\\";
const std::string kMark = "\xEF\xBB\xBF";

std::string folderOf(const std::string& store) {
    return store.empty() ? kDir : kClasses + store + "\\";
}

// A store on the disk: the ring (slot i = ring[i-1]), `count` and `max`; a class's without `key`.
void putStoreIn(Scenario& s, const std::string& store, const std::vector<int>& ring, const std::string& count,
                const std::string& max) {
    s.sim.makeFolder(folderOf(store));
    for (int slot = 1; slot <= 30; ++slot)
        s.sim.putFile(folderOf(store) + std::to_string(slot),
                      numberForm(static_cast<std::int16_t>(
                          slot <= static_cast<int>(ring.size()) ? ring[slot - 1] : 0)));
    s.sim.putFile(folderOf(store) + "count", count);
    s.sim.putFile(folderOf(store) + "max", max);
}

// The store files in a store's own folder as they are now (the data folder's `class` aside: it names the
// store chosen, not the store).
std::map<std::string, std::string> filesOf(const Scenario& s, const std::string& store) {
    const std::string folder = sim::SimPlatform::normalise(folderOf(store)) + "\\";
    std::map<std::string, std::string> files;
    for (const auto& [path, file] : s.sim.files) {
        if (!path.starts_with(folder)) continue;
        const std::string name = path.substr(folder.size());
        if (name.find('\\') == std::string::npos && name != "CLASS") files[name] = file.content;
    }
    return files;
}

// What the panel holds of the store in use once it is loaded.
struct Loaded {
    std::array<std::int16_t, kRingSlots + 1> recent;
    std::int16_t count;
    std::string limit, name, hint;
    int clicker;
};

Loaded loadedOn(const Scenario& s) {
    return {s.f.recent,        s.f.count,         s.f.Text1.text(),
            s.f.Label1.text(), s.f.Label6.text(), s.f.Check1.value()};
}

// A store in any state its disk can be in loads the same whether it is in use at start-up or is switched to:
// its ring, `count` and limit, the name and the hint line, the clicker switch, and its files as the load
// leaves them (a save a cut interrupted finished or thrown away, a write check's leftover gone). The own
// store and a class alike.
TEST(OneLoad, AStoreLoadsTheSameAtStartUpAndAtASwitch) {
    struct Case {
        const char* state;
        std::function<void(Scenario&, const std::string&)> put;
    };
    const Case cases[] = {
        {"whole",
         [](Scenario& s, const std::string& store) {
             putStoreIn(s, store, {7, 3}, " 3 \r\n", "45\r\n");
         }},
        {"count outside the ring",
         [](Scenario& s, const std::string& store) {
             putStoreIn(s, store, {7, 3}, " 40 \r\n", "45\r\n");
         }},
        {"a limit the draw cannot use",
         [](Scenario& s, const std::string& store) {
             putStoreIn(s, store, {7, 3}, " 3 \r\n", "0\r\n");
         }},
        {"a save cut during its replaces",
         [](Scenario& s, const std::string& store) {
             putStoreIn(s, store, {7}, " 2 \r\n", "45\r\n");
             s.sim.putFile(folderOf(store) + "2.new", numberForm(9));
             s.sim.putFile(folderOf(store) + "max.new", "50\r\n");
             s.sim.putFile(folderOf(store) + "count.new", numberForm(3));
         }},
        {"a save cut before its count.new",
         [](Scenario& s, const std::string& store) {
             putStoreIn(s, store, {7}, " 2 \r\n", "45\r\n");
             s.sim.putFile(folderOf(store) + "2.new", numberForm(9));
         }},
        {"a write check cut short",
         [](Scenario& s, const std::string& store) {
             putStoreIn(s, store, {7, 3}, " 3 \r\n", "45\r\n");
             s.sim.putFile(folderOf(store) + "probe.tmp", "\r\n");
         }},
    };
    for (const std::string store : {"", "四年一班"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.state) + (store.empty() ? " own store" : " class"));
            // The other stores there are: the own store (the clicker on) and two classes.
            const auto prepare = [&](Scenario& s, const std::string& chosen) {
                putStoreIn(s, "", {5}, " 2 \r\n", "60\r\n");
                s.putStoreFile("key", "1\r\n");
                putStoreIn(s, "四年一班", {11}, " 2 \r\n", "52\r\n");
                putStoreIn(s, "五年二班", {}, " 1 \r\n", "40\r\n");
                c.put(s, store);
                if (!chosen.empty()) s.putStoreFile("class", kMark + chosen + "\r\n");
            };
            Scenario atStart;
            prepare(atStart, store);
            ASSERT_TRUE(atStart.start());

            Scenario switched;
            prepare(switched, "五年二班");
            ASSERT_TRUE(switched.start());
            ASSERT_EQ(switched.f.Label1.text(), "五年二班");
            const auto classes = store::listClasses(switched.f.os.files, switched.f.stores.savedir());
            const auto at = std::find(classes.begin(), classes.end(), store);
            switched.sim.trayChoices = {
                TrayPick{program::kClassesItem, store.empty() ? -1 : static_cast<int>(at - classes.begin())}};
            ASSERT_TRUE(switched.rightClickTray());

            const Loaded a = loadedOn(atStart), b = loadedOn(switched);
            EXPECT_EQ(a.recent, b.recent);
            EXPECT_EQ(a.count, b.count);
            EXPECT_EQ(a.limit, b.limit);
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.hint, b.hint);
            EXPECT_EQ(a.clicker, b.clicker);
            EXPECT_EQ(filesOf(atStart, store), filesOf(switched, store));
        }
    }
}

// --- what is remembered of a store follows its folder ---

// A teacher's lesson with classes, on the disk a test puts there.
struct Lesson : Scenario {
    Lesson() {
        putStoreIn(*this, "", {5}, " 2 \r\n", "60\r\n");
        putStoreFile("key", "0\r\n");
        putStoreIn(*this, "四年一班", {}, " 1 \r\n", "52\r\n");
        putStoreIn(*this, "五年二班", {}, " 1 \r\n", "45\r\n");
        putStoreFile("class", kMark + "四年一班\r\n");
        EXPECT_TRUE(start());
    }
    std::string file(const std::string& store, const std::string& name) const {
        return sim.fileContent(folderOf(store) + name).value_or("<missing>");
    }
    bool pick(TrayPick choice) {
        sim.trayChoices = {choice};
        return rightClickTray();
    }
    bool choose(const std::string& store) {
        const auto classes = store::listClasses(f.os.files, f.stores.savedir());
        const auto at = std::find(classes.begin(), classes.end(), store);
        return pick({program::kClassesItem, store.empty() ? -1 : static_cast<int>(at - classes.begin())});
    }
    bool type(ControlId box, const std::string& text) {
        auto e = event(EventKind::TextEdited, box);
        e.text = text;
        return deliver(e);
    }
    // 停止！ after the digits rolled a while: the number drawn.
    std::int16_t draw() {
        if (!f.Timer1.enabled()) {
            EXPECT_TRUE(clickStop());
        }
        EXPECT_TRUE(advance(10));
        EXPECT_TRUE(clickStop());
        return f.current;
    }
    // A class's folder write-protected (true) or writable again (false).
    void protect(const std::string& store, bool on) {
        const std::string folder = sim::SimPlatform::normalise(kClasses + store);
        on ? void(sim.readOnlyFolders.insert(folder)) : void(sim.readOnlyFolders.erase(folder));
    }
    // A class's folder deleted in Explorer with all it holds.
    void deleteInExplorer(const std::string& store) {
        const std::string folder = sim::SimPlatform::normalise(kClasses + store);
        std::erase_if(sim.files, [&](const auto& e) { return e.first.starts_with(folder + "\\"); });
        std::erase_if(sim.folders,
                      [&](const auto& e) { return e.first == folder || e.first.starts_with(folder + "\\"); });
    }
};

// While a class's draw is owed to its write-protected folder, the clicker switch written into the data folder
// takes none of the class's files with it: the own store keeps its ring, and the class gets its draw once its
// folder takes writes.
TEST(NotesOfEachStore, ADataFolderWriteTakesNothingOfWhatAClassOwes) {
    Lesson s;
    s.protect("四年一班", true);
    const auto drawn = s.draw();
    ASSERT_TRUE(s.setRemoteBox(1));
    EXPECT_EQ(s.file("", "key"), "1\r\n");
    EXPECT_EQ(s.file("", "1"), numberForm(5));
    EXPECT_EQ(s.file("", "count"), " 2 \r\n");
    s.protect("四年一班", false);
    EXPECT_FALSE(s.clickClose());
    EXPECT_EQ(s.file("四年一班", "1"), numberForm(drawn));
    EXPECT_EQ(s.file("四年一班", "count"), numberForm(2));
}

// A class left owing a draw to its write-protected folder, then deleted in Explorer; another class renamed to
// its name: the close writes the renamed class's store there, nothing of the class that was gone.
TEST(NotesOfEachStore, AClassRenamedToTheNameOfOneGoneTakesNothingItOwed) {
    Lesson s;
    ASSERT_TRUE(s.choose("五年二班"));
    s.protect("五年二班", true);
    s.draw();
    ASSERT_TRUE(s.choose("四年一班"));
    s.deleteInExplorer("五年二班");
    s.protect("五年二班", false);
    ASSERT_TRUE(s.pick({program::kRenameClassItem}));
    ASSERT_TRUE(s.type(ControlId::frmNewClass_txtName, "五年二班"));
    ASSERT_TRUE(s.click(ControlId::frmNewClass_cmdOK));
    ASSERT_EQ(s.f.Label1.text(), "五年二班");
    EXPECT_FALSE(s.clickClose());
    EXPECT_EQ(s.file("五年二班", "1"), numberForm(0));
    EXPECT_EQ(s.file("五年二班", "count"), numberForm(1));
    EXPECT_EQ(s.file("五年二班", "max"), "52\r\n");
}

// The rename dialog of a class left open while another is chosen: the class renamed while it is not in use
// takes what it still owes to its new folder, and the close makes no folder under its old name.
TEST(NotesOfEachStore, AClassRenamedWhileNotInUseTakesWhatItOwes) {
    Lesson s;
    s.protect("四年一班", true);
    const auto drawn = s.draw();
    ASSERT_TRUE(s.pick({program::kRenameClassItem}));
    ASSERT_TRUE(s.choose("五年二班"));
    s.protect("四年一班", false);
    ASSERT_TRUE(s.f.newClass);
    ASSERT_TRUE(s.type(ControlId::frmNewClass_txtName, "四年二班"));
    ASSERT_TRUE(s.click(ControlId::frmNewClass_cmdOK));
    ASSERT_EQ(s.f.Label1.text(), "五年二班");
    EXPECT_FALSE(s.clickClose());
    EXPECT_EQ(s.file("四年二班", "1"), numberForm(drawn));
    EXPECT_EQ(s.file("四年二班", "count"), numberForm(2));
    EXPECT_FALSE(s.sim.folderExists(kClasses + "四年一班"));
}

// The class in use, its draw owed to its write-protected folder, deleted in Explorer and made anew under its
// name: the new class starts empty, and nothing of the old one is written into it.
TEST(NotesOfEachStore, AClassMadeAgainOwesNothingOfTheOneBefore) {
    Lesson s;
    s.protect("四年一班", true);
    s.draw();
    s.deleteInExplorer("四年一班");
    s.protect("四年一班", false);
    ASSERT_TRUE(s.newClass("四年一班", "40"));
    EXPECT_EQ(s.f.recent[1], 0);
    EXPECT_EQ(s.f.count, 1);
    EXPECT_FALSE(s.clickClose());
    EXPECT_EQ(s.file("四年一班", "1"), numberForm(0));
    EXPECT_EQ(s.file("四年一班", "count"), numberForm(1));
}

// The class in use sent to the Recycle Bin while its draw is owed to its write-protected folder: the close,
// the folder's drive writable again, does not make the folder again for what it owed.
TEST(NotesOfEachStore, AClassInTheRecycleBinIsNotMadeAgainByTheClose) {
    Lesson s;
    s.protect("四年一班", true);
    s.draw();
    s.sim.scriptAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(s.pick({program::kDeleteClassItem}));
    ASSERT_EQ(s.sim.recycleBin.size(), 1u);
    s.protect("四年一班", false);
    s.clickClose();
    EXPECT_FALSE(s.sim.folderExists(kClasses + "四年一班"));
}

// --- start-up in a class ---

// A class in use at start-up, and the data folder's own store holding a save a cut interrupted during its
// replaces (a class's commit that landed wrote what the own store still owed, the clicker switch with it):
// that save is finished before the switch is read, as the class's own would be.
TEST(StartInAClass, TheDataFolderCutSaveIsFinishedBeforeTheSwitchIsRead) {
    Scenario s;
    putStoreIn(s, "", {5}, " 2 \r\n", "60\r\n");
    s.putStoreFile("key", "0\r\n");
    s.putStoreFile("2.new", numberForm(8));
    s.putStoreFile("key.new", "1\r\n");
    s.putStoreFile("count.new", numberForm(3));
    putStoreIn(s, "四年一班", {}, " 1 \r\n", "52\r\n");
    s.putStoreFile("class", kMark + "四年一班\r\n");
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.Check1.value(), 1);
    EXPECT_EQ(s.storeFile("key"), "1\r\n");
    EXPECT_EQ(s.storeFile("2"), numberForm(8));
    for (const auto& name : {"2.new", "key.new", "count.new"})
        EXPECT_EQ(s.storeFile(name), "<missing>") << name;
}

// A second copy started while a class is in use leaves both stores to the running copy: neither the data
// folder's save nor the class's that it is in the middle of is finished or thrown away, nor its write check.
TEST(StartInAClass, ASecondCopyLeavesEveryStoreAlone) {
    Scenario s;
    putStoreIn(s, "", {5}, " 2 \r\n", "60\r\n");
    s.putStoreFile("2.new", numberForm(8));
    s.putStoreFile("count.new", numberForm(3));
    putStoreIn(s, "四年一班", {}, " 1 \r\n", "52\r\n");
    s.sim.putFile(folderOf("四年一班") + "1.new", numberForm(9));
    s.sim.putFile(folderOf("四年一班") + "count.new", numberForm(2));
    s.sim.putFile(folderOf("四年一班") + "probe.tmp", "\r\n");
    s.putStoreFile("class", kMark + "四年一班\r\n");
    const auto filesBefore = s.sim.files;
    s.sim.otherInstance = true;
    EXPECT_FALSE(s.start()) << "the second copy ends";
    EXPECT_TRUE(s.sim.fileOps.empty()) << "the running copy owns the stores";
    for (const auto& [path, file] : filesBefore)
        EXPECT_EQ(s.sim.files.at(path).content, file.content) << path;
}

// --- the settings at the close ---

// A `key` missing at start-up is written by the close as the switch stands, whichever store is in use: the
// close writes the settings the store in use does not keep into their own store, as it writes its own.
TEST(SettingsAtTheClose, AMissingClickerSwitchIsWrittenInEveryStore) {
    for (const std::string store : {"", "四年一班"}) {
        SCOPED_TRACE(store.empty() ? "own store" : "class");
        Scenario s;
        putStoreIn(s, "", {5}, " 2 \r\n", "60\r\n");
        putStoreIn(s, "四年一班", {}, " 1 \r\n", "52\r\n");
        if (!store.empty()) s.putStoreFile("class", kMark + store + "\r\n");
        ASSERT_TRUE(s.start());
        EXPECT_FALSE(s.clickClose());
        EXPECT_EQ(s.storeFile("key"), "0\r\n");
        EXPECT_EQ(s.sim.fileContent(folderOf("四年一班") + "key"), std::nullopt);
    }
}

} // namespace
} // namespace kx::test
