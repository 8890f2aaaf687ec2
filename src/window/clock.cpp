/*
 * Each tick writes the local time as two-digit hh:mm:ss into the title strip's label, so 9:05:03
 * shows as "09:05:03".
 */
#include "window/clock.h"

#include <cstdio>

namespace kx::window {

void clockTick(Form1& f) {
    const LocalTime t = f.os.clock.now();
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    f.timelabel.setText(text);
}

} // namespace kx::window
