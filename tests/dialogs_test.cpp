// The program's dialogs and message boxes: where they open (the tray's on the monitor the teacher works at,
// the panel's by the panel), and the cursor poll resting for as long as any of them is open.
#include "program/open_record.h"
#include "remote/key_sequence.h"
#include "scenario.h"
#include "window/monitor_place.h"

#include "program/classes.h"

#include "form/new_class_form.h"
#include "store/classes.h"

#include <gtest/gtest.h>

#include <functional>

namespace kx::test {
namespace {

using sim::SimPlatform;

const std::string kLaptop = "\\\\.\\DISPLAY1";
const std::string kProjector = "\\\\.\\DISPLAY2";
constexpr CursorPos kOnLaptop{500, 500};
constexpr CursorPos kOnProjector{2400, 700}; // below the panel

// A laptop and a projector to its right; the panel moved onto the projector from the tray, as for a lesson.
struct TwoScreens : Scenario {
    TwoScreens() {
        attachMonitors({SimPlatform::monitor(kLaptop, {0, 0, 1920, 1080}, 96, true),
                        SimPlatform::monitor(kProjector, {1920, 0, 2944, 768})});
        sim.cursor = kOnLaptop;
        EXPECT_TRUE(start());
        EXPECT_TRUE(pick(window::kNextMonitorItem, kOnLaptop));
        EXPECT_GE(panelPixels().left, 1920) << "the panel is on the projector";
    }
    // A pick from the tray menu, the cursor on the tray of the monitor at `at`.
    bool pick(std::string_view choice, CursorPos at) {
        sim.cursor = at;
        sim.trayChoices = {TrayPick{choice}};
        return rightClickTray();
    }
    bool typeInto(ControlId box, const std::string& text) {
        auto e = event(EventKind::TextEdited, box);
        e.text = text;
        return deliver(e);
    }
};

TEST(DialogPlace, WhatTheTrayOpensOpensOnTheCursorsMonitorWhatThePanelOpensByThePanel) {
    struct Case {
        const char* what;
        std::function<void(TwoScreens&)> open;
        std::string monitor;
    };
    const auto dialogOn = [](TwoScreens& s, ControlId dialog) { return s.sim.dialogMonitor.at(dialog); };
    const Case cases[] = {
        {"新建班级 from the laptop's tray",
         [](TwoScreens& s) { ASSERT_TRUE(s.pick(program::kNewClassItem, kOnLaptop)); }, kLaptop},
        {"新建班级 from the projector's side",
         [](TwoScreens& s) { ASSERT_TRUE(s.pick(program::kNewClassItem, kOnProjector)); }, kProjector},
        {"About from the panel", [](TwoScreens& s) { ASSERT_TRUE(s.clickAbout()); }, kProjector},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TwoScreens s;
        c.open(s);
        const ControlId dialog = s.f.newClass ? ControlId::frmNewClass : ControlId::frmAbout;
        EXPECT_EQ(dialogOn(s, dialog), c.monitor);
    }
}

TEST(DialogPlace, MessagesOpenWhereWhatRaisedThemIs) {
    struct Case {
        const char* what;
        std::function<void(TwoScreens&)> raise;
        std::string text, monitor;
    };
    const Case cases[] = {
        {"no record yet, asked from the tray",
         [](TwoScreens& s) { ASSERT_TRUE(s.pick(program::kOpenRecordItem, kOnLaptop)); },
         std::string(program::kNoRecordYet), kLaptop},
        {"a refused limit in 新建班级, opened from the tray, the cursor gone to the projector since",
         [](TwoScreens& s) {
             ASSERT_TRUE(s.pick(program::kNewClassItem, kOnLaptop));
             s.moveMouseTo(kOnProjector.x, kOnProjector.y);
             ASSERT_TRUE(s.typeInto(ControlId::frmNewClass_txtName, "3班"));
             ASSERT_TRUE(s.typeInto(ControlId::frmNewClass_txtLimit, "0"));
             ASSERT_TRUE(s.click(ControlId::frmNewClass_cmdOK));
         },
         std::string(program::kBadClassSize), kLaptop},
        {"the clicker's help, after a dialog of the tray",
         [](TwoScreens& s) {
             ASSERT_TRUE(s.pick(program::kNewClassItem, kOnLaptop));
             ASSERT_TRUE(s.click(ControlId::frmNewClass_cmdCancel));
             ASSERT_TRUE(s.clickHelp());
         },
         std::string(remote::kRemoteHelp), kProjector},
        {"a refused limit on the panel",
         [](TwoScreens& s) {
             ASSERT_TRUE(s.clickStop()); // stopped: the limit box can be edited
             ASSERT_TRUE(s.typeLimit("0"));
             ASSERT_TRUE(s.leaveLimitBox());
         },
         "", kProjector},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TwoScreens s;
        c.raise(s);
        ASSERT_FALSE(s.sim.messages.empty());
        if (!c.text.empty()) {
            EXPECT_EQ(s.sim.messages.back().text, c.text);
        }
        EXPECT_EQ(s.sim.messages.back().monitor, c.monitor);
    }
}

// While any of the program's dialogs is open the panel stays in view: the poll rests, whichever dialog closes
// first, and runs again once the last has closed.
TEST(DialogsRestThePoll, UntilTheLastDialogHasClosed) {
    struct Case {
        const char* what;
        std::function<void(TwoScreens&)> openBoth; // two dialogs open, then the first of them closed
        std::function<void(TwoScreens&)> closeLast;
    };
    const auto cancelNewClass = [](TwoScreens& s) { ASSERT_TRUE(s.click(ControlId::frmNewClass_cmdCancel)); };
    const auto closeAbout = [](TwoScreens& s) { ASSERT_TRUE(s.click(ControlId::frmAbout_cmdOK)); };
    const Case cases[] = {
        {"a refusal over 新建班级",
         [](TwoScreens& s) {
             ASSERT_TRUE(s.pick(program::kNewClassItem, kOnLaptop));
             ASSERT_TRUE(s.typeInto(ControlId::frmNewClass_txtLimit, "0"));
             s.sim.scriptAnswer({MessageAnswer::Ok, 500, {}});
             ASSERT_TRUE(s.click(ControlId::frmNewClass_cmdOK));
         },
         cancelNewClass},
        {"About over 新建班级, About closed first",
         [](TwoScreens& s) {
             ASSERT_TRUE(s.pick(program::kNewClassItem, kOnLaptop));
             ASSERT_TRUE(s.clickAbout());
             ASSERT_TRUE(s.click(ControlId::frmAbout_cmdOK));
         },
         cancelNewClass},
        {"the clicker's help over About",
         [](TwoScreens& s) {
             ASSERT_TRUE(s.clickAbout());
             s.sim.scriptAnswer({MessageAnswer::Ok, 500, {}});
             ASSERT_TRUE(s.clickHelp());
         },
         closeAbout},
        {"no record yet over About",
         [](TwoScreens& s) {
             ASSERT_TRUE(s.clickAbout());
             ASSERT_TRUE(s.pick(program::kOpenRecordItem, kOnLaptop));
         },
         closeAbout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TwoScreens s;
        s.moveMouseTo(s.panelPixels().left + 50, 100); // on the panel: down, and the start-up's hold is over
        ASSERT_TRUE(s.advance(200));
        ASSERT_EQ(s.f.self.height(), 3240.0f);
        c.openBoth(s);
        s.moveMouseTo(kOnLaptop.x, kOnLaptop.y); // the teacher works at the laptop
        ASSERT_TRUE(s.advance(2000));
        EXPECT_FALSE(s.f.Timer.enabled()) << "a dialog is still open";
        EXPECT_EQ(s.f.self.height(), 3240.0f) << "the panel did not roll up under the dialog";
        c.closeLast(s);
        EXPECT_TRUE(s.f.Timer.enabled());
        ASSERT_TRUE(s.advance(116));
        EXPECT_EQ(s.f.self.height(), 320.0f) << "the poll runs again";
    }
}

} // namespace
} // namespace kx::test
