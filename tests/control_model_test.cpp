// The control model as the backends hear it: each setter stores its value and passes the change on at once,
// naming what changed, so that a backend updates only that (a label redraws for its text, a window moves for
// its geometry); a timer is switched only when its state changes.
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kx::test {
namespace {

// Widgets that only note what they were told, with the value the control held at that moment.
class NotedWidgets final : public Widgets {
  public:
    struct Change {
        ControlProperty property;
        std::string seen; // the changed value as the control gave it when the change came
    };
    std::vector<Change> changes;

    void createForm(FormModel&) override {}
    void destroyForm(FormModel&) override {}
    void controlChanged(const Control& c, ControlProperty property) override {
        changes.push_back({property, valueOf(c, property)});
    }
    void showForm(FormModel&, std::optional<CursorPos>) override {}
    WindowHandle mainWindow() override { return {}; }
    void makeTopmost() override {}
    bool setTranslucency(WindowHandle, std::uint8_t) override { return true; }
    void useDpi(int) override {}

  private:
    static std::string valueOf(const Control& c, ControlProperty property) {
        switch (property) {
        case ControlProperty::Text: return c.text();
        case ControlProperty::Enabled: return c.enabled() ? "enabled" : "disabled";
        case ControlProperty::Visible: return c.visible() ? "visible" : "hidden";
        case ControlProperty::Value: return std::to_string(c.value());
        case ControlProperty::SelStart: return std::to_string(c.selStart());
        case ControlProperty::Geometry:
            return std::to_string(static_cast<int>(c.left())) + "," +
                   std::to_string(static_cast<int>(c.top())) + " h" +
                   std::to_string(static_cast<int>(c.height()));
        }
        return "?";
    }
};

// Timers that only note each switch: the state the timer held when its start came, false for a stop.
class NotedTimers final : public TimerSwitch {
  public:
    std::vector<bool> switches;
    void startTimer(const TimerControl& timer) override { switches.push_back(timer.enabled()); }
    void stopTimer(TimerId) override { switches.push_back(false); }
};

ControlDesign labelDesign() {
    ControlDesign d{};
    d.id = static_cast<ControlId>(3);
    d.name = "Label3";
    d.kind = ControlKind::Label;
    d.left = 120;
    d.top = 240;
    d.width = 1800;
    d.height = 600;
    d.text = "00";
    return d;
}

TEST(ControlModel, EachSetterPassesItsOwnChangeOnWithTheNewValueAlreadyStored) {
    struct Case {
        const char* setter;
        std::function<void(Control&)> set;
        ControlProperty property;
        std::string seen;
    };
    const Case cases[] = {
        {"setText", [](Control& c) { c.setText("37"); }, ControlProperty::Text, "37"},
        {"setEnabled", [](Control& c) { c.setEnabled(false); }, ControlProperty::Enabled, "disabled"},
        {"setVisible", [](Control& c) { c.setVisible(false); }, ControlProperty::Visible, "hidden"},
        {"setValue", [](Control& c) { c.setValue(1); }, ControlProperty::Value, "1"},
        {"setSelStart", [](Control& c) { c.setSelStart(2); }, ControlProperty::SelStart, "2"},
        {"setLeft", [](Control& c) { c.setLeft(300); }, ControlProperty::Geometry, "300,240 h600"},
        {"setTop", [](Control& c) { c.setTop(60); }, ControlProperty::Geometry, "120,60 h600"},
        {"setHeight", [](Control& c) { c.setHeight(90); }, ControlProperty::Geometry, "120,240 h90"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.setter);
        NotedWidgets widgets;
        Control label(labelDesign(), widgets);
        k.set(label);
        ASSERT_EQ(widgets.changes.size(), 1u);
        EXPECT_EQ(widgets.changes[0].property, k.property);
        EXPECT_EQ(widgets.changes[0].seen, k.seen);
    }
}

TEST(ControlModel, WhatTheUserDidIsStoredWithoutEchoingItBack) {
    NotedWidgets widgets;
    Control box(labelDesign(), widgets);
    box.takeTextFromWidget("typed");
    box.takeValueFromWidget(1);
    box.takePlaceFromWidget(10, 20);
    EXPECT_TRUE(widgets.changes.empty());
    EXPECT_EQ(box.text(), "typed");
    EXPECT_EQ(box.textRevision(), 2u);
}

TEST(ControlModel, ATimerIsSwitchedOnlyWhenItsStateChanges) {
    NotedTimers timers;
    TimerControl timer(TimerId::Timer1, 3, false, timers);
    timer.setEnabled(false); // already off
    timer.setEnabled(true);
    timer.setEnabled(true); // running: its interval is not restarted
    timer.setEnabled(false);
    EXPECT_EQ(timers.switches, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace kx::test
