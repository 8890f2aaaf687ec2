/*
 * Builds the About dialog from a fixed design table. aboutDesign maps each ControlId to a
 * ControlDesign, and the FrmAbout constructor turns each design into a Control on the Widgets it
 * is given. It then lists those controls in model.controls, with the dialog first and the rest in
 * member order.
 */
#include "core/about_form.h"

#include "core/release_notes.h"
#include "core/update_check.h"

namespace kx {
namespace {

constexpr Colour kBlack = 0x00000000;
constexpr Colour kBlue = 0x00FF0000;

// Fills the fields every control shares and always sets the container to frmAbout, so the dialog
// row is its own container. The font stays default here; callers set flags, font and colour on the
// returned copy.
ControlDesign make(ControlId id, ControlKind kind, float left, float top, float width, float height,
                   std::string_view text, int tabIndex) {
    ControlDesign d{id, kind, ControlId::frmAbout, left, top, width, height, std::string(text), {}};
    d.tabIndex = tabIndex;
    return d;
}

ControlDesign aboutDesign(ControlId id) {
    using enum ControlId;
    switch (id) {
    case frmAbout: return make(frmAbout, ControlKind::DialogForm, 0, 0, 6345, 6705, "关于", 0);
    case AboutPicture1: return make(AboutPicture1, ControlKind::Picture, 120, 120, 1935, 1935, "", 4);
    case cmdSysInfo:
        return make(cmdSysInfo, ControlKind::Button, 4800, 6120, 1485, 345, "系统信息(&S)...", 12);
    case AboutText1: {
        // The release notes can be longer than the box, so it is multi-line, scrolls vertically
        // and is read-only.
        auto d = make(AboutText1, ControlKind::TextBox, 120, 3360, 6135, 2055, about::kReleaseNotes, 5);
        d.multiLine = d.verticalScroll = d.readOnly = true;
        return d;
    }
    case cmdOK: {
        auto d = make(cmdOK, ControlKind::Button, 4800, 5640, 1500, 345, "确定", 0);
        // The only control in this table marked as both the default and the cancel button.
        d.isDefault = d.isCancel = true;
        return d;
    }
    case newverlabel: {
        // The label is created hidden but already holds its final text and bold font, so showing
        // it changes only its visibility.
        auto d = make(newverlabel, ControlKind::Label, 120, 6060, 4455, 255, about::kNewVersionFound, 13);
        d.font = Font{"宋体", 9, true, false};
        d.visible = false;
        return d;
    }
    case AboutLabel5:
        return make(
            AboutLabel5, ControlKind::Label, 120, 2160, 6135, 795,
            "考虑到某些特殊情况，本程序允许用户自定义数据储存位置，用户可以在本程序所在目录新建一个名为"
            "dareri.txt的文本文档，并在里面写入想要储存的路径即可（注意，路径结尾不要加 \\ "
            "反斜杠，如果需要储存在根目录，请在盘符后面加: 冒号）",
            10);
    case AboutLabel4:
        return make(AboutLabel4, ControlKind::Label, 2160, 420, 2835, 255, "Kestrix 原名：随机点名器", 9);
    case AboutLabel3: return make(AboutLabel3, ControlKind::Label, 5475, 150, 840, 240, "Label3", 8);
    case AboutLabel2: {
        auto d =
            make(AboutLabel2, ControlKind::Label, 120, 6360, 3675, 255, "项目网站：" + about::webSite(), 7);
        d.fore = kBlue;
        d.font = Font{"宋体", 9, false, true};
        d.link = true;
        return d;
    }
    case AboutLabel1: return make(AboutLabel1, ControlKind::Label, 120, 3000, 1215, 255, "更新日志:", 6);
    case lblDescription:
        return make(lblDescription, ControlKind::Label, 2160, 720, 4125, 1170, about::kAuthorLine, 1);
    case lblTitle: {
        auto d = make(lblTitle, ControlKind::Label, 2160, 120, 3105, 360, "Kestrixv1.7 (2021.12.9)", 3);
        d.fore = kBlack;
        return d;
    }
    case lblDisclaimer: {
        auto d = make(
            lblDisclaimer, ControlKind::Label, 120, 5640, 4470, 465,
            "本软件为免费软件，可自由复制、传播和使用；因使用本软件而产生的任何后果由使用者自行承担。", 2);
        d.fore = kBlack;
        return d;
    }
    // Any id missing from the table gives an empty, zero-sized label with tab index 0 instead of
    // an error, unlike the main window's table, which throws.
    default: break;
    }
    return make(id, ControlKind::Label, 0, 0, 0, 0, "", 0);
}

} // namespace

// Members are initialised in declaration order, and this list follows that order, so each Control
// is built from the design row with its own name.
FrmAbout::FrmAbout(Widgets& w)
    : self(aboutDesign(ControlId::frmAbout), w), Picture1(aboutDesign(ControlId::AboutPicture1), w),
      cmdSysInfo(aboutDesign(ControlId::cmdSysInfo), w), Text1(aboutDesign(ControlId::AboutText1), w),
      cmdOK(aboutDesign(ControlId::cmdOK), w), newverlabel(aboutDesign(ControlId::newverlabel), w),
      Label5(aboutDesign(ControlId::AboutLabel5), w), Label4(aboutDesign(ControlId::AboutLabel4), w),
      Label3(aboutDesign(ControlId::AboutLabel3), w), Label2(aboutDesign(ControlId::AboutLabel2), w),
      Label1(aboutDesign(ControlId::AboutLabel1), w),
      lblDescription(aboutDesign(ControlId::lblDescription), w),
      lblTitle(aboutDesign(ControlId::lblTitle), w), lblDisclaimer(aboutDesign(ControlId::lblDisclaimer), w) {
    // Same order as the members: the dialog first, then its controls as the header lists them.
    model.controls = {&self,        &Picture1,       &cmdSysInfo, &Text1,        &cmdOK,
                      &newverlabel, &Label5,         &Label4,     &Label3,       &Label2,
                      &Label1,      &lblDescription, &lblTitle,   &lblDisclaimer};
}

} // namespace kx
