// The tray's 抽取统计 as a teacher reaches it: the page written into the data folder and opened, every class
// on it with the class in use first, and nothing of a store or a record changed by making it.
#include "scenario.h"

#include "program/classes.h"
#include "program/draw_stats.h"

#include <gtest/gtest.h>

#include <map>

namespace kx::test {
namespace {

const std::string kPage = std::string(Scenario::kDataDir) + "抽取统计.html";

// Every file on the disk but the page, as bytes: what making the page must leave alone.
std::map<std::string, std::string> filesButThePage(const Scenario& s) {
    std::map<std::string, std::string> files;
    for (const auto& [path, file] : s.sim.files)
        if (path != sim::SimPlatform::normalise(kPage)) files[path] = file.content;
    return files;
}

// A teacher with the data folder's own store and two classes, each with a draw; 三年二班 in use.
struct TwoClasses : Scenario {
    TwoClasses() {
        EXPECT_TRUE(start());
        EXPECT_TRUE(advance(10));
        EXPECT_TRUE(clickStop());
        EXPECT_TRUE(newClass("高一(4)班", "50"));
        EXPECT_TRUE(advance(10));
        EXPECT_TRUE(clickStop());
        EXPECT_TRUE(newClass("三年二班", "45"));
        EXPECT_TRUE(advance(10));
        EXPECT_TRUE(clickStop());
    }
    bool pickStats() {
        sim.trayChoices = {program::kDrawStatsItem};
        return rightClickTray();
    }
    std::string page() const { return sim.fileContent(kPage).value_or("<missing>"); }
};

TEST(DrawStats, ThePageHoldsEveryClassTheOneInUseFirstAndOpens) {
    TwoClasses s;
    const auto before = filesButThePage(s);
    ASSERT_TRUE(s.pickStats());
    EXPECT_EQ(s.sim.opened, std::vector<std::string>{kPage});
    EXPECT_TRUE(s.sim.messages.empty());
    const std::string page = s.page();
    const auto inUse = page.find("三年二班"), other = page.find("高一(4)班"),
               own = page.find(std::string(program::kDefaultStoreItem));
    ASSERT_NE(inUse, std::string::npos);
    ASSERT_NE(other, std::string::npos);
    ASSERT_NE(own, std::string::npos) << "the data folder's own store has a record";
    EXPECT_LT(inUse, other);
    EXPECT_LT(other, own);
    EXPECT_EQ(filesButThePage(s), before) << "no store and no record changed";
    // Each class with its own limit: 45 bars for the class in use, 50 for the other.
    const auto records = program::classRecords(s.f);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].limit, 45);
    EXPECT_EQ(records[1].limit, 50);
    EXPECT_FALSE(records[2].recordBytes.empty());
}

// Each store's names come from its own 名单.txt, as the file is at the moment of the pick: the class in use
// had its list saved a moment ago (no look of the panel's since), another class has none, and the own store
// has one in Notepad's ANSI.
TEST(DrawStats, EachStoreHasTheNamesOfItsOwnList) {
    TwoClasses s;
    s.putStoreFile("班级\\三年二班\\名单.txt", "\xEF\xBB\xBF学号\t姓名\r\n1\t张三\r\n2\t李四\r\n");
    s.putStoreFile("名单.txt", sim::SimPlatform::toStoreCodePage("1 王五\r\n3 赵六\r\n"));
    ASSERT_TRUE(s.pickStats());
    const auto records = program::classRecords(s.f);
    ASSERT_EQ(records.size(), 3u);
    using Names = std::map<int, std::string>;
    EXPECT_EQ(records[0].names, (Names{{1, "张三"}, {2, "李四"}}));
    EXPECT_EQ(records[1].names, Names{});
    EXPECT_EQ(records[2].names, (Names{{1, "王五"}, {3, "赵六"}}));
    // On the page each name stands beside its number in its own class's part.
    const std::string page = s.page();
    const auto inUse = page.find("三年二班"), other = page.find("高一(4)班"),
               own = page.find(std::string(program::kDefaultStoreItem));
    for (const char* label : {"1 张三", "2 李四"}) {
        EXPECT_GT(page.find(label), inUse) << label;
        EXPECT_LT(page.find(label), other) << label;
    }
    for (const char* label : {"1 王五", "3 赵六"})
        EXPECT_GT(page.find(label), own) << label;
}

// The own store in use and no class: the page shows it alone, even before its first draw.
TEST(DrawStats, WithoutClassesThePageShowsTheOwnStore) {
    Scenario s;
    ASSERT_TRUE(s.start());
    s.sim.trayChoices = {program::kDrawStatsItem};
    ASSERT_TRUE(s.rightClickTray());
    const auto records = program::classRecords(s.f);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, program::kDefaultStoreItem);
    EXPECT_TRUE(records[0].recordBytes.empty());
    EXPECT_EQ(s.sim.opened, std::vector<std::string>{kPage});
}

// A data folder that refuses the page: the teacher is told where it would have gone, nothing opens, and the
// program goes on drawing.
TEST(DrawStats, APageThatCannotBeWrittenIsSaidAndNothingOpens) {
    TwoClasses s;
    s.sim.readOnlyDrives.insert('C');
    ASSERT_TRUE(s.pickStats());
    EXPECT_TRUE(s.sim.opened.empty());
    ASSERT_EQ(s.messageTexts().size(), 1u);
    EXPECT_TRUE(s.messageTexts()[0].starts_with(program::kDrawStatsUnwritten));
    EXPECT_TRUE(s.clickStop());
}

} // namespace
} // namespace kx::test
