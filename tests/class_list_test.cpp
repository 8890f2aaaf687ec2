// The class list 名单.txt: how its lines and encodings are read, the name under the committed number, in the
// history and over the slideshow, the list read again when the teacher saves it or switches the class,
// 编辑名单, and nothing changed where there is no list.
#include "scenario.h"

#include "form/layout.h"
#include "form/window_look.h"
#include "names/student_name.h"
#include "store/class_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace kx::test {
namespace {

using Names = std::map<int, std::string>;

const std::string kListFile = "名单.txt";
const std::string kMark = "\xEF\xBB\xBF";

// --- reading ---

TEST(ClassListReading, EachWayOfWritingALine) {
    struct Case {
        const char* written;
        std::string text;
        Names names;
        int firstUnreadableLine = 0;
        int firstRepeatedNumber = 0;
    };
    const Case cases[] = {
        {"Excel's columns, Tab between", "1\t张三\r\n2\t李四\r\n", {{1, "张三"}, {2, "李四"}}},
        {"spaces", "3   王五\r\n4 Anna Maria\r\n", {{3, "王五"}, {4, "Anna Maria"}}},
        {"commas and 、",
         "5,赵六\r\n6，钱七\r\n7、孙八\r\n8, 周九\r\n",
         {{5, "赵六"}, {6, "钱七"}, {7, "孙八"}, {8, "周九"}}},
        {"an input method's space and full-width digits",
         "９\xE3\x80\x80吴十\r\n１２ 郑一\r\n",
         {{9, "吴十"}, {12, "郑一"}}},
        {"blanks around the line", "  10\t冯二  \r\n", {{10, "冯二"}}},
        {"a further column copied along", "1\t张三\t男\r\n", {{1, "张三"}}},
        {"names alone: each line's number, blank lines counted",
         "张三\n李四\n\n王五\n",
         {{1, "张三"}, {2, "李四"}, {4, "王五"}}},
        {"a header before numbers", "学号\t姓名\r\n1\t张三\r\n", {{1, "张三"}}},
        {"a header before names alone", "姓名\r\n张三\r\n李四\r\n", {{1, "张三"}, {2, "李四"}}},
        {"blank lines before a header", "\r\n学号 姓名\r\n张三\r\n", {{1, "张三"}}},
        {"numbers without names", "1\t\r\n2\t李四\r\n3\r\n4,\r\n", {{2, "李四"}}},
        {"a number above any limit the class has", "99 张三\r\n", {{99, "张三"}}},
        {"every line end an editor writes",
         "1 张三\r2 李四\n3 王五\r\n",
         {{1, "张三"}, {2, "李四"}, {3, "王五"}}},
        {"a number glued to its name", "1\t张三\r\n17张三\r\n2\t李四\r\n", {{1, "张三"}, {2, "李四"}}, 2},
        {"no student 0", "0 张三\r\n1 李四\r\n", {{1, "李四"}}, 1},
        {"a number no limit reaches",
         "1 李四\r\n32768 张三\r\n32767 王五\r\n",
         {{1, "李四"}, {32767, "王五"}},
         2},
        {"a control character", "1 李四\r\n2 张\x01三\r\n", {{1, "李四"}}, 2},
        {"the first unreadable line is told", "1 李四\r\n2x\r\n3y\r\n", {{1, "李四"}}, 2},
        {"a number twice: the last line wins",
         "3 张三\r\n3 李四\r\n4 王五\r\n4 赵六\r\n",
         {{3, "李四"}, {4, "赵六"}},
         0,
         3},
        {"the last line leaves the name out", "3 张三\r\n3\r\n", {}, 0, 3},
        {"a name alone on a numbered student's line",
         "1 张三\r\n李四\r\n2 王五\r\n",
         {{1, "张三"}, {2, "王五"}},
         0,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const store::ClassList list = store::parseClassList(c.text);
        EXPECT_EQ(list.names, c.names);
        EXPECT_EQ(list.firstUnreadableLine, c.firstUnreadableLine);
        EXPECT_EQ(list.firstRepeatedNumber, c.firstRepeatedNumber);
        EXPECT_FALSE(list.unreadable);
    }
}

TEST(ClassListReading, AtMostAThousandLines) {
    std::string text;
    for (int number = 1; number <= 1001; ++number)
        text += std::to_string(number) + "\t学生" + std::to_string(number) + "\r\n";
    const store::ClassList list = store::parseClassList(text);
    EXPECT_EQ(list.names.size(), 1000u);
    EXPECT_EQ(list.names.rbegin()->first, 1000);
    EXPECT_EQ(list.firstUnreadableLine, 1001);
}

std::string utf16(std::u16string_view text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

// The list as Notepad saves it in each of its encodings, and files that are no list.
TEST(ClassListReading, EveryEncodingNotepadSavesAndFilesThatCannotBeRead) {
    const std::string text = "学号\t姓名\r\n1\t张三\r\n2\t李四\r\n";
    const std::u16string text16 = u"学号\t姓名\r\n1\t张三\r\n2\t李四\r\n";
    const Names both{{1, "张三"}, {2, "李四"}};
    struct Case {
        const char* saved;
        std::string bytes;
        Names names;
        bool unreadable;
    };
    const Case cases[] = {
        {"ANSI (code page 936)", sim::SimPlatform::toStoreCodePage(text), both, false},
        {"UTF-8", text, both, false},
        {"UTF-8 with its mark", kMark + text, both, false},
        {"UTF-16 LE", utf16(text16, true), both, false},
        {"UTF-16 BE", utf16(text16, false), both, false},
        {"UTF-16 cut in the middle of a unit", utf16(text16, true) + "\x41", {}, true},
        {"broken UTF-8 after its mark", kMark + "1\t\xE5\xBC\r\n", {}, true},
        {"larger than 64 KB", std::string(64 * 1024 + 1, ' '), {}, true},
        {"64 KB of blanks", std::string(64 * 1024, ' '), {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        sim::SimPlatform sim;
        sim.putFile("D:\\班级\\" + kListFile, c.bytes);
        const store::ClassList list = store::readClassList(sim, "D:\\班级\\");
        EXPECT_EQ(list.names, c.names);
        EXPECT_EQ(list.unreadable, c.unreadable);
    }
}

TEST(ClassListReading, NoFileIsNoListAndAHeldFileCannotBeRead) {
    sim::SimPlatform sim;
    sim.makeFolder("D:\\班级");
    EXPECT_EQ(store::readClassList(sim, "D:\\班级\\"), store::ClassList{});
    sim.putFile("D:\\班级\\" + kListFile, "1 张三\r\n");
    sim.lockedPaths.insert(sim::SimPlatform::normalise("D:\\班级\\" + kListFile));
    EXPECT_TRUE(store::readClassList(sim, "D:\\班级\\").unreadable);
}

TEST(ClassListReading, APanelNameIsItsFirstTwelveCharacters) {
    EXPECT_EQ(store::firstCharacters("欧阳春花秋月夏雨冬雪东西南北", 12), "欧阳春花秋月夏雨冬雪东西");
    EXPECT_EQ(store::firstCharacters("欧阳春花秋月夏雨冬雪东西", 12), "欧阳春花秋月夏雨冬雪东西");
    EXPECT_EQ(store::firstCharacters("Alexandrovna Petrova", 12), "Alexandrovna");
    EXPECT_EQ(store::firstCharacters("张三", 12), "张三");
    EXPECT_EQ(store::firstCharacters("😀😀😀", 2), "😀😀");
}

// --- on the panel ---

// The own store of a class of 45, and its list (UTF-8, as Notepad saves it today) when one is given.
struct Listed : Scenario {
    explicit Listed(const std::optional<std::string>& list =
                        "学号\t姓名\r\n1\t张三\r\n2\t李四\r\n3\t欧阳春花秋月夏雨冬雪东西南北\r\n") {
        putStore({}, 1, "45");
        if (list) putStoreFile(kListFile, *list);
        sim.setTimeOfDay(8, 5, 20);
        EXPECT_TRUE(start());
    }
    // The teacher saves the list in Notepad: written anew, through the files.
    void saveList(const std::string& text) {
        EXPECT_TRUE(sim.writeBytesFlushed(std::string(kDataDir) + kListFile, text));
    }
    std::string record() const { return storeFile("抽取记录.csv"); }
};

TEST(NamesOnThePanel, TheCommittedNumbersNameShowsUnderItAndInTheHistory) {
    Listed s;
    EXPECT_TRUE(s.f.studentName.visible());
    EXPECT_EQ(s.f.self.height(), layout::kExpandedHeightWithNames) << "taller by the name's row";
    EXPECT_EQ(s.f.studentName.text(), "") << "nothing committed yet";
    ASSERT_TRUE(s.drawAtOnce(2, 45));
    EXPECT_EQ(s.f.studentName.text(), "李四");
    ASSERT_TRUE(s.drawAtOnce(3, 45));
    EXPECT_EQ(s.f.studentName.text(), "欧阳春花秋月夏雨冬雪东西") << "12 characters on the panel";
    ASSERT_TRUE(s.drawAtOnce(17, 45));
    EXPECT_EQ(s.f.studentName.text(), "") << "17 has no name";
    EXPECT_EQ(s.f.Text2.text(), "\r\n02 李四\r\n03 欧阳春花秋月夏雨冬雪东西\r\n17");
    EXPECT_EQ(s.f.Label3.text(), "17") << "the digits as ever";
}

// While the digits roll nothing stands beside them: no name of the number before, none that changes.
TEST(NamesOnThePanel, NoNameWhileTheDigitsRoll) {
    Listed s;
    ASSERT_TRUE(s.drawAtOnce(1, 45));
    ASSERT_EQ(s.f.studentName.text(), "张三");
    const auto changesBefore = s.f.studentName.textRevision();
    ASSERT_TRUE(s.clickStop()); // 继续！
    ASSERT_TRUE(s.advance(500));
    EXPECT_TRUE(s.f.Timer1.enabled());
    EXPECT_EQ(s.f.studentName.text(), "");
    EXPECT_EQ(s.f.studentName.textRevision(), changesBefore + 1) << "cleared once, then left alone";
}

TEST(NamesOnThePanel, AClickerDrawShowsTheNameWithTheNumberOverTheSlideshow) {
    Listed s;
    ASSERT_TRUE(s.setRemoteBox(1));
    s.moveMouseTo(10, 600); // far from the panel
    ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 1000));
    ASSERT_EQ(s.f.self.height(), layout::kCollapsedHeight);
    s.sim.scriptRandom({1.5 / 45});
    ASSERT_TRUE(s.clickerDraw());
    EXPECT_EQ(s.f.current, 2);
    EXPECT_EQ(s.f.self.height(), layout::kExpandedHeightWithNames) << "the name's row in view too";
    EXPECT_EQ(s.f.studentName.text(), "李四");
    EXPECT_TRUE(s.f.studentName.visible());
}

// The taller panel rolls up to the same strip and down to its own height; the poll judges it by its size.
TEST(NamesOnThePanel, TheTallerPanelRollsUpAndDown) {
    Listed s;
    s.moveMouseTo(10, 600);
    ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 1000));
    EXPECT_EQ(s.f.self.height(), layout::kCollapsedHeight);
    s.moveMouseTo(1000, 10); // onto the strip
    ASSERT_TRUE(s.advance(1000));
    EXPECT_EQ(s.f.self.height(), layout::kExpandedHeightWithNames);
    s.moveMouseTo(1000, 230); // on the name's row, below where the panel ends without a list
    ASSERT_TRUE(s.advance(1000));
    EXPECT_EQ(s.f.self.height(), layout::kExpandedHeightWithNames) << "the name's row is the panel";
    s.moveMouseTo(1000, 245);
    ASSERT_TRUE(s.advance(1000));
    EXPECT_EQ(s.f.self.height(), layout::kCollapsedHeight);
}

// The name is one more blank of the panel to carry it by, as the big number is.
TEST(NamesOnThePanel, TheNameCarriesThePanel) {
    Listed s;
    ASSERT_TRUE(s.drawAtOnce(1, 45));
    const float left = s.f.self.left();
    ASSERT_TRUE(s.pressAt(1000, 230, ControlId::studentName));
    ASSERT_TRUE(s.dragTo(850, 230, ControlId::studentName));
    ASSERT_TRUE(s.release(ControlId::studentName));
    EXPECT_EQ(s.f.self.left(), left - 150 * 15);
}

// The teacher saves the list in Notepad while the program runs: the next draw has the names, no restart; and
// within a second the panel makes room for them.
TEST(NamesOnThePanel, AListSavedWhileTheProgramRunsCountsAtTheNextDraw) {
    Listed s(std::nullopt);
    ASSERT_TRUE(s.drawAtOnce(1, 45));
    EXPECT_EQ(s.f.Text2.text(), "\r\n01");
    s.saveList("1\t张三\r\n2\t李四\r\n3\t赵六\r\n");
    ASSERT_TRUE(s.drawAtOnce(2, 45)); // at once: the commit looks at the file
    EXPECT_EQ(s.f.Text2.text(), "\r\n01\r\n02 李四");
    EXPECT_EQ(s.f.studentName.text(), "李四");
    EXPECT_EQ(s.f.self.height(), layout::kExpandedHeightWithNames);

    s.saveList("1\t张三\r\n2\t李四\r\n3\t孙七\r\n"); // as large as before: its stamp tells
    ASSERT_TRUE(s.drawAtOnce(3, 45));
    EXPECT_EQ(s.f.studentName.text(), "孙七");

    // The list removed: within a second the panel is as without one.
    s.sim.files.erase(sim::SimPlatform::normalise(std::string(Scenario::kDataDir) + kListFile));
    ASSERT_TRUE(s.advance(1000));
    EXPECT_FALSE(s.f.studentName.visible());
    EXPECT_EQ(s.f.self.height(), layout::kExpandedHeight);
    EXPECT_EQ(s.f.Picture1.height(), layout::mainWindowDesign(ControlId::Picture1).height);
}

TEST(NamesOnThePanel, AListThatAppearsMakesRoomWithinASecondWithoutADraw) {
    Listed s(std::nullopt);
    EXPECT_EQ(s.f.self.height(), layout::kExpandedHeight);
    s.saveList("1\t张三\r\n");
    ASSERT_TRUE(s.advance(1000));
    EXPECT_TRUE(s.f.studentName.visible());
    EXPECT_EQ(s.f.self.height(), layout::kExpandedHeightWithNames);
    EXPECT_EQ(s.f.Picture1.height(),
              layout::mainWindowDesign(ControlId::Picture1).height + layout::kNameRowHeight);
    EXPECT_EQ(s.panelPixels().height(), 240) << "3600 twips at 96 dpi";
    s.moveMouseTo(1000, 230); // on the name's row: the poll knows the panel's new size
    ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 1000));
    EXPECT_EQ(s.f.self.height(), layout::kExpandedHeightWithNames);
}

// Rolled up when the list comes: the strip stays a strip, and the next roll-down shows the name's row.
TEST(NamesOnThePanel, ARolledUpPanelStaysUpWhenTheListComes) {
    Listed s(std::nullopt);
    s.moveMouseTo(10, 600);
    ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 1000));
    ASSERT_EQ(s.f.self.height(), layout::kCollapsedHeight);
    s.saveList("1\t张三\r\n");
    float highest = 0;
    for (int ms = 0; ms < 2000; ms += 5) {
        ASSERT_TRUE(s.advance(5));
        highest = std::max(highest, s.f.self.height());
    }
    EXPECT_EQ(highest, layout::kCollapsedHeight) << "not unrolled for a moment either";
    EXPECT_TRUE(s.f.studentName.visible());
    s.moveMouseTo(1000, 10);
    ASSERT_TRUE(s.advance(1000));
    EXPECT_EQ(s.f.self.height(), layout::kExpandedHeightWithNames);
}

// A list that cannot be read whole says so on the hint line, keeps the names it could read and never stops a
// draw; mended, the hint line is the usual one again.
TEST(NamesOnThePanel, TheHintLineTellsWhatOfTheListCouldNotBeRead) {
    struct Case {
        const char* list;
        std::string text;
        std::string hint;
    };
    const Case cases[] = {
        {"a line glued", "1\t张三\r\n2李四\r\n", "名单第2行无法读取\r\n其余姓名照常显示"},
        {"a number twice", "1\t张三\r\n1\t李四\r\n", "名单中1号出现多次\r\n以最后一行为准"},
        {"no text", kMark + "1\t\xE5\xBC\r\n", std::string(form::kHintClassListUnreadable)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        Listed s(c.text);
        EXPECT_EQ(s.f.Label6.text(), c.hint) << "at start";
        ASSERT_TRUE(s.drawAtOnce(1, 45));
        EXPECT_FALSE(s.f.Timer1.enabled()) << "the number is committed";
        EXPECT_TRUE(s.sim.messages.empty());
        s.saveList("1\t张三\r\n");
        ASSERT_TRUE(s.advance(1000));
        EXPECT_EQ(s.f.Label6.text(), form::kHintDefault) << "mended";
        s.saveList(c.text);
        ASSERT_TRUE(s.drawAtOnce(2, 45));
        EXPECT_EQ(s.f.Label6.text(), c.hint) << "saved while the program runs";
    }
    // Saved, and held by another program before the program looked.
    Listed held;
    ASSERT_TRUE(held.drawAtOnce(2, 45));
    held.saveList("1\t王五\r\n");
    held.sim.lockedPaths.insert(sim::SimPlatform::normalise(std::string(Scenario::kDataDir) + kListFile));
    ASSERT_TRUE(held.advance(1000));
    EXPECT_EQ(held.f.Label6.text(), form::kHintClassListUnreadable) << "held by another program";
    held.sim.lockedPaths.clear();
    ASSERT_TRUE(held.advance(1000));
    EXPECT_EQ(held.f.Label6.text(), form::kHintDefault) << "read again once it is let go";
    ASSERT_TRUE(held.drawAtOnce(1, 45));
    EXPECT_EQ(held.f.studentName.text(), "王五");
}

// The warnings that the store or the record cannot be written, and the clicker's hint, stay above the list's.
TEST(NamesOnThePanel, TheListsHintGivesWayToWarningsOfLostDraws) {
    Listed s("1\t张三\r\n");
    s.sim.readOnlyDrives.insert('C');
    ASSERT_TRUE(s.drawAtOnce(1, 45));
    const std::string cannotSave = s.f.Label6.text();
    ASSERT_TRUE(cannotSave.starts_with("数据无法保存"));
    s.sim.readOnlyDrives.clear();
    s.saveList("1\t张三\r\n1\t李四\r\n");
    s.sim.readOnlyDrives.insert('C');
    ASSERT_TRUE(s.advance(1000));
    EXPECT_EQ(s.f.Label6.text(), cannotSave);
    s.sim.readOnlyDrives.clear();
    ASSERT_TRUE(s.drawAtOnce(2, 45));
    EXPECT_EQ(s.f.Label6.text(), "名单中1号出现多次\r\n以最后一行为准") << "saved again: the list's hint";
}

TEST(NamesOnThePanel, EachClassHasItsOwnList) {
    Listed s("1\t张三\r\n2\t李四\r\n");
    ASSERT_TRUE(s.drawAtOnce(2, 45)); // the own store holds a draw: the menu offers it
    ASSERT_TRUE(s.newClass("三年二班", "40"));
    ASSERT_EQ(s.f.stores.className(), "三年二班");
    EXPECT_FALSE(s.f.studentName.visible()) << "the new class has no list";
    EXPECT_EQ(s.f.self.height(), layout::kExpandedHeight);
    ASSERT_TRUE(s.drawAtOnce(1, 40));
    EXPECT_EQ(s.f.Text2.text(), "\r\n01");
    s.sim.putFile(std::string(Scenario::kDataDir) + "班级\\三年二班\\" + kListFile, "2\t赵六\r\n");
    ASSERT_TRUE(s.drawAtOnce(2, 40));
    EXPECT_EQ(s.f.studentName.text(), "赵六");
    // Back to the own store: its list, read at the switch.
    s.sim.trayChoices = {TrayPick(program::kClassesItem, -1)};
    ASSERT_TRUE(s.rightClickTray());
    ASSERT_FALSE(s.f.stores.className());
    EXPECT_TRUE(s.f.studentName.visible());
    EXPECT_EQ(s.f.studentName.text(), "") << "the number rolls afresh";
    ASSERT_TRUE(s.drawAtOnce(1, 45));
    EXPECT_EQ(s.f.studentName.text(), "张三");
}

// A list copied into another class keeps its time and its size, as Explorer copies it, and may name others
// there: a switch reads the class's own list, whatever its stamp.
TEST(NamesOnThePanel, AListWithTheStampOfTheOneBeforeIsReadAtASwitch) {
    Listed s("1\t张三\r\n");
    ASSERT_TRUE(s.drawAtOnce(2, 45)); // the own store holds a draw: the menu offers it
    ASSERT_TRUE(s.newClass("三年二班", "40"));
    s.sim.trayChoices = {TrayPick(program::kClassesItem, -1)};
    ASSERT_TRUE(s.rightClickTray());
    ASSERT_FALSE(s.f.stores.className());
    const std::string own = std::string(Scenario::kDataDir) + kListFile;
    const std::string copied = std::string(Scenario::kDataDir) + "班级\\三年二班\\" + kListFile;
    s.sim.putFile(copied, "1\t李四\r\n");
    s.sim.files[sim::SimPlatform::normalise(copied)].lastWrite =
        s.sim.files[sim::SimPlatform::normalise(own)].lastWrite;
    ASSERT_EQ(s.sim.fileStamp(copied), s.sim.fileStamp(own));
    s.sim.trayChoices = {TrayPick(program::kClassesItem, 0)};
    ASSERT_TRUE(s.rightClickTray());
    ASSERT_EQ(s.f.stores.className(), "三年二班");
    ASSERT_TRUE(s.drawAtOnce(1, 40));
    EXPECT_EQ(s.f.studentName.text(), "李四");
}

// Without a list, or with a list that names nobody yet (as 编辑名单 makes it), the program writes the same
// files, byte for byte, and shows the same panel as it always did.
TEST(NamesOnThePanel, NothingChangesWithoutAList) {
    const auto run = [](const std::optional<std::string>& list) {
        auto s = std::make_unique<Listed>(list);
        for (const int number : {5, 17, 6})
            EXPECT_TRUE(s->drawAtOnce(number, 45));
        EXPECT_TRUE(s->setRemoteBox(1));
        s->sim.scriptRandom({8.5 / 45});
        EXPECT_TRUE(s->clickerDraw());
        EXPECT_FALSE(s->clickClose());
        return s;
    };
    const auto without = run(std::nullopt);
    const auto empty = run(store::classListTemplate(45));
    auto files = empty->sim.files;
    files.erase(sim::SimPlatform::normalise(std::string(Scenario::kDataDir) + kListFile));
    ASSERT_EQ(files.size(), without->sim.files.size());
    for (const auto& [path, file] : without->sim.files) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(files.count(path));
        EXPECT_EQ(files.at(path).content, file.content);
    }
    EXPECT_TRUE(without->record().starts_with(kMark + "日期,时间,号码,上限\r\n"));
    for (const Scenario* s : {static_cast<Scenario*>(without.get()), static_cast<Scenario*>(empty.get())}) {
        EXPECT_EQ(s->f.Text2.text(), "\r\n05\r\n17\r\n06\r\n09");
        for (const Control* c : s->f.model.controls) {
            SCOPED_TRACE(c->design().name);
            const ControlDesign design = layout::mainWindowDesign(c->id());
            EXPECT_EQ(c->visible(), design.visible || c->id() == ControlId::Form1);
            if (c->id() == ControlId::Form1) continue; // its place is the monitor's
            EXPECT_EQ(c->left(), design.left);
            EXPECT_EQ(c->top(), design.top);
            EXPECT_EQ(c->width(), design.width);
            EXPECT_EQ(c->height(), design.height);
        }
        EXPECT_EQ(s->f.self.height(), layout::kExpandedHeight);
        EXPECT_EQ(s->f.studentName.textRevision(), 1u) << "never touched";
    }
}

// --- 编辑名单 ---

// The teacher picks 编辑名单 in the tray menu.
bool editList(Scenario& s) {
    s.sim.trayChoices = {names::kEditClassListItem};
    return s.rightClickTray();
}

TEST(EditClassList, MakesTheListWithTheNumbersAndOpensIt) {
    Listed s(std::nullopt);
    ASSERT_TRUE(s.typeLimit("3"));
    ASSERT_TRUE(s.leaveLimitBox());
    s.sim.messages.clear(); // the limit box's warning below 31
    ASSERT_TRUE(editList(s));
    EXPECT_EQ(s.storeFile(kListFile), kMark + "学号\t姓名\r\n1\t\r\n2\t\r\n3\t\r\n");
    EXPECT_EQ(s.sim.opened, std::vector<std::string>{std::string(Scenario::kDataDir) + kListFile});
    EXPECT_TRUE(s.sim.messages.empty());
    EXPECT_FALSE(s.f.studentName.visible()) << "nobody named yet";
    EXPECT_EQ(s.f.Label6.text(), form::kHintDefault);

    // Filled in and saved; opened again, it is opened as it is.
    s.saveList(kMark + "学号\t姓名\r\n1\t张三\r\n2\t\r\n3\t\r\n");
    ASSERT_TRUE(editList(s));
    EXPECT_EQ(s.storeFile(kListFile), kMark + "学号\t姓名\r\n1\t张三\r\n2\t\r\n3\t\r\n");
    EXPECT_EQ(s.sim.opened.size(), 2u);
    ASSERT_TRUE(s.drawAtOnce(1, 3));
    EXPECT_EQ(s.f.studentName.text(), "张三");
}

TEST(EditClassList, TheListsTemplateStopsWhereTheReaderDoes) {
    const store::ClassList list = store::parseClassList(store::classListTemplate(32767).substr(kMark.size()));
    EXPECT_EQ(list, store::ClassList{}) << "a header and numbers without names, every line read";
    EXPECT_EQ(store::classListTemplate(32767), store::classListTemplate(999));
    EXPECT_NE(store::classListTemplate(999), store::classListTemplate(998));
    EXPECT_LE(store::classListTemplate(32767).size(), store::kMaxClassListBytes);
}

TEST(EditClassList, SaysSoWhenTheListCannotBeMadeOrOpened) {
    Listed s(std::nullopt);
    s.sim.readOnlyDrives.insert('C');
    ASSERT_TRUE(editList(s));
    EXPECT_EQ(s.messageTexts(), std::vector<std::string>{std::string(names::kClassListCannotMake) + "\r\n" +
                                                         Scenario::kDataDir + kListFile});
    EXPECT_TRUE(s.sim.opened.empty());
    EXPECT_EQ(s.storeFile(kListFile), "<missing>");
}

} // namespace
} // namespace kx::test
