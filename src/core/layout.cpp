/*
 * Holds the main window's design table. mainWindowDesign gives each control its kind, container,
 * position and size in twips, text, font, background colour and tab index. timerDesign gives each
 * timer its interval in milliseconds and whether it starts enabled. Form1's constructor calls each
 * of them once per member, and an id outside the table throws std::invalid_argument.
 */
#include "core/layout.h"

#include "core/limit_rule.h"

#include <stdexcept>

namespace kx::layout {
namespace {

const Font kSimHei105{"黑体", 10.5, false, false};
const Font kSimSun105{"宋体", 10.5, false, false};

// Unlike the About dialog's helper, this one also takes the container, font and background colour,
// because the main window's rows differ in all three.
ControlDesign make(ControlId id, ControlKind kind, ControlId container, float left, float top, float width,
                   float height, std::string text, Font font, Colour back, int tabIndex) {
    ControlDesign d{id, kind, container, left, top, width, height, std::move(text), std::move(font)};
    d.back = back;
    d.tabIndex = tabIndex;
    return d;
}

} // namespace

// One control a line, as a table: easier to read across than wrapped.
// clang-format off
ControlDesign mainWindowDesign(ControlId id) {
    using enum ControlId;
    // W is a short alias that lets each row name its container. Every row uses it except Form1,
    // which contains itself, and Label7, which sits on Picture1.
    const ControlId W = Form1;
    switch (id) {
    case Form1: {
        auto d = make(Form1, ControlKind::Form, Form1, 11940, 1710, 4425, 3240, "Form1", {}, kPanelColour, 0);
        d.visible = false; // shown by start-up
        return d;
    }
    case Command4: return make(Command4, ControlKind::Button, W, 2040, 720, 375, 255, "？", {}, kPanelColour, 13);
    case Check1: {
        auto d = make(Check1, ControlKind::CheckBox, W, 120, 720, 1935, 255, "启用翻页笔遥控功能", {}, kPanelColour, 12);
        d.fore = 0x00000000;
        return d;
    }
    case Command3: return make(Command3, ControlKind::Button, W, 3240, 0, 615, 255, "关于", kSimSun105, kDefaultColour, 9);
    case Command2: return make(Command2, ControlKind::Button, W, 3810, 0, 615, 255, "关闭", kSimSun105, kDefaultColour, 8);
    case Text2: {
        auto d = make(Text2, ControlKind::TextBox, W, 2520, 1200, 1695, 975, "", kSimHei105, kPanelColour, 5);
        d.multiLine = d.verticalScroll = d.readOnly = true;
        return d;
    }
    case Text1: {
        auto d = make(Text1, ControlKind::TextBox, W, 1200, 480, 495, 225, std::string(core::kDefaultLimit), {"黑体", 9, false, false}, kPanelColour, 3);
        // The limit box starts disabled and holds the default limit from the limit rules.
        d.enabled = false;
        return d;
    }
    case Command1: return make(Command1, ControlKind::Button, W, 2640, 2520, 1335, 495, "停止！", {"宋体", 15, true, false}, kPanelColour, 2);
    // At 4575 × 3375 the panel is larger than the window's 4425 × 3240 design size, so it fills
    // the client area at both the expanded and the rolled-up height.
    case Picture1: return make(Picture1, ControlKind::Panel, W, 0, 0, 4575, 3375, "", {}, kPanelColour, 14);
    case Label7: {
        auto d = make(Label7, ControlKind::Label, Picture1, 1740, 60, 315, 195, "Label7", {}, kDefaultColour, 15);
        d.visible = false;
        return d;
    }
    case Label1: return make(Label1, ControlKind::Label, W, 75, 45, 3015, 255, "Kestrix", kSimHei105, kPanelColour, 0);
    case Label3: {
        auto d = make(Label3, ControlKind::Label, W, 120, 960, 2415, 1935, "00", {"黑体", 110.25, true, false}, kPanelColour, 1);
        d.inkInside = true; // the big number: whole on any Windows, whatever face stands in for 黑体
        return d;
    }
    case Label6: return make(Label6, ControlKind::Label, W, 2520, 360, 1935, 495, "", {}, kPanelColour, 7);
    case Label2: return make(Label2, ControlKind::Label, W, 3360, 5280, 495, 255, "Label2", {}, kDefaultColour, 10);
    case Label5: return make(Label5, ControlKind::Label, W, 2520, 960, 1815, 255, "↓已生成的随机数↓", {}, kPanelColour, 6);
    case Label4: return make(Label4, ControlKind::Label, W, 120, 480, 1095, 255, "随机数上限：", {}, kPanelColour, 4);
    case timelabel: return make(timelabel, ControlKind::Label, W, 3360, 30, 975, 255, "Label7", {"黑体", 12, false, false}, kPanelColour, 11);
    // Timer ids are not controls of this table, so passing one here also throws.
    default: throw std::invalid_argument("not a control of the main window");
    }
}
// clang-format on

TimerDesign timerDesign(TimerId id) {
    // ontimer and offtimer start off because they run only during a roll. Timer2 starts off along
    // with the clicker, and quicktimer is never enabled by its design. The other five start
    // enabled.
    switch (id) {
    case TimerId::Timer1: return {id, 3, true};
    case TimerId::Timer: return {id, 100, true};
    case TimerId::ontimer: return {id, 1, false};
    case TimerId::offtimer: return {id, 1, false};
    case TimerId::top: return {id, 30, true};
    case TimerId::timetimer: return {id, 100, true};
    case TimerId::Timer2: return {id, 25, false};
    case TimerId::quicktimer: return {id, 1000, false};
    case TimerId::usbtimer: return {id, 350, true};
    }
    // Reached only for a value outside the named enumerators, since every case returns.
    throw std::invalid_argument("unknown timer");
}

} // namespace kx::layout
