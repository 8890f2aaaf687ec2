#include "remote/quick_draw.h"

#include "core/window_look.h"
#include "draw/draw_engine.h"
#include "draw/upper_limit.h"
#include "window/roll.h"

namespace kx::remote {

void quick(Form1& f) {
    f.win = f.os.desktop.foregroundWindow(); // once, before any draw attempt

    // A limit below 1 would commit 0 or negative numbers into the history and the ring: it is
    // refused like a limit that is not a number.
    const auto limit = draw::upperLimit(f);
    if (!limit || *limit < 1 || !draw::candidateDraw(f)) {
        draw::drawErrorPath(f); // the opacity stays as it was
        return;
    }
    draw::commit(f);
    core::SetTranslucency(f, f.os.widgets.mainWindow(), window::kExpandedOpacity);
}

} // namespace kx::remote
