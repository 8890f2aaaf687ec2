// The messages of the forms' windows (the main window and the dialogs) and the parts that handle them. Each
// part of the backend registers the messages it handles when the backend is made, most as a member function
// that takes the FormMessage; the forms' window procedure looks a message up here and runs its handlers. A
// new part that hears a message is its own file pair and one line where the parts are made
// (win32_platform.cpp).
#pragma once

#include "platform/win32/widget_table_win32.h"

#include <windows.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace kx::win32 {

// One message to a form's window.
struct FormMessage {
    Widget& w; // the form
    UINT msg;
    WPARAM wp;
    LPARAM lp;
    // The main window. A dialog (About) answers the main window's messages as it does, but does nothing on
    // most of them.
    bool main() const { return w.kind == ControlKind::Form; }
};

// What a handler answers: a result for Windows, or nothing to let the next handler (and in the end
// DefWindowProc) have the message too.
using FormAnswer = std::optional<LRESULT>;
using FormHandler = std::function<FormAnswer(const FormMessage&)>;

class FormMessages {
  public:
    // The handlers of one message run in the order they were registered, until one answers.
    void on(UINT msg, FormHandler handler) { handlers_[msg].push_back(std::move(handler)); }
    void on(std::span<const UINT> msgs, const FormHandler& handler) {
        for (const UINT msg : msgs)
            on(msg, handler);
    }
    // The handlers of `msg` in their order; none for a message no part handles.
    std::span<const FormHandler> handlersOf(UINT msg) const {
        const auto it = handlers_.find(msg);
        return it == handlers_.end() ? std::span<const FormHandler>()
                                     : std::span<const FormHandler>(it->second);
    }

  private:
    std::map<UINT, std::vector<FormHandler>> handlers_;
};

// The mouse messages a form hears; a part that follows the mouse registers them all.
inline constexpr std::array<UINT, 7> kMouseMessages = {
    WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
inline constexpr std::array<UINT, 3> kControlColourMessages = {WM_CTLCOLORSTATIC, WM_CTLCOLOREDIT,
                                                               WM_CTLCOLORBTN};

inline bool isButtonUp(UINT msg) {
    return msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP;
}

} // namespace kx::win32
