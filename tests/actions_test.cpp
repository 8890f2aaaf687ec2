// The table of what a teacher can do: every action has a way in, and no input means two things.
#include "scenario.h"

#include "program/actions.h"

#include <gtest/gtest.h>

#include <set>

namespace kx::test {
namespace {

using program::Action;
using program::Input;

TEST(Actions, EveryActionHasAnInputAndEveryInputOneAction) {
    std::set<Action> reachable;
    for (std::size_t i = 0; i < program::inputs().size(); ++i) {
        const auto& row = program::inputs()[i];
        reachable.insert(row.action);
        for (std::size_t j = i + 1; j < program::inputs().size(); ++j)
            EXPECT_FALSE(program::inputs()[j].input == row.input)
                << "rows " << i << " and " << j << " give one input two actions";
    }
    for (int a = 0; a <= static_cast<int>(Action::Close); ++a)
        EXPECT_TRUE(reachable.count(static_cast<Action>(a))) << "action " << a << " has no input";
}

// The four ways out end the program the same way: the store saved, the tray icon gone.
TEST(Actions, EveryWayOutClosesTheSameWay) {
    const std::function<bool(Scenario&)> ways[] = {
        [](Scenario& s) { return s.clickClose(); },
        [](Scenario& s) {
            s.sim.trayChoices = {TrayMenuChoice::Exit};
            return s.rightClickTray();
        },
        [](Scenario& s) { return s.closeFromOutside(); },
        [](Scenario& s) {
            s.sim.windows[0x3000] = "弹出 USB 大容量存储设备 时出问题";
            s.sim.scriptAnswer({MessageAnswer::Yes});
            return s.advance(400);
        },
    };
    for (const auto& way : ways) {
        Scenario s;
        ASSERT_TRUE(s.start());
        ASSERT_TRUE(s.advance(10));
        ASSERT_TRUE(s.clickStop());
        const std::string drawn = s.f.Label3.text();
        EXPECT_FALSE(way(s)) << "the process ends";
        EXPECT_TRUE(s.sim.processEnded);
        EXPECT_FALSE(s.sim.trayIconPresent);
        EXPECT_EQ(s.storeFile("1"), " " + std::to_string(std::stoi(drawn)) + " \r\n");
        EXPECT_EQ(s.storeFile("key"), "0\r\n");
    }
}

// An input with no row does nothing: a click on a label that is no button, a tray menu that was dismissed.
TEST(Actions, AnInputWithoutARowDoesNothing) {
    Scenario s;
    ASSERT_TRUE(s.start());
    const auto timeline = s.sim.timeline.size();
    ASSERT_TRUE(s.click(ControlId::Label4));
    s.sim.trayChoices = {TrayMenuChoice::Dismissed};
    ASSERT_TRUE(s.rightClickTray());
    program::act(s.f, Input::cursor(window::CursorMove::None));
    EXPECT_TRUE(s.sim.messages.empty());
    EXPECT_FALSE(s.sim.processEnded);
    EXPECT_EQ(s.sim.timeline.size(), timeline);
}

} // namespace
} // namespace kx::test
