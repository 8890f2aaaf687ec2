// frmAbout's controls: the one table from which their ids, names, members and designs follow, written as
// Form1's (form/form1_controls.h). Their ids are the form's name and the control's, as in
// frmAbout_Text1, since Form1 has controls of the same names. The page is fetched instead of shown in a
// hidden browser control, so there is no control between cmdSysInfo and Text1. The designs are built in
// form/about_form.cpp.
#pragma once

// clang-format off
#define KX_ABOUT_CONTROLS(FORM, CONTROL) \
    /* the dialog itself; its Width and Height are those of the client area */ \
    FORM(frmAbout, Row(DialogForm, frmAbout, 0, 0, 6345, 6705, "关于", kPlainFont, kDefaultColour, 0)) \
    /* the program's icon, large */ \
    CONTROL(Picture1, Row(Picture, frmAbout, 120, 120, 1935, 1935, "", kPlainFont, kDefaultColour, 4)) \
    /* starts the system information tool */ \
    CONTROL(cmdSysInfo, Row(Button, frmAbout, 4800, 6120, 1485, 345, "系统信息(&S)...", kPlainFont, kDefaultColour, 12)) \
    /* the release notes */ \
    CONTROL(Text1, Row(TextBox, frmAbout, 120, 3360, 6135, 2055, about::kReleaseNotes, kPlainFont, kDefaultColour, \
                       5).readOnlyScrolling()) \
    /* "确定": closes the dialog; Enter and Esc press it */ \
    CONTROL(cmdOK, Row(Button, frmAbout, 4800, 5640, 1500, 345, "确定", kPlainFont, kDefaultColour, 0).defaultAndCancel()) \
    /* the line that a newer version exists, shown when the update check finds one */ \
    CONTROL(newverlabel, Row(Label, frmAbout, 120, 6060, 4455, 255, about::kNewVersionFound, kSimSun9Bold, \
                             kDefaultColour, 13).hidden()) \
    /* how to choose a custom data folder */ \
    CONTROL(Label5, Row(Label, frmAbout, 120, 2160, 6135, 795, about::kCustomFolderHelp, kPlainFont, kDefaultColour, 10)) \
    /* the program's former name */ \
    CONTROL(Label4, Row(Label, frmAbout, 2160, 420, 2835, 255, "Kestrix 原名：随机点名器", kPlainFont, kDefaultColour, 9)) \
    /* the build, set when the dialog loads */ \
    CONTROL(Label3, Row(Label, frmAbout, 5475, 150, 840, 240, "Label3", kPlainFont, kDefaultColour, 8)) \
    /* the project web site, opened by a click */ \
    CONTROL(Label2, Row(Label, frmAbout, 120, 6360, 3675, 255, "项目网站：" + about::webSite(), kSimSun9Underline, \
                        kDefaultColour, 7).fore(kBlue).link()) \
    /* "更新日志:", the caption of the release notes */ \
    CONTROL(Label1, Row(Label, frmAbout, 120, 3000, 1215, 255, "更新日志:", kPlainFont, kDefaultColour, 6)) \
    /* the author and what the program does, set when the dialog loads */ \
    CONTROL(lblDescription, Row(Label, frmAbout, 2160, 720, 4125, 1170, about::kAuthorLine, kPlainFont, kDefaultColour, 1)) \
    /* the program's title and version */ \
    CONTROL(lblTitle, Row(Label, frmAbout, 2160, 120, 3105, 360, "Kestrixv1.7 (2021.12.9)", kPlainFont, kDefaultColour, \
                          3).fore(kBlack)) \
    /* the licence notice */ \
    CONTROL(lblDisclaimer, Row(Label, frmAbout, 120, 5640, 4470, 465, about::kDisclaimer, kPlainFont, kDefaultColour, \
                               2).fore(kBlack))
// clang-format on
