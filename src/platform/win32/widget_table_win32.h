// The real windows behind the control model, one record per control (the forms included), looked up by the
// control's id or by the window.
#pragma once

#include "platform/controls.h"
#include "platform/win32/caption_fit_win32.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kx::win32 {

class WindowProcs;

// One real window behind a control of the model (the form itself included).
struct Widget {
    WindowProcs* procs = nullptr; // where its window procedure hands its messages
    const Control* model = nullptr;
    ControlId id{};
    ControlKind kind{};
    ControlId form{}; // the form it belongs to
    HWND hwnd = nullptr;
    HFONT font = nullptr;
    bool pressed = false;        // the left button went down on this label: a click may be under way
    long long drawnFrame = -1;   // the display refresh in which its caption was last drawn
    bool captionPending = false; // its caption changed during a fast tick and waits for the next refresh
    // The caption of a label. The program's changes are set here and drawn at once
    // (FramePacing::showCaption), and the label answers WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH from
    // here, so that a changing caption (the rolling digits, the clock) costs no round trip to the window
    // manager.
    std::wstring text;
    CaptionFit fit; // how a label draws its caption, kept until the font, the size or the caption changes
};

class WidgetTable {
  public:
    // The window procedures that every new record's window reports to.
    void route(WindowProcs& procs) { procs_ = &procs; }

    Widget& add(const Control& model, ControlId form);
    // Takes a form's records out; they are kept until the next form is made, as a handler may still use them.
    void retire(const FormModel& form);
    void dropRetired() { retired_.clear(); } // a new form: the handlers of an earlier one have long returned

    Widget* find(ControlId id) const;
    Widget* of(HWND hwnd) const;
    HWND hwndOf(ControlId id) const;
    HWND formHwnd(ControlKind kind) const; // the form of that kind, if it exists
    HWND mainHwnd() const { return formHwnd(ControlKind::Form); }
    HWND dialogHwnd() const { return formHwnd(ControlKind::DialogForm); }

    // While the program itself changes a widget (an Applying guard on this depth), the widget's notifications
    // are not echoed back to the program as edits.
    int& applyingDepth() { return applying_; }
    bool applying() const { return applying_ > 0; }

    // Every record, in the order of the control ids (which is each form's stacking order).
    const std::map<ControlId, std::unique_ptr<Widget>>& all() const { return widgets_; }

  private:
    WindowProcs* procs_ = nullptr;
    std::map<ControlId, std::unique_ptr<Widget>> widgets_;
    std::vector<std::unique_ptr<Widget>> retired_; // of a destroyed form; a handler may still be on the stack
    int applying_ = 0;
};

} // namespace kx::win32
