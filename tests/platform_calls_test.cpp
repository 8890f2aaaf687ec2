// What the platform answers the logic, on the simulated platform and in the tables both backends share:
// the keys, the tray menu's items and submenus, the folders inside a folder, opening a file with its default
// program and the twips conversion.
#include "platform/key_table.h"
#include "platform/sim/sim_platform.h"
#include "platform/units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace kx {

// How a failed check shows a pick.
void PrintTo(const TrayPick& pick, std::ostream* out) {
    *out << "{row \"" << pick.row << "\", tag " << pick.tag << "}";
}

} // namespace kx

namespace kx::test {
namespace {

// A value cast to VirtualKey that names no key of the program; 0x22 is Page Down's own code.
constexpr auto kNoKeyWithPageDownsCode = static_cast<VirtualKey>(0x22);
constexpr auto kNoKey = static_cast<VirtualKey>(0x70);

TEST(KeyTable, EachKeyHasItsWindowsCodeAndAValueWithoutARowHasNone) {
    struct Case {
        VirtualKey key;
        std::optional<int> code;
    };
    const Case cases[] = {
        {VirtualKey::PageUp, 0x21}, {VirtualKey::PageDown, 0x22},
        {VirtualKey::Space, 0x20},  {kNoKeyWithPageDownsCode, std::nullopt},
        {kNoKey, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        EXPECT_EQ(windowsKeyCode(c.key), c.code);
    }
}

TEST(SimulatedKeys, AKeyIsReadByItsCodeAndAKeyWithoutARowIsRefused) {
    struct Case {
        const char* what;
        std::set<int> held; // Windows codes
        VirtualKey key;
        bool down;
    };
    const Case cases[] = {
        {"Page Up held", {0x21}, VirtualKey::PageUp, true},
        {"Page Up is not Page Down", {0x21}, VirtualKey::PageDown, false},
        {"Page Down held", {0x22}, VirtualKey::PageDown, true},
        {"nothing held", {}, VirtualKey::PageDown, false},
        {"an unknown key is not read as Page Down", {0x22}, kNoKeyWithPageDownsCode, false},
        {"an unknown key held is still refused", {0x21, 0x22, 0x70}, kNoKey, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::SimPlatform sim;
        sim.keysDown = c.held;
        sim.advance(0); // the keys' messages arrive
        EXPECT_EQ(sim.keysHeard().down(c.key), c.down);
    }
}

TEST(SimulatedTrayMenu, ItemsAreKeptAsShownAndAGreyedItemCannotBeChosen) {
    const std::vector<TrayMenuItem> items = {
        {"移到下一个显示器", "移到下一个显示器", true, false}, // ticked and greyed
        {"退出", "退出"},                                      // plain: unticked, enabled
    };
    struct Case {
        const char* what;
        std::deque<TrayPick> picked;
        TrayPick answer;
    };
    const Case cases[] = {
        {"an enabled item", {TrayPick{"退出"}}, {"退出"}},
        {"a greyed item", {TrayPick{"移到下一个显示器"}}, {}},
        {"a click beside the menu", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::SimPlatform sim;
        sim.trayChoices = c.picked;
        EXPECT_EQ(sim.platform().tray.popupMenu(items), c.answer);
        EXPECT_TRUE(sim.trayChoices.empty()); // the pick is used up, whatever it chose
        ASSERT_EQ(sim.trayMenu.size(), 2u);
        EXPECT_TRUE(sim.trayMenu[0].checked);
        EXPECT_FALSE(sim.trayMenu[0].enabled);
        EXPECT_FALSE(sim.trayMenu[1].checked);
        EXPECT_TRUE(sim.trayMenu[1].enabled);
        EXPECT_EQ(sim.trayMenuTexts(), (std::vector<std::string>{"移到下一个显示器", "退出"}));
    }
}

TEST(SimulatedTrayMenu, ALeafOfASubmenuIsChosenWithItsTagAndNothingElseIs) {
    // A class menu as the tray shows it: two classes to switch to (the second greyed), one in a greyed
    // submenu, an item that opens a submenu of its own, and a plain item beside them.
    const std::vector<TrayMenuItem> items = {
        {"班级",
         "班级",
         false,
         true,
         {
             {"班级", "高一(3)班", true, true, {}, 0},
             {"班级", "高一(4)班", false, false, {}, 1},
             {"新建班级", "新建班级", false, true, {}, 0},
         },
         7},
        {"班级", "旧班级", false, false, {{"班级", "初三(1)班", false, true, {}, 2}}},
        {"退出", "退出"},
    };
    struct Case {
        const char* what;
        TrayPick picked;
        TrayPick answer;
    };
    const Case cases[] = {
        {"a class in the submenu, by its tag", {"班级", 0}, {"班级", 0}},
        {"another item of the submenu", {"新建班级"}, {"新建班级"}},
        {"an item beside the submenu", {"退出"}, {"退出"}},
        {"the item that opens the submenu", {"班级", 7}, {}},
        {"a greyed class", {"班级", 1}, {}},
        {"a class in a greyed submenu", {"班级", 2}, {}},
        {"a tag no class has", {"班级", 3}, {}},
        {"a tag of another choice", {"退出", 1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::SimPlatform sim;
        sim.trayChoices = {c.picked};
        EXPECT_EQ(sim.platform().tray.popupMenu(items), c.answer);
        EXPECT_TRUE(sim.trayChoices.empty());
        // The menu is kept as it was shown, submenus and all.
        ASSERT_EQ(sim.trayMenu.size(), 3u);
        ASSERT_EQ(sim.trayMenu[0].submenu.size(), 3u);
        EXPECT_EQ(sim.trayMenu[0].submenu[1].text, "高一(4)班");
        EXPECT_EQ(sim.trayMenu[0].submenu[1].tag, 1);
        EXPECT_FALSE(sim.trayMenu[0].submenu[1].enabled);
        EXPECT_TRUE(sim.trayMenu[0].submenu[0].checked);
        EXPECT_EQ(sim.trayMenu[1].submenu.size(), 1u);
    }
}

TEST(SimulatedFiles, SubfoldersAreTheFoldersInsideAFolderSpeltAsTheyWereMade) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        const char* path;
        Names names; // sorted
    };
    const Case cases[] = {
        {"the classes, any case of the path",
         "c:\\users\\TEACHER\\dareri\\班级",
         {"Class 7b", "初二(1)班", "高一(3)班"}},
        {"a folder made by its parent's making", "C:\\Users\\teacher\\DAreri", {"Archive", "班级"}},
        {"a folder with only files inside", "C:\\Users\\teacher\\DAreri\\Archive", {}},
        {"a folder that is not there", "C:\\Users\\teacher\\DAreri\\班级\\高一(4)班", {}},
        {"a file is no folder", "C:\\Users\\teacher\\DAreri\\抽取记录.csv", {}},
        {"a folder that cannot be read", "C:\\Users\\teacher\\Locked", {}},
        {"a drive's root", "C:\\", {"Users"}},
        {"a folder made before the others", "C:\\users", {"teacher"}},
        {"a drive that is not there", "D:\\", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::SimPlatform sim;
        sim.makeFolder("C:\\Users\\teacher\\DAreri\\班级\\高一(3)班");
        sim.makeFolder("C:\\Users\\teacher\\DAreri\\班级\\初二(1)班", true); // hidden: still listed
        ASSERT_TRUE(sim.platform().files.createFolder("c:/users/teacher/dareri/班级/Class 7b. "));
        sim.putFile("C:\\Users\\teacher\\DAreri\\Archive\\1", "5\r\n");
        sim.putFile("C:\\Users\\teacher\\DAreri\\抽取记录.csv", "");
        sim.putFile("C:\\Users\\teacher\\DAreri\\班级\\count", "1\r\n"); // a file beside the classes
        sim.makeFolder("C:\\Users\\teacher\\Locked\\Inside");
        sim.lockedPaths.insert(sim::SimPlatform::normalise("C:\\Users\\teacher\\Locked"));
        sim.makeFolder("C:\\USERS\\TEACHER\\dareri\\班级"); // there already: each keeps its first spelling
        Names names = sim.platform().files.subfolders(c.path);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.names);
    }
}

TEST(SimulatedFiles, AFolderRemovedAndMadeAgainTakesItsNewSpelling) {
    sim::SimPlatform sim;
    Files& files = sim.platform().files;
    ASSERT_TRUE(files.createFolder("C:\\Class7B"));
    ASSERT_TRUE(files.removeEmptyFolder("C:\\Class7B"));
    ASSERT_TRUE(files.createFolder("C:\\class7b"));
    EXPECT_EQ(files.subfolders("C:"), (std::vector<std::string>{"class7b"}));
}

TEST(SimulatedShell, OpensAFileOrFolderThatIsThereAndRefusesOneThatIsNot) {
    struct Case {
        const char* path;
        bool opens;
    };
    const Case cases[] = {
        {"C:\\DAreri\\draws.txt", true},
        {"c:/dareri/DRAWS.TXT", true}, // Windows' rules for a path: any case, either slash
        {"C:\\DAreri", true},          // a folder opens in Explorer
        {"C:\\DAreri\\hidden.txt", true},
        {"C:\\DAreri\\missing.txt", false},
        {"D:\\DAreri\\draws.txt", false}, // no such drive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        sim::SimPlatform sim;
        sim.putFile("C:\\DAreri\\draws.txt", "1\r\n");
        sim.putFile("C:\\DAreri\\hidden.txt", "", true);
        EXPECT_EQ(sim.platform().shell.openWithDefaultProgram(c.path), c.opens);
        EXPECT_EQ(sim.opened, c.opens ? std::vector<std::string>{c.path} : std::vector<std::string>{});
    }
}

TEST(Units, TwipsPerPixelFollowTheDpiAndNoDpiIsTakenFor96) {
    struct Case {
        int dpi;
        double twipsPerPixel;
    };
    const Case cases[] = {{96, 15}, {120, 12}, {144, 10}, {192, 7.5}, {0, 15}, {-1, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_DOUBLE_EQ(twipsPerPixelAt(c.dpi), c.twipsPerPixel);
    }
}

} // namespace
} // namespace kx::test
