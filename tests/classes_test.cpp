// Several classes, one teacher: a store for each class, switched from the tray, made with a small dialog.
#include "program/classes.h"
#include "scenario.h"

#include "form/window_look.h"

#include "form/new_class_form.h"
#include "store/classes.h"
#include "tray/tray_events.h"
#include "values/number_text.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>
#include <set>
#include <tuple>

namespace kx::test {
namespace {

const std::string kClasses = std::string(Scenario::kDataDir) + "班级\\";

struct Classroom : Scenario {
    explicit Classroom(bool started = true) {
        if (started) {
            EXPECT_TRUE(start());
        }
    }
    // The tray's 班级 submenu as the teacher sees it: its items' texts, a tick before the current one.
    std::vector<std::string> classMenu() {
        sim.trayChoices.clear();
        EXPECT_TRUE(rightClickTray());
        std::vector<std::string> texts;
        if (sim.trayMenu.empty() || sim.trayMenu.front().text != program::kClassesItem) return texts;
        for (const auto& item : sim.trayMenu.front().submenu)
            texts.push_back((item.checked ? "✓" : "") + item.text);
        return texts;
    }
    bool chooseClass(int which) {
        sim.trayChoices = {TrayPick{program::kClassesItem, which}};
        return rightClickTray();
    }
    int stop() {
        EXPECT_TRUE(rollDigits()); // 继续！ when stopped
        EXPECT_TRUE(advance(10));
        EXPECT_TRUE(clickStop());
        return f.current;
    }
    std::string classFile(const std::string& name, const std::string& file) const {
        return sim.fileContent(kClasses + name + "\\" + file).value_or("<missing>");
    }
};

TEST(Classes, NamesThatCannotBeAClassAreRefusedWithAReason) {
    const std::vector<std::string> existing{"Class3", "三年级2班", "Éclair", "Ａ班"};
    struct Case {
        std::string typed;
        std::optional<std::string_view> refusal;
    };
    const Case cases[] = {
        {"", store::kClassNameEmpty},
        {"  . ", store::kClassNameEmpty},
        {std::string(21, 'a'), store::kClassNameTooLong},
        {"一二三四五六七八九十一二三四五六七八九十", std::nullopt}, // twenty characters
        {"一二三四五六七八九十一二三四五六七八九十一", store::kClassNameTooLong},
        {"a/b", store::kClassNameBadCharacter},
        {"a:b", store::kClassNameBadCharacter},
        {"what?", store::kClassNameBadCharacter},
        {"tab\there", store::kClassNameBadCharacter},
        {"CON", store::kClassNameReserved},
        {"con.txt", store::kClassNameReserved},
        {"Com1", store::kClassNameReserved},
        {"LPT9", store::kClassNameReserved},
        {"COM10", std::nullopt},
        {"CONIN$", store::kClassNameReserved},
        {"conout$", store::kClassNameReserved},
        {"AUX .txt", store::kClassNameReserved}, // spaces before the extension are dropped
        {"prn  ", store::kClassNameReserved},
        {"COM¹", store::kClassNameReserved}, // superscript digits name ports too
        {"Lpt³.log", store::kClassNameReserved},
        {"COM0", store::kClassNameReserved},
        {"COM⁴", std::nullopt},
        {"CONSOLE", std::nullopt},
        {"AUXI.txt", std::nullopt},
        {"a.CON", std::nullopt},
        {"class3", store::kClassNameTaken}, // as Windows compares names
        {"三年级2班", store::kClassNameTaken},
        {"éclair", store::kClassNameTaken}, // without case for every letter, not only A to Z
        {"ａ班", store::kClassNameTaken},
        {"A班", std::nullopt},
        {"한국반", std::nullopt},
        {"😀班", std::nullopt},
        {"A&B", std::nullopt},
        {"  Class 4. ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(store::classNameRefusal(store::trimmedClassName(c.typed), existing), c.refusal);
    }
    EXPECT_EQ(store::trimmedClassName("  Class 4. "), "Class 4");
}

// A store of today, with no class: everything loads and behaves as before, and the panel shows its name.
TEST(Classes, WithNoClassTheDataFoldersOwnStoreIsInUse) {
    Classroom s(false);
    s.putStore({4, 5}, 3, "41", 1);
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.recent[1], 4);
    EXPECT_EQ(s.f.Text1.text(), "41");
    EXPECT_EQ(s.f.Check1.value(), 1);
    EXPECT_EQ(s.f.Label1.text(), "Kestrix");
    EXPECT_EQ(s.classMenu(),
              (std::vector<std::string>{"✓（默认）", "新建班级…", "重命名当前班级…", "删除当前班级…"}));
    const int drawn = s.stop();
    EXPECT_EQ(s.storeFile("3"), numberForm(static_cast<std::int16_t>(drawn)));
}

TEST(Classes, ANewClassHasItsOwnStoreAndShowsItsName) {
    Classroom s;
    const int before = s.stop(); // a draw of the data folder's own store
    ASSERT_TRUE(s.newClass("3班", "45"));
    EXPECT_FALSE(s.f.newClass) << "the dialog closes";
    EXPECT_EQ(s.f.Label1.text(), "3班") << "the strip shows the class";
    EXPECT_EQ(s.f.Text1.text(), "45");
    EXPECT_EQ(s.f.Text2.text(), "") << "this lesson's list starts afresh";
    EXPECT_EQ(s.f.count, 1);
    EXPECT_EQ(s.classFile("3班", "max"), "45\r\n");
    EXPECT_EQ(s.storeFile("class"), "\xEF\xBB\xBF"
                                    "3班\r\n");
    const int drawn = s.stop();
    EXPECT_EQ(s.classFile("3班", "1"), numberForm(static_cast<std::int16_t>(drawn)));
    EXPECT_EQ(s.classFile("3班", "key"), "<missing>") << "the switch is the teacher's";
    EXPECT_EQ(s.storeFile("1"), numberForm(static_cast<std::int16_t>(before))) << "the own store untouched";
    EXPECT_TRUE(s.classFile("3班", "抽取记录.csv").ends_with("," + std::to_string(drawn) + ",45\r\n"));
    EXPECT_EQ(s.classMenu(), (std::vector<std::string>{"✓3班", "（默认）", "新建班级…", "重命名当前班级…",
                                                       "删除当前班级…"}));

    // Restarted: the class is still the one in use.
    Scenario next;
    next.sim.files = s.sim.files;
    next.sim.folders = s.sim.folders;
    next.sim.folderSpellings = s.sim.folderSpellings;
    ASSERT_TRUE(next.start());
    EXPECT_EQ(next.f.Label1.text(), "3班");
    EXPECT_EQ(next.f.recent[1], drawn);
    EXPECT_EQ(next.f.Text1.text(), "45");
}

// A class's store that stops taking writes: the strip marks the class's name until a draw lands again.
TEST(Classes, TheStripMarksAClassWhoseStoreCannotBeWritten) {
    Classroom s;
    ASSERT_TRUE(s.newClass("3班", "45"));
    ASSERT_EQ(s.f.Label1.text(), "3班");
    s.sim.readOnlyFolders.insert(sim::SimPlatform::normalise(kClasses + "3班"));
    s.stop();
    EXPECT_EQ(s.f.Label1.text(), "3班（未保存）");
    s.stop();
    EXPECT_EQ(s.f.Label1.text(), "3班（未保存）");
    s.sim.readOnlyFolders.clear();
    s.stop();
    EXPECT_EQ(s.f.Label1.text(), "3班");
}

TEST(Classes, TheDialogRefusesANameOrLimitAndStaysOpen) {
    Classroom s;
    ASSERT_TRUE(s.newClass("3班", "45"));
    ASSERT_TRUE(s.newClass("3班", "52"));
    EXPECT_EQ(s.messageTexts().back(), store::kClassNameTaken);
    EXPECT_TRUE(s.f.newClass) << "the dialog stays for another name";
    EXPECT_FALSE(s.f.Timer.enabled()) << "the panel stays in view";
    ASSERT_TRUE(s.click(ControlId::frmNewClass_cmdCancel));
    EXPECT_FALSE(s.f.newClass);
    EXPECT_TRUE(s.f.Timer.enabled());
    ASSERT_TRUE(s.newClass("4班", "0"));
    EXPECT_EQ(s.messageTexts().back(), "你输入的 学生人数 不当，请重新输入一个");
    EXPECT_EQ(s.sim.folderExists(kClasses + "4班"), false);
}

// Two classes of 45 and 52 take turns for 200 lessons of a few draws each: within each class no number comes
// again within 30 draws, and one class's draws never touch the other's store.
TEST(Classes, TwoClassesTakingTurnsKeepTheirOwnMemory) {
    Classroom s;
    ASSERT_TRUE(s.newClass("A", "45"));
    ASSERT_TRUE(s.newClass("B", "52"));
    std::map<std::string, std::deque<int>> history;
    std::mt19937 random(20261214);
    for (int lesson = 0; lesson < 200; ++lesson) {
        const std::string name = lesson % 2 ? "B" : "A";
        ASSERT_TRUE(s.chooseClass(lesson % 2));
        ASSERT_EQ(s.f.Label1.text(), name);
        const std::string other = lesson % 2 ? "A" : "B";
        std::map<std::string, std::string> otherStore;
        for (int slot = 1; slot <= 30; ++slot)
            otherStore[std::to_string(slot)] = s.classFile(other, std::to_string(slot));
        for (int draws = 1 + static_cast<int>(random() % 4); draws > 0; --draws) {
            const int n = s.stop();
            auto& h = history[name];
            EXPECT_EQ(std::count(h.begin(), h.end(), n), 0) << name << " drew " << n << " again";
            h.push_back(n);
            if (h.size() > 30) h.pop_front();
            EXPECT_LE(n, name == "A" ? 45 : 52);
        }
        for (const auto& [slot, text] : otherStore)
            ASSERT_EQ(s.classFile(other, slot), text) << other << "'s slot " << slot << " changed";
    }
}

// The power fails at each file operation of a switch made while the class in use has a limit typed and not
// yet kept: the next start finds each store all-old or all-new, whichever class it remembers, and choosing
// the other class shows that class's own limit.
TEST(Classes, APowerCutDuringASwitchLeavesBothStoresWhole) {
    const auto prepare = [](Classroom& s) {
        ASSERT_TRUE(s.newClass("A", "45"));
        s.stop();
        s.stop();
        ASSERT_TRUE(s.newClass("B", "52"));
        s.stop();
        ASSERT_TRUE(s.chooseClass(0)); // A
        s.stop(); // each commit is on disk at once: the switch writes only what changed since
        ASSERT_TRUE(s.typeLimit("44"));
        ASSERT_TRUE(s.setRemoteBox(1));
    };
    Classroom probe;
    prepare(probe);
    const auto opsBefore = probe.sim.fileOps.size();
    ASSERT_TRUE(probe.chooseClass(1));
    const int operations = static_cast<int>(probe.sim.fileOps.size() - opsBefore);
    ASSERT_GE(operations, 2);
    for (int step = 0; step < 2 * operations; ++step) {
        SCOPED_TRACE(step);
        Classroom s;
        prepare(s);
        const auto a = s.f.recent;
        s.sim.powerCutAt = step / 2;
        s.sim.powerCutTears = step % 2 == 1;
        EXPECT_THROW(s.chooseClass(1), sim::PowerCut);
        Scenario next;
        next.sim.files = s.sim.files;
        next.sim.folders = s.sim.folders;
        next.sim.folderSpellings = s.sim.folderSpellings;
        ASSERT_TRUE(next.start());
        ASSERT_TRUE(next.f.Label1.text() == "A" || next.f.Label1.text() == "B") << next.f.Label1.text();
        // Each class as the next start shows it: A's store, or B's; then the other one, chosen from the tray.
        const auto expectStore = [&](Scenario& run) {
            if (run.f.Label1.text() == "A") {
                EXPECT_EQ(run.f.recent, a);
                EXPECT_TRUE(run.f.Text1.text() == "45" || run.f.Text1.text() == "44") << run.f.Text1.text();
            } else {
                EXPECT_EQ(run.f.Text1.text(), "52");
                EXPECT_NE(run.f.recent[1], 0);
                EXPECT_EQ(run.f.recent[2], 0);
            }
        };
        expectStore(next);
        const bool aFirst = next.f.Label1.text() == "A";
        next.sim.trayChoices = {TrayPick{program::kClassesItem, aFirst ? 1 : 0}};
        ASSERT_TRUE(next.rightClickTray());
        ASSERT_EQ(next.f.Label1.text(), aFirst ? "B" : "A");
        expectStore(next);
    }
}

// The classes A (45, its ring 3, 8) and B (52, its ring 7), each a folder made on disk, beside the data
// folder's own store (41); the class in use is `from` (nothing: the own store).
void classesOnDisk(Classroom& s, const std::optional<std::string>& from) {
    s.putStore({4, 5}, 3, "41");
    for (const auto& [name, limit, ring] :
         {std::tuple{"A", "45", std::vector<int>{3, 8}}, std::tuple{"B", "52", std::vector<int>{7}}}) {
        s.sim.makeFolder(kClasses + name);
        for (int slot = 1; slot <= 30; ++slot) {
            const int n = slot <= static_cast<int>(ring.size()) ? ring[slot - 1] : 0;
            s.sim.putFile(kClasses + name + "\\" + std::to_string(slot),
                          numberForm(static_cast<std::int16_t>(n)));
        }
        s.sim.putFile(kClasses + name + "\\count", numberForm(static_cast<std::int16_t>(ring.size() + 1)));
        s.sim.putFile(kClasses + name + "\\max", std::string(limit) + "\r\n");
    }
    if (from) s.putStoreFile("class", *from + "\r\n");
}

// Where a class stands in the submenu (A, B, then the own store).
int menuIndex(const std::optional<std::string>& name) {
    return !name ? -1 : *name == "A" ? 0 : 1;
}

// A switch leaves the panel as a start leaves it for the class now in use, whatever the panel did before and
// whether the folder takes writes: the digits roll from 00, the button offers 停止！, the limit box is closed
// on the class's limit and this lesson's list is empty. The digits then roll within that limit, and a Stop
// commits into that class alone.
TEST(ClassSwitch, ThePanelIsLeftAsAStartLeavesItForTheClass) {
    struct Case {
        std::optional<std::string> from, to;
        bool rolling;  // the digits roll at the switch; otherwise stopped after a draw
        bool writable; // the data folder takes writes
    };
    std::vector<Case> cases;
    const std::pair<std::optional<std::string>, std::optional<std::string>> moves[] = {
        {std::nullopt, "A"}, {"A", "B"}, {"B", std::nullopt}};
    for (const auto& [from, to] : moves)
        for (const bool rolling : {false, true})
            for (const bool writable : {true, false})
                cases.push_back({from, to, rolling, writable});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.value_or("own store") << " to " << c.to.value_or("own store")
                     << (c.rolling ? ", rolling" : ", stopped") << (c.writable ? "" : ", not writable"));
        Classroom s(false);
        classesOnDisk(s, c.from);
        ASSERT_TRUE(s.start());
        ASSERT_TRUE(s.advance(30));
        if (!c.rolling) {
            ASSERT_TRUE(s.clickStop());
            ASSERT_NE(s.f.Text2.text(), "");
            ASSERT_NE(s.f.Label3.text(), "00");
        }
        if (!c.writable) s.sim.readOnlyDrives.insert('C');
        const auto own = s.sim.fileContent(std::string(Scenario::kDataDir) + "1");

        ASSERT_TRUE(s.chooseClass(menuIndex(c.to)));

        const std::string limit = !c.to ? "41" : *c.to == "A" ? "45" : "52";
        // The strip marks a store that cannot be written.
        EXPECT_EQ(s.f.Label1.text(),
                  c.to.value_or("Kestrix") + std::string(c.writable ? "" : form::kUnsavedMark));
        EXPECT_TRUE(s.f.Timer1.enabled()) << "the digits roll";
        EXPECT_EQ(s.f.Command1.text(), "停止！");
        EXPECT_FALSE(s.f.Text1.enabled());
        EXPECT_EQ(s.f.Text1.text(), limit);
        EXPECT_EQ(s.f.Text2.text(), "");
        EXPECT_EQ(s.f.Label3.text(), "00") << "no number of the class before beside the empty list";
        EXPECT_TRUE(s.sim.messages.empty());

        std::set<int> shown;
        for (int tick = 0; tick < 300; ++tick) {
            ASSERT_TRUE(s.advance(3));
            shown.insert(s.f.current);
        }
        EXPECT_EQ(*shown.rbegin(), std::stoi(limit)) << "the digits roll within the class's limit";
        ASSERT_TRUE(s.clickStop());
        const int drawn = s.f.current;
        EXPECT_EQ(s.f.Text2.text(), "\r\n" + pattern00(drawn));
        if (c.writable) {
            const std::string slot = !c.to ? s.storeFile("3") : s.classFile(*c.to, *c.to == "A" ? "3" : "2");
            EXPECT_EQ(slot, numberForm(static_cast<std::int16_t>(drawn)));
        }
        if (c.to) {
            EXPECT_EQ(s.sim.fileContent(std::string(Scenario::kDataDir) + "1"), own);
        }
    }
}

// The digits roll in A and show 20; the teacher switches to B and presses Stop before the next tick. The 20
// was drawn for A: the Stop draws afresh for B (33, scripted) and that number lands in B's store and record
// only. Writable or not, the panel never commits A's number into B.
TEST(ClassSwitch, AStopRightAfterASwitchCommitsANumberDrawnForTheNewClass) {
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "writable" : "not writable");
        Classroom s(false);
        classesOnDisk(s, "A");
        ASSERT_TRUE(s.start());
        s.sim.scriptRandom({(20 - 0.5) / 45});
        ASSERT_TRUE(s.advance(3));
        ASSERT_EQ(s.f.Label3.text(), "20");
        if (!writable) s.sim.readOnlyDrives.insert('C');
        const auto aFiles = s.sim.files;

        ASSERT_TRUE(s.chooseClass(menuIndex("B")));
        s.sim.scriptRandom({(33 - 0.5) / 52});
        ASSERT_TRUE(s.clickStop()); // no time has passed: no tick since the switch

        EXPECT_EQ(s.f.current, 33);
        EXPECT_EQ(s.f.Label3.text(), "33");
        EXPECT_EQ(s.f.Text2.text(), "\r\n33");
        EXPECT_EQ(s.f.recent[2], 33);
        EXPECT_EQ(s.f.count, 3);
        for (const auto& [path, content] : aFiles)
            if (path.find("\\班级\\A\\") != std::string::npos) {
                EXPECT_EQ(s.sim.files.at(path).content, content.content) << path;
            }
        EXPECT_EQ(s.classFile("A", "抽取记录.csv"), "<missing>");
        if (writable) {
            EXPECT_EQ(s.classFile("B", "2"), numberForm(33));
            EXPECT_EQ(s.classFile("B", "count"), numberForm(3));
            const std::string record = s.classFile("B", "抽取记录.csv");
            EXPECT_TRUE(record.ends_with(",33,52\r\n")) << record;
            EXPECT_EQ(record.find(",20,"), std::string::npos) << record;
        }
    }
}

// Choosing the class that is ticked is no switch: the lesson's list, the digits and the stores stay as they
// are, stopped or rolling.
TEST(ClassSwitch, ChoosingTheClassInUseLeavesTheLessonAlone) {
    for (const std::optional<std::string>& in :
         {std::optional<std::string>{}, std::optional<std::string>{"A"}}) {
        for (const bool rolling : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << in.value_or("own store") << (rolling ? ", rolling" : ", stopped"));
            Classroom s(false);
            classesOnDisk(s, in);
            ASSERT_TRUE(s.start());
            ASSERT_TRUE(s.advance(30));
            ASSERT_TRUE(s.clickStop());
            ASSERT_TRUE(s.clickStop());
            ASSERT_TRUE(s.advance(30));
            ASSERT_TRUE(s.clickStop());
            if (rolling) {
                ASSERT_TRUE(s.clickStop());
                ASSERT_TRUE(s.advance(30));
            }
            const auto list = s.f.Text2.text();
            const auto shown = s.f.Label3.text();
            const auto writes = s.sim.writeLog.size();

            ASSERT_TRUE(s.chooseClass(menuIndex(in)));

            EXPECT_EQ(s.f.Text2.text(), list);
            EXPECT_EQ(s.f.Label3.text(), shown);
            EXPECT_EQ(s.f.Timer1.enabled(), rolling);
            EXPECT_EQ(s.f.Command1.text(), rolling ? "停止！" : "继续！");
            EXPECT_EQ(s.sim.writeLog.size(), writes) << "nothing written";
            if (rolling) {
                ASSERT_TRUE(s.clickStop());
                EXPECT_EQ(s.f.Text2.text(), list + "\r\n" + shown) << "the number on display is committed";
            }
        }
    }
}

TEST(Classes, AClassFileThatIsDamagedOrNamesNoClassMeansTheOwnStore) {
    for (const std::string text : {"gone\r\n", "A\r\nB\r\n", "", "\r\n"}) {
        SCOPED_TRACE(text);
        Classroom s(false);
        s.putStore({9}, 2, "41");
        s.sim.makeFolder(kClasses + "A");
        s.sim.putFile(kClasses + "A\\max", "45\r\n");
        s.putStoreFile("class", text);
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.f.Label1.text(), "Kestrix");
        EXPECT_EQ(s.f.recent[1], 9);
        EXPECT_EQ(s.f.Text1.text(), "41");
    }
    Classroom s(false);
    s.sim.makeFolder(kClasses + "Class A");
    s.sim.putFile(kClasses + "Class A\\max", "45\r\n");
    s.putStoreFile("class", "class a\r\n"); // as Windows compares names
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.Label1.text(), "Class A");
    EXPECT_EQ(s.f.Text1.text(), "45");
}

TEST(Classes, TheSubmenuListsTheClassesInNaturalOrder) {
    struct Case {
        std::vector<std::string> folders;
        std::vector<std::string> menu;
    };
    const Case cases[] = {
        {{}, {"✓（默认）", "新建班级…", "重命名当前班级…", "删除当前班级…"}},
        {{"A"}, {"A", "✓（默认）", "新建班级…", "重命名当前班级…", "删除当前班级…"}},
        {{"五班", "B", "三班", "A", "C", "10", "9"},
         {"三班", "五班", "9", "10", "A", "B", "C", "✓（默认）", "新建班级…", "重命名当前班级…",
          "删除当前班级…"}},
    };
    for (const auto& c : cases) {
        Classroom s(false);
        for (const auto& name : c.folders)
            s.sim.makeFolder(kClasses + name);
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.classMenu(), c.menu);
    }
}

} // namespace
} // namespace kx::test
