// Choosing the data folder, loading the store at start-up and writing it back at shut-down.
#include "scenario.h"

#include "core/store.h"
#include "remote/key_sequence.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

struct FolderCase {
    const char* name;
    std::int32_t driveD;              // drive type of D:
    std::string profile;              // profile folder
    std::optional<std::string> dareri; // content of dareri.txt beside the program
    std::string savedir;
    bool customHint;
};

// Named by the case alone, so that test names stay the same from build to build.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class FolderChoice : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FolderChoice, SetsSavedirAndHint) {
    const auto& c = GetParam();
    Scenario s;
    if (c.driveD) s.sim.driveTypes['D'] = c.driveD;
    s.sim.profile = c.profile;
    if (c.dareri) s.sim.putFile("E:\\Kestrix\\dareri.txt", *c.dareri);
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.savedir, c.savedir);
    EXPECT_EQ(s.f.dDriveType, c.driveD ? c.driveD : 1);
    EXPECT_EQ(s.f.Label6.text(), c.customHint ? "数据将保存在自定义位置" : "拖动空白处可移动窗体\r\n鼠标移开可隐藏界面");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderChoice,
    ::testing::Values(FolderCase{"fixedD", 3, "C:\\Users\\teacher", {}, "D:\\DAreri\\", false},
                      FolderCase{"removableD", 2, "C:\\Users\\teacher", {}, "D:\\DAreri\\", false},
                      FolderCase{"noD", 0, "C:\\Users\\teacher", {}, "C:\\Users\\teacher\\DAreri\\", false},
                      FolderCase{"cdromD", 5, "C:\\Users\\teacher", {}, "C:\\Users\\teacher\\DAreri\\", false},
                      FolderCase{"networkD", 4, "C:\\Users\\teacher", {}, "C:\\Users\\teacher\\DAreri\\", false},
                      FolderCase{"ramD", 6, "C:\\Users\\teacher", {}, "C:\\Users\\teacher\\DAreri\\", false},
                      FolderCase{"unknownD", 0, "", {}, "\\DAreri\\", false},
                      FolderCase{"driveRoot", 3, "C:\\Users\\teacher", "E:", "E:\\Dareri\\", true},
                      FolderCase{"folder", 3, "C:\\Users\\teacher", "E:\\data\r\n", "E:\\data\\Dareri\\", true},
                      FolderCase{"lastLineWins", 3, "C:\\Users\\teacher", "E:\\a\r\nF:\\b", "F:\\b\\Dareri\\", true},
                      FolderCase{"emptyLastLine", 3, "C:\\Users\\teacher", "E:\\a\r\n\r\n", "\\Dareri\\", true},
                      FolderCase{"emptyFile", 3, "C:\\Users\\teacher", "", "D:\\DAreri\\", true},
                      FolderCase{"emptyFileNoD", 0, "C:\\Users\\teacher", "", "C:\\Users\\teacher\\DAreri\\", true},
                      FolderCase{"lineKeptVerbatim", 3, "C:\\Users\\teacher", " E:\\with space ", " E:\\with space \\Dareri\\", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FolderChoice, UnreadableCustomFileStillShowsTheCustomHint) {
    Scenario s;
    s.sim.putFile("E:\\Kestrix\\dareri.txt", "F:\\x");
    s.sim.lockedPaths.insert("E:\\KESTRIX\\DARERI.TXT");
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.savedir, "C:\\Users\\teacher\\DAreri\\");
    EXPECT_TRUE(s.f.customFolder);
}

TEST(FolderChoice, HiddenCustomFileCountsAsAbsent) {
    Scenario s;
    s.sim.putFile("E:\\Kestrix\\dareri.txt", "F:\\x", /*hidden=*/true);
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.savedir, "C:\\Users\\teacher\\DAreri\\");
    EXPECT_FALSE(s.f.customFolder);
}

TEST(StoreLoad, FirstRunKeepsStartValues) {
    Scenario s;
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.count, 1);
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(s.f.recent[i], 0);
    EXPECT_EQ(s.f.Text1.text(), "60");
    EXPECT_EQ(s.f.Check1.value(), 0);
    EXPECT_FALSE(s.sim.timerRunning(TimerId::Timer2));
    EXPECT_TRUE(s.sim.mainVisible());
}

TEST(StoreLoad, LoadsRingCountLimitAndRemote) {
    Scenario s;
    s.putStore({12, 5, 33}, 4, "45", 1);
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.recent[1], 12);
    EXPECT_EQ(s.f.recent[2], 5);
    EXPECT_EQ(s.f.recent[3], 33);
    EXPECT_EQ(s.f.recent[4], 0);
    EXPECT_EQ(s.f.count, 4);
    EXPECT_EQ(s.f.Text1.text(), "45");
    EXPECT_EQ(s.f.Check1.value(), 1);
    EXPECT_TRUE(s.sim.timerRunning(TimerId::Timer2));
}

TEST(StoreLoad, LettersInFileSevenStopLoadingThere) {
    Scenario s;
    s.putStore({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11, "50");
    s.putStoreFile("7", "seven\r\n");
    ASSERT_TRUE(s.start());
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(s.f.recent[i], i);
    for (int i = 7; i <= 30; ++i) EXPECT_EQ(s.f.recent[i], 0);
    EXPECT_EQ(s.f.count, 11);
    EXPECT_EQ(s.f.Text1.text(), "60") << "max is not read after the error";
}

TEST(StoreLoad, KeyValues) {
    struct Case {
        std::string key;
        int checked;
    };
    for (const Case& c : {Case{"1\r\n", 1}, Case{"0\r\n", 0}, Case{"2\r\n", 0}, Case{"-1\r\n", 0}, Case{"", 0},
                          Case{"1\r\n0\r\n", 0}, Case{"0\r\n1\r\n", 1}, Case{" 1 \r\n", 1}}) {
        Scenario s;
        s.putStore({9}, 2);
        s.putStoreFile("key", c.key);
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.f.Check1.value(), c.checked) << "key: " << c.key;
        EXPECT_EQ(s.sim.timerRunning(TimerId::Timer2), c.checked == 1) << "key: " << c.key;
        EXPECT_EQ(s.f.count, 2) << "loading goes on with count; key: " << c.key;
    }
}

TEST(StoreLoad, CountFileForms) {
    struct Case {
        std::string content;
        int count;
        bool ringLoaded;
    };
    for (const Case& c : {Case{"3\r\n9\r\n", 9, true}, Case{"3.5", 4, true}, Case{"2.5", 2, true},
                          Case{" 4 \r\n\r\n", 4, false}, Case{"abc", 1, false}, Case{"40000", 1, false},
                          Case{"", 1, true}, Case{"7\n8\r\n", 1, false}}) {
        Scenario s;
        s.putStore({21, 22}, 3);
        s.putStoreFile("count", c.content);
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.f.count, c.count) << "count file: " << c.content;
        EXPECT_EQ(s.f.recent[1], c.ringLoaded ? 21 : 0) << "count file: " << c.content;
    }
}

TEST(StoreLoad, MaxFileLinesAreTakenVerbatimLastWins) {
    Scenario s;
    s.putStore({}, 1);
    s.putStoreFile("max", "45\r\n50\r\n");
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.Text1.text(), "50");

    Scenario t;
    t.putStore({}, 1);
    t.putStoreFile("max", "四十\r\n");
    ASSERT_TRUE(t.start());
    EXPECT_EQ(t.f.Text1.text(), "四十");
}

TEST(StoreLoad, DamagedFilesLoadWithoutHanging) {
    // A huge file without line ends, binary bytes and an endless number are all just errors.
    for (const std::string& content : {std::string(5'000'000, '7'), std::string("\x00\xff\xfe\x01", 4),
                                       std::string(100'000, '\r')}) {
        Scenario s;
        s.putStore({3, 4}, 3);
        s.putStoreFile("2", content);
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.f.recent[1], 3);
        EXPECT_EQ(s.f.recent[2], 0);
        EXPECT_EQ(s.f.Text1.text(), "60");
    }
}

TEST(StoreSave, DrawsOfOneRunLandInTheRing) {
    Scenario s;
    ASSERT_TRUE(s.start());
    for (int number : {12, 5, 33}) {
        s.f.current = static_cast<std::int16_t>(number);
        s.f.Label3.setText(pattern00(number));
        s.f.Timer1.setEnabled(true);
        ASSERT_TRUE(s.click(events::command1Click));
    }
    EXPECT_FALSE(s.click(events::command2Click)) << "Close ends the process";
    EXPECT_EQ(s.storeFile("1"), " 12 \r\n");
    EXPECT_EQ(s.storeFile("2"), " 5 \r\n");
    EXPECT_EQ(s.storeFile("3"), " 33 \r\n");
    for (int i = 4; i <= 30; ++i) EXPECT_EQ(s.storeFile(std::to_string(i)), " 0 \r\n");
    EXPECT_EQ(s.storeFile("count"), " 4 \r\n");
    EXPECT_EQ(s.storeFile("max"), "60\r\n");
    EXPECT_EQ(s.storeFile("key"), "0\r\n");
    EXPECT_TRUE(s.sim.folderHidden(Scenario::kDataDir));
}

TEST(StoreSave, WritesInOrderCreatesMissingFolderAndHidesIt) {
    Scenario s;
    s.sim.makeFolder("C:\\Users\\teacher");
    ASSERT_TRUE(s.start());
    ASSERT_FALSE(s.sim.folderExists(Scenario::kDataDir));
    remote::setCheck1Value(s.f, 1);
    s.f.Text1.setText("45");
    EXPECT_FALSE(s.click(events::command2Click));
    ASSERT_EQ(s.sim.writeLog.size(), 33u);
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(s.sim.writeLog[i - 1], "C:\\USERS\\TEACHER\\DARERI\\" + std::to_string(i));
    EXPECT_EQ(s.sim.writeLog[30], "C:\\USERS\\TEACHER\\DARERI\\COUNT");
    EXPECT_EQ(s.sim.writeLog[31], "C:\\USERS\\TEACHER\\DARERI\\MAX");
    EXPECT_EQ(s.sim.writeLog[32], "C:\\USERS\\TEACHER\\DARERI\\KEY");
    EXPECT_EQ(s.storeFile("key"), "1\r\n");
    EXPECT_EQ(s.storeFile("max"), "45\r\n");
    EXPECT_TRUE(s.sim.folderHidden(Scenario::kDataDir));
    EXPECT_FALSE(s.sim.trayIconPresent);
}

TEST(StoreSave, RoundTripsThroughARestart) {
    Scenario first;
    first.putStore({7, 8, 9}, 4, "55", 1);
    ASSERT_TRUE(first.start());
    EXPECT_FALSE(first.click(events::command2Click));

    Scenario second;
    second.sim.files = first.sim.files;
    second.sim.folders = first.sim.folders;
    ASSERT_TRUE(second.start());
    EXPECT_EQ(second.f.recent, first.f.recent);
    EXPECT_EQ(second.f.count, 4);
    EXPECT_EQ(second.f.Text1.text(), "55");
    EXPECT_EQ(second.f.Check1.value(), 1);
}

TEST(StoreSave, OneLockedFileDoesNotStopTheOthers) {
    Scenario s;
    s.putStore({1, 2, 3}, 4);
    ASSERT_TRUE(s.start());
    s.sim.lockedPaths.insert("C:\\USERS\\TEACHER\\DARERI\\2");
    s.f.recent[3] = 30;
    EXPECT_FALSE(s.click(events::command2Click));
    EXPECT_EQ(s.storeFile("2"), " 2 \r\n") << "the locked file keeps its old content";
    EXPECT_EQ(s.storeFile("3"), " 30 \r\n");
    EXPECT_EQ(s.storeFile("key"), "0\r\n");
}

TEST(StoreSave, UnwritableFolderLosesNothingElseAndStillRemovesTheIcon) {
    Scenario s;
    s.sim.driveTypes['D'] = 3; // D: reported fixed, but the drive is not there
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.savedir, "D:\\DAreri\\");
    EXPECT_FALSE(s.click(events::command2Click));
    EXPECT_TRUE(s.sim.writeLog.empty());
    EXPECT_EQ(s.sim.trayDeleteCount, 1);
    EXPECT_TRUE(s.sim.processEnded);
}

} // namespace
} // namespace kx::test
