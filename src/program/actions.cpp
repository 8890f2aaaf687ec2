#include "program/actions.h"

#include "about/frm_about.h"
#include "draw/draw_engine.h"
#include "draw/upper_limit.h"
#include "form/layout.h"
#include "form/message.h"
#include "form/window_look.h"
#include "program/classes.h"
#include "program/manage_classes.h"
#include "program/shutdown.h"
#include "store/draw_record.h"
#include "store/store.h"
#include "window/monitor_place.h"

#include <algorithm>
#include <string>

namespace kx::program {
namespace {

using remote::Gesture;
using window::CursorMove;

constexpr InputRow kInputs[] = {
    {Input::click(ControlId::Command1), Action::StopOrContinue},
    {Input::left(ControlId::Text1), Action::CheckLimit},
    {Input::toggled(ControlId::Check1), Action::SwitchClicker},
    {Input::clicker(Gesture::Completed), Action::QuickDraw},
    {Input::clicker(Gesture::Returned), Action::ReturnFromQuickDraw},
    {Input::cursor(CursorMove::OntoStrip), Action::RollDown},
    {Input::cursor(CursorMove::OffPanel), Action::RollUp},
    {Input::trayMenu(TrayMenuChoice::ChooseClass), Action::ChooseClass},
    {Input::trayMenu(TrayMenuChoice::NewClass), Action::NewClass},
    {Input::click(ControlId::frmNewClass_cmdOK), Action::CreateClass},
    {Input::click(ControlId::frmNewClass_cmdCancel), Action::CloseNewClass},
    {Input::closed(ControlId::frmNewClass), Action::CloseNewClass},
    {Input::trayMenu(TrayMenuChoice::RenameClass), Action::RenameClass},
    {Input::trayMenu(TrayMenuChoice::DeleteClass), Action::DeleteClass},
    {Input::trayMenu(TrayMenuChoice::NextMonitor), Action::MoveToNextMonitor},
    {Input::trayMenu(TrayMenuChoice::OpenRecord), Action::OpenRecord},
    {Input::click(ControlId::Command3), Action::OpenAbout},
    {Input::click(ControlId::frmAbout_cmdOK), Action::CloseAbout},
    {Input::closed(ControlId::frmAbout), Action::CloseAbout},
    {Input::click(ControlId::frmAbout_cmdSysInfo), Action::StartSysInfo},
    {Input::click(ControlId::frmAbout_Label2), Action::OpenWebSite},
    {Input::click(ControlId::Command4), Action::ShowClickerHelp},
    {Input::click(ControlId::Command2), Action::Close},
    {Input::trayMenu(TrayMenuChoice::Exit), Action::Close},
    {Input::ejectAnswered(), Action::Close},
    {Input::closed(ControlId::Form1), Action::Close},
};

// `quick`: the focus remembered, a number drawn and committed at once, the panel more opaque. A limit the
// draw cannot use takes the draw's error path; the opacity then stays as it was.
void quick(Form1& f) {
    window::rememberFocusOwner(f); // once, before any draw attempt
    if (!draw::candidateDraw(f)) return draw::drawErrorPath(f);
    draw::commit(f);
    form::SetTranslucency(f, f.os.widgets.mainWindow(), window::kExpandedOpacity);
}

// The number stays in full view over the slideshow whatever the mouse does, until the return key.
void quickDraw(Form1& f) {
    f.heldDownSince.reset(); // the clicker's return rolls the panel up, as ever
    quick(f);
    f.Timer.setEnabled(false);
    f.quicktimer.setEnabled(false);
    f.self.setHeight(layout::kExpandedHeight); // at once, without rolling; nothing else of the window changes
    form::showClickerDrawnHint(f);
}

// The poll is back: it rolls the panel up and hands the focus to the slideshow.
void returnFromQuickDraw(Form1& f) {
    form::resumePollUnlessDialogOpen(f);
    form::showHint(f, form::kHintDefault); // the store's warning, if any, stays
    f.quicktimer.setEnabled(false);
}

// Kept at once, so that a power cut or a kill keeps the switch as the teacher left it.
void switchClicker(Form1& f) {
    remote::check1Click(f);
    if (!f.secondInstance) f.stores.saveSetting(f.storeValues(), store::kClickerSwitchSetting);
}

// The record opens in the program Windows opens a .csv with (Excel, WPS); without one the teacher is told
// where it is.
void openRecord(Form1& f) {
    const std::string path = f.stores.inUse().folder + std::string(store::kRecordFile);
    if (!f.os.files.fileExists(path)) return form::showMessage(f, kNoRecordYet);
    if (!f.os.shell.openWithDefaultProgram(path))
        form::showMessage(f, std::string(kRecordCannotOpen) + "\r\n" + path);
}

void openAbout(Form1& f) {
    f.Timer.setEnabled(false); // the window stays in view while the dialog is open
    about::openAbout(f);       // a dialog that is already open is only shown again
}

} // namespace

std::span<const InputRow> inputs() {
    return kInputs;
}

void act(Form1& f, Input input, int which) {
    const auto row = std::find_if(std::begin(kInputs), std::end(kInputs),
                                  [&](const InputRow& r) { return r.input == input; });
    if (row != std::end(kInputs)) perform(f, row->action, which);
}

void perform(Form1& f, Action action, int which) {
    switch (action) {
    case Action::StopOrContinue: return draw::command1Click(f);
    case Action::CheckLimit: return draw::text1LostFocus(f);
    case Action::SwitchClicker: return switchClicker(f);
    case Action::QuickDraw: return quickDraw(f);
    case Action::ReturnFromQuickDraw: return returnFromQuickDraw(f);
    case Action::RollDown: return window::startRollDown(f);
    case Action::RollUp: return window::startRollUp(f);
    case Action::ChooseClass: return chooseClass(f, which);
    case Action::NewClass: return openNewClass(f);
    case Action::CreateClass: return confirmClassDialog(f);
    case Action::CloseNewClass: return closeNewClass(f);
    case Action::RenameClass: return openRenameClass(f);
    case Action::DeleteClass: return deleteClass(f);
    case Action::MoveToNextMonitor: return window::moveToNextMonitor(f);
    case Action::OpenRecord: return openRecord(f);
    case Action::OpenAbout: return openAbout(f);
    case Action::CloseAbout:
        if (f.about) about::unloadAbout(f);
        return;
    case Action::StartSysInfo:
        if (f.about) about::sysInfoClick(f);
        return;
    case Action::OpenWebSite:
        if (f.about) about::linkClick(f);
        return;
    case Action::ShowClickerHelp: return form::showMessage(f, kRemoteHelp);
    case Action::Close: return program::closeProgram(f); // saves, then ends the process
    }
}

} // namespace kx::program
