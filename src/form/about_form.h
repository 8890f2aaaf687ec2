// frmAbout as a form: its controls, made from its table (form/about_controls.h).
#pragma once

#include "form/form_ids.h"
#include "form/form_table.h"
#include "platform/controls.h"

#include <string_view>

namespace kx {

struct FrmAbout {
    explicit FrmAbout(Widgets& widgets);
    FrmAbout(const FrmAbout&) = delete;
    FrmAbout& operator=(const FrmAbout&) = delete;

    Control self; // the dialog itself
    KX_TABLE_MEMBERS(KX_ABOUT_CONTROLS)
    FormModel model;
};

namespace about {

constexpr std::string_view kAuthorLine = "作者：Kestrix 开发组";
constexpr std::string_view kNewVersionFound = "发现新版本，请前往官网进行下载";
constexpr std::string_view kCustomFolderHelp =
    "考虑到某些特殊情况，本程序允许用户自定义数据储存位置，用户可以在本程序所在目录新建一个名为"
    "dareri.txt的文本文档，并在里面写入想要储存的路径即可（注意，路径结尾不要加 \\ "
    "反斜杠，如果需要储存在根目录，请在盘符后面加: 冒号）";
constexpr std::string_view kDisclaimer =
    "本软件为免费软件，可自由复制、传播和使用；因使用本软件而产生的任何后果由使用者自行承担。";

} // namespace about
} // namespace kx
