// Rolling up to the title strip and down to the full panel, and the panel's place at the top edge.
#pragma once

#include "core/form1.h"

namespace kx::window {

constexpr float kRollStepTwips = 200;
constexpr std::uint8_t kExpandedOpacity = 230;
constexpr std::uint8_t kCollapsedOpacity = 150;
constexpr float kRightMarginTwips = 1800; // between the panel's right side and the screen's right edge

void pollTick(Form1& f);     // Timer: the cursor poll
void rollDownTick(Form1& f); // ontimer
void rollUpTick(Form1& f);   // offtimer
void topPinTick(Form1& f);   // top

// The panel's place: its top on the screen's top edge, and its left so that the right margin stays free.
void pinToTopEdge(Form1& f);
void placeAtRightOfScreen(Form1& f);

// The window's geometry in pixels into pxLeft, pxTop, pxWidth, pxHeight.
void cachePixelRect(Form1& f);

} // namespace kx::window
