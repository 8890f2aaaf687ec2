// The monitors attached to the desktop, each with its rectangle, work area, own DPI and device name.
#pragma once

#include "platform/platform.h"

#include <vector>

namespace kx::win32 {

// In the system's order. A monitor's DPI is its own where Windows knows one per monitor (8.1 and later,
// with the per-monitor awareness the manifest declares), else the screen's.
std::vector<Monitor> attachedMonitors();

} // namespace kx::win32
