// The panel on one monitor at a time. It belongs to the monitor its centre is on; its top edge is that
// monitor's top, it lies whole across it, and it takes that monitor's scale. Here: where it goes at
// start-up, when the displays or their scale change, and on the tray's "move to the next monitor", and what
// is remembered of the teacher's choice.
#pragma once

#include "form/form1.h"
#include "form/rows.h"
#include "platform/units.h"

namespace kx::window {

constexpr std::string_view kNextMonitorItem = "移到下一个显示器";

constexpr double kDesignRightTwips = 1800; // the design's place: this far left of the monitor's right edge

// Index into f.monitors of the panel's own monitor: during a drag the one under the hand (as
// monitorForCursor), else the one with the largest share of the panel, else the nearest one; -1 when no
// monitor is known.
int panelMonitor(const Form1& f);

// Where a drag takes the panel with the cursor here: the monitor under the cursor; over a gap of the
// desktop, the nearest one straight above or below the cursor; else the nearest one.
int monitorForCursor(const std::vector<Monitor>& monitors, CursorPos cursor);

// Puts the panel on monitor m at m's scale: its top edge on m's top, whole across m, its left edge as
// near leftPixels as that allows.
void putOnMonitor(Form1& f, const Monitor& m, double leftPixels);

// During a drag: the panel on the monitor under the hand (dragX, dragY), at its top, the grab point under
// the cursor as far as the panel stays whole on that monitor.
void putUnderHand(Form1& f);

// The top pin: the panel back on its own monitor's top edge, whole on it.
void pinToOwnMonitor(Form1& f);

// The panel's place on its monitor as the place file keeps it; nothing when no monitor is known.
std::optional<PanelPlace> currentPlace(const Form1& f);

// The teacher put the panel where it is now: that becomes the remembered place, written at once.
void rememberPlace(Form1& f);

// Start-up and a change of the displays place the panel by one rule, so that the same monitors always give
// the same place: the remembered monitor when it is attached (same device name and size), at the
// remembered distance from its right edge; else, when it was not the primary, the first other monitor from
// the left (another room's projector) at that distance; else the primary, at the remembered distance when
// the panel was remembered on a primary, else at the design's place. What is remembered does not change.
void placeByTheRule(Form1& f);

// Windows or another program moved the main window (a display change, a tool that arranges windows): the
// logic takes its real place, and the panel goes where the rule of start-up and of a change of the displays
// puts it on the monitors attached now.
void windowMoved(Form1& f, const PixelRect& rect);

// The system changed the scale of a monitor: the panel stays on its own monitor, at its new scale.
void dpiChanged(Form1& f);

// The tray's "移到下一个显示器": the next monitor from left to right (wrapping), at its top right;
// remembered.
void moveToNextMonitor(Form1& f);

// The tray's "移到下一个显示器", shown while two or more monitors are attached.
std::span<const Row> monitorRows();

} // namespace kx::window
