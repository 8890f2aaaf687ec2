// frmNewClass's controls: the dialog that makes a new class, in the panel's look. One table, written as
// Form1's (form/form1_controls.h); its ids are the form's name and the control's (frmNewClass_txtName).
#pragma once

// clang-format off
#define KX_NEW_CLASS_CONTROLS(FORM, CONTROL) \
    /* the dialog itself; its Width and Height are those of the client area */ \
    FORM(frmNewClass, Row(DialogForm, frmNewClass, 0, 0, 4320, 2040, "新建班级", kPlainFont, kPanelColour, 0)) \
    /* "班级名称：", the caption of the name box */ \
    CONTROL(lblName, Row(Label, frmNewClass, 240, 300, 1155, 255, "班级名称：", kPlainFont, kPanelColour, 0)) \
    /* the class's name, as the teacher types it */ \
    CONTROL(txtName, Row(TextBox, frmNewClass, 1440, 240, 2640, 345, "", kPlainFont, kDefaultColour, 1)) \
    /* "学生人数：", the caption of the limit box */ \
    CONTROL(lblLimit, Row(Label, frmNewClass, 240, 780, 1155, 255, "学生人数：", kPlainFont, kPanelColour, 2)) \
    /* the number of students: the class's upper limit */ \
    CONTROL(txtLimit, Row(TextBox, frmNewClass, 1440, 720, 1200, 345, values::kDefaultLimit, kPlainFont, \
                          kDefaultColour, 3)) \
    /* "确定": makes the class and switches to it; Enter presses it */ \
    CONTROL(cmdOK, Row(Button, frmNewClass, 1560, 1440, 1200, 375, "确定", kPlainFont, kDefaultColour, 4).defaultButton()) \
    /* "取消": closes the dialog; Esc presses it */ \
    CONTROL(cmdCancel, Row(Button, frmNewClass, 2880, 1440, 1200, 375, "取消", kPlainFont, kDefaultColour, \
                           5).cancelButton())
// clang-format on
