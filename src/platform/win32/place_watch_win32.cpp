#include "platform/win32/place_watch_win32.h"

#include "platform/win32/dpi_win32.h"
#include "platform/win32/win32_shared.h"

namespace kx::win32 {

void PlaceWatch::registerMessages(FormMessages& messages) {
    messages.on(WM_DPICHANGED, std::bind_front(&PlaceWatch::onDpiChanged, this));
    messages.on(kDpiCheckMessage, std::bind_front(&PlaceWatch::onDpiCheck, this));
    // A move the program did not make (Windows after a display change, another program) is the logic's to
    // know: Timers::panelPlaced, which hears every WM_WINDOWPOSCHANGED of the panel, asks for this look.
    messages.on(kMoveCheckMessage, std::bind_front(&PlaceWatch::onMoveCheck, this));
    messages.on(WM_DISPLAYCHANGE, [this](const FormMessage& m) -> FormAnswer {
        if (m.main()) events_.sink().deliver(Event(EventKind::DisplayChanged));
        return std::nullopt;
    });
}

// The program lays the panel out for its monitor's DPI as it moves it; a change it did not make (the teacher
// set another scale) is the program's to follow. Windows' suggested rectangle is not taken. The message
// comes in the middle of a move (between its Left and its Top, say): the panel is looked at again once the
// program's handler has ended.
FormAnswer PlaceWatch::onDpiChanged(const FormMessage& m) {
    if (!m.main()) return std::nullopt;
    if (!widgets_.laidOutFor(LOWORD(m.wp))) PostMessageW(m.w.hwnd, kDpiCheckMessage, 0, 0);
    return 0;
}

FormAnswer PlaceWatch::onDpiCheck(const FormMessage& m) {
    if (!m.main()) return std::nullopt;
    if (const UINT dpi = Dpi::ofWindow(m.w.hwnd); dpi && !widgets_.laidOutFor(static_cast<int>(dpi)))
        events_.sink().deliver(Event(EventKind::DpiChanged));
    return 0;
}

FormAnswer PlaceWatch::onMoveCheck(const FormMessage& m) {
    if (!m.main()) return std::nullopt;
    if (const auto rect = widgets_.movedFromOutside(m.w)) {
        Event moved(EventKind::WindowMoved);
        moved.rect = *rect;
        events_.sink().deliver(moved);
        timers_.tickWatches(TimerWake::OutsideMove);
        timers_.panelMayHaveMoved();
    }
    return 0;
}

} // namespace kx::win32
