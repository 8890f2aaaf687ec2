#include "platform/win32/input_win32.h"

#include "platform/win32/text_win32.h"
#include "platform/win32/win32_shared.h"

#include <windowsx.h>

namespace kx::win32 {
namespace {

// Where the cursor was on the desktop when the message being handled happened. Not the position relative to
// the window: the window may have moved since the message was made (a drag moves it at every step), and the
// relative positions of a fast hand would then add up wrong.
CursorPos messageCursor() {
    const DWORD pos = GetMessagePos();
    return CursorPos{GET_X_LPARAM(pos), GET_Y_LPARAM(pos)};
}

} // namespace

// A dialog's Enter and Esc are a click on its default and cancel buttons, as the design names them.
Widget* Input::dialogButton(ControlId form, bool cancel) const {
    for (const auto& [id, w] : table_.all())
        if (w->form == form && w->model &&
            (cancel ? w->model->design().isCancel : w->model->design().isDefault))
            return w.get();
    return nullptr;
}

Widget* Input::commandTarget(const Widget& form, int id) const {
    Widget* w = nullptr;
    if (form.kind == ControlKind::DialogForm && (id == IDOK || id == IDCANCEL))
        w = dialogButton(form.id, id == IDCANCEL);
    else if (id >= kControlIdBase)
        w = table_.find(static_cast<ControlId>(id - kControlIdBase));
    return w && w->form == form.id ? w : nullptr;
}

// The control is known only by its id: what a click on it means is the program's business.
FormAnswer Input::onCommand(const FormMessage& m) {
    const int id = LOWORD(m.wp);
    const int code = HIWORD(m.wp);
    const Widget* w = commandTarget(m.w, id);
    if (!w) return 0;
    Event e(EventKind::Click);
    e.control = w->id;
    if (w->kind == ControlKind::TextBox) {
        // What the program itself sets is not echoed back as an edit.
        if (code == EN_CHANGE && !table_.applying()) {
            e.kind = EventKind::TextEdited;
            e.text = narrow(windowText(w->hwnd));
        } else if (code == EN_KILLFOCUS) {
            e.kind = EventKind::FocusLost;
        } else {
            return 0;
        }
    } else if (w->kind == ControlKind::CheckBox) {
        if (code != BN_CLICKED || table_.applying()) return 0;
        e.kind = EventKind::CheckToggled;
        e.value = SendMessageW(w->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    } else if (code != BN_CLICKED && id >= kControlIdBase) {
        return 0;
    }
    events_.sink().deliver(e);
    return 0;
}

void Input::onMouse(Widget& w, UINT msg) {
    Event e(EventKind::MouseMove);
    e.control = w.id;
    e.cursor = messageCursor();
    const HWND hwnd = w.hwnd;
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        SetCapture(hwnd); // moves keep coming while the button is held, also outside the control
        e.kind = EventKind::MouseDown;
        events_.sink().deliver(e);
        break;
    case WM_MOUSEMOVE: events_.sink().deliver(e); break;
    default: {
        const bool anyHeld =
            GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0 || GetKeyState(VK_MBUTTON) < 0;
        e.kind = EventKind::MouseUp;
        events_.sink().deliver(e);
        if (!anyHeld && GetCapture() == hwnd) ReleaseCapture();
        break;
    }
    }
}

// Without the capture no more moves come from outside the window, nor the button's release: to the program
// that is the end of the drag (a release it also gets is then nothing new).
void Input::onCaptureLost(const Widget& w) {
    Event e(EventKind::MouseUp);
    e.control = w.id;
    e.cursor = messageCursor();
    events_.sink().deliver(e);
}

// A click is the left button pressed and released on the label.
void Input::onLabelMouse(Widget& w, UINT msg, LPARAM lp) {
    RECT r{};
    GetClientRect(w.hwnd, &r);
    const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    const bool clicked = msg == WM_LBUTTONUP && w.pressed && PtInRect(&r, p);
    if (msg == WM_LBUTTONDOWN) w.pressed = true;
    if (msg == WM_LBUTTONUP) w.pressed = false;
    onMouse(w, msg);
    if (clicked) {
        Event click(EventKind::Click);
        click.control = w.id;
        events_.sink().deliver(click);
    }
}

// The main window's mouse, the forms' buttons and check boxes, and the end of a drag. A dialog's mouse
// does nothing.
void Input::registerMessages(FormMessages& messages) {
    messages.on(kMouseMessages, [this](const FormMessage& m) -> FormAnswer {
        if (m.main()) onMouse(m.w, m.msg);
        return 0;
    });
    messages.on(WM_COMMAND, std::bind_front(&Input::onCommand, this));
    messages.on(WM_CAPTURECHANGED, [this](const FormMessage& m) -> FormAnswer {
        if (m.main()) onCaptureLost(m.w);
        return 0;
    });
}

} // namespace kx::win32
