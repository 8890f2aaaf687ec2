#include "platform/win32/form_life_win32.h"

namespace kx::win32 {

void FormLife::registerMessages(FormMessages& messages) {
    // The close box, Alt+F4, or a close from outside (a test, Windows): the program decides.
    messages.on(WM_CLOSE, [this](const FormMessage& m) -> FormAnswer {
        Event close(EventKind::CloseRequested);
        close.control = m.w.id;
        events_.sink().deliver(close);
        return 0;
    });
    // Closing is never refused; the program saves and ends now, Windows may not wait for more.
    messages.on(WM_QUERYENDSESSION, [this](const FormMessage& m) -> FormAnswer {
        if (m.main()) events_.sink().deliver(Event(EventKind::SessionEnding));
        return TRUE;
    });
    messages.on(WM_ENDSESSION, [this](const FormMessage& m) -> FormAnswer {
        if (m.main() && m.wp) events_.sink().deliver(Event(EventKind::SessionEnding));
        return 0;
    });
    messages.on(WM_DESTROY, [](const FormMessage& m) -> FormAnswer {
        if (m.main()) PostQuitMessage(0);
        return std::nullopt;
    });
}

} // namespace kx::win32
