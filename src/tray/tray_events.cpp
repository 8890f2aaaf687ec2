#include "tray/tray_events.h"

#include "core/startup.h"

namespace kx::tray {
void iconEvent(Form1&, int) {}
void exitCommand(Form1& f) { core::closeProgram(f); }
} // namespace kx::tray
