// What the platform answers the logic, on the simulated platform and in the tables both backends share:
// the keys, the tray menu's items, opening a file with its default program and the twips conversion.
#include "platform/key_table.h"
#include "platform/sim/sim_platform.h"
#include "platform/units.h"

#include <gtest/gtest.h>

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
        {VirtualKey::PageUp, 0x21},
        {VirtualKey::PageDown, 0x22},
        {kNoKeyWithPageDownsCode, std::nullopt},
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
        EXPECT_EQ(sim.platform().desktop.keyDown(c.key), c.down);
    }
}

TEST(SimulatedTrayMenu, ItemsAreKeptAsShownAndAGreyedItemCannotBeChosen) {
    const std::vector<TrayMenuItem> items = {
        {TrayMenuChoice::NextMonitor, "移到下一个显示器", true, false}, // ticked and greyed
        {TrayMenuChoice::Exit, "退出"},                                 // plain: unticked, enabled
    };
    struct Case {
        const char* what;
        std::deque<TrayMenuChoice> picked;
        TrayMenuChoice answer;
    };
    const Case cases[] = {
        {"an enabled item", {TrayMenuChoice::Exit}, TrayMenuChoice::Exit},
        {"a greyed item", {TrayMenuChoice::NextMonitor}, TrayMenuChoice::Dismissed},
        {"a click beside the menu", {}, TrayMenuChoice::Dismissed},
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
