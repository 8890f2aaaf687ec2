// Several classes, one teacher: a store for each class, switched from the tray, made with a small dialog.
#include "scenario.h"

#include "form/new_class_form.h"
#include "store/classes.h"
#include "tray/tray_events.h"
#include "values/number_text.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>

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
        if (sim.trayMenu.empty() || sim.trayMenu.front().text != tray::kClassesItem) return texts;
        for (const auto& item : sim.trayMenu.front().submenu)
            texts.push_back((item.checked ? "✓" : "") + item.text);
        return texts;
    }
    bool chooseClass(int which) {
        sim.trayChoices = {TrayPick{TrayMenuChoice::ChooseClass, which}};
        return rightClickTray();
    }
    // 新建班级…, the name and the number of students typed, 确定.
    bool newClass(const std::string& name, const std::string& limit) {
        sim.trayChoices = {TrayMenuChoice::NewClass};
        if (!rightClickTray() || !f.newClass) return false;
        for (const auto& [box, text] : {std::pair{ControlId::frmNewClass_txtName, name},
                                        std::pair{ControlId::frmNewClass_txtLimit, limit}}) {
            auto e = event(EventKind::TextEdited, box);
            e.text = text;
            if (!deliver(e)) return false;
        }
        return click(ControlId::frmNewClass_cmdOK);
    }
    int stop() {
        f.Timer1.setEnabled(true);
        EXPECT_TRUE(advance(10));
        EXPECT_TRUE(clickStop());
        return f.current;
    }
    std::string classFile(const std::string& name, const std::string& file) const {
        return sim.fileContent(kClasses + name + "\\" + file).value_or("<missing>");
    }
};

TEST(Classes, NamesThatCannotBeAClassAreRefusedWithAReason) {
    const std::vector<std::string> existing{"Class3", "三年级2班"};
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
        {"class3", store::kClassNameTaken}, // as Windows compares names
        {"三年级2班", store::kClassNameTaken},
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
    EXPECT_EQ(s.classMenu(), (std::vector<std::string>{"✓（默认）", "新建班级…"}));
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
    EXPECT_EQ(s.storeFile("class"), "3班\r\n");
    const int drawn = s.stop();
    EXPECT_EQ(s.classFile("3班", "1"), numberForm(static_cast<std::int16_t>(drawn)));
    EXPECT_EQ(s.classFile("3班", "key"), "<missing>") << "the switch is the teacher's";
    EXPECT_EQ(s.storeFile("1"), numberForm(static_cast<std::int16_t>(before))) << "the own store untouched";
    EXPECT_TRUE(s.classFile("3班", "抽取记录.csv").ends_with("," + std::to_string(drawn) + ",45\r\n"));
    EXPECT_EQ(s.classMenu(), (std::vector<std::string>{"✓3班", "（默认）", "新建班级…"}));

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
    EXPECT_EQ(s.messageTexts().back(), "你输入的 随机数上限 不当，请重新输入一个");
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

// The power fails at each file operation of a switch: the next start finds each store all-old or all-new, and
// the class it remembers is one of the two.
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
        s.f.Check1.setValue(1);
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
        if (next.f.Label1.text() == "A") {
            EXPECT_EQ(next.f.recent, a);
            EXPECT_TRUE(next.f.Text1.text() == "45" || next.f.Text1.text() == "44") << next.f.Text1.text();
        } else {
            EXPECT_EQ(next.f.Text1.text(), "52");
            EXPECT_NE(next.f.recent[1], 0);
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

TEST(Classes, TheSubmenuListsTheClassesInNameOrder) {
    struct Case {
        std::vector<std::string> folders;
        std::vector<std::string> menu;
    };
    const Case cases[] = {
        {{}, {"✓（默认）", "新建班级…"}},
        {{"A"}, {"A", "✓（默认）", "新建班级…"}},
        {{"五班", "B", "三班", "A", "C"}, {"A", "B", "C", "三班", "五班", "✓（默认）", "新建班级…"}},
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
