// The classes a teacher manages after a week: the list in natural order whatever order the disk keeps,
// a pick in a menu left open while the folders changed, a class renamed, a class sent to the Recycle Bin,
// and the power cut at every file operation of both.
#include "scenario.h"

#include "form/new_class_form.h"
#include "form/window_look.h"
#include "program/classes.h"
#include "program/manage_classes.h"
#include "store/classes.h"
#include "tray/tray_events.h"
#include "values/number_text.h"

#include <gtest/gtest.h>

#include <map>

namespace kx::test {
namespace {

using Names = std::vector<std::string>;
const std::string kClasses = std::string(Scenario::kDataDir) + "班级\\";
const std::string kMark = "\xEF\xBB\xBF"; // the `class` file is UTF-8 with its mark

// The files of a folder and of everything in it, by their paths inside it.
using Tree = std::map<std::string, std::string>;

struct Teacher : Scenario {
    explicit Teacher(bool started = true) {
        if (started) {
            EXPECT_TRUE(start());
        }
    }
    // The tray's 班级 submenu as shown: the texts, a tick before the current one, greyed items in brackets.
    Names classMenu() {
        sim.trayChoices.clear();
        EXPECT_TRUE(rightClickTray());
        Names texts;
        if (sim.trayMenu.empty() || sim.trayMenu.front().text != program::kClassesItem) return texts;
        for (const auto& item : sim.trayMenu.front().submenu)
            texts.push_back((item.checked ? "✓" : "") + (item.enabled ? item.text : "[" + item.text + "]"));
        return texts;
    }
    bool pick(TrayPick choice) {
        sim.trayChoices = {choice};
        return rightClickTray();
    }
    bool chooseClass(int which) { return pick({program::kClassesItem, which}); }
    bool type(ControlId box, const std::string& text) {
        auto e = event(EventKind::TextEdited, box);
        e.text = text;
        return deliver(e);
    }
    // 重命名当前班级…, the new name typed over the old, 确定.
    bool rename(const std::string& name) {
        return pick(program::kRenameClassItem) && f.newClass && type(ControlId::frmNewClass_txtName, name) &&
               click(ControlId::frmNewClass_cmdOK);
    }
    // 删除当前班级…, and the answer to the question.
    bool deleteClass(MessageAnswer answer) {
        sim.scriptAnswer(answer);
        return pick(program::kDeleteClassItem);
    }
    // 停止！ after the digits rolled a while (继续！ first when a number stands still).
    int stop() {
        if (!f.Timer1.enabled()) {
            EXPECT_TRUE(clickStop());
        }
        EXPECT_TRUE(advance(10));
        EXPECT_TRUE(clickStop());
        return f.current;
    }
    Tree tree(const std::string& folder) const {
        const auto root = sim::SimPlatform::normalise(folder) + "\\";
        Tree t;
        for (const auto& [path, file] : sim.files)
            if (path.starts_with(root)) t[path.substr(root.size())] = file.content;
        return t;
    }
    Tree classTree(const std::string& name) const { return tree(kClasses + name); }
    bool classThere(const std::string& name) { return sim.folderExists(kClasses + name); }
    // The next start on the disk as this one left it.
    std::unique_ptr<Teacher> restart() const {
        auto next = std::make_unique<Teacher>(false);
        next->sim.files = sim.files;
        next->sim.folders = sim.folders;
        next->sim.folderSpellings = sim.folderSpellings;
        next->sim.folderBirths = sim.folderBirths;
        EXPECT_TRUE(next->start());
        return next;
    }
};

// --- the simulated disk lists folders as a FAT32 stick does: in the order they were made ---

TEST(SimulatedFiles, FoldersAreListedInTheOrderTheyWereMade) {
    sim::SimPlatform sim;
    Files& files = sim.platform().files;
    sim.makeFolder("C:\\K\\Z班");
    ASSERT_TRUE(files.createFolder("C:\\K\\a"));
    sim.makeFolder("C:\\K\\M\\inside");
    EXPECT_EQ(files.subfolders("C:\\K"), (Names{"Z班", "a", "M"}));
    // Made again after it was removed, a folder comes last; renamed or moved, too.
    ASSERT_TRUE(files.removeEmptyFolder("C:\\K\\a"));
    ASSERT_TRUE(files.createFolder("C:\\K\\A"));
    EXPECT_EQ(files.subfolders("C:\\K"), (Names{"Z班", "M", "A"}));
    ASSERT_TRUE(files.moveFolder("C:\\K\\Z班", "C:\\K\\Y班"));
    EXPECT_EQ(files.subfolders("C:\\K"), (Names{"M", "A", "Y班"}));
}

TEST(SimulatedFiles, AFolderMovesWithAllItHoldsOrNotAtAll) {
    struct Case {
        const char* what;
        std::function<void(sim::SimPlatform&)> arrange;
        const char* to;
        bool moves;
    };
    const Case cases[] = {
        {"a new name", [](sim::SimPlatform&) {}, "C:\\K\\B班", true},
        {"its own name in another case", [](sim::SimPlatform&) {}, "c:\\k\\a班", true},
        {"the name of another folder", [](sim::SimPlatform& s) { s.makeFolder("C:\\K\\B班"); }, "C:\\K\\b班",
         false},
        {"the name of a file", [](sim::SimPlatform& s) { s.putFile("C:\\K\\B班", "x"); }, "C:\\K\\B班",
         false},
        {"a file inside is open",
         [](sim::SimPlatform& s) { s.lockedPaths.insert(sim::SimPlatform::normalise("C:\\K\\A班\\in\\1")); },
         "C:\\K\\B班", false},
        {"a read-only folder", [](sim::SimPlatform& s) { s.readOnlyFolders.insert("C:\\K"); }, "C:\\K\\B班",
         false},
        {"into itself", [](sim::SimPlatform&) {}, "C:\\K\\A班\\in\\B班", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::SimPlatform sim;
        sim.putFile("C:\\K\\A班\\1", " 7 \r\n");
        sim.putFile("C:\\K\\A班\\in\\1", " 8 \r\n");
        sim.makeFolder("C:\\K\\A班\\in\\deeper");
        c.arrange(sim);
        EXPECT_EQ(sim.platform().files.moveFolder("C:\\K\\A班", c.to), c.moves);
        const std::string at = c.moves ? c.to : "C:\\K\\A班";
        EXPECT_EQ(sim.fileContent(at + "\\1"), " 7 \r\n");
        EXPECT_EQ(sim.fileContent(at + "\\in\\1"), " 8 \r\n");
        EXPECT_TRUE(sim.folderExists(at + "\\in\\deeper"));
        if (c.moves) {
            EXPECT_EQ(sim.platform().files.subfolders("C:\\K").back(),
                      sim::SimPlatform::spelt(c.to).substr(5));
            EXPECT_EQ(sim.platform().files.subfolders(at + "\\in"), Names{"deeper"});
        }
    }
}

// --- the list in natural order, in the menu and wherever a class is found by its place ---

TEST(ManageClasses, TheSubmenuListsClassesInNaturalOrderWhateverOrderTheDiskKeeps) {
    Teacher s(false);
    for (const char* name : {"一年级", "十年级", "二年级", "10班", "2班", "六年级", "三年级"})
        s.sim.makeFolder(kClasses + name);
    s.sim.putFile(kClasses + "二年级\\max", "38\r\n");
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.classMenu(), (Names{"一年级", "二年级", "2班", "三年级", "六年级", "十年级", "10班",
                                    "✓（默认）", "新建班级…", "[重命名当前班级…]", "[删除当前班级…]"}));
    // A pick by its place in the menu as shown: the second is 二年级.
    ASSERT_TRUE(s.chooseClass(1));
    EXPECT_EQ(s.f.Label1.text(), "二年级");
    EXPECT_EQ(s.f.Text1.text(), "38");
    EXPECT_EQ(s.storeFile("class"), kMark + "二年级\r\n");
    // With a class in use, it can be renamed or deleted.
    EXPECT_EQ(s.classMenu().back(), "删除当前班级…");
    EXPECT_EQ(s.classMenu()[s.classMenu().size() - 2], "重命名当前班级…");
}

// The menu stays open while a class is made, deleted or renamed on the disk (by another copy of the data
// folder's owner, Explorer, a sync): the pick still names the class that was shown under the hand.
TEST(ManageClasses, APickInAMenuLeftOpenWhileFoldersChangeNeverChoosesTheWrongClass) {
    struct Case {
        const char* what;
        std::function<void(Teacher&)> whileOpen;
        int pick;
        std::string chosen; // "" : nothing chosen, with a message
    };
    const Case cases[] = {
        {"a class made before it", [](Teacher& t) { t.sim.makeFolder(kClasses + "1班"); }, 1, "5班"},
        {"the class before it removed",
         [](Teacher& t) { t.sim.platform().shell.moveToRecycleBin(kClasses + "3班"); }, 1, "5班"},
        {"the class itself removed",
         [](Teacher& t) { t.sim.platform().shell.moveToRecycleBin(kClasses + "5班"); }, 1, ""},
        {"the class itself renamed",
         [](Teacher& t) { t.sim.platform().files.moveFolder(kClasses + "5班", kClasses + "0班"); }, 1, ""},
        {"nothing changed", [](Teacher&) {}, 1, "5班"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Teacher s(false);
        for (const char* name : {"5班", "7班", "3班"}) {
            s.sim.makeFolder(kClasses + name);
            s.sim.putFile(kClasses + name + "\\max", std::string(name).substr(0, 1) + "0\r\n");
        }
        ASSERT_TRUE(s.start());
        s.sim.whileTrayMenuOpen = [&] { c.whileOpen(s); };
        ASSERT_TRUE(s.chooseClass(c.pick)); // 3班, 5班, 7班: the second is 5班
        s.sim.whileTrayMenuOpen = nullptr;
        if (c.chosen.empty()) {
            EXPECT_EQ(s.f.Label1.text(), "Kestrix");
            EXPECT_EQ(s.messageTexts(), Names{std::string(program::kClassGone)});
            EXPECT_EQ(s.storeFile("class"), "<missing>");
        } else {
            EXPECT_EQ(s.f.Label1.text(), c.chosen);
            EXPECT_EQ(s.f.Text1.text(), c.chosen.substr(0, 1) + "0");
            EXPECT_EQ(s.messageTexts(), Names{});
        }
    }
}

// --- rename ---

TEST(ManageClasses, RenameOpensTheNewClassDialogHoldingTheNameAndNoLimit) {
    Teacher s;
    EXPECT_TRUE(s.pick(program::kRenameClassItem));
    EXPECT_FALSE(s.f.newClass) << "greyed while the own store is in use";
    ASSERT_TRUE(s.newClass("三年二班", "45"));
    ASSERT_TRUE(s.pick(program::kRenameClassItem));
    ASSERT_TRUE(s.f.newClass);
    EXPECT_EQ(s.f.newClass->self.text(), program::kRenameClassTitle);
    EXPECT_EQ(s.f.newClass->txtName.text(), "三年二班");
    EXPECT_FALSE(s.f.newClass->txtLimit.visible());
    EXPECT_FALSE(s.f.newClass->lblLimit.visible());
    EXPECT_FALSE(s.f.Timer.enabled()) << "the panel stays in view";
    // 新建班级… while it is open: the dialog to make a class, not the rename.
    ASSERT_TRUE(s.pick(program::kNewClassItem));
    ASSERT_TRUE(s.f.newClass);
    EXPECT_EQ(s.f.newClass->self.text(), "新建班级");
    EXPECT_EQ(s.f.newClass->txtName.text(), "");
    EXPECT_TRUE(s.f.newClass->txtLimit.visible());
    ASSERT_TRUE(s.click(ControlId::frmNewClass_cmdCancel));
    EXPECT_TRUE(s.f.Timer.enabled());
}

TEST(ManageClasses, ARenamedClassKeepsItsStoreUnderTheNewNameAndIsStillInUse) {
    Teacher s;
    ASSERT_TRUE(s.newClass("3班", "45"));
    const int first = s.stop();
    ASSERT_TRUE(s.typeLimit("44")); // typed, not yet left: written by the rename as by a switch
    const Tree before = s.classTree("3班");
    ASSERT_TRUE(s.rename("  三年二班 "));
    EXPECT_FALSE(s.f.newClass);
    EXPECT_FALSE(s.classThere("3班"));
    Tree expected = before;
    expected["MAX"] = "44\r\n";
    EXPECT_EQ(s.classTree("三年二班"), expected);
    EXPECT_EQ(s.storeFile("class"), kMark + "三年二班\r\n");
    EXPECT_EQ(s.f.Label1.text(), "三年二班");
    EXPECT_EQ(s.f.recent[1], first);
    EXPECT_EQ(s.classMenu(), (Names{"✓三年二班", "新建班级…", "重命名当前班级…", "删除当前班级…"}));
    const int second = s.stop();
    EXPECT_EQ(s.classTree("三年二班")["2"], numberForm(static_cast<std::int16_t>(second)));
    EXPECT_TRUE(s.classTree("三年二班")["抽取记录.CSV"].ends_with("," + std::to_string(second) + ",44\r\n"));
    EXPECT_FALSE(s.classThere("3班")) << "the next draw went to the renamed folder";

    const auto next = s.restart();
    EXPECT_EQ(next->f.Label1.text(), "三年二班");
    EXPECT_EQ(next->f.recent[2], second);
    EXPECT_EQ(next->f.Text1.text(), "44");
}

TEST(ManageClasses, ARenameFollowsTheNameRulesAndItsOwnNameInAnotherCaseIsAllowed) {
    struct Case {
        std::string typed;
        std::optional<std::string_view> refusal; // nothing: renamed to the trimmed name
        std::string folder;                      // where the class is afterwards
    };
    const Case cases[] = {
        {"", store::kClassNameEmpty, "Class A"},       {"b班", store::kClassNameTaken, "Class A"},
        {"CON", store::kClassNameReserved, "Class A"}, {"a/b", store::kClassNameBadCharacter, "Class A"},
        {"CLASS a", std::nullopt, "CLASS a"},          {"Class A", std::nullopt, "Class A"},
        {"Class A.", std::nullopt, "Class A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Teacher s;
        ASSERT_TRUE(s.newClass("B班", "30"));
        ASSERT_TRUE(s.newClass("Class A", "45"));
        s.stop();
        const Tree before = s.classTree("Class A");
        const auto messagesBefore = s.sim.messages.size();
        ASSERT_TRUE(s.rename(c.typed));
        if (c.refusal) {
            EXPECT_EQ(s.messageTexts().back(), *c.refusal);
            EXPECT_TRUE(s.f.newClass) << "the dialog stays for another name";
            EXPECT_FALSE(s.f.Timer.enabled());
        } else {
            EXPECT_EQ(s.sim.messages.size(), messagesBefore);
            EXPECT_FALSE(s.f.newClass);
        }
        EXPECT_EQ(s.sim.platform().files.subfolders(kClasses), (Names{"B班", c.folder}));
        EXPECT_EQ(s.classTree(c.folder), before);
        EXPECT_EQ(s.f.Label1.text(), c.folder);
        EXPECT_EQ(s.storeFile("class"), kMark + c.folder + "\r\n");
        EXPECT_EQ(s.classTree("B班")["MAX"], "30\r\n");
    }
}

// A folder that cannot be renamed (a USB stick made read-only, the record open in a spreadsheet) keeps its
// name and its store; the teacher is told, and the dialog stays.
TEST(ManageClasses, AFolderThatCannotBeRenamedKeepsTheClassWhole) {
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "the record open");
        Teacher s;
        ASSERT_TRUE(s.newClass("3班", "45"));
        s.stop();
        const Tree before = s.classTree("3班");
        if (readOnly)
            s.sim.readOnlyFolders.insert(sim::SimPlatform::normalise(kClasses));
        else
            s.sim.lockedPaths.insert(sim::SimPlatform::normalise(kClasses + "3班\\抽取记录.csv"));
        ASSERT_TRUE(s.rename("三年二班"));
        EXPECT_EQ(s.messageTexts().back(), program::kCannotRename);
        EXPECT_TRUE(s.f.newClass);
        EXPECT_FALSE(s.f.Timer.enabled()) << "the poll rests while the dialog is open";
        EXPECT_EQ(s.classTree("3班"), before);
        EXPECT_FALSE(s.classThere("三年二班"));
        // The strip marks a store that cannot be written (the save before the rename found so).
        const std::string shown = "3班" + std::string(readOnly ? form::kUnsavedMark : "");
        EXPECT_EQ(s.f.Label1.text(), shown);
        EXPECT_EQ(s.storeFile("class"), kMark + "3班\r\n");
        ASSERT_TRUE(s.click(ControlId::frmNewClass_cmdCancel));
        const int n = s.stop();
        EXPECT_EQ(s.f.recent[2], n);
        EXPECT_EQ(s.f.Label1.text(), shown);
    }
}

// --- delete ---

TEST(ManageClasses, ADeletedClassGoesToTheRecycleBinAndTheOwnStoreIsInUse) {
    Teacher s(false);
    s.putStore({9, 4}, 3, "41");
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.newClass("三年二班", "45"));
    const int drawn = s.stop();
    ASSERT_TRUE(s.typeLimit("44"));
    Tree expected = s.classTree("三年二班");
    expected["MAX"] = "44\r\n"; // the Recycle Bin keeps the class as it was at the last moment

    ASSERT_TRUE(s.deleteClass(MessageAnswer::No));
    EXPECT_EQ(s.messageTexts().back(), program::deleteQuestion("三年二班"));
    EXPECT_EQ(s.sim.messages.back().buttons, MessageButtons::YesNo);
    EXPECT_TRUE(s.classThere("三年二班")) << "No keeps it";
    EXPECT_EQ(s.f.Label1.text(), "三年二班");

    ASSERT_TRUE(s.deleteClass(MessageAnswer::Yes));
    EXPECT_FALSE(s.classThere("三年二班"));
    ASSERT_EQ(s.sim.recycleBin.size(), 1u);
    EXPECT_EQ(s.sim.recycleBin[0].path, sim::SimPlatform::normalise(kClasses + "三年二班"));
    Tree recycled;
    const auto root = s.sim.recycleBin[0].path + "\\";
    for (const auto& [path, file] : s.sim.recycleBin[0].files)
        recycled[path.substr(root.size())] = file.content;
    EXPECT_EQ(recycled, expected);
    EXPECT_EQ(recycled["1"], numberForm(static_cast<std::int16_t>(drawn)));
    // The own store, loaded as at start.
    EXPECT_EQ(s.f.Label1.text(), "Kestrix");
    EXPECT_EQ(s.f.Text1.text(), "41");
    EXPECT_EQ(s.f.recent[1], 9);
    EXPECT_EQ(s.f.count, 3);
    EXPECT_EQ(s.f.Text2.text(), "");
    EXPECT_EQ(s.storeFile("class"), "<missing>");
    EXPECT_EQ(s.classMenu(), (Names{"✓（默认）", "新建班级…", "[重命名当前班级…]", "[删除当前班级…]"}));
    const int own = s.stop();
    EXPECT_EQ(s.storeFile("3"), numberForm(static_cast<std::int16_t>(own)));
    EXPECT_EQ(s.restart()->f.Label1.text(), "Kestrix");
}

// Where the Recycle Bin refuses (a USB stick has none, a file inside is open, the stick is read-only), the
// class is never deleted outright: it stays whole and in use, and the teacher is told.
TEST(ManageClasses, WhereTheRecycleBinRefusesTheClassStaysWholeAndInUse) {
    const std::pair<const char*, std::function<void(Teacher&)>> cases[] = {
        {"a USB stick", [](Teacher& t) { t.sim.drivesWithRecycleBin.clear(); }},
        {"the record open",
         [](Teacher& t) {
             t.sim.lockedPaths.insert(sim::SimPlatform::normalise(kClasses + "3班\\抽取记录.csv"));
         }},
        {"read-only",
         [](Teacher& t) { t.sim.readOnlyFolders.insert(sim::SimPlatform::normalise(kClasses)); }},
    };
    for (const auto& [what, refuse] : cases) {
        SCOPED_TRACE(what);
        Teacher s;
        ASSERT_TRUE(s.newClass("3班", "45"));
        s.stop();
        const Tree before = s.classTree("3班");
        refuse(s);
        ASSERT_TRUE(s.deleteClass(MessageAnswer::Yes));
        EXPECT_EQ(s.messageTexts().back(), program::cannotRecycle("3班"));
        EXPECT_EQ(s.classTree("3班"), before);
        EXPECT_TRUE(s.sim.recycleBin.empty());
        EXPECT_EQ(s.f.Label1.text(),
                  "3班" + std::string(what == std::string("read-only") ? form::kUnsavedMark : ""));
        EXPECT_EQ(s.f.Text1.text(), "45");
        EXPECT_EQ(s.storeFile("class"), kMark + "3班\r\n");
        EXPECT_TRUE(s.f.Timer.enabled()) << "the poll runs again after the message";
        const int n = s.stop();
        EXPECT_EQ(s.f.recent[2], n);
    }
}

// --- the power cut at every file operation of a rename or a delete ---

struct CutCase {
    const char* what;
    std::function<bool(Teacher&)> act;
};

// The class 3班 with two draws and a typed limit not yet written; a 4班 beside it.
void prepareCut(Teacher& s) {
    ASSERT_TRUE(s.newClass("4班", "30"));
    s.stop();
    ASSERT_TRUE(s.newClass("3班", "45"));
    s.stop();
    s.stop();
    ASSERT_TRUE(s.typeLimit("44"));
}

TEST(ManageClasses, APowerCutAtAnyFileOperationLeavesTheClassWholeUnderOneNameOrInTheRecycleBin) {
    const CutCase cases[] = {
        {"rename", [](Teacher& s) { return s.rename("三年二班"); }},
        {"delete", [](Teacher& s) { return s.deleteClass(MessageAnswer::Yes); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Teacher probe;
        prepareCut(probe);
        const auto opsBefore = probe.sim.fileOps.size();
        ASSERT_TRUE(c.act(probe));
        const int operations = static_cast<int>(probe.sim.fileOps.size() - opsBefore);
        ASSERT_GE(operations, 2);
        for (int step = 0; step < 2 * operations; ++step) {
            SCOPED_TRACE(step);
            Teacher s;
            prepareCut(s);
            const Tree old = s.classTree("3班");
            const Tree other = s.classTree("4班");
            const auto ring = s.f.recent;
            s.sim.powerCutAt = step / 2;
            s.sim.powerCutTears = step % 2 == 1;
            EXPECT_THROW(c.act(s), sim::PowerCut);
            // Wherever the class is, its store is all-old or all-new (the typed limit), with its ring.
            const auto whole = [&](const Tree& t) {
                Tree withLimit = old;
                withLimit["MAX"] = "44\r\n";
                Tree bare = t;
                for (auto it = bare.begin(); it != bare.end();)
                    it = it->first.ends_with(".NEW") ? bare.erase(it) : std::next(it);
                return bare == old || bare == withLimit;
            };
            Tree recycled;
            for (const auto& bin : s.sim.recycleBin)
                for (const auto& [path, file] : bin.files)
                    recycled[path.substr(bin.path.size() + 1)] = file.content;
            const int places = s.classThere("3班") + s.classThere("三年二班") + !s.sim.recycleBin.empty();
            ASSERT_EQ(places, 1);
            EXPECT_TRUE(whole(s.classThere("3班")        ? s.classTree("3班")
                              : s.classThere("三年二班") ? s.classTree("三年二班")
                                                         : recycled));
            EXPECT_EQ(s.classTree("4班"), other);
            // The next start finds the class where it is, or the own store; and the class it shows is whole.
            const auto next = s.restart();
            const std::string shown = next->f.Label1.text();
            ASSERT_TRUE(shown == "Kestrix" || next->classThere(shown)) << shown;
            // Each class there is chosen with its own limit and ring.
            for (const std::string name : {"4班", "3班", "三年二班"}) {
                if (!next->classThere(name)) continue;
                next->classMenu();
                const auto& shownList = next->sim.trayMenu.front().submenu;
                const auto shown = std::find_if(shownList.begin(), shownList.end(),
                                                [&](const TrayMenuItem& item) { return item.text == name; });
                ASSERT_NE(shown, shownList.end());
                ASSERT_TRUE(next->chooseClass(shown->tag));
                EXPECT_EQ(next->f.Label1.text(), name);
                if (name == "4班") {
                    EXPECT_EQ(next->f.Text1.text(), "30");
                } else {
                    EXPECT_EQ(next->f.recent, ring);
                    EXPECT_TRUE(next->f.Text1.text() == "45" || next->f.Text1.text() == "44");
                }
            }
        }
    }
}

} // namespace
} // namespace kx::test
