// 开机时启动: the current user's Run entry written and removed, its tick read back from the registry, and the
// item greyed where the program will not be at the next logon.
#include "program/start_with_windows.h"
#include "scenario.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

constexpr auto kItem = program::kStartWithWindowsItem;
constexpr const char* kRunKey = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

const TrayMenuItem* itemOf(const Scenario& s) {
    for (const auto& item : s.sim.trayMenu)
        if (item.row == kItem) return &item;
    return nullptr;
}

// The menu opened and closed without a pick: the item as the teacher sees it.
TrayMenuItem itemAsShown(Scenario& s) {
    s.sim.trayChoices = {TrayPick{}};
    EXPECT_TRUE(s.rightClickTray());
    const TrayMenuItem* item = itemOf(s);
    EXPECT_NE(item, nullptr);
    return item ? *item : TrayMenuItem{};
}

bool pickItem(Scenario& s) {
    s.sim.trayChoices = {TrayPick{kItem}};
    return s.rightClickTray();
}

struct Started : Scenario {
    explicit Started(std::string dir = "D:\\Tools\\Kestrix", DriveType drive = DriveType::Fixed) {
        sim.programDir = std::move(dir);
        sim.driveTypes[sim.programDir[0]] = drive;
        EXPECT_TRUE(start());
    }
};

TEST(StartWithWindows, TheRunEntryIsWrittenQuotedAndRemoved) {
    Started s("D:\\My Tools\\Kestrix");
    EXPECT_FALSE(itemAsShown(s).checked);
    ASSERT_TRUE(pickItem(s));
    EXPECT_EQ(s.sim.registryText(kRunKey, "Kestrix"), "\"D:\\My Tools\\Kestrix\\kestrix.exe\"");
    EXPECT_TRUE(itemAsShown(s).checked);
    ASSERT_TRUE(pickItem(s));
    EXPECT_EQ(s.sim.registryText(kRunKey, "Kestrix"), std::nullopt);
    EXPECT_FALSE(itemAsShown(s).checked);
    EXPECT_TRUE(s.sim.messages.empty());
    EXPECT_EQ(s.sim.openKeyHandles, 0) << "every key read is closed";
}

// The tick is what the registry holds as the menu opens: an entry made or removed elsewhere, or one that
// names another copy of the program.
TEST(StartWithWindows, TheTickIsReadBackAndNamesThisProgramOnly) {
    struct Case {
        const char* what;
        std::optional<std::string> entry; // nothing: no value
        bool ticked;
    };
    const Case cases[] = {
        {"none", std::nullopt, false},
        {"this program, quoted", "\"D:\\Tools\\Kestrix\\kestrix.exe\"", true},
        {"this program, unquoted", "D:\\Tools\\Kestrix\\kestrix.exe", true},
        {"this program, in another case", "\"d:\\tools\\KESTRIX\\Kestrix.EXE\"", true},
        {"this program with an argument", "\"D:\\Tools\\Kestrix\\kestrix.exe\" /min", true},
        {"another copy", "\"C:\\Old\\kestrix.exe\"", false},
        {"another program in this folder", "\"D:\\Tools\\Kestrix\\kestrix2.exe\"", false},
        {"a folder of this program's name", "\"D:\\Tools\\Kestrix\\kestrix.exe\\x.exe\"", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Started s;
        if (c.entry)
            s.sim.putRegistryText(kRunKey, "Kestrix", *c.entry);
        else
            s.sim.registryKeys["HKCU\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN"];
        EXPECT_EQ(itemAsShown(s).checked, c.ticked);
    }
}

// A pick where the entry names another copy makes it name this one.
TEST(StartWithWindows, APickOverAnotherCopysEntryNamesThisProgram) {
    Started s;
    s.sim.putRegistryText(kRunKey, "Kestrix", "\"C:\\Old\\kestrix.exe\"");
    ASSERT_TRUE(pickItem(s));
    EXPECT_EQ(s.sim.registryText(kRunKey, "Kestrix"), "\"D:\\Tools\\Kestrix\\kestrix.exe\"");
    EXPECT_TRUE(itemAsShown(s).checked);
}

// A path with characters outside ASCII is stored as the text it is.
TEST(StartWithWindows, AChinesePathIsStoredWhole) {
    Started s("D:\\工具\\抽号");
    ASSERT_TRUE(pickItem(s));
    EXPECT_EQ(s.sim.registryText(kRunKey, "Kestrix"), "\"D:\\工具\\抽号\\kestrix.exe\"");
    EXPECT_TRUE(itemAsShown(s).checked);
}

// From a USB stick or from inside an archive the item is greyed (a pick of it does nothing) and the hint
// line says why; an entry that names this program there can still be removed.
TEST(StartWithWindows, GreyedWhereTheProgramIsGoneAtTheNextLogon) {
    struct Case {
        const char* what;
        std::string dir;
        DriveType drive;
        std::string_view hint; // empty: offered
    };
    const Case cases[] = {
        {"a fixed drive", "D:\\Tools\\Kestrix", DriveType::Fixed, {}},
        {"a network drive", "N:\\Kestrix", DriveType::Remote, {}},
        {"a USB stick", "F:\\Kestrix", DriveType::Removable, program::kHintOnRemovableDrive},
        {"opened from a zip by Explorer",
         "C:\\Users\\teacher\\AppData\\Local\\Temp\\Temp1_kestrix.zip\\Kestrix", DriveType::Fixed,
         program::kHintInTemporaryFolder},
        {"the temporary folder itself", "C:\\Users\\teacher\\AppData\\Local\\Temp", DriveType::Fixed,
         program::kHintInTemporaryFolder},
        {"the temporary folder in another case", "c:\\users\\TEACHER\\appdata\\local\\temp\\x",
         DriveType::Fixed, program::kHintInTemporaryFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Started s(c.dir, c.drive);
        const std::string before = s.f.Label6.text();
        const TrayMenuItem item = itemAsShown(s);
        EXPECT_EQ(item.enabled, c.hint.empty());
        EXPECT_EQ(s.f.Label6.text(), c.hint.empty() ? before : std::string(c.hint));
        EXPECT_EQ(item.text, program::kStartWithWindowsItem) << "the text stays";
        ASSERT_TRUE(pickItem(s));
        EXPECT_EQ(s.sim.registryText(kRunKey, "Kestrix").has_value(), c.hint.empty());
        if (c.hint.empty()) continue;
        s.sim.putRegistryText(kRunKey, "Kestrix", "\"" + s.sim.programPath() + "\"");
        EXPECT_TRUE(itemAsShown(s).enabled) << "an entry there can be removed";
        ASSERT_TRUE(pickItem(s));
        EXPECT_EQ(s.sim.registryText(kRunKey, "Kestrix"), std::nullopt);
    }
}

TEST(StartWithWindows, FoldersThatAreGoneAtTheNextLogon) {
    const std::string temp = "C:\\Users\\teacher\\AppData\\Local\\Temp";
    struct Case {
        const char* path;
        bool temporary;
    };
    const Case cases[] = {
        {"D:\\Tools\\kestrix.exe", false},
        {"C:\\Users\\teacher\\AppData\\Local\\Temp\\kestrix.exe", true},
        {"C:\\Users\\teacher\\AppData\\Local\\Temp\\Temp1_k.zip\\kestrix.exe", true},
        {"C:\\Users\\teacher\\AppData\\Local\\Temperature\\kestrix.exe", false}, // only a name's beginning
        {"C:\\Users\\teacher\\AppData\\Local\\kestrix.exe", false},
        {"E:\\Downloads\\kestrix.zip\\kestrix.exe", true},
        {"E:\\Downloads\\KESTRIX.ZIP\\bin\\kestrix.exe", true},
        {"E:\\Downloads\\zip\\kestrix.exe", false},
        {"E:\\Downloads\\kestrix.zipped\\kestrix.exe", false},
        {"E:\\Downloads\\kestrix.zip.exe", false}, // the program's own name is no folder
        {"X:\\T\\7zO8A3B1C2D\\kestrix.exe", true},
        {"X:\\T\\7zo8a3b1c2d\\kestrix.exe", true},
        {"X:\\T\\Rar$EXa1234.5678\\kestrix.exe", true},
        {"X:\\T\\rar$exb12.3\\kestrix.exe", true},
        {"X:\\T\\Rar\\kestrix.exe", false},
        {"X:\\T\\a7zO\\kestrix.exe", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(program::inTemporaryFolder(c.path, temp), c.temporary);
    }
    EXPECT_FALSE(program::inTemporaryFolder("C:\\x\\kestrix.exe", "")) << "no temporary folder known";
    EXPECT_FALSE(program::inTemporaryFolder("\\\\server\\share\\kestrix.exe", ""))
        << "a share's path starts with a backslash: no folder of it is an unknown temporary folder";
}

// The registry refuses the write (a policy): the teacher is told, and the tick shows what is there.
TEST(StartWithWindows, ARefusedWriteIsSaid) {
    Started s;
    s.sim.readOnlyKeys = {"HKCU\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN"};
    ASSERT_TRUE(pickItem(s));
    EXPECT_EQ(s.messageTexts(), std::vector<std::string>{std::string(program::kRunEntryRefused)});
    EXPECT_FALSE(itemAsShown(s).checked);

    s.sim.putRegistryText(kRunKey, "Kestrix", "\"D:\\Tools\\Kestrix\\kestrix.exe\"");
    ASSERT_TRUE(pickItem(s));
    EXPECT_EQ(s.messageTexts().size(), 2u) << "nor can it be removed";
    EXPECT_TRUE(itemAsShown(s).checked);
}

} // namespace
} // namespace kx::test
