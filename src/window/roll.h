// Rolling up to the title strip and down to the full panel, and the pin to the top edge of its monitor.
#pragma once

#include "form/form1.h"
#include "form/rows.h"

namespace kx::window {

constexpr float kRollStepTwips = 200;
constexpr std::uint8_t kExpandedOpacity = 230;
constexpr std::uint8_t kCollapsedOpacity = 150;

// What the cursor poll found: the cursor on the rolled-up strip, or off the unrolled panel. A roll under
// way is never reversed, and none starts under the hand that carries the panel.
enum class CursorMove { None, OntoStrip, OffPanel };

// After start-up the panel stays down this long, unless the cursor has been on it: the teacher who started
// the program with the cursor elsewhere sees the panel before it rolls up.
constexpr double kStartHoldSeconds = 3.0;

CursorMove pollTick(Form1& f); // Timer: the cursor poll
void startRollDown(Form1& f);  // ontimer from now on
void startRollUp(Form1& f);    // offtimer from now on
void rollDownTick(Form1& f);   // ontimer
void rollUpTick(Form1& f);     // offtimer
void topPinTick(Form1& f);     // top: back to the top edge of the panel's monitor

void holdDownAtStart(Form1& f); // start-up: the panel stays down for kStartHoldSeconds
// The hold is over by time now, while the poll runs (the clock's tick asks): the poll, asleep while the
// cursor is away, has to look again.
bool startHoldRunsOut(Form1& f);
// A press on the panel: the cursor has been on it, so the hold is over.
void endStartHold(Form1& f);

// Where the focus goes back after the next roll-up (`win`), as the teacher's work stands now: the window that
// has the focus, unless that is the panel itself, when it is still the window that had it before.
WindowHandle focusOwnerToReturnTo(const Form1& f);

// The window's geometry in pixels into pxLeft, pxTop, pxWidth, pxHeight.
void cachePixelRect(Form1& f);

// What the poll found, and the steps of a roll and of the pin.
std::span<const Row> rollRows();

} // namespace kx::window
