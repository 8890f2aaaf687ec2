#include "about/frm_about.h"

#include "about/page_text.h"
#include "about/sys_info.h"
#include "form/message.h"
#include "form/update_check.h"
#include "values/number_text.h"

#include <memory>

namespace kx {
namespace about {
namespace {

// The load event of the dialog: runs each time it is created.
void loadAbout(Form1& f) {
    FrmAbout& a = *f.about;
    a.self.setText(std::string(kCaptionPrefix) + std::string(kAppTitle));
    a.lblDescription.setText(std::string(kAuthorLine) + "\r\n" + std::string(kContactLine) + "\r\n\r\n" +
                             std::string(kDescription));
    a.Text1.setSelStart(utf16Length(a.Text1.text()));
    a.Label3.setText("Build " + std::to_string(kAppRevision));
    // The update check: the page arrives later (pageLoaded); a failure of any kind shows nothing.
    f.os.web.startFetch(f.updateUrl, kUpdatePageMaxBytes, kUpdateTimeoutMs);
}

} // namespace

void openAbout(Form1& f) {
    f.Timer.setEnabled(false); // the panel stays in view while the dialog is open
    if (!f.about) {
        f.about = std::make_unique<FrmAbout>(f.os.widgets);
        f.os.widgets.createForm(f.about->model);
        loadAbout(f);
    }
    f.os.widgets.showForm(f.about->model, form::dialogPlace(f));
}

void unloadAbout(Form1& f) {
    if (!f.about) return;
    f.os.web.cancel(); // a page still on its way is no longer wanted
    f.os.widgets.destroyForm(f.about->model);
    f.about.reset();
    form::resumePollUnlessDialogOpen(f);
}

void sysInfoClick(Form1& f) {
    StartSysInfo(f.os);
}

void linkClick(Form1& f) {
    f.os.shell.runCommandLine("explorer.exe " + webSite());
}

void pageLoaded(Form1& f, std::optional<std::string> body) {
    if (!f.about || !body) return;
    // Once shown, the line stays: a later document without the marker does not hide it.
    if (pageText(*body).find(kUpdateMarker) != std::string::npos) f.about->newverlabel.setVisible(true);
}

namespace {

// The dialog's buttons and link act only while it is there: a click queued as it closed does nothing.
template <void (*handle)(Form1&)> void whileOpen(Form1& f) {
    if (f.about) handle(f);
}

constexpr Row kRows[] = {
    {Trigger::click(ControlId::Command3), openAbout},
    {Trigger::click(ControlId::frmAbout_cmdOK), whileOpen<unloadAbout>},
    {Trigger::closed(ControlId::frmAbout), whileOpen<unloadAbout>},
    {Trigger::click(ControlId::frmAbout_cmdSysInfo), whileOpen<sysInfoClick>},
    {Trigger::click(ControlId::frmAbout_Label2), whileOpen<linkClick>},
};

} // namespace

std::span<const Row> rows() {
    return kRows;
}

} // namespace about
} // namespace kx
