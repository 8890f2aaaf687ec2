// frmAbout: the About dialog with the release notes, the update check and the system information button.
#pragma once

#include "form/about_form.h"
#include "form/form1.h"
#include "form/rows.h"

#include <optional>
#include <string>
#include <string_view>

namespace kx {

namespace about {

constexpr std::string_view kCaptionPrefix = "关于 ";
constexpr std::string_view kContactLine = "联系我们：team@kestrix.app";
constexpr std::string_view kDescription = "该软件可以生成随机数，且用户可以指定随机数的范围。界面可以随时呼出"
                                          "\\隐藏，老师讲课时无需退出ppt即可呼出该软件，"
                                          "非常方便";

void openAbout(Form1& f); // creates the dialog on first use and shows it (modeless, centred); the poll rests
void unloadAbout(Form1& f); // OK, Enter, Esc or the close box: the dialog goes, the cursor poll resumes
void sysInfoClick(Form1& f);
void linkClick(Form1& f);
void pageLoaded(Form1& f, std::optional<std::string> body);

// 关于, and the dialog's OK, close box, system information and link.
std::span<const Row> rows();

} // namespace about
} // namespace kx
