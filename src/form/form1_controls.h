// Form1's controls: the one table from which their ids, names, members and designs follow. The window
// first, then its controls in stacking order from the topmost (the order of their ids, by which they are
// stacked), built as every form is from its table (form/form_table.h). A row: FORM or CONTROL(name, design),
// the design a design::Row (form/control_design.h): kind, container, Left, Top, Width, Height in twips,
// caption or text, font, back colour, tab index, then what differs from a plain control of its kind. The
// designs are built in form/layout.cpp, where their names are in scope. Adding a control is a row here, then
// what it does: a row of its feature (form/rows.h), its trigger and its handler.
#pragma once

// clang-format off
#define KX_FORM1_CONTROLS(FORM, CONTROL) \
    /* the window itself: Left, Top, Width, Height in twips (320 rolled up, 3240 down); shown by start-up */ \
    FORM(Form1, Row(Form, Form1, 11940, 1710, 4425, 3240, "Form1", kPlainFont, kPanelColour, 0).hidden()) \
    /* "？": help on the clicker */ \
    CONTROL(Command4, Row(Button, Form1, 2040, 720, 375, 255, "？", kPlainFont, kPanelColour, 13)) \
    /* "启用翻页笔遥控功能": the clicker on or off */ \
    CONTROL(Check1, Row(CheckBox, Form1, 120, 720, 1935, 255, "启用翻页笔遥控功能", kPlainFont, kPanelColour, \
                        12).fore(kBlack)) \
    /* "关于": opens the About dialog */ \
    CONTROL(Command3, Row(Button, Form1, 3240, 0, 615, 255, "关于", kSimSun105, kDefaultColour, 9)) \
    /* "关闭": saves and ends the program */ \
    CONTROL(Command2, Row(Button, Form1, 3810, 0, 615, 255, "关闭", kSimSun105, kDefaultColour, 8)) \
    /* the history: every committed number, newest at the bottom */ \
    CONTROL(Text2, Row(TextBox, Form1, 2520, 1200, 1695, 975, "", kSimHei105, kPanelColour, \
                       5).readOnlyScrolling()) \
    /* the upper limit N, as the teacher typed it (the default limit at first) */ \
    CONTROL(Text1, Row(TextBox, Form1, 1200, 480, 495, 225, values::kDefaultLimit, kSimHei9, kPanelColour, 3).disabled()) \
    /* "停止！" / "继续！": commits the rolling number, or rolls again */ \
    CONTROL(Command1, Row(Button, Form1, 2640, 2520, 1335, 495, "停止！", kSimSun15Bold, kPanelColour, 2)) \
    /* the light cyan backdrop panel that holds the labels: at the window's origin, so that a label's place \
       in it is its place in the window */ \
    CONTROL(Picture1, Row(Panel, Form1, 0, 0, 4575, 3375, "", kPlainFont, kPanelColour, 14)) \
    /* hidden: the clicker's step, for diagnosis */ \
    CONTROL(Label7, Row(Label, Picture1, 1740, 60, 315, 195, "Label7", kPlainFont, kDefaultColour, \
                        15).hidden()) \
    /* "Kestrix", the name in the title strip (a drag surface) */ \
    CONTROL(Label1, Row(Label, Picture1, 75, 45, 3015, 255, "Kestrix", kSimHei105, kPanelColour, 0)) \
    /* the big number (a drag surface): whole on any Windows, whatever face stands in for 黑体 */ \
    CONTROL(Label3, Row(Label, Picture1, 120, 960, 2415, 1935, "00", kSimHei110Bold, kPanelColour, \
                        1).inkInside()) \
    /* the committed number's student, from the class list (a drag surface): shown only while the list \
       names students, the panel then taller by its row; large enough to read from the back of a room */ \
    CONTROL(studentName, Row(Label, Picture1, 30, 3015, 4365, 540, "", kSimHei22, kPanelColour, \
                             16).hidden()) \
    /* the hint line: how to use the panel, or that the store cannot be written */ \
    CONTROL(Label6, Row(Label, Picture1, 2520, 360, 1935, 495, "", kPlainFont, kPanelColour, 7)) \
    /* outside the window's client area: the cursor position, for diagnosis */ \
    CONTROL(Label2, Row(Label, Form1, 3360, 5280, 495, 255, "Label2", kPlainFont, kDefaultColour, 10)) \
    /* "↓已生成的随机数↓", the caption of the history */ \
    CONTROL(Label5, Row(Label, Picture1, 2520, 960, 1815, 255, "↓已生成的随机数↓", kPlainFont, kPanelColour, 6)) \
    /* "随机数上限：", the caption of the limit box */ \
    CONTROL(Label4, Row(Label, Picture1, 120, 480, 1095, 255, "随机数上限：", kPlainFont, kPanelColour, 4)) \
    /* the clock in the title strip */ \
    CONTROL(timelabel, Row(Label, Picture1, 3360, 30, 975, 255, "Label7", kSimHei12, kPanelColour, 11))
// clang-format on
