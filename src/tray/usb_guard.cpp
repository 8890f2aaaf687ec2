#include "tray/usb_guard.h"

namespace kx::tray {
void usbTick(Form1&) {}
} // namespace kx::tray
