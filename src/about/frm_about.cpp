#include "about/frm_about.h"

namespace kx {
namespace {
ControlDesign design(ControlId id, ControlKind kind) {
    return ControlDesign{id, kind, ControlId::frmAbout, 0, 0, 0, 0, "", {}};
}
} // namespace

FrmAbout::FrmAbout(Widgets& w)
    : self(design(ControlId::frmAbout, ControlKind::DialogForm), w),
      Picture1(design(ControlId::AboutPicture1, ControlKind::Picture), w),
      cmdSysInfo(design(ControlId::cmdSysInfo, ControlKind::Button), w),
      Text1(design(ControlId::AboutText1, ControlKind::TextBox), w), cmdOK(design(ControlId::cmdOK, ControlKind::Button), w),
      newverlabel(design(ControlId::newverlabel, ControlKind::Label), w),
      Label5(design(ControlId::AboutLabel5, ControlKind::Label), w), Label4(design(ControlId::AboutLabel4, ControlKind::Label), w),
      Label3(design(ControlId::AboutLabel3, ControlKind::Label), w), Label2(design(ControlId::AboutLabel2, ControlKind::Label), w),
      Label1(design(ControlId::AboutLabel1, ControlKind::Label), w),
      lblDescription(design(ControlId::lblDescription, ControlKind::Label), w),
      lblTitle(design(ControlId::lblTitle, ControlKind::Label), w),
      lblDisclaimer(design(ControlId::lblDisclaimer, ControlKind::Label), w) {
    model.controls = {&self,   &Picture1, &cmdSysInfo, &Text1,  &cmdOK,          &newverlabel, &Label5,
                      &Label4, &Label3,   &Label2,     &Label1, &lblDescription, &lblTitle,    &lblDisclaimer};
}

namespace about {
void openAbout(Form1&) {}
void unloadAbout(Form1&) {}
void sysInfoClick(Form1&) {}
void linkClick(Form1&) {}
void pageLoaded(Form1&, std::optional<std::string>) {}
} // namespace about
} // namespace kx
