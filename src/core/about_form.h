// frmAbout as a form: its controls, in stacking order from the topmost, with their design values.
#pragma once

#include "platform/controls.h"

#include <string_view>

namespace kx {

struct FrmAbout {
    explicit FrmAbout(Widgets& widgets);
    FrmAbout(const FrmAbout&) = delete;
    FrmAbout& operator=(const FrmAbout&) = delete;

    // The dialog itself (its Width and Height are those of the client area), then its controls in
    // stacking order from the topmost. The page is fetched instead of shown in a hidden browser control,
    // so there is no control between cmdSysInfo and Text1.
    Control self, Picture1, cmdSysInfo, Text1, cmdOK, newverlabel, Label5, Label4, Label3, Label2, Label1,
        lblDescription, lblTitle, lblDisclaimer;
    FormModel model;
};

namespace about {

constexpr std::string_view kAuthorLine = "作者：Kestrix 开发组";
constexpr std::string_view kNewVersionFound = "发现新版本，请前往官网进行下载";

} // namespace about
} // namespace kx
