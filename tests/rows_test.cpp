// The rows table: every trigger handled once, each naming something that can happen, every tray item in the
// menu; and the ways out all close the same way.
#include "form/about_form.h"
#include "form/form1_timers.h"
#include "form/new_class_form.h"
#include "program/rows.h"
#include "program/shutdown.h"
#include "scenario.h"
#include "window/roll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace kx::test {
namespace {

// Whatever forms the table's controls belong to, by their ids.
struct AllForms {
    sim::SimPlatform sim;
    Form1 main{sim.platform()};
    FrmAbout about{sim.platform().widgets};
    FrmNewClass newClass{sim.platform().widgets};
    const Control* find(int id) const {
        for (const FormModel* model : {&main.model, &about.model, &newClass.model})
            for (const Control* c : model->controls)
                if (static_cast<int>(c->id()) == id) return c;
        return nullptr;
    }
};

// No trigger means two things, and each names something that can happen: a control of the kind that reports
// it (a click on a button or a link, a tick on a check box, a text box left, a form closed), a timer of the
// form.
TEST(Rows, EachTriggerHasOneRowAndNamesWhatCanHappen) {
    const AllForms forms;
    const auto table = program::rows();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Trigger t = table[i].trigger;
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_TRUE((table[i].handle == nullptr) != (table[i].handlePick == nullptr)) << "one handler a row";
        for (std::size_t j = i + 1; j < table.size(); ++j)
            EXPECT_FALSE(table[j].trigger == t) << "rows " << i << " and " << j << " share a trigger";
        const Control* c = forms.find(t.what);
        switch (t.kind) {
        case TriggerKind::Click:
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(c->kind() == ControlKind::Button || c->design().link) << c->design().name;
            break;
        case TriggerKind::CheckToggled:
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->kind(), ControlKind::CheckBox);
            break;
        case TriggerKind::FocusLost:
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->kind(), ControlKind::TextBox);
            break;
        case TriggerKind::CloseRequested:
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(c->kind() == ControlKind::Form || c->kind() == ControlKind::DialogForm);
            break;
        case TriggerKind::TrayItem: EXPECT_FALSE(t.item.empty()); break;
        default: break;
        }
    }
}

// Every timer of the form has its row: a timer that ticks into nothing would be a feature switched off.
TEST(Rows, EveryTimerOfTheFormHasARow) {
    for (const auto& timer : layout::kTimers) {
        const auto table = program::rows();
        EXPECT_TRUE(std::any_of(table.begin(), table.end(),
                                [&](const Row& r) { return r.trigger == Trigger::tick(timer.id); }))
            << "timer " << static_cast<int>(timer.id);
    }
}

// Windows keeps a WM_TIMER already posted when the timer is killed: that tick still arrives, and does
// nothing. A committed number stays on display and the digits stay still.
TEST(Rows, ATickOfATimerSwitchedOffDoesNothing) {
    Scenario s;
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.advance(10));
    ASSERT_TRUE(s.clickStop());
    const std::string shown = s.f.Label3.text();
    ASSERT_FALSE(s.f.Timer1.enabled());
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(s.tick(TimerId::Timer1));
    EXPECT_EQ(s.f.Label3.text(), shown);
    EXPECT_FALSE(s.f.Timer1.enabled());
}

// Every tray item of the table is in the menu a teacher opens (a class in use, two monitors), as an item of
// its own or as the submenu that holds its picks, and every item of the menu is a row's.
TEST(Rows, EveryTrayRowIsInTheMenuAndEveryItemHasARow) {
    Scenario s;
    ASSERT_TRUE(s.start());
    s.attachMonitors({sim::SimPlatform::monitor("\\\\.\\DISPLAY1", {0, 0, 1920, 1080}, 96, true),
                      sim::SimPlatform::monitor("\\\\.\\DISPLAY2", {1920, 0, 2944, 768})});
    ASSERT_TRUE(s.newClass("三年二班", "45"));
    s.sim.trayChoices = {TrayPick{}};
    ASSERT_TRUE(s.rightClickTray());
    std::set<std::string_view> inMenu;
    std::function<void(const std::vector<TrayMenuItem>&)> walk = [&](const auto& items) {
        for (const auto& item : items) {
            if (!item.row.empty()) inMenu.insert(item.row);
            walk(item.submenu);
        }
    };
    walk(s.sim.trayMenu);
    std::set<std::string_view> rowsOfTray;
    for (const Row& row : program::rows())
        if (row.trigger.kind == TriggerKind::TrayItem) rowsOfTray.insert(row.trigger.item);
    EXPECT_EQ(inMenu, rowsOfTray);
}

// The four ways out end the program the same way: the store saved, the tray icon gone.
TEST(Actions, EveryWayOutClosesTheSameWay) {
    const std::function<bool(Scenario&)> ways[] = {
        [](Scenario& s) { return s.clickClose(); },
        [](Scenario& s) {
            s.sim.trayChoices = {program::kExitItem};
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
    s.sim.trayChoices = {TrayPick{}};
    ASSERT_TRUE(s.rightClickTray());
    EXPECT_EQ(program::rowFor(Trigger::cursor(window::CursorMove::None)), nullptr);
    EXPECT_TRUE(s.sim.messages.empty());
    EXPECT_FALSE(s.sim.processEnded);
    EXPECT_EQ(s.sim.timeline.size(), timeline);
}

} // namespace
} // namespace kx::test
