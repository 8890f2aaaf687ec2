// Choosing the data folder, loading the store at start-up and writing it back at shut-down.
#include "scenario.h"

#include "store/store.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

struct FolderCase {
    const char* name;
    std::optional<DriveType> driveD;   // drive type of D:; none: no drive D:
    std::string profile;               // profile folder
    std::optional<std::string> dareri; // content of dareri.txt beside the program
    std::string savedir;
    bool customHint;
    bool unreadableHint = false; // the file is there but cannot be read as text
};

// Named by the case alone, so that test names stay the same from build to build.
void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class FolderChoice : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FolderChoice, SetsSavedirAndHint) {
    const auto& c = GetParam();
    Scenario s;
    if (c.driveD) s.sim.driveTypes['D'] = *c.driveD;
    s.sim.profile = c.profile;
    if (c.dareri) s.sim.putFile("E:\\Kestrix\\dareri.txt", *c.dareri);
    for (const char drive : {'D', 'E', 'F'})
        s.sim.drives.insert(drive); // every folder named can be written
    s.sim.makeFolder("\\\\srv\\share");
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.stores.savedir(), c.savedir);
    EXPECT_EQ(s.f.dDriveType, c.driveD.value_or(DriveType::NoRootDir));
    EXPECT_EQ(s.f.Label6.text(), c.unreadableHint ? "dareri.txt 无法读取\r\n数据将保存在默认位置"
                                 : c.customHint   ? "数据将保存在\r\n自定义位置"
                                                : "拖动空白处可移动窗体\r\n鼠标移开可隐藏界面");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderChoice,
    ::testing::Values(
        FolderCase{"fixedD", DriveType::Fixed, "C:\\Users\\teacher", {}, "D:\\DAreri\\", false},
        FolderCase{"removableD", DriveType::Removable, "C:\\Users\\teacher", {}, "D:\\DAreri\\", false},
        FolderCase{"noD", {}, "C:\\Users\\teacher", {}, "C:\\Users\\teacher\\DAreri\\", false},
        FolderCase{
            "cdromD", DriveType::CdRom, "C:\\Users\\teacher", {}, "C:\\Users\\teacher\\DAreri\\", false},
        FolderCase{
            "networkD", DriveType::Remote, "C:\\Users\\teacher", {}, "C:\\Users\\teacher\\DAreri\\", false},
        FolderCase{
            "ramD", DriveType::RamDisk, "C:\\Users\\teacher", {}, "C:\\Users\\teacher\\DAreri\\", false},
        FolderCase{"unknownD", {}, "", {}, "\\DAreri\\", false},
        FolderCase{"driveRoot", DriveType::Fixed, "C:\\Users\\teacher", "E:", "E:\\Dareri\\", true},
        FolderCase{"folder", DriveType::Fixed, "C:\\Users\\teacher", "E:\\data\r\n", "E:\\data\\Dareri\\",
                   true},
        FolderCase{"lastLineWins", DriveType::Fixed, "C:\\Users\\teacher", "E:\\a\r\nF:\\b",
                   "F:\\b\\Dareri\\", true},
        FolderCase{"blankLinesAreSkipped", DriveType::Fixed, "C:\\Users\\teacher", "E:\\a\r\n\r\n  \r\n",
                   "E:\\a\\Dareri\\", true},
        FolderCase{"emptyFile", DriveType::Fixed, "C:\\Users\\teacher", "", "D:\\DAreri\\", false},
        FolderCase{"emptyFileNoD", {}, "C:\\Users\\teacher", "", "C:\\Users\\teacher\\DAreri\\", false},
        FolderCase{"blanksAroundTrimmed", DriveType::Fixed, "C:\\Users\\teacher", " E:\\with space \t",
                   "E:\\with space\\Dareri\\", true},
        FolderCase{"relativeToTheProgram", DriveType::Fixed, "C:\\Users\\teacher", "data\\7a",
                   "E:\\Kestrix\\data\\7a\\Dareri\\", true},
        FolderCase{"dotRelative", DriveType::Fixed, "C:\\Users\\teacher", "..\\class",
                   "E:\\Kestrix\\..\\class\\Dareri\\", true},
        FolderCase{"rootedOnTheProgramsDrive", DriveType::Fixed, "C:\\Users\\teacher", "\\data",
                   "E:\\data\\Dareri\\", true},
        FolderCase{"forwardSlashes", DriveType::Fixed, "C:\\Users\\teacher", "F:/class/7a",
                   "F:\\class\\7a\\Dareri\\", true},
        FolderCase{"networkShare", DriveType::Fixed, "C:\\Users\\teacher", "\\\\srv\\share",
                   "\\\\srv\\share\\Dareri\\", true},
        FolderCase{"trailingSpacesAndDotsAsWindowsDropsThem", DriveType::Fixed, "C:\\Users\\teacher",
                   "F:\\class \\7a. ", "F:\\class\\7a\\Dareri\\", true},
        FolderCase{"aDriveWithItsBackslash", DriveType::Fixed, "C:\\Users\\teacher", "F:\\", "F:\\Dareri\\",
                   true},
        FolderCase{"aFolderWithItsBackslash", DriveType::Fixed, "C:\\Users\\teacher", "F:\\b\\",
                   "F:\\b\\Dareri\\", true},
        FolderCase{"lfLineEnds", DriveType::Fixed, "C:\\Users\\teacher", "E:\\a\nF:\\b\n", "F:\\b\\Dareri\\",
                   true},
        FolderCase{"crLineEnds", DriveType::Fixed, "C:\\Users\\teacher", "E:\\a\rF:\\b\r", "F:\\b\\Dareri\\",
                   true},
        FolderCase{"aShareWithItsBackslash", DriveType::Fixed, "C:\\Users\\teacher", "\\\\srv\\share\\",
                   "\\\\srv\\share\\Dareri\\", true},
        FolderCase{"binaryIsNotAFolder", DriveType::Fixed, "C:\\Users\\teacher",
                   std::string("F:\\x\0\x01\xff", 7), "D:\\DAreri\\", false, true},
        // Explorer's "copy as path" puts the path in double quotes: one pair around it goes.
        FolderCase{"quotedAsExplorerCopiesIt", DriveType::Fixed, "C:\\Users\\teacher", "\"E:\\班级资料\"\r\n",
                   "E:\\班级资料\\Dareri\\", true},
        FolderCase{"quotedWithBlanksAround", DriveType::Fixed, "C:\\Users\\teacher", "  \"F:\\b\" \t\r\n",
                   "F:\\b\\Dareri\\", true},
        FolderCase{"quotedRelative", DriveType::Fixed, "C:\\Users\\teacher", "\"data\\7a\"",
                   "E:\\Kestrix\\data\\7a\\Dareri\\", true},
        FolderCase{"quotedDriveRoot", DriveType::Fixed, "C:\\Users\\teacher", "\"F:\\\"", "F:\\Dareri\\",
                   true},
        FolderCase{"quotesAloneNameNothing", DriveType::Fixed, "C:\\Users\\teacher", "E:\\a\r\n\"\"\r\n",
                   "E:\\a\\Dareri\\", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A dareri.txt that cannot be read leaves the default folder; the teacher who wrote it is told, so that
// the default folder is not taken for theirs.
TEST(FolderChoice, UnreadableCustomFileLeavesTheDefaultFolderAndSaysSo) {
    for (const bool locked : {true, false}) {
        Scenario s;
        s.sim.putFile("E:\\Kestrix\\dareri.txt",
                      locked ? std::string("F:\\x") : "F:\\x\r\n" + std::string(70'000, 'y'));
        if (locked) s.sim.lockedPaths.insert("E:\\KESTRIX\\DARERI.TXT");
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.f.stores.savedir(), "C:\\Users\\teacher\\DAreri\\") << locked;
        EXPECT_FALSE(s.f.customFolder) << locked;
        EXPECT_EQ(s.f.Label6.text(), "dareri.txt 无法读取\r\n数据将保存在默认位置") << locked;
    }
}

// dareri.txt as each editor writes it: the same folder, and the store lands there.
TEST(FolderChoice, TheCustomFileIsReadInTheEncodingItsEditorWrote) {
    const std::u16string wide = u"C:\\kxdata\\班级\\三年二班\r\n";
    std::string littleEndian = "\xFF\xFE", bigEndian = "\xFE\xFF";
    for (const char16_t unit : wide) {
        littleEndian += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
        bigEndian += {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
    }
    enum Reading { Names, Unreadable, NamesNothing };
    struct Case {
        const char* editor;
        std::string bytes;
        Reading reading;
    };
    const Case cases[] = {
        {"UTF-8 (Notepad since 2019)", "C:\\kxdata\\班级\\三年二班\r\n", Names},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "C:\\kxdata\\班级\\三年二班\r\n",
         Names},
        {"UTF-16 little endian with its mark", littleEndian, Names},
        {"UTF-16 big endian with its mark", bigEndian, Names},
        {"GBK (the ANSI code page)", "C:\\kxdata\\\xb0\xe0\xbc\xb6\\\xc8\xfd\xc4\xea\xb6\xfe\xb0\xe0\r\n",
         Names},
        {"binary after a UTF-16 mark", std::string("\xFF\xFE\x00\xD8\x01\x02", 6), Unreadable},
        {"broken UTF-8 after its mark",
         "\xEF\xBB\xBF"
         "C:\\kxdata\\\xE7\x8F\r\n",
         Unreadable},
        {"UTF-16 of an odd length", littleEndian.substr(0, littleEndian.size() - 1), Unreadable},
        {"binary",
         std::string("\x7F"
                     "ELF\x01\x01\x00\x00",
                     8),
         Unreadable},
        {"empty", "", NamesNothing},
        {"blank lines", "\r\n  \r\n", NamesNothing},
    };
    for (const auto& c : cases) {
        Scenario s;
        s.sim.putFile("E:\\Kestrix\\dareri.txt", c.bytes);
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.f.stores.savedir(), c.reading == Names ? "C:\\kxdata\\班级\\三年二班\\Dareri\\"
                                                           : "C:\\Users\\teacher\\DAreri\\")
            << c.editor;
        EXPECT_EQ(s.f.customFolder, c.reading == Names) << c.editor;
        EXPECT_EQ(s.f.Label6.text(), c.reading == Names ? "数据将保存在\r\n自定义位置"
                                     : c.reading == Unreadable ? "dareri.txt 无法读取\r\n数据将保存在默认位置"
                                                               : "拖动空白处可移动窗体\r\n鼠标移开可隐藏界面")
            << c.editor;
        EXPECT_TRUE(s.rollDigits()); // 继续！ when stopped
        ASSERT_TRUE(s.advance(30));
        ASSERT_TRUE(s.clickStop());
        EXPECT_EQ(s.sim.fileContent(s.f.stores.savedir() + "count"), " 2 \r\n") << c.editor;
    }
}

TEST(FolderChoice, HiddenCustomFileCountsAsAbsent) {
    Scenario s;
    s.sim.putFile("E:\\Kestrix\\dareri.txt", "F:\\x", /*hidden=*/true);
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.stores.savedir(), "C:\\Users\\teacher\\DAreri\\");
    EXPECT_FALSE(s.f.customFolder);
}

TEST(StoreLoad, FirstRunKeepsStartValues) {
    Scenario s;
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.count, 1);
    for (int i = 1; i <= 30; ++i)
        EXPECT_EQ(s.f.recent[i], 0);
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

TEST(StoreLoad, ADamagedOrMissingFileCostsOnlyItself) {
    for (const std::string damage : {"seven\r\n", " 8 \r\nx\r\n", "<missing>"}) {
        Scenario s;
        s.putStore({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11, "50", 1);
        if (damage == "<missing>")
            s.removeStoreFile("7");
        else
            s.putStoreFile("7", damage);
        ASSERT_TRUE(s.start());
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(s.f.recent[i], i == 7 ? 0 : i) << damage << " slot " << i;
        EXPECT_EQ(s.f.count, 11) << damage;
        EXPECT_EQ(s.f.Text1.text(), "50") << damage;
        EXPECT_EQ(s.f.Check1.value(), 1) << damage;
        // The next save loses nothing that was readable.
        EXPECT_FALSE(s.clickClose());
        EXPECT_EQ(s.storeFile("10"), " 10 \r\n") << damage;
        EXPECT_EQ(s.storeFile("max"), "50\r\n") << damage;
    }
}

TEST(StoreLoad, KeyValues) {
    struct Case {
        std::string key;
        int checked;
    };
    for (const Case& c :
         {Case{"1\r\n", 1}, Case{"0\r\n", 0}, Case{"2\r\n", 0}, Case{"-1\r\n", 0}, Case{"", 0},
          Case{"1\r\n0\r\n", 0}, Case{"0\r\n1\r\n", 1}, Case{" 1 \r\n", 1}, Case{"abc\r\n1\r\n", 0}}) {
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
    // A count that cannot be used goes on after the ring as it stands ({21, 22}: slot 3); the ring loads
    // all the same.
    for (const Case& c : {Case{"3\r\n9\r\n", 9, true}, Case{"3.5", 4, true}, Case{"2.5", 2, true},
                          Case{" 4 \r\n\r\n", 3, true}, Case{"abc", 3, true}, Case{"40000", 3, true},
                          Case{"", 3, true}, Case{"7\n8\r\n", 3, true}, Case{"31", 31, true}}) {
        Scenario s;
        s.putStore({21, 22}, 3);
        s.putStoreFile("count", c.content);
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.f.count, c.count) << "count file: " << c.content;
        EXPECT_EQ(s.f.recent[1], c.ringLoaded ? 21 : 0) << "count file: " << c.content;
    }
}

// A count that cannot be read must not send the next draw to slot 1: that student would leave the
// no-repeat ring. The draws go on after the ring as it stands; a full ring wraps to slot 1 as after slot 30.
TEST(StoreLoad, ADamagedCountGoesOnAfterTheRing) {
    struct Case {
        const char* what;
        std::function<void(Scenario&)> damage;
        int ringSize; // slots 1..ringSize hold 21, 22, ...
        int slotDrawn;
    };
    const auto count = [](std::string text) {
        return [text](Scenario& s) { s.putStoreFile("count", text); };
    };
    const Case cases[] = {
        {"letters", count("abc\r\n"), 3, 4},
        {"negative", count("-5\r\n"), 3, 4},
        {"too large", count("99999999999\r\n"), 3, 4},
        {"70 KB of digits", count(std::string(70'000, '7')), 3, 4},
        {"binary", count(std::string("\x00\xff\x13\x37", 4)), 3, 4},
        {"missing", [](Scenario& s) { s.removeStoreFile("count"); }, 3, 4},
        {"a folder",
         [](Scenario& s) {
             s.removeStoreFile("count");
             s.sim.makeFolder(std::string(Scenario::kDataDir) + "count");
         },
         3, 4},
        {"letters, full ring", count("abc\r\n"), 30, 1},
    };
    for (const auto& c : cases) {
        Scenario s;
        std::vector<int> ring;
        for (int i = 1; i <= c.ringSize; ++i)
            ring.push_back(20 + i);
        s.putStore(ring, 1, "60");
        c.damage(s);
        ASSERT_TRUE(s.start());
        s.sim.scriptRandom({0.99});
        EXPECT_TRUE(s.rollDigits()); // 继续！ when stopped
        ASSERT_TRUE(s.advance(3));
        ASSERT_TRUE(s.clickStop());
        EXPECT_EQ(s.f.recent[c.slotDrawn], 60) << c.what;
        if (c.slotDrawn != 1) {
            EXPECT_EQ(s.f.recent[1], 21) << c.what;
        }
        EXPECT_EQ(s.f.count, c.slotDrawn + 1) << c.what;
    }
}

TEST(StoreLoad, MaxFileLinesAreTakenVerbatimLastWins) {
    for (const auto& [content, limit] :
         std::vector<std::pair<std::string, std::string>>{{"45\r\n50\r\n", "50"},
                                                          {" 45 \r\n", " 45 "},
                                                          {"６０\r\n", "６０"},
                                                          {"30.5\r\n", "60"},
                                                          {"45\r\n45.5\r\n", "60"},
                                                          {"45.5\r\n45\r\n", "45"},
                                                          {"32767\r\n", "32767"},
                                                          {"", "60"}}) {
        Scenario s;
        s.putStore({}, 1);
        s.putStoreFile("max", sim::SimPlatform::toStoreCodePage(content)); // as the program writes it
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.f.Text1.text(), limit) << content;
    }
}

// A stored limit the draw cannot use would leave the digits rolling with a limit no Stop accepts and the
// limit box disabled: it is replaced by the layout's limit, and the teacher can draw at once.
TEST(StoreLoad, AStoredLimitTheDrawCannotUseGivesTheLayoutLimit) {
    for (const std::string max :
         {"0", "-5", "0.4", "abc", "四十", "32768", "32767.5", "40000", "1e9", " ", "45.5", "1.5", "30.5"}) {
        Scenario s;
        s.putStore({}, 1);
        s.putStoreFile("max", sim::SimPlatform::toStoreCodePage(max + "\r\n"));
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.f.Text1.text(), "60") << max;
        ASSERT_TRUE(s.advance(30));
        ASSERT_TRUE(s.clickStop());
        EXPECT_TRUE(s.sim.messages.empty()) << max;
        EXPECT_GE(s.f.recent[1], 1) << max;
        EXPECT_LE(s.f.recent[1], 60) << max;
        EXPECT_TRUE(s.f.Text1.enabled()) << max;
    }
}

TEST(StoreLoad, DamagedFilesLoadWithoutHanging) {
    // A huge file without line ends, binary bytes and an endless number are all just errors.
    for (const std::string& content :
         {std::string(5'000'000, '7'), std::string("\x00\xff\xfe\x01", 4), std::string(100'000, '\r')}) {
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
        ASSERT_TRUE(s.drawAtOnce(number, 60));
        ASSERT_EQ(s.f.current, number);
    }
    EXPECT_FALSE(s.clickClose()) << "Close ends the process";
    EXPECT_EQ(s.storeFile("1"), " 12 \r\n");
    EXPECT_EQ(s.storeFile("2"), " 5 \r\n");
    EXPECT_EQ(s.storeFile("3"), " 33 \r\n");
    for (int i = 4; i <= 30; ++i)
        EXPECT_EQ(s.storeFile(std::to_string(i)), " 0 \r\n");
    EXPECT_EQ(s.storeFile("count"), " 4 \r\n");
    EXPECT_EQ(s.storeFile("max"), "60\r\n");
    EXPECT_EQ(s.storeFile("key"), "0\r\n");
    EXPECT_TRUE(s.sim.folderHidden(Scenario::kDataDir));
}

TEST(StoreSave, WritesEveryNewFileBeforeReplacingAnyCountLast) {
    Scenario s;
    ASSERT_TRUE(s.start());
    EXPECT_TRUE(s.sim.folderExists(Scenario::kDataDir)) << "start-up creates the data folder";
    EXPECT_TRUE(s.sim.folderHidden(Scenario::kDataDir));
    // What the teacher changes is kept at once, and the close would skip it: here the folder cannot be
    // written meanwhile (a draw, the clicker switched on, a new limit), then it can again.
    s.sim.readOnlyFolders.insert(sim::SimPlatform::normalise(Scenario::kDataDir));
    ASSERT_TRUE(s.drawAtOnce(17, 60));
    ASSERT_TRUE(s.setRemoteBox(1));
    ASSERT_TRUE(s.typeLimit("45"));
    ASSERT_TRUE(s.leaveLimitBox());
    ASSERT_EQ(s.storeFile("max"), "<missing>");
    s.sim.readOnlyFolders.clear();
    s.sim.fileOps.clear();
    EXPECT_FALSE(s.clickClose());
    const std::string dir = "C:\\USERS\\TEACHER\\DARERI\\";
    std::vector<std::string> expected;
    for (const std::string op : {"write ", "replace "}) {
        for (int i = 1; i <= 30; ++i)
            expected.push_back(op + dir + std::to_string(i) + (op == "write " ? ".NEW" : ""));
        for (const std::string name : {"MAX", "KEY", "COUNT"})
            expected.push_back(op + dir + name + (op == "write " ? ".NEW" : ""));
    }
    // Then the record gets the line of the draw it missed.
    expected.push_back("append " + dir + "抽取记录.CSV");
    EXPECT_EQ(s.sim.fileOps, expected);
    EXPECT_EQ(s.storeFile("key"), "1\r\n");
    EXPECT_EQ(s.storeFile("max"), "45\r\n");
    EXPECT_EQ(s.storeFile("1"), " 17 \r\n");
    EXPECT_EQ(s.storeFile("count"), " 2 \r\n");
    EXPECT_TRUE(s.sim.folderHidden(Scenario::kDataDir));
    EXPECT_FALSE(s.sim.trayIconPresent);
}

TEST(StoreSave, OnlyChangedFilesAreWrittenAndCountAlways) {
    Scenario s;
    s.putStore({7, 8}, 3, "55", 1);
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.drawAtOnce(9, 55)); // on disk at once
    // A new limit while the folder cannot be written, then it can again.
    s.sim.readOnlyFolders.insert(sim::SimPlatform::normalise(Scenario::kDataDir));
    ASSERT_TRUE(s.typeLimit("50"));
    ASSERT_TRUE(s.leaveLimitBox());
    ASSERT_EQ(s.storeFile("max"), "55\r\n");
    s.sim.readOnlyFolders.clear();
    s.sim.writeLog.clear();
    EXPECT_FALSE(s.clickClose());
    EXPECT_EQ(s.sim.writeLog, (std::vector<std::string>{"C:\\USERS\\TEACHER\\DARERI\\MAX.NEW",
                                                        "C:\\USERS\\TEACHER\\DARERI\\COUNT.NEW"}));
    EXPECT_EQ(s.storeFile("max"), "50\r\n");
}

TEST(StoreSave, RoundTripsThroughARestart) {
    Scenario first;
    first.putStore({7, 8, 9}, 4, "55", 1);
    ASSERT_TRUE(first.start());
    EXPECT_FALSE(first.clickClose());

    Scenario second;
    second.sim.files = first.sim.files;
    second.sim.folders = first.sim.folders;
    ASSERT_TRUE(second.start());
    EXPECT_EQ(second.f.recent, first.f.recent);
    EXPECT_EQ(second.f.count, 4);
    EXPECT_EQ(second.f.Text1.text(), "55");
    EXPECT_EQ(second.f.Check1.value(), 1);
}

// count.new cannot be written (a folder that holds something has its name): the set cannot be closed,
// so nothing is replaced and the store stays all-old. The hint says so from the start, and the close
// tells what this lesson lost.
TEST(StoreSave, WhenCountNewCannotBeWrittenTheStoreStaysAllOldAndSaysSo) {
    Scenario s;
    s.putStore({1, 2, 3}, 4);
    s.putStoreFile("count.new\\kept.txt", "x"); // a folder where count.new should go, not empty
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.f.Label6.text(), "数据无法保存\r\nC:\\...\\DAreri");
    ASSERT_TRUE(s.drawAtOnce(30, 60));
    ASSERT_EQ(s.f.recent[4], 30);
    EXPECT_FALSE(s.clickClose());
    EXPECT_EQ(s.storeFile("4"), " 0 \r\n");
    EXPECT_EQ(s.storeFile("count"), " 4 \r\n");
    EXPECT_EQ(s.storeFile("4.new"), "<missing>") << "what was written is cleared away";
    ASSERT_EQ(s.sim.messages.size(), 1u);
    EXPECT_EQ(s.sim.messages[0].text,
              "本节课抽取的号码未能保存，数据文件夹无法写入：\r\nC:\\Users\\teacher\\DAreri");
    EXPECT_EQ(s.sim.messages[0].icon, MessageIcon::Exclamation);
}

// A file that another program holds open costs only itself: the rest of the save lands, no ".new" is
// left to be taken for part of a later save, and the close says that the lesson's draw in it was lost.
TEST(StoreSave, AFileThatCannotBeReplacedCostsOnlyItself) {
    Scenario first;
    first.putStore({1, 2, 3}, 4);
    ASSERT_TRUE(first.start());
    first.sim.lockedPaths.insert("C:\\USERS\\TEACHER\\DARERI\\4"); // held open by a virus scanner
    ASSERT_TRUE(first.drawAtOnce(30, 60));
    ASSERT_TRUE(first.drawAtOnce(31, 60));
    ASSERT_EQ(first.f.count, 6);
    EXPECT_FALSE(first.clickClose());
    EXPECT_EQ(first.messageTexts().size(), 1u);
    EXPECT_EQ(first.storeFile("5"), " 31 \r\n");
    EXPECT_EQ(first.storeFile("count"), " 6 \r\n");
    EXPECT_EQ(first.storeFile("4.new"), "<missing>");

    Scenario second;
    second.sim.files = first.sim.files;
    second.sim.folders = first.sim.folders;
    ASSERT_TRUE(second.start());
    EXPECT_EQ(second.f.recent[4], 0);
    EXPECT_EQ(second.f.recent[5], 31);
    EXPECT_EQ(second.f.count, 6);
}

// The close speaks only of what this lesson really lost: with no draw, a folder that cannot be written
// loses nothing (the hint line has said so since the start).
TEST(StoreSave, UnwritableFolderLosesNothingElseAndStillRemovesTheIcon) {
    for (const bool drawn : {false, true}) {
        Scenario s;
        s.sim.driveTypes['D'] = DriveType::Fixed; // D: reported fixed, but the drive is not there
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.f.stores.savedir(), "D:\\DAreri\\");
        EXPECT_EQ(s.f.Label6.text(), "数据无法保存\r\nD:\\DAreri");
        if (drawn) {
            EXPECT_TRUE(s.rollDigits()); // 继续！ when stopped
            ASSERT_TRUE(s.advance(30));
            ASSERT_TRUE(s.clickStop());
        }
        EXPECT_FALSE(s.clickClose());
        EXPECT_TRUE(s.sim.writeLog.empty());
        EXPECT_EQ(
            s.messageTexts(),
            drawn ? std::vector<std::string>{"本节课抽取的号码未能保存，数据文件夹无法写入：\r\nD:\\DAreri"}
                  : std::vector<std::string>{})
            << drawn;
        EXPECT_EQ(s.sim.trayDeleteCount, 1);
        EXPECT_TRUE(s.sim.processEnded);
    }
}

} // namespace
} // namespace kx::test
