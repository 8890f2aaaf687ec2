#include "remote/quick_draw.h"

#include "core/window_look.h"
#include "draw/draw_engine.h"
#include "window/roll.h"

namespace kx::remote {

void quick(Form1& f) {
    f.win = f.os.desktop.foregroundWindow(); // once, before any draw attempt

    // The draw refuses every limit it cannot use (below 1, above 32767, not a number).
    if (!draw::candidateDraw(f)) {
        draw::drawErrorPath(f); // the opacity stays as it was
        return;
    }
    draw::commit(f);
    core::SetTranslucency(f, f.os.widgets.mainWindow(), window::kExpandedOpacity);
}

} // namespace kx::remote
