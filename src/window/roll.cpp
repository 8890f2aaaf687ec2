#include "window/roll.h"

namespace kx::window {
void pollTick(Form1&) {}
void rollDownTick(Form1&) {}
void rollUpTick(Form1&) {}
void topPinTick(Form1&) {}
void cachePixelRect(Form1& f) {
    const double tx = f.os.desktop.twipsPerPixelX(), ty = f.os.desktop.twipsPerPixelY();
    f.pxLeft = static_cast<float>(f.self.left() / tx);
    f.pxTop = static_cast<float>(f.self.top() / ty);
    f.pxWidth = static_cast<float>(f.self.width() / tx);
    f.pxHeight = static_cast<float>(f.self.height() / ty);
}
} // namespace kx::window
